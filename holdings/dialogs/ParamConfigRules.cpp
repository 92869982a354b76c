/*
 * Translates between the parameter packet and the state of a settings dialog, with rules that
 * depend on the mode. ReadParamConfig turns packet texts into a state, and WriteParamConfig turns
 * a state back into texts and merges them into the packet, keeping the fields it does not know.
 * Both ask ParamControlShown which controls a mode has, so a change there also alters what is read
 * and stored. Nothing is kept between calls.
 */
#include "holdings/dialogs/ParamConfigRules.h"

#include <QList>
#include <QPair>

#include "platform/middleware/QmPackage.h"

namespace {

using Values = QList<QPair<QString, QString>>;

// Modes 1 and 2 share one set of packet fields and differ only in the controls they show.
bool ManagementMode(const QString& mode) {
    return mode == u"1" || mode == u"2";
}

QString Item(const TqmPackage& package, const QString& name) {
    QString value;
    package.GetItem(name, value);
    return value;
}

/// Ticked unless the value is empty or `off`.
bool On(const QString& value, const QString& off) {
    // An absent value counts as off, and any text other than `off` counts as on: with "0" as
    // `off`, both "1" and "2" are ticked.
    return !value.isEmpty() && value != off;
}

QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString Fields(bool asset, const QString& fields) {
    // "0" stands for no fields. ReadParamConfig treats it as unticked and clears the list, so the
    // marker never reaches the state.
    return asset && !fields.isEmpty() ? fields : QStringLiteral("0");
}

/// The packet with `values` in place of, or after, its own fields of those names.
TqmPackage WithValues(const TqmPackage& package, Values values) {
    // Existing fields keep their position and spelling, and names are matched without regard to
    // case. A packet A=1, b=2 with the values B=3, C=4 becomes A=1, b=3, C=4.
    TqmPackage written;
    for (int i = 0; i < package.Count(); ++i) {
        QString value = package.Value(i);
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it->first.compare(package.Name(i), Qt::CaseInsensitive) == 0) {
                value = it->second;
                // Each value is used once, so what remains after the loop is exactly what has to
                // be appended. Erasing invalidates the iterator, hence the immediate break.
                values.erase(it);
                break;
            }
        }
        written.Add(package.Name(i), value);
    }
    for (const auto& [name, value] : values) {
        written.Add(name, value);
    }
    return written;
}

} // namespace

bool ParamControlShown(TParamControl control, const QString& mode) {
    switch (control) {
    case TParamControl::AutoQuery:
        // True for every mode but 3, including modes that are not known here.
        return mode != u"3";
    case TParamControl::Asset:
        return mode == u"1" || mode == u"3";
    case TParamControl::ShowCancelFund:
        return ManagementMode(mode);
    case TParamControl::ChangeFund:
    case TParamControl::InsShow:
    case TParamControl::BankTrade:
        return mode == u"1";
    case TParamControl::ZeroAmount:
    case TParamControl::Zy:
        return mode == u"2";
    case TParamControl::FundCode:
    case TParamControl::ExchangeCurrency:
        return mode == u"3";
    }
    return false;
}

QString ParamGroupCaption(const QString& mode) {
    if (mode == u"1")
        return QStringLiteral("境外资金管理设置");
    if (mode == u"2")
        return QStringLiteral("境外证券管理设置");
    if (mode == u"3")
        return QStringLiteral("参数设置");
    if (mode == u"4")
        return QStringLiteral("资金类操作个人设置");
    if (mode == u"5")
        return QStringLiteral("证券类操作个人设置");
    return {};
}

QStringList ParamFundCodeItems(const QString& fundWord) {
    // The number before the bar equals the item's position. ReadParamConfig relies on this when it
    // uses the stored number directly as the item index.
    return {QStringLiteral("0|无"), QStringLiteral("1|") + fundWord + QStringLiteral("代码"),
            QStringLiteral("2|") + fundWord + QStringLiteral("编号")};
}

TParamConfigState ReadParamConfig(const TqmPackage& package, const QString& mode) {
    TParamConfigState state;
    const auto value = [&](const char* name) { return Item(package, QString::fromLatin1(name)); };
    if (ManagementMode(mode)) {
        const QString query = value("defaultquery");
        // A missing value means on here, unlike the flags read through On, where it means off.
        state.autoQuery = query.isEmpty() || query == u"1";
        state.assetFields = value("showFiled");
        state.showCancelFund = On(value("showCancelFund"), QStringLiteral("0"));
        const QString change = value("ChangeFund");
        state.changeFund = ParamControlShown(TParamControl::ChangeFund, mode) && (change.isEmpty() || change == u"1");
        state.insShow = On(value("InsEnableCashShow"), QStringLiteral("0"));
        state.bankTrade = On(value("bankEnableCashShow"), QStringLiteral("0"));
        // Stored inverted: "0" ticks the box and "1" clears it, and WriteParamConfig writes it the
        // same way round.
        state.zeroAmount = On(value("showZeroAmount"), QStringLiteral("1"));
        const QString zy = value("stockzyEnable");
        // Off only in a mode that shows the control, when the value is missing or "0". In mode 1
        // the state is therefore on, although the control is hidden.
        state.zy = !(ParamControlShown(TParamControl::Zy, mode) && (zy.isEmpty() || zy == u"0"));
    } else if (mode == u"3") {
        state.assetFields = value("enableFiled");
        const QString code = value("ShowFundCode").trimmed();
        bool number = false;
        const int item = code.toInt(&number);
        // -1 means no item is selected, for an empty or non-numeric code.
        state.fundCode = number ? item : -1;
        state.exchangeCurrency = On(value("NeedExchange"), QStringLiteral("0"));
    } else if (mode == u"4") {
        state.autoQuery = On(value("cashop"), QStringLiteral("0"));
    } else if (mode == u"5") {
        state.autoQuery = On(value("stockzop"), QStringLiteral("0"));
    }
    state.asset = On(state.assetFields, QStringLiteral("0"));
    if (!state.asset)
        state.assetFields.clear();
    return state;
}

void WriteParamConfig(const TParamConfigState& state, const QString& mode, TqmPackage& package) {
    // A control the mode does not show is stored as "0" whatever the state says, so the hidden
    // `zy` of mode 1 is written as off.
    const auto shownFlag = [&](TParamControl control, bool on) { return Flag(on && ParamControlShown(control, mode)); };
    Values values;
    if (ManagementMode(mode)) {
        values = {{QStringLiteral("defaultquery"), Flag(state.autoQuery)},
                  {QStringLiteral("showFiled"), Fields(state.asset, state.assetFields)},
                  {QStringLiteral("showCancelFund"), Flag(state.showCancelFund)},
                  {QStringLiteral("ChangeFund"), shownFlag(TParamControl::ChangeFund, state.changeFund)},
                  {QStringLiteral("InsEnableCashShow"), shownFlag(TParamControl::InsShow, state.insShow)},
                  {QStringLiteral("bankEnableCashShow"), shownFlag(TParamControl::BankTrade, state.bankTrade)},
                  {QStringLiteral("showZeroAmount"), state.zeroAmount ? QStringLiteral("0") : QStringLiteral("1")},
                  {QStringLiteral("stockzyEnable"), shownFlag(TParamControl::Zy, state.zy)}};
    } else if (mode == u"3") {
        // Only the number before the bar is stored, so the fund word can stay empty. Item 2 gives
        // "2", while -1 or an index past the end gives "0".
        const QStringList items = ParamFundCodeItems(QString());
        const QString code = state.fundCode >= 0 && state.fundCode < items.size()
                                 ? items.at(state.fundCode).section(u'|', 0, 0).trimmed()
                                 : QStringLiteral("0");
        values = {{QStringLiteral("enableFiled"), Fields(state.asset, state.assetFields)},
                  {QStringLiteral("ShowFundCode"), code},
                  {QStringLiteral("NeedExchange"), Flag(state.exchangeCurrency)}};
    } else if (mode == u"4") {
        values = {{QStringLiteral("cashop"), Flag(state.autoQuery)}};
    } else if (mode == u"5") {
        values = {{QStringLiteral("stockzop"), Flag(state.autoQuery)}};
    }
    package = WithValues(package, values);
}
