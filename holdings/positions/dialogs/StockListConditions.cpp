/*
 * Turns values of a query dialog into pieces of SQL conditions and merges ticked date ranges. The
 * text builders return an empty string when there is nothing to filter by, so a caller can append
 * the result unconditionally.
 */
#include "holdings/positions/dialogs/StockListConditions.h"

#include <QStringList>

#include "common/z9/Z9Public.h"
#include "framework/templates/core/ConditionText.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/QuotedStr.h"

QString IdsIn(const QString& prefix, const QString& ids, TBadIds bad) {
    if (ids.trimmed().isEmpty())
        return {};
    if (!finpubfunc::IsIdList(ids)) {
        finpubfunc::LogQuietly(0, QStringLiteral("序号列表[") + ids + QStringLiteral("]有误"));
        // With a prefix ending in "in (" this gives "in (null)", which is true for no row, so a
        // bad list does not widen the result.
        return bad == TBadIds::Drop ? QString() : prefix + QStringLiteral("null)");
    }
    return prefix + finpubfunc::InItems(ids, false) + u')';
}

// Empty parts are skipped, so "A,,B" yields two literals and "," alone yields no condition.
QString CodesIn(const QString& prefix, const QString& codes) {
    QStringList items;
    for (const QString& item : codes.split(u',', Qt::SkipEmptyParts))
        items.append(QuotedStr(item));
    return items.isEmpty() ? QString() : prefix + items.join(u',') + u')';
}

QString StockCodeColumn(const QString& codeDisplayType) {
    // An empty type names no column here: the lookup would take the operator's own type for it.
    return codeDisplayType.isEmpty() ? QString() : GetStockCodeFieldName(codeDisplayType);
}

QString TypedCodeLike(const QString& alias, const QString& codeDisplayType, const QString& text) {
    const QString column = StockCodeColumn(codeDisplayType);
    if (text.isEmpty() || column.isEmpty())
        return {};
    return QStringLiteral(" and ") + LikeContains(alias + u'.' + column, text);
}

// The two bounds are replaced independently: 20240101 to 20240131 followed by 0 to 20240229 gives
// 20240101 to 20240229.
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
