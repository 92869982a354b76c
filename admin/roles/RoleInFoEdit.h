#pragma once

#include <functional>

#include "framework/templates/BaseMgntOptTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

class TQmEdit;
class TfmListFrame;

/// Told of each role the edit dialog adds while it stays open for the next one, with the new role id.
using TRoleAdded = std::function<void(const QString& roleId)>;

/// The role dialog: organisation, id (generated from SEQ_LROLEID on add), name, rights status, mutually exclusive
/// roles and remark, in one column. The exclusion lists of both sides are kept symmetric in the save's block.
class TRoleManageEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TRoleManageEditForm(QWidget* owner = nullptr);

    TfmListFrame* fmOrg;
    TQmEdit* edtRoleID;
    TQmEdit* edtRoleName;
    TfmListFrame* fmDicRightFlag;
    TfmListFrame* fmDicExclusive;
    TQmEdit* edtRemark;
    TRoleAdded FNotifyHandle;
    QString FNewRoleId;

    void fmOrgChange();
    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoModifyInit() override;
    int DoCheckInput() override;
    QString GetAddExtraSQL() override;
    QString GetModifyExtraSQL() override;
    void DoNextAddInit() override;
    /// An approved change does what a direct save does beside the role's row: the other side of its exclusions, or
    /// for a delete what goes with the role (refused while operators hold it).
    bool DoDecisionWork(bool approve, QString& failure) override;

private:
    QString roleId() const;
    /// The roles offered for exclusion: of the organisation, of all companies and the negative ones; all for "-1"
    /// or none; never the role itself on modify.
    void fillExclusive(const QString& org);
};

/// The edit-dialog function of the role list, telling `added` of each role saved in continue-adding mode.
TEditDialogFunc RoleEditDialog(const TRoleAdded& added);

/// The edit-dialog call itself (the role dialog shown modally, 1 with the saved key on OK).
int ShowRoleEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables, const TEditDlgFlags& flags,
                    TMgntLogs& logs, const TRoleAdded& added);
