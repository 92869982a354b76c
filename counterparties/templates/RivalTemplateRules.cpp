/*
 * Holds the checks on a template's allowed groups, the layer type items and the queries for
 * entrust directions. The refusal functions return a message, or an empty string for acceptance.
 * The three public queries differ in business classes, sort order or direction "j", and share
 * firstPerDirection, which puts the filter of listedRows into both its outer and its inner select.
 */
#include "counterparties/templates/RivalTemplateRules.h"

#include <QRegularExpression>

QStringList LayerTypeItems(bool accountGroupTypeB, const QString& fundWord) {
    QStringList items{QStringLiteral("1|按") + fundWord + QStringLiteral("序号")};
    if (accountGroupTypeB) {
        items.append(QStringLiteral("2|按账户分组"));
    }
    items.append(QStringLiteral("3|按") + fundWord + QStringLiteral("类型"));
    return items;
}

QString LayerTypeText(const QString& code, const QString& fundWord) {
    for (const QString& item : LayerTypeItems(true, fundWord)) {
        if (item.section(u'|', 0, 0) == code) {
            return item.section(u'|', 1);
        }
    }
    return {};
}

QString GroupChoiceRefusal(const QString& groups) {
    // "-1" and "3,12" pass, while "3,-1" is refused.
    if (groups != u"-1" && groups.split(u',').contains(QStringLiteral("-1"))) {
        return QStringLiteral("分组序号-1不能和其他分组序号一起！");
    }
    return {};
}

QString GroupListLengthRefusal(const QString& groups) {
    // A list of exactly 1000 characters still passes.
    if (groups.size() > 1000) {
        return QStringLiteral("分组序号选择过多,超过该字段允许的长度,请对分组进行优化设置!");
    }
    return {};
}

bool IsGroupIdList(const QString& groups) {
    // "-1" and "3,12" match; an empty text, "3," and "3,-1" do not.
    static const QRegularExpression list(QStringLiteral("^(-1|\\d+(,\\d+)*)$"));
    return list.match(groups).hasMatch();
}

namespace {

/// The condition on the rows of alias `a` that a list takes: markets '1', '2', '5', '6' and '8', direction "j" left
/// out unless `withJ`, and a business class holding any of `classes` (one character each), or `extra`.
QString listedRows(const QString& a, const char* classes, const QString& extra, bool withJ) {
    QStringList parts;
    for (const char* c = classes; *c; ++c) {
        parts.append(QStringLiteral("instr(%1.vc_busin_class,'%2')>0").arg(a, QChar::fromLatin1(*c)));
    }
    if (!extra.isEmpty()) {
        parts.append(extra.arg(a));
    }
    return QStringLiteral("%1.c_market_no in ('1','2','5','6','8') and ").arg(a) +
           (withJ ? QString() : QStringLiteral("%1.c_entrust_direction <> 'j' and ").arg(a)) + u'(' +
           parts.join(QStringLiteral(" or ")) + u')';
}

/// Per direction its first row (by list order, then market and security type) among the rows the list takes.
QString firstPerDirection(const char* classes, const QString& extra, const char* orderBy, bool withJ = false) {
    // A row survives if no listed row of its direction sorts before it, by list order (null counts
    // as 0), then market, then security type. Alias b needs the same filter as a, or an unlisted
    // row could push out the first listed one. The strict comparisons keep a row from ruling
    // itself out.
    return QStringLiteral("select a.c_entrust_direction,a.vc_direction_name from tentrustdirection a where ") +
           listedRows(QStringLiteral("a"), classes, extra, withJ) +
           QStringLiteral(" and not exists (select 1 from tentrustdirection b where b.c_entrust_direction = "
                          "a.c_entrust_direction and ") +
           listedRows(QStringLiteral("b"), classes, extra, withJ) +
           QStringLiteral(" and (nvl(b.l_list_order,0) < nvl(a.l_list_order,0) or (nvl(b.l_list_order,0) = "
                          "nvl(a.l_list_order,0) and (b.c_market_no < a.c_market_no or (b.c_market_no = "
                          "a.c_market_no and b.c_stock_type < a.c_stock_type))))) order by ") +
           QLatin1String(orderBy);
}

} // namespace

QString TemplateEntrustSQL() {
    // Class 'I' is absent from the class string because it counts just for directions '15' and
    // '16', which the extra condition adds.
    return firstPerDirection("2CDNGEWBP",
                             QStringLiteral("(instr(%1.vc_busin_class,'I')>0 and %1.c_entrust_direction in "
                                            "('15','16'))"),
                             "a.c_entrust_direction");
}

QString ControlEntrustSQL() {
    return firstPerDirection("2CDNGEWP", QString(), "a.l_list_order,a.c_entrust_direction");
}

QString ImportEntrustSQL() {
    return firstPerDirection("2CDNGEWBP", QString(), "a.c_entrust_direction", true);
}
