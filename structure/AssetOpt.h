#pragma once

#include <utility>

#include <QString>

#include "framework/form/QMForm.h"
#include "framework/templates/core/TemplateRecords.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TQmComboBox;
class TQmEdit;
class TStaticText;
class TfmDictionary;
class TfmFCSet;
class TfmFund;
class TfmListFrame;
class TqmPackage;

/// "资产单元维护": adds an asset unit to a fund (TEditMode::Add, the key a fund id) or modifies one (TEditMode::Modify,
/// the key its id). The main page lays out its tagged fields in two columns; the sub-account page holds the further
/// sub-accounts, the margin page the margin terms of a margin unit (credit attribute "C").
class TfrmAssetOpt : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmAssetOpt(QWidget* owner = nullptr);

    /// 1 add, 2 modify.
    TEditMode Mode = TEditMode::Add;
    /// Add: the fund id until the service gives the new unit's id; modify: the unit's id.
    QString Key;

    QLabel* lblTitle;
    QLabel* lblDetail;
    QTabWidget* pgcBase;
    QWidget* tsAsset;
    QWidget* pnlAsset;
    QWidget* tsAssetfcset;
    QWidget* tsMarginAsset;
    TfmFCSet* fmFCSet;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    // The main page, in tag order.
    TfmFund* fmFund;
    TfmListFrame* fmFundCode;
    TQmEdit* edtassetno;
    TQmEdit* edtAssetName;
    TfmDictionary* fmDctAssetStatus;
    TfmListFrame* fmDicOverDraft;
    TfmDictionary* fmInvestOverDraft;
    TQmEdit* edtFuturesPrepare;
    TQmEdit* edtRatio;
    TfmListFrame* fmdicassettype;
    TfmListFrame* fmDicSecuritiesBranch;
    TQmComboBox* cbbCapitalAccount;
    TQmEdit* edtCapitalPassword1;
    TQmEdit* edtCapitalPassword2;
    TfmListFrame* fmInAjust;
    TfmListFrame* fmdctFuture;
    TQmComboBox* cbbFutureCapital;
    TQmEdit* edtFuturePassword1;
    TQmEdit* edtFuturePassword2;
    TfmListFrame* fmFutrueAjust;
    TfmListFrame* fmCustodain;
    TQmEdit* edtBankName;
    TQmEdit* edtAccount;
    TQmEdit* edtBankAccount;
    TQmEdit* edtBankUnion;
    TQmEdit* edtPayNo;
    TQmEdit* edtBankLinkMan;
    TQmEdit* edtBankPhone;
    TQmEdit* edtBankFax;
    TfmDictionary* fmDctProvinceCode;
    TfmListFrame* fmDctCity;
    TfmListFrame* fmdictrust;
    TQmEdit* edtFaAccount;
    TfmListFrame* fmCashPool;
    TQmEdit* edtBranOrg;
    TfmListFrame* fmdctFutureLiquidation;
    TfmListFrame* fmDictInvArea;
    TfmListFrame* fdPartycustody;
    TfmDictionary* fmdicCredit;
    TfmListFrame* fmc_rqn_trade;
    TfmDictionary* fmdct_instr_auto;
    TfmDictionary* fmc_entrust_auto;
    TfmDictionary* fmc_future_instr_auto;
    TfmDictionary* fmc_future_entrust_auto;
    TQmEdit* edtMemo;
    TfmListFrame* fmdctnryDicCurrencyNo;
    QPushButton* btnCheck1;
    QPushButton* btnCheck2;

    // The margin page.
    TfmListFrame* fmDicCurrency;
    TQmComboBox* cmbType;
    TfmListFrame* fmDicSourceNo;
    TQmEdit* edtMarginRate;
    TQmEdit* edtCreditBalance;
    TQmEdit* edtTradeBalacne;
    QDateEdit* dtEndDate;
    TQmComboBox* cmbInterstType;
    TQmComboBox* cmbInterstImpactCash;
    TQmComboBox* cmbInterstPayType;
    TQmComboBox* cmbPatDate;
    TQmComboBox* cmbMorgateType;
    TQmComboBox* cmbMorgateCalType;

    /// The tags the main page hides in this configuration (','-list), as LayoutAssetPage passes them.
    QString HiddenTags() const { return m_hiddenTags; }

    void btnOkClick();
    /// False keeps the current page.
    bool pgcBaseChanging();

    // Field rules; `byOperator` false while the dialog loads a unit.
    void fmDicSecuritiesBranchChange(bool byOperator);
    void fmdctFutureChange(bool byOperator);
    bool fmDicSecuritiesBranchValidate();
    bool fmdctFutureValidate();
    void cbbCapitalAccountChange();
    void cbbFutureCapitalChange();
    bool cbbCapitalAccountValidate();
    bool cbbFutureCapitalValidate();
    bool edtCapitalPassword2Validate();
    bool edtFuturePassword2Validate();
    bool edtassetnoValidate();
    bool edtFaAccountValidate();
    bool fmCashPoolValidate();
    bool fmc_rqn_tradeValidate();
    void fmDctAssetStatusChange();
    void fmDictInvAreaChange();
    void fmDctProvinceCodeChange();
    /// The branch list of the broker type ("1" exchange, "2" derivative) for the fund.
    static QString GetBranchListSQL(const QString& fundId, const QString& brokerType);

    // The margin page.
    bool fmdicCreditValidate();
    void fmDicCurrencyChange();
    void cmbTypeChange();
    void addMarginTassetDay(QString& sql);
    void addMarginFundAsset(QString& sql);

    /// True when no combi of the unit holds a trade seat or an entrust stockholder; else the refusal.
    bool CheckCombisFreeOfSeats(const QString& assetId, QString& message);
    /// The futures counter's password change through svc_ctp_qry; false after the message was shown.
    bool CallCtpPasswordService(const QString& queryType, const QString& branch, const QString& account,
                                const QString& oldPassword, const QString& newPassword);

protected:
    void FormShow() override;

private:
    void buildAssetPage();
    void buildMarginPage();
    void initMarginPage();
    void connectMarginRules();
    void copyBankFields();
    /// The change rule of one branch picker; `emptyAccount` empties its account and passwords first.
    void branchChanged(TfmListFrame* branch, TfmListFrame* otherBranch, TQmComboBox* account, TQmEdit* password,
                       TQmEdit* confirmation, TfmListFrame* adjust, bool byOperator, bool emptyAccount,
                       const QString& accountColumn);
    /// A move of the branch between "0" and a real branch leaves no combi seat on a branch of the other kind.
    bool branchMoveAllowed(TfmListFrame* branch, const QString& loadedItem, bool derivative);
    void accountChanged(TQmComboBox* list, TfmListFrame* branch, TQmEdit* password, TQmEdit* confirmation,
                        QString& stored, bool derivative);
    /// The own rules of the fields the save needs (mandatory, limits); false after the first refusal.
    bool requiredValues();
    /// Everything after a successful service call; the dialog then closes with OK.
    void afterSave(const QString& logText);
    void sendRightsBatch(const QString& fundId);
    void buildLayout();
    void connectRules();
    void FormCreate();
    void LayoutAssetPage();
    void LockForViewOnly();
    /// Loads the unit (modify); false when its row cannot be read.
    bool loadAsset();
    void loadMarginAsset();
    void loadBranchLists();
    void setInvestAreaItems();
    /// Shows the foreign-exchange currency picker for a "B" unit on a derivative branch investing abroad.
    void showCurrencyPicker();
    void showMarginTabs(bool shown);
    /// The two amounts of the unit's collect-currency row before the save.
    std::pair<double, double> storedAmounts() const;
    /// The save's steps before the service call; false stops the save.
    bool checkBeforeSave(std::pair<double, double>& before);
    bool checkFastTrading(const QString& column, const QString& account, const QString& kind);
    bool syncCounterPasswords();
    void buildPacket(TqmPackage& packet, const std::pair<double, double>& before) const;
    bool bankAccountFree(const QString& bankAccount);
    /// The log text's part from the dialog (after) or the stored row (before, modify).
    QString logAfter() const;
    QString logBefore();
    void clearCounterDefaults();
    void sendNotices();
    void saveMargin();
    /// The enciphered password to send: the edit's text enciphered, or the stored one behind the placeholder.
    QString packetPassword(const TQmEdit* edit, const QString& stored) const;
    /// Runs a block and shows a warning naming what was not saved when it fails.
    void runBlock(const QString& statements, const QString& what);

    QString m_fundId;
    QString m_orgId;
    QString m_marketType;
    QString m_groupFA;
    QString m_hiddenTags;
    bool m_cashPoolOn = false;
    bool m_custodianMode = true;
    bool m_rightEdit = false;
    bool m_rightAccounts = false;
    bool m_rightPasswords = false;
    bool m_loading = false;
    QString m_storedPassword;
    QString m_storedFuturePassword;
    // As loaded (modify).
    QString m_loadedBranch;
    QString m_loadedFutureBranch;
    QString m_loadedAccount;
    QString m_loadedFutureAccount;
    QString m_loadedBranchItem;
    QString m_loadedFutureBranchItem;
    QString m_loadedCashPool;
    QString m_loadedCredit;
    QString m_loadedBankAccount;
    QString m_loadedCurrency;
    bool m_currencyRemembered = false;
    /// Fast-trading blocks asked for before the service call, run after it succeeded.
    QStringList m_fastTradingBlocks;
    /// Set when a counter password was changed before the service call.
    bool m_counterPasswordChanged = false;
};

/// Opens the dialog modally: Add with `id` the fund id, Modify with `id` the asset unit's id. 1 on OK with
/// `id` the unit's id (the new one after an add), 0 on cancel, -1 when an error escaped (after its message).
int EditAssetUnit(TEditMode mode, QString& id);
