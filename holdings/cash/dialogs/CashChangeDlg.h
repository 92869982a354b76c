#pragma once

#include <QList>
#include <QString>

#include "framework/form/QMForm.h"
#include "holdings/cash/operation/CashChangeRules.h"

class QCheckBox;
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
struct TGetAssetInfo;

/// "调整资金": records one futures-margin cash operation of an asset unit in one currency and sends it to
/// svc_change_ast, which applies it or queues it for review. With a business number it serves the reviewer's
/// re-entry instead: the entry is compared with the pending record and nothing is sent.
class TfrCashChangeDlg : public TQMForm {
    Q_OBJECT
public:
    TfrCashChangeDlg(QWidget* owner, int businNo, const QString& fundId, const QString& assetId,
                     const QString& currencyNo);

    TQmComboBox* cboType;
    TfmFund* fmFund1;
    TfmAsset* fmAsset1;
    TfmDictionary* fmDictCurrencyNo;
    TQmDateTimePicker* fmEnableDate;
    TQmComboBox* cboPoint;
    TQmEdit* edtAsset;
    QLabel* txtBalance;
    QToolButton* btnTo;
    TQmEdit* edtDesAsset;
    TfrmSummary* frmSummary;
    QCheckBox* chkSender;
    QGroupBox* grpgrb1;
    QLabel* txtCurCash;
    QLabel* txtT0Enable;
    QLabel* txtT1Enable;
    QLabel* txtFrozenCash;
    QLabel* txtUnFrozenCash;
    QLabel* txtFuturesBal;
    QLabel* txtFuturesEnable;
    QLabel* lblT0Enable;
    QLabel* lblT1Enable;
    QGroupBox* grpAdjust;
    QLabel* txtAdjustCurCash;
    QLabel* txtAdjustFuture;
    QLabel* txtAdjustFrozen;
    QLabel* txtAdjustUnFrozen;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// True after an operation was carried out at once: the caller refreshes its cash list.
    bool Changed() const { return m_changed; }
    int CheckBusinNo() const { return m_checkBusinNo; }

    void FormCreate();
    void btnOkClick();
    void cboTypeChange();
    bool fmFund1Validate();
    void fmFund1Exit();
    bool fmAsset1Validate();
    bool fmDictCurrencyNoValidate();
    void fmEnableDateChange();
    bool fmEnableDateValidate();
    bool cboPointValidate();
    void btnToClick();
    void edtAssetChange();
    void edtDesAssetChange();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void bindHandlers();
    int typeCode() const;
    bool targetMode() const;
    bool allChosen() const;
    double GetFuturesBalance() const;
    double GetFuturesFrozen() const;
    double futuresFigure(const char* column) const;
    void reloadBase();
    /// Fills the other amount from the one the operator typed.
    void SyncAmounts(TAmountEntry typed);
    void SetTargetMode(bool on);
    void applyPointRule();
    void drawAmount();
    void unitChosen();
    void SaveCashChange();
    bool checkAvailability(double amount, double& fundAvailable);
    bool readUnit(TGetAssetInfo& info, double& fundT0, double& fundT1);
    void afterSend();
    bool CheckReentry();
    bool SendReviewNotice(const QString& businNo);
    bool SendNegativeNotice(const QString& operation);
    bool LoadCashInfo();
    void ShowAdjustPreview(TAmountEntry typed);
    void clearFigures();
    QString unitWord() const;

    int m_checkBusinNo = 0;
    QString m_presetFundId;
    QString m_presetAssetId;
    QString m_presetCurrencyNo;
    int m_pickerListMode = 1;
    bool m_changed = false;
    int m_businessDate = 0;
    double m_baseFuturesBalance = 0;
    double m_baseFuturesFrozen = 0;
    double m_previewCash = 0;
    double m_previewFutures = 0;
    double m_previewFrozen = 0;
    double m_previewUnfrozen = 0;
    bool m_infoLoaded = false;
    bool m_editingAmount = false;
    bool m_editingTarget = false;
    bool m_shown = false;
    QString m_grun;         ///< 60167
    QString m_overseas;     ///< 60543
    QString m_availSide;    ///< 60604
    QString m_unitWord;     ///< 61055
    QString m_combiWord;    ///< 61054
    QString m_remarkNeeded; ///< 20908
    QString m_confirm;      ///< 20901
    QString m_closeAfter;   ///< 20902
};

/// Shows the dialog modally on the preset fund, asset unit and currency (each may be empty); `changed` tells
/// whether an operation was carried out. True when it closed with OK.
bool ShowCashChangeDlg(int businNo, const QString& fundId, const QString& assetId, const QString& currencyNo,
                       bool& changed);
