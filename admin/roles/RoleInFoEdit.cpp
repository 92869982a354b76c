/*
 * Edits one role and keeps the exclusion lists of the roles it names in step with it. DoFormInit
 * reads the mode and organisation from DialogText, btnOkClick draws the id of a new role before
 * the template checks and saves, and the extra SQL methods add the statements for the other roles.
 * With review on, DoDecisionWork does that part when the queued change is approved. While the
 * dialog stays open for another role, FNotifyHandle tells the list of the one just added.
 */
#include "admin/roles/RoleInFoEdit.h"

#include <algorithm>

#include <QLabel>

#include "admin/logs/LogViewRules.h"
#include "admin/roles/RoleRightsSQL.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TaggedRows.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/dataset/QmDataSet.h"

namespace {

// Stands in the id field until a number is drawn; btnOkClick compares with it to decide whether
// one is needed.
const QString kGenerated = QStringLiteral("自动生成");

TQmEdit* textRow(QWidget* panel, const char* caption, const char* name, const char* column, int tag, int width) {
    TQmEdit* edit = NewTaggedRow<TQmEdit>(panel, caption, name, column, tag);
    edit->SetMaxLength(width);
    return edit;
}

} // namespace

TRoleManageEditForm::TRoleManageEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmOrg(NewTaggedRow<TfmListFrame>(pnlCtl, "所属公司:", "fmOrg", "l_org_id", 1)),
      edtRoleID(textRow(pnlCtl, "角色代码:", "edtRoleID", "L_ROLE_ID", 2, 8)),
      edtRoleName(textRow(pnlCtl, "角色名称:", "edtRoleName", "VC_ROLE_NAME", 3, 16)),
      fmDicRightFlag(NewTaggedRow<TfmListFrame>(pnlCtl, "权限状态:", "fmDicRightFlag", "c_right_flag", 4)),
      fmDicExclusive(NewTaggedRow<TfmListFrame>(pnlCtl, "互斥角色:", "fmDicExclusive", "EXCLUSIVE_ROLES", 5)),
      edtRemark(textRow(pnlCtl, "备    注:", "edtRemark", "VC_REMARKS", 6, 128)) {
    setObjectName(QStringLiteral("RoleManageEditForm"));
    edtRoleID->setEnabled(false);
    edtRoleID->setText(kGenerated);
    fmDicExclusive->SetMultiSelect(true);
    RequireValues({fmOrg, edtRoleName});
    // The roles offered for exclusion depend on the organisation, so each change of it rebuilds
    // that picker.
    fmOrg->setOnChange([this] { fmOrgChange(); });
}

QString TRoleManageEditForm::roleId() const {
    return edtRoleID->text().trimmed();
}

void TRoleManageEditForm::DoFormInit() {
    fmDicRightFlag->SetItems({QStringLiteral("1|正常"), QStringLiteral("2|未复核")});
    fmDicRightFlag->SetValue(QStringLiteral("1"));
    fmDicRightFlag->SetReadOnly(true);
    fillExclusive(QString());
    fmOrg->SetItems(QStringList{QStringLiteral("-1|所有公司")} +
                    SelectItems(QStringLiteral(
                        "select a.l_org_id,a.vc_org_shortname from torganizationinfo a order by a.l_org_id")));
    fmOrg->SetValue(QStringLiteral("-1"));
    // The text has three parts, the first unused here. "|-1|3" hides the organisation and, with
    // parameter 61021 on, presets 3; "|-1|0" with it off hides the row and leaves -1, all
    // companies; "|0|0" leaves the organisation to the user.
    const QStringList fields = DialogText.split(u'|');
    if (fields.value(1) == u"-1") {
        fmOrg->hide();
        if (GetSysParameter(61021, false))
            fmOrg->SetValue(QString::number(fields.value(2).toInt()));
    }
    TaggedCaption(fmOrg)->setText(OrgWordCaption(QStringLiteral("所属公司:")));
    // The organisation row has tag 1, so that tag is passed along when the row is hidden.
    SortDialogRows(*this, fmOrg->isHidden() ? QList<int>{1} : QList<int>{}, 1);
}

void TRoleManageEditForm::fillExclusive(const QString& org) {
    const QString sql = org.isEmpty() || org == u"-1"
                            ? QStringLiteral("select l_role_id, vc_role_name from trole order by l_role_id")
                            : QStringLiteral("select l_role_id, vc_role_name from trole where l_org_id = ") +
                                  QString::number(org.toInt()) + QStringLiteral(" or l_role_id<0 or l_org_id = -1") +
                                  QStringLiteral(" order by l_role_id");
    QStringList items = SelectItems(sql);
    // A role must not exclude itself. Items read "id|name", so the part before the bar is compared
    // with the record's id. Without a dataset the id is empty and matches no role. A new role is
    // not in the table yet and needs no such step.
    if (Mode == TEditMode::Modify || Mode == TEditMode::ModifyPending) {
        const QString self =
            DataSet ? DataSet->FieldByName(QStringLiteral("L_ROLE_ID"))->AsString().trimmed() : QString();
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&self](const QString& item) { return item.section(u'|', 0, 0) == self; }),
                    items.end());
    }
    fmDicExclusive->SetItems(items);
}

void TRoleManageEditForm::fmOrgChange() {
    fillExclusive(fmOrg->GetValue().trimmed());
    // The picker has just received new items, so the exclusions stored in the record are set
    // again. A new role has none stored.
    if (Mode != TEditMode::Add && DataSet && DataSet->Active() && !DataSet->IsEmpty()) {
        const QString chosen = DataSet->FieldByName(QStringLiteral("EXCLUSIVE_ROLES"))->AsString().trimmed();
        if (!chosen.isEmpty())
            fmDicExclusive->SetValue(chosen);
    }
}

void TRoleManageEditForm::DoModifyInit() {
    // The organisation of an existing role cannot be changed here, just viewed.
    fmOrg->setEnabled(false);
}

void TRoleManageEditForm::btnOkClick(QObject* sender) {
    // The id must be drawn before the base call, because the check and the extra SQL read it from
    // the field. If the check then refuses, the field already holds a number, so the next OK uses
    // it again and draws no second one.
    if (Mode == TEditMode::Add && roleId() == kGenerated) {
        FNewRoleId = NextRoleId();
        edtRoleID->setText(FNewRoleId);
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}

// Returns 1 to let the save go on and 2 to refuse it. Two roles cannot exclude each other while
// some operator holds both; the message lists the first column of each conflict found.
int TRoleManageEditForm::DoCheckInput() {
    const QString chosen = CheckedIdList(fmDicExclusive->GetValue());
    if (chosen.isEmpty())
        return 1;
    QStringList found;
    for (const auto rows = ExecuteSQLQuery(ExclusionConflictSelect(roleId(), chosen)); !rows->Eof(); rows->Next())
        found.append(rows->Fields(0)->AsString().trimmed());
    if (found.isEmpty())
        return 1;
    ShowInfoBox(QStringLiteral("存在属于角色[") + roleId() + QStringLiteral("]与角色[") + found.join(u',') +
                QStringLiteral("]共同的操作员，不能设置为互斥！"));
    return 2;
}

QString TRoleManageEditForm::GetAddExtraSQL() {
    const QString chosen = CheckedIdList(fmDicExclusive->GetValue());
    // A new role stands in no other role's list yet, so there is nothing to remove first.
    return chosen.isEmpty() ? QString() : AddExclusionSQL(roleId(), chosen);
}

QString TRoleManageEditForm::GetModifyExtraSQL() {
    const QString chosen = CheckedIdList(fmDicExclusive->GetValue());
    // The old entries go first and the chosen ones are added after; the other way round would
    // remove what was just added. If role 5 changes its exclusions from 3,4 to 4,6, it is taken
    // out of the others' lists and then entered for 4 and 6. With nothing chosen the removal still
    // runs.
    return RemoveExclusionSQL(roleId()) + (chosen.isEmpty() ? QString() : AddExclusionSQL(roleId(), chosen));
}

void TRoleManageEditForm::DoNextAddInit() {
    // The listener is told first, while the dialog still holds the saved role. Putting the
    // placeholder back makes the next OK draw a new id. The organisation is not reset, so the next
    // role starts with the same one.
    if (FNotifyHandle)
        FNotifyHandle(FNewRoleId);
    edtRoleID->clear();
    edtRoleName->clear();
    edtRemark->clear();
    edtRoleID->setText(kGenerated);
    fmDicExclusive->SetValue(QString());
    edtRoleName->setFocus();
}

bool TRoleManageEditForm::DoDecisionWork(bool approve, QString& failure) {
    const QString flag = GetInputFlag();
    // A rejected change needs no work beside the queue, nor does one whose flag is none of 1
    // (add), 2 (delete) and 3 (modify); both report success.
    if (!approve || (flag != u"1" && flag != u"2" && flag != u"3"))
        return true;
    const QString id = CheckedNumber(DataSet->FieldByName(QStringLiteral("L_ROLE_ID"))->AsString());
    QString statements;
    if (flag == u"2") {
        // Counted again at approval, because operators may have been given the role since the
        // deletion was queued. Returning false with the text in `failure` refuses the approval.
        if (ExecuteSQL(QStringLiteral("select count(*) from toprolerights where L_ROLE_ID=") + id).toInt() > 0) {
            failure = QStringLiteral("当前角色<") + id + QStringLiteral(">下已配置用户不能进行删除!");
            return false;
        }
        statements = RoleDeleteSQL(id);
    } else {
        // The queued record's exclusions reach the other side when it is approved, as a direct save's do.
        const QString chosen = CheckedIdList(DataSet->FieldByName(QStringLiteral("EXCLUSIVE_ROLES"))->AsString());
        // A modification first clears the old entries, an addition has none. Flag 3 with nothing
        // chosen therefore still yields a statement, flag 1 with nothing chosen yields none.
        statements = (flag == u"3" ? RemoveExclusionSQL(id) : QString()) +
                     (chosen.isEmpty() ? QString() : AddExclusionSQL(id, chosen));
    }
    // The block sends all statements in one call. It is skipped when there are none, as PL/SQL
    // does not accept an empty block.
    if (!statements.isEmpty())
        ExecuteSQLCmd(QStringLiteral("begin ") + statements + QStringLiteral(" end;"));
    return true;
}

int ShowRoleEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables, const TEditDlgFlags& flags,
                    TMgntLogs& logs, const TRoleAdded& added) {
    TRoleManageEditForm form;
    form.SetInputs(key, params, tables, flags.ReviewOn, flags.SelfCheckAllowed, flags.Param30101, logs);
    // Must be set before the dialog is shown, since it is called while the dialog is still open.
    form.FNotifyHandle = added;
    // On any other result `key` keeps the caller's value.
    if (form.ShowModal() != QDialog::Accepted)
        return 0;
    key = form.Key;
    return 1;
}

TEditDialogFunc RoleEditDialog(const TRoleAdded& added) {
    // `added` is captured by value, so the returned function stays usable after the caller's
    // argument is gone.
    return [added](QString& key, const TEditDlgParams& params, const TSQLParams& tables, const TEditDlgFlags& flags,
                   TMgntLogs& logs) { return ShowRoleEditDlg(key, params, tables, flags, logs, added); };
}
