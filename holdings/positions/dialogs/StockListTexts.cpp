/*
 * Turns stored flags, dates and amounts into the texts that the lists show. The functions keep no
 * state and work on the field's text. The cost and profit texts share adjustText and differ only
 * in the parameter, the wording and the operation name that counts as unchanged.
 */
#include "holdings/positions/dialogs/StockListTexts.h"

#include <QLocale>

#include "common/z9/Z9Public.h"
#include "platform/controls/IntDateTimeText.h"

namespace {

bool noValue(const QString& value) {
    bool ok = false;
    const qlonglong number = value.trimmed().toLongLong(&ok);
    return value.trimmed().isEmpty() || (ok && number <= 0);
}

/// "不调整", the current figure of futures, the kinds named by the value's digits '1' to '4' when the parameter
/// is not '0', else "调整".
QString adjustText(const QString& value, bool unchanged, const QString& assetClass, int parameter,
                   const QString& current, const QString (&kinds)[4]) {
    // The order of the tests matters: no adjustment wins over the asset class, and the asset class
    // over the parameter.
    if (value == u"0" || unchanged)
        return QStringLiteral("不调整");
    if (assetClass == u"9")
        return current;
    if (GetSysParameter(parameter, QStringLiteral("0")) == u"0")
        return QStringLiteral("调整");
    QString text;
    // The order follows the kinds and not the value, so "13" and "31" both give the first and the
    // third text. A value without these digits gives an empty text.
    for (int digit = 0; digit < 4; ++digit) {
        if (value.contains(QChar(u'1' + digit)))
            text += kinds[digit];
    }
    return text;
}

} // namespace

namespace stocktexts {

QString FormatDateInt(const QString& value) {
    return noValue(value) ? QString() : IntDateText(value.trimmed());
}

QString FormatTimeInt(const QString& value) {
    return noValue(value) ? QString() : IntTimeText(value.trimmed());
}

QString PositionFlagText(const QString& flag) {
    if (flag == u"1")
        return QStringLiteral("多仓");
    if (flag == u"2")
        return QStringLiteral("空仓");
    return flag == u"b" ? QStringLiteral("备兑空仓") : QString();
}

QString OperPositionFlagText(const QString& flag) {
    // Unlike PositionFlagText, an empty or unknown flag also gets the second text here.
    return flag == u"1" ? QStringLiteral("多仓") : QStringLiteral("空仓");
}

QString InfluenceStdText(const QString& opFlag, const QString& value) {
    if (opFlag != u"241" && opFlag != u"242")
        return {};
    return value == u"0" ? QStringLiteral("不影响当日标准券可用") : QStringLiteral("影响当日标准券可用");
}

QString DealFlagText(const QString& flag) {
    if (flag == u"1")
        return QStringLiteral("已处理");
    return flag == u"0" ? QStringLiteral("未处理") : QString();
}

QString DelStatusText(const QString& status) {
    if (status == u"1")
        return QStringLiteral("已删除");
    return status == u"0" ? QStringLiteral("未删除") : QString();
}

QString AdjustInvestText(const QString& value, const QString& businName, const QString& assetClass) {
    static const QString kinds[4] = {QStringLiteral("结转成本."), QStringLiteral("未结转成本."),
                                     QStringLiteral("含费用结转成本."), QStringLiteral("含费用未结转成本.")};
    // An operation that adjusts only the profit leaves the cost alone, whatever the value says;
    // OperAdjustProfitText tests for the opposite operation. The names are compared as whole
    // texts, so both must match the stored wording exactly.
    return adjustText(value, businName == u"证券收益调整", assetClass, 60410, QStringLiteral("当前成本"), kinds);
}

QString OperAdjustProfitText(const QString& value, const QString& businName, const QString& assetClass) {
    static const QString kinds[4] = {QStringLiteral("结转收益."), QStringLiteral("未结转收益."),
                                     QStringLiteral("含费用结转收益."), QStringLiteral("含费用未结转收益.")};
    return adjustText(value, businName == u"证券成本调整", assetClass, 60817, QStringLiteral("当前收益"), kinds);
}

QString AdjustProfitText(const QString& value, const QString& businName, const QString& assetClass,
                         const QString& stockType) {
    return stockType == u"R" ? QString() : OperAdjustProfitText(value, businName, assetClass);
}

QString AmountText(const QString& text, int decimals, bool grouped) {
    if (text.trimmed().isEmpty())
        return text;
    // The fixed English locale keeps ',' and '.' the same whatever the system settings are.
    QLocale locale(QLocale::English);
    if (!grouped)
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(text.toDouble(), 'f', decimals);
}

} // namespace stocktexts
