#pragma once

#include <QString>

#include "framework/form/QMForm.h"
#include "holdings/dialogs/ParamConfigRules.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TQmComboBox;
class Tqmcheckcombo;
class TqmPackage;

/// "个人参数设置": the operator's personal settings of the cash and security windows, laid out for one mode
/// ("1" to "5", see ParamConfigRules.h).
class TfmParamConfig : public TQMForm {
    Q_OBJECT
public:
    TfmParamConfig(const QString& mode, QWidget* owner = nullptr);

    QGroupBox* grpParam;
    QCheckBox* chkAutoQuery;
    QCheckBox* chkAsset;
    Tqmcheckcombo* cboAsset;
    Tqmcheckcombo* chkEnable;
    QLabel* lblEnable;
    QCheckBox* chkShowCancelFund;
    QCheckBox* chkChangeFund;
    QCheckBox* chkInsShow;
    QCheckBox* chkBankTrade;
    QCheckBox* chkIshowZeroAmount;
    QLabel* lblZeroAmount;
    QCheckBox* chkzy;
    QLabel* lblFundCode;
    TQmComboBox* cbbfund1;
    QCheckBox* chkExchangeCurrency;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    QString Mode() const { return m_mode; }
    void LoadControls(const TqmPackage& package);
    /// The controls' states, to be written into the caller's packet.
    TParamConfigState ControlState() const;

private:
    void LayoutControls();
    void SetState(const TParamConfigState& state);
    Tqmcheckcombo* FieldsCombo() const;

    QString m_mode;
};

/// Shows the dialog for `mode` with the settings of `package`; on OK writes them into `package` and returns
/// true, on Cancel returns false and leaves `package` unchanged.
bool ShowParamConfig(TqmPackage& package, const QString& mode);
