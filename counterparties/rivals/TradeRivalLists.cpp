/*
 * Supplies the fixed items of the trade rival windows as "code|name" texts and maps coded columns
 * to functions that turn a stored value into the words a grid shows. The mapping builds on the
 * item lists above it, so a name changed there changes in the display as well. Dictionary columns
 * and the bank head are looked up instead.
 */
#include "counterparties/rivals/TradeRivalLists.h"

#include "framework/templates/GridFieldTexts.h"
#include "platform/memtable/Tabmem.h"

QStringList MarketTypeItems() {
    return {QStringLiteral("1|银行间一级市场业务"), QStringLiteral("2|银行间二级市场业务"),
            QStringLiteral("3|交易所业务"),         QStringLiteral("4|境外OTC业务"),
            QStringLiteral("5|场外业务"),           QStringLiteral("6|非标业务")};
}

QStringList TradeClassItems() {
    return {QStringLiteral("1|外部对手"), QStringLiteral("2|内部对手")};
}

QStringList DvpItems() {
    return {QStringLiteral("0|无"), QStringLiteral("1|有")};
}

QStringList MasterSlaveItems() {
    return {QStringLiteral("0|主机构"), QStringLiteral("1|从机构")};
}

// Each character is looked up on its own, so a code can only be one digit long: "19" gives
// "银行间一级市场业务,9", and a blank text gives an empty one.
QString MarketTypeNames(const QString& digits) {
    const QStringList items = MarketTypeItems();
    QStringList names;
    for (const QChar digit : digits.trimmed()) {
        names.append(ItemName(items, QString(digit), QString(digit)));
    }
    return names.join(u',');
}

TFieldTexts TradeRivalFieldTexts() {
    const TFieldText bankName = [](const QString& value, const TRowField&) {
        // A blank head is answered before the lookup, since toInt would turn it into 0 and ask for
        // a bank numbered 0.
        return value.trimmed().isEmpty() ? QString() : BankInfoA(value.toInt()).vc_bank_name;
    };
    return {{QStringLiteral("vc_market_types"),
             [](const QString& value, const TRowField&) { return MarketTypeNames(value); }},
            {QStringLiteral("c_rival_type"), DictionaryText(40388)},
            {QStringLiteral("c_outer_appraise"), DictionaryText(110000)},
            {QStringLiteral("c_appraise"), DictionaryText(110000)},
            {QStringLiteral("c_inside_appraise"), DictionaryText(110001)},
            {QStringLiteral("l_bankhead_id"), bankName},
            {QStringLiteral("c_trade_class"), ItemText(TradeClassItems())},
            {QStringLiteral("c_chinabond_dvp"), ItemText(DvpItems())},
            {QStringLiteral("c_shclearing_dvp"), ItemText(DvpItems())},
            {QStringLiteral("c_orgmasterorslave"), ItemText(MasterSlaveItems())}};
}
