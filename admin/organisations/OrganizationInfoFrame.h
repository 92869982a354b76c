#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

class QToolButton;
class TClsBase;

/// The organisations ("公司信息维护", "营业部" on broker-dealer sites): listed with their restrictions and limits,
/// cancelled and deleted once no fund, operator or (with departments) department holds them. Under organisation
/// isolation an operator of another organisation than the head office sees his own only; without it only the
/// head office is listed.
class TOrganizationInfoFrameFrm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TOrganizationInfoFrameFrm(QWidget* owner = nullptr);

    QToolButton* btnImport;

    QString FOrgWord;
    QString FLoginOrg;
    QString FExtraRights;
    QString FCurrentOrg;
    TClsBase* FImport = nullptr;

    /// Adds an organisation in its dialog; without the department page every organisation gets a department.
    void btnAddClick();
    /// Modifies the organisation under the cursor in its dialog.
    void btnModifyClick();
    /// Runs the organisation import.
    void btnImportClick();

    /// Deletes (`cancel` false) or cancels the organisation under the cursor once its checks pass.
    void btnDeleteClick(bool cancel);

protected:
    void DoInit(const QString& params) override;
    void DoAfterQuery() override;
    void GetDeleteSQL(TQmDataSet* dataSet, QString& sql) override;
    void GetLogoutSQL(TQmDataSet* dataSet, QString& sql) override;
    void DoAfterDelete() override;
    void DoAfterLogout() override;
};

/// Why organisation `org` may not be cancelled (`cancel`) or deleted; empty when it may. `word` is the
/// organisation word, `fundWord` names the funds, `departments` says whether departments are kept on their page.
QString OrgRemovalRefusal(const QString& org, bool cancel, const QString& word, const QString& fundWord,
                          bool departments);
