#pragma once

#include <QString>

#include "framework/form/QMForm.h"
#include "framework/templates/core/TemplateRecords.h"

class QLabel;
class QPushButton;
class QWidget;
class TQmComboBox;
class TQmEdit;
class TfmAsset;
class TfmDictionary;
class TfmFund;
class TfmListFrame;
class TqmPackage;

/// "基金账户": adds a fund account to a fund (TEditMode::Add) or modifies one (TEditMode::Modify). With the
/// account-based structure (61055) it is a capital account at a branch, which on adding gets its own account group and,
/// through the services, a default asset unit and combi; otherwise a name and a status grouping some of the fund's
/// asset units.
class TAccountEditForm : public TQMForm {
    Q_OBJECT
public:
    explicit TAccountEditForm(QWidget* owner = nullptr);

    QString FundId;
    /// 1 add, 2 modify.
    TEditMode Mode = TEditMode::Add;
    /// In and out; "-1" while an add is not saved.
    QString AccountId = QStringLiteral("-1");
    QString GroupId;
    QString DefaultAssetId;
    QString DefaultCombiId;
    /// Modify: the row's name, status and linked asset units (','-list) when the dialog opened.
    QString OldName;
    QString OldStatus;
    QString OldAssetIds;
    /// The asset units chosen at OK.
    QString NewAssetIds;
    /// The business classes the fund's organisation permits.
    QString OrgBusinClasses;

    QLabel* lblTitle;
    QLabel* lblTitleDetail;
    TfmFund* fmFund1;
    QLabel* lblAccountId;
    TQmEdit* edtAccountId;
    QLabel* lblAccountName;
    TQmEdit* edtAccountName;
    QWidget* pnl2;
    TfmAsset* fmAsset1;
    QWidget* pnl3;
    TfmListFrame* fmFcType;
    TfmListFrame* fmDicSecuritiesBranch;
    TQmComboBox* cbbCapitalAccount;
    TfmListFrame* fmdicpermitmarket;
    TfmDictionary* fmdicbusinclass;
    TfmListFrame* fmStockType;
    TQmEdit* edtMemo;
    QWidget* pnl4;
    TfmListFrame* fmDicStatus;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void btnOkClick();
    /// `bySender`: the operator chose the distribution (false when the dialog runs it itself).
    void fmFcTypeChange(bool bySender);
    void fmDicSecuritiesBranchChange();
    bool cbbCapitalAccountValidate();

    /// Adds or modifies (by `mode`) the account's default asset unit; false after the warning.
    bool SaveAssetUnit(TEditMode mode, const QString& assetNo);
    /// Adds or modifies (by `mode`) the account's default combi; false after the warning.
    bool SaveCombi(TEditMode mode, const QString& combiNo);

protected:
    void FormShow() override;

private:
    void buildLayout();
    void connectRules();
    void showCapitalMode();
    void showModify();
    /// The branches of the brokers of the distribution's type (futures for '2') that may serve the fund.
    void loadBranches(const QString& distribution);
    /// The business classes saved: "x" for distribution '3', "r" for '4', else the picker's codes.
    QString businessClasses() const;
    QString statusWord(const QString& status) const;
    void writeLog(const QString& text);
    bool capitalAccountMode() const { return m_capitalMode; }

    // The save (AccountEditSave.cpp).
    void saveFundAccount();
    bool nameFree();
    void addCapitalAccount();
    void modifyCapitalAccount();
    /// Removes what a failed capital-account add wrote: the group and account rows and a default asset unit the
    /// first service created.
    void undoCapitalAdd();
    void buildAssetPacket(TqmPackage& packet, const QString& assetNo, const QString& securitiesPassword,
                          const QString& futuresPassword) const;
    void buildCombiPacket(TqmPackage& packet, const QString& combiNo) const;
    /// Runs the default-rights statements of the new unit; a failure is rolled back and named in a warning.
    void grantDefaultRights(int layer, const QString& id, const QString& what);

    bool m_capitalMode = false;
    bool m_loading = false;
};

/// Opens the fund account dialog modally for the fund: Add adds, Modify modifies the account `accountId`.
/// `accountId` gets the dialog's account id back, also on cancel; 1 on OK, else 0. `owner` is not used.
int EditFundAccount(QWidget* owner, TEditMode mode, const QString& fundId, QString& accountId);
