#pragma once

#include <QString>
#include <QStringList>

class TqmPackage;

// The personal parameters of the cash and security windows as a mapping between the caller's name=value packet
// and the states of the parameter dialog's controls, without widgets. Modes: "1" cash management, "2" security
// management, "3" security management display, "4" cash operations, "5" security operations.

/// The controls of the parameter dialog that carry a setting.
enum class TParamControl {
    AutoQuery,        ///< chkAutoQuery
    Asset,            ///< chkAsset with its check combo (cboAsset, chkEnable in mode "3")
    ShowCancelFund,   ///< chkShowCancelFund
    ChangeFund,       ///< chkChangeFund
    InsShow,          ///< chkInsShow
    BankTrade,        ///< chkBankTrade
    ZeroAmount,       ///< chkIshowZeroAmount
    Zy,               ///< chkzy
    FundCode,         ///< cbbfund1
    ExchangeCurrency, ///< chkExchangeCurrency
};

/// The states of the controls: check boxes ticked, the check combo's text, the fund-code item (-1 for none).
struct TParamConfigState {
    bool autoQuery = false;
    bool asset = false;
    QString assetFields;
    bool showCancelFund = false;
    bool changeFund = false;
    bool insShow = false;
    bool bankTrade = false;
    bool zeroAmount = false;
    bool zy = false;
    int fundCode = -1;
    bool exchangeCurrency = false;

    bool operator==(const TParamConfigState&) const = default;
};

/// Whether the dialog shows the control in the mode.
bool ParamControlShown(TParamControl control, const QString& mode);
/// The caption of the mode's group box; "" for an unknown mode.
QString ParamGroupCaption(const QString& mode);
/// The items of the fund-code combo, `fundWord` the caption word for "fund".
QStringList ParamFundCodeItems(const QString& fundWord);
/// The controls' states for the packet's keys of the mode (an absent key reads as empty).
TParamConfigState ReadParamConfig(const TqmPackage& package, const QString& mode);
/// Writes the mode's keys into the packet from the states: an existing key takes the new value in its place, a
/// missing one is appended; the other keys stay as they are.
void WriteParamConfig(const TParamConfigState& state, const QString& mode, TqmPackage& package);
