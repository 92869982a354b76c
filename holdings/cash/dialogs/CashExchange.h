#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TQMQuery;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
class TfmAsset;
class TfmDictionary;
class TfmFund;
class TfrmSummary;
struct TGetAssetInfo;

/// "资金划转": moves cash of one currency between asset units (operation 107, svc_move_asset). Kind 1 moves an
/// amount, or the amount that brings the source to a net-value target, from one unit to another of the same or of
/// another fund; kind 2 splits a total by percentages between one unit and several others of its fund. The service
/// applies the transfer at once or queues it for review; an applied one may print its payment order.
class TfrCashExchange : public TQMForm {
    Q_OBJECT
public:
    TfrCashExchange(QWidget* owner, int kind, const QString& fundId, const QString& assetId, const QString& currencyNo,
                    bool allowOtherAccount, bool allowSameAccount, const QString& menuNo);
    ~TfrCashExchange() override;

    TfmFund* fmFund1;
    TfmAsset* fmAsset1;
    QToolButton* btn1;
    QLabel* lblFund2;
    TfmFund* fmFund2;
    TfmAsset* fmAsset2;
    TfmDictionary* fmDictCurrency;
    QLabel* lblMoveType;
    TQmComboBox* cboMoveType;
    TQmComboBox* fmDate;
    QLabel* lblEnableDate;
    TQmDateTimePicker* dtpEnabelDate;
    QLabel* lblPoint;
    TQmComboBox* cboPoint;
    TQmComboBox* cbbInfluence;
    QToolButton* btnTo;
    QLabel* lblAsset;
    TQmEdit* edtAsset;
    QLabel* txtBalance2;
    TfmDictionary* fmDictReturn;
    TQmDateTimePicker* dtpReturnDate;
    TfmDictionary* fmDictReturnPoint;
    TfrmSummary* frmSummary;
    QGroupBox* grpSource;
    QGroupBox* grpTarget;
    QLabel* txtSourceCash;
    QLabel* txtSourceT0;
    QLabel* txtSourceT1;
    QLabel* txtSourceAfter;
    QLabel* txtTargetCash;
    QLabel* txtTargetT0;
    QLabel* txtTargetT1;
    QLabel* txtTargetAfter;
    QCheckBox* chkPrintBill;
    // The batch kind's controls.
    QPushButton* btnMoveMode;
    TfmAsset* fmAsset3;
    TQmEdit* edtScale;
    QToolButton* sbt1;
    QTreeWidget* lvScale;
    QMenu* pmScale;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// True after a transfer was applied at once: the caller refreshes its lists.
    bool Changed() const { return m_changed; }
    int MoveDirection() const { return m_moveDirection; }
    void SetHideMoveType(bool hide) { m_hideMoveType = hide; }

    void FormCreate();
    bool fmFund1Validate();
    bool fmFund2Validate();
    bool fmAsset1Validate();
    bool fmAsset2Validate();
    bool fmDictCurrencyValidate();
    void cboMoveTypeChange();
    bool dtpEnabelDateValidate();
    bool cboPointValidate();
    void fmDictReturnChange();
    void btn1Click();
    void btnToClick();
    void edtAssetChange();
    void btnOkClick();
    void sbt1Click();
    void N6Click();
    void N2Click();
    void btnMoveModeClick();

protected:
    void FormShow() override;

private:
    void buildControls();
    void buildBatchControls();
    void bindHandlers();
    void ArrangeLayout();
    bool batch() const { return m_kind == 2; }
    bool byTarget() const;
    int businessDate() const;
    int effectiveDate() const;
    bool forward() const;
    void restrictTargets();
    /// The target picker's units: those of the target fund the operator may operate, within the account rights.
    QList<QPair<QString, QString>> targetUnits() const;
    void setStartingTarget();
    void reloadInfo(bool targetFirst);
    bool LoadSourceCashInfo();
    bool LoadTargetCashInfo();
    bool readCash(TGetAssetInfo& info);
    void ShowAdjustPreview();
    void RefreshFundAssets();
    bool ComputeTargetValue();
    bool CheckAssetUnits();
    bool checkReturn();
    bool confirm();
    double GetExchangeAmount() const;
    void SaveCashExchange();
    bool checkSingleAvailability(bool reversed, double amount);
    bool checkBatchAvailability();
    void sendTransfer();
    void SendReviewNotice(const QString& batchNo, const QString& count);
    void resetAfterSend();
    QString name(const TfmAsset* picker) const;
    // The batch kind's ratio list.
    void AddRatioRow();
    void ModifyRatioRow();
    void DeleteRatioRow();
    int FindRatioRow() const;
    double GetTotalRatio() const;
    void RedistributeAmounts(double total);
    void fillRow(int row);
    QString counterpartCode(int row) const;
    double GetTransferableCash(const QString& fundId, const QString& assetId, const QString& currencyNo,
                               double* t1 = nullptr, QString* overdraft = nullptr);

    int m_kind = 1;
    QString m_presetFundId;
    QString m_presetAssetId;
    QString m_presetCurrencyNo;
    bool m_allowOtherAccount = false;
    bool m_allowSameAccount = false;
    QString m_menuNo;
    bool m_hideMoveType = false;
    bool m_moveTypeShown = false; ///< the move-type choice is offered (set at showing)
    int m_moveDirection = 1;
    bool m_changed = false;
    bool m_printRight = false;
    double m_targetValueAmount = 0;
    double m_totalAmount = 0;
    bool m_editingRow = false;
    double m_sourceCash = 0;
    double m_targetCash = 0;
    QStringList m_targetIncluded; ///< only these targets (right '6' alone)
    QStringList m_targetExcluded; ///< not these targets (right 'e' alone)
    QString m_infoCurrency;
    bool m_infoLoaded = false;
    std::unique_ptr<TQMQuery> m_refreshQuery;
    QString m_printSetting; ///< 60080
    QString m_bankSource;   ///< 40711
    QString m_sameFund;     ///< 60119
    QString m_availSide;    ///< 60604
};

/// Opens the dialog of that kind on the preset fund, asset unit and currency (each may be empty) with the cash
/// menu's account rights; `changed` tells whether a transfer was applied. True when it closed with OK.
bool ShowCashExchangeDlg(int kind, const QString& fundId, const QString& assetId, const QString& currencyNo,
                         bool allowOtherAccount, bool allowSameAccount, bool& changed, const QString& menuNo);
