#pragma once

#include <QString>

#include "framework/form/QMForm.h"
#include "holdings/cash/operation/CashChangeRules.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
class TfmAsset;
class TfmDictionary;
class TfmFund;
class TfrmSummary;

/// "资金冻结解冻": records one freeze (103) or unfreeze (104) of an asset unit's cash in one currency, immediate or
/// forward, as a change or as the balance to reach, or as a forced change of the balance without expiry, and sends
/// it to svc_fro_asset. An immediate operation applied on a fund linked to the counter is mirrored there.
class TfrCashFrozenDlg : public TQMForm {
    Q_OBJECT
public:
    TfrCashFrozenDlg(QWidget* owner, const QString& fundId, const QString& assetId, const QString& currencyNo);

    TQmComboBox* cboType;
    TfmFund* fmFund1;
    TfmDictionary* fmDate;
    TfmAsset* fmAsset1;
    TfmDictionary* fmDictCurrency;
    TQmDateTimePicker* dtpStart;
    QToolButton* btnMode;
    TQmDateTimePicker* dtpReturn;
    QLabel* lbl4;
    TQmEdit* edtAsset;
    QLabel* txtBalance;
    QToolButton* btnTo;
    TQmEdit* edtToAsset;
    TQmComboBox* cboEnableFlag;
    TQmComboBox* cbbInfluence;
    TfrmSummary* frmSummary;
    QLabel* lblBanner;
    QGroupBox* grpInfo;
    QLabel* txtCurCash;
    QLabel* txtT0Enable;
    QLabel* txtT1Enable;
    QLabel* txtFrozenCash;
    QLabel* txtUnFrozenCash;
    QGroupBox* grpAdjust;
    QLabel* txtAdjustFrozen;
    QLabel* txtAdjustUnFrozen;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// Set by the opener before showing: true freeze (103), false unfreeze (104).
    bool IsFreeze = true;
    /// An operation was applied at once (not queued).
    bool Changed() const { return m_changed; }
    QString EnablePoint() const { return m_enablePoint; }
    double CurrentFrozen() const { return m_currentFrozen; }
    double CurrentUnfrozen() const { return m_currentUnfrozen; }

    void FormCreate();
    void cboTypeChange();
    bool fmFund1Validate();
    bool fmDateValidate();
    bool fmAsset1Validate();
    bool fmDictCurrencyValidate();
    void btnModeClick();
    void btnToClick();
    void edtAssetChange();
    void edtToAssetChange();
    void btnOkClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void bindHandlers();
    bool forward() const;
    bool allChosen() const;
    QString typeName() const;
    QString amountLabel() const;
    void SetTypeDefaults();
    void LoadFrozenBalances();
    /// Fills the other amount from the one the operator typed.
    void SyncAmounts(TAmountEntry typed);
    void LoadCashInfo(bool load);
    void ShowAdjustPreview(TAmountEntry typed);
    void unitChosen();
    void SaveCashFrozen();
    bool checkAvailability(double amount);
    void SendReviewNotice(const QString& businNo);
    void SendNegativeNotice(const QString& operation);
    bool LinkFrozenToCounter(const QString& code, const QString& currentNo, const QString& endDate,
                             const QString& amount, const QString& businNo, QString& msg);
    void afterSend();

    QString m_presetFundId;
    QString m_presetAssetId;
    QString m_presetCurrencyNo;
    QString m_enablePoint = QStringLiteral("0");
    int m_counterLinkage = 0;
    int m_forwardNoT0Influence = 0;
    double m_currentFrozen = 0;
    double m_currentUnfrozen = 0;
    double m_infoFrozen = 0;
    double m_infoUnfrozen = 0;
    bool m_editingAmount = false;
    bool m_editingTarget = false;
    bool m_changed = false;
    bool m_infoLoaded = false;
};

/// Shows the freeze (`isFreeze`) or unfreeze dialog modally on the preset fund, asset unit and currency (each may
/// be empty); `changed` tells whether an operation was applied. True when it closed with OK.
bool ShowCashFrozenDlg(const QString& fundId, const QString& assetId, const QString& currencyNo, bool isFreeze,
                       bool& changed);
