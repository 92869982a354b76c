/*
 * Assigns an operator to a role in a two-row dialog. The opening list passes role and organisation
 * as "role|organisation" in DialogText; the init step splits it, fixes the role and fills the
 * operator picker from the select built here.
 */
#include "admin/roles/OpRoleRightEditFrm.h"

#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TaggedRows.h"
#include "platform/controls/PickerFrames.h"

TfrmOpRoleRightEdit::TfrmOpRoleRightEdit(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      fmDictionary1(NewTaggedRow<TfmListFrame>(pnlCtl, "所属角色:", "fmDictionary1", "L_role_id", 1)),
      fmOperator1(NewTaggedRow<TfmListFrame>(pnlCtl, "操作员工:", "fmOperator1", "L_OPERATOR_NO", 2)) {
    setObjectName(QStringLiteral("frmOpRoleRightEdit"));
    fmDictionary1->SetReadOnly(true);
    RequireValues({fmOperator1});
}

QString OfferedOperatorsSelect(const QString& role, const QString& org) {
    // List and id are both wrapped in commas so that only whole ids match: with exclusive_roles
    // "12,3", ",3," is found in ",12,3,", while ",2," is not.
    QString sql = QStringLiteral("select t.l_operator_no, t.vc_operator_name from toperator t  where not exists "
                                 "(select 1 from toprolerights ts, trole tr where ts.l_operator_no = t.l_operator_no  "
                                 "and   instr(','||tr.exclusive_roles||',', ','||ts.l_role_id||',') > 0 and   "
                                 "tr.exclusive_roles is not null  and   tr.l_role_id = ") +
                  QString::number(role.toInt()) + QStringLiteral(")") +
                  QStringLiteral(" and   1 = 1 and C_OPERATOR_STATUS in ('1','2') ");
    // Text that is no number becomes 0 through toInt and so asks for organisation 0, not for every
    // organisation.
    if (org.trimmed() != u"-1")
        sql += QStringLiteral(" and l_org_id = ") + QString::number(org.toInt());
    return sql + QStringLiteral(" order by l_org_id, L_OPERATOR_NO");
}

void TfrmOpRoleRightEdit::DoFormInit() {
    // Going through toInt keeps the text put into the SQL numeric. "7|-1" gives role 7 and
    // organisation -1, which lifts the organisation limit; a missing part counts as 0.
    FRoleText = QString::number(DialogText.section(u'|', 0, 0).toInt());
    FOrgText = QString::number(DialogText.section(u'|', 1).toInt());
    fmDictionary1->SetItems(
        SelectItems(QStringLiteral("select l_role_id, vc_role_name from trole where l_role_id = ") + FRoleText));
    fmDictionary1->SetValue(FRoleText);
    fmOperator1->SetItems(SelectItems(OfferedOperatorsSelect(FRoleText, FOrgText)));
    SortDialogRows(*this, {}, 1);
}

int ShowOpRoleEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables, const TEditDlgFlags& flags,
                      TMgntLogs& logs) {
    return ShowEditDialog<TfrmOpRoleRightEdit>(key, params, tables, flags.ReviewOn, flags.SelfCheckAllowed,
                                               flags.Param30101, logs);
}
