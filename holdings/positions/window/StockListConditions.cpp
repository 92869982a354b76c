/*
 * Turns search input into fragments of SQL conditions for the caller to append to a query. An
 * empty result means no restriction, so blank input can be passed straight through.
 */
#include "holdings/positions/window/StockListConditions.h"

#include <QStringList>

#include "framework/templates/core/ConditionText.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/QuotedStr.h"

QString IdsIn(const QString& prefix, const QString& ids, TBadIds bad) {
    if (ids.trimmed().isEmpty())
        return {};
    // The prefix must already end with the opening parenthesis: " and x in (" with "12,15" gives "
    // and x in (12,15)". A malformed list is logged, then either dropped, which lifts the
    // restriction, or turned into "in (null)", which matches no row.
    if (!finpubfunc::IsIdList(ids)) {
        finpubfunc::LogQuietly(0, QStringLiteral("序号列表[") + ids + QStringLiteral("]有误"));
        return bad == TBadIds::Drop ? QString() : prefix + QStringLiteral("null)");
    }
    QStringList items;
    for (const QString& item : ids.split(u',', Qt::SkipEmptyParts))
        items.append(QString::number(item.trimmed().toLongLong()));
    return prefix + items.join(u',') + u')';
}

QString CodesIn(const QString& prefix, const QString& codes) {
    QStringList items;
    for (const QString& item : codes.split(u',', Qt::SkipEmptyParts))
        items.append(QuotedStr(item));
    return items.isEmpty() ? QString() : prefix + items.join(u',') + u')';
}

QString StockCodeColumn(const QString& codeDisplayType) {
    static const QStringList columns = {"vc_report_code", "vc_ric_code",   "vc_bloomberg_code",
                                        "vc_cusip_code",  "vc_sedol_code", "vc_international_code"};
    bool ok = false;
    const int type = codeDisplayType.toInt(&ok);
    // The length test refuses forms that `toInt` accepts, such as "01"; "2" selects
    // `vc_bloomberg_code`.
    return ok && type >= 0 && type < columns.size() && codeDisplayType.size() == 1 ? columns.at(type) : QString();
}

QString TypedCodeLike(const QString& alias, const QString& codeDisplayType, const QString& text) {
    const QString column = StockCodeColumn(codeDisplayType);
    if (text.isEmpty() || column.isEmpty())
        return {};
    return QStringLiteral(" and ") + alias + u'.' + column + QStringLiteral(" like '%' || ") + LikePattern(text) +
           QStringLiteral(" || '%' escape '\\'");
}

QString DateBounds(const QString& column, int from, int to) {
    QString sql;
    if (from > 0)
        sql += QStringLiteral(" and ") + column + QStringLiteral(">=") + QString::number(from);
    if (to > 0)
        sql += QStringLiteral(" and ") + column + QStringLiteral("<=") + QString::number(to);
    return sql;
}

// Later ranges win, but each bound is taken separately: {5, 0} followed by {0, 9} gives 5 to 9. A
// bound of zero or less counts as unset.
TDateRange LastTickedDates(std::initializer_list<TDateRange> ranges) {
    TDateRange dates;
    for (const TDateRange& range : ranges) {
        if (range.From > 0)
            dates.From = range.From;
        if (range.To > 0)
            dates.To = range.To;
    }
    return dates;
}
