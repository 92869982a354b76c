/*
 * Prepares the data behind the clearing-configuration forms: the check for stock types already
 * taken, and the coded choice lists. NewStockTypes picks the types to check and its result goes
 * into ClearConfigOverlapSQL; each choice is a "code|name" text.
 */
#include "basedata/brokers/channels/BrokerConfigSQL.h"

#include "platform/base/QuotedStr.h"

// Compares whole items, so 1 is not found in "11". Empty items and repeats are dropped and the
// chosen order is kept: "1,3,3,2" against "1" gives 3 and 2.
QStringList NewStockTypes(const QString& chosen, const QString& remembered) {
    const QStringList known = remembered.split(u',', Qt::SkipEmptyParts);
    QStringList added;
    for (const QString& type : chosen.split(u',', Qt::SkipEmptyParts)) {
        if (!known.contains(type) && !added.contains(type)) {
            added.append(type);
        }
    }
    return added;
}

// Splits the list inside Oracle, one row per item. For "1,A" the second row starts at position 3
// and has length 4-3=1, which gives A. The commas put around both sides of the final instr keep 1
// from matching a stored "11". Callers pass at least one type.
QString ClearConfigOverlapSQL(const QStringList& types, const QString& brokerNo, const QString& market) {
    const QString q = QuotedStr(types.join(u','));
    const QString n = QString::number(types.size());
    return QStringLiteral("with my_t as (select idno from ( select substr(") + q + QStringLiteral(",instr(',' ||") + q +
           QStringLiteral(", ',', 1, rn),instr(") + q + QStringLiteral("|| ',', ',', 1, rn) -instr(',' ||") + q +
           QStringLiteral(", ',', 1, rn))idno ") +
           QStringLiteral("from (select rownum rn from dual connect by rownum <=") + n +
           QStringLiteral("))where idno is not null)") +
           QStringLiteral("select distinct m.idno from my_t m,TBROKERCLEARCONFIG a where "
                          "instr(','||a.vc_stock_type||',', ','||m.idno||',')>0  and a.vc_broker_no=") +
           QuotedStr(brokerNo) + QStringLiteral(" and a.c_market_no=") + QuotedStr(market) +
           QStringLiteral(" order by idno");
}

QStringList ClearTypeNames() {
    return {QStringLiteral("1|分笔委托"), QStringLiteral("2|证券+委托方向"), QStringLiteral("3|分笔委托+成交价格"),
            QStringLiteral("4|证券+委托方向+成交价格"), QStringLiteral("5|证券+委托方向+委托处理方式")};
}

QStringList ClearPriceTypeNames() {
    return {
        QStringLiteral("0|原价格"),          QStringLiteral("1|4位小数四舍五入"), QStringLiteral("2|4位小数截取"),
        QStringLiteral("3|3位小数四舍五入"), QStringLiteral("4|3位小数截取"),     QStringLiteral("5|5位小数四舍五入"),
        QStringLiteral("6|5位小数截取"),     QStringLiteral("7|8位小数四舍五入"), QStringLiteral("8|8位小数截取")};
}

// Drops codes 0, 5 and 6 by their first character, leaving 1 to 4, 7 and 8. A later two-digit code
// such as 50 would be dropped with them.
QStringList ClearPriceTypeItems(const QString& brokerType) {
    QStringList items = ClearPriceTypeNames();
    if (brokerType != u"2") {
        items.removeIf([](const QString& item) {
            return item.startsWith(u'0') || item.startsWith(u'5') || item.startsWith(u'6');
        });
    }
    return items;
}
