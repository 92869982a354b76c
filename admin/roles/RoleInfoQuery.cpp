/*
 * Builds the role search dialog and offers it as one call. The constructor lays out the rows and
 * gives each the column it searches; DoFormInit then fills the organisation list from the database
 * and fits that row to the dialog text. ShowRoleQueryDlg hands the form class to ShowQueryDialog.
 */
#include "admin/roles/RoleInfoQuery.h"

#include <QFormLayout>
#include <QLabel>

#include "admin/logs/LogViewRules.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

TRoleManageQueryForm::TRoleManageQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), m_form(new QFormLayout(pnlCtl)) {
    setObjectName(QStringLiteral("RoleManageQueryForm"));
    fmOrg = NewBoundRow<TfmListFrame>(m_form, u"所属公司:", "fmOrg", "l_org_id");
    edtRoleID = NewBoundRow<TQmEdit>(m_form, u"角色代码:", "edtRoleID", "L_ROLE_ID");
    edtRoleName = NewBoundRow<TQmEdit>(m_form, u"角色名称:", "edtRoleName", "VC_ROLE_NAME|like");
    fmDicRightFlag = NewBoundRow<TfmListFrame>(m_form, u"权限状态:", "fmDicRightFlag", "c_right_flag");
    fmOrg->SetMultiSelect(true);
    fmDicRightFlag->SetMultiSelect(true);
    edtRoleID->SetKind(heInteger);
    edtRoleID->SetMaxLength(8);
    edtRoleName->SetMaxLength(16);
    fmDicRightFlag->SetItems({QStringLiteral("1|正常"), QStringLiteral("2|未复核")});
}

void TRoleManageQueryForm::DoFormInit() {
    // The "-1" entry is put ahead of the organisations read from torganizationinfo, so it leads
    // the list.
    fmOrg->SetItems(QStringList{QStringLiteral("-1|所有公司")} +
                    SelectItems(QStringLiteral(
                        "select a.l_org_id,a.vc_org_shortname from torganizationinfo a order by a.l_org_id")));
    // The part of DialogText before the first bar decides: "-1|x" hides the organisation row,
    // "3|x" shows it.
    m_form->setRowVisible(fmOrg, DialogText.section(u'|', 0, 0) != u"-1");
    if (auto* label = qobject_cast<QLabel*>(m_form->labelForField(fmOrg)))
        label->setText(OrgWordCaption(label->text()));
}

int ShowRoleQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    return ShowQueryDialog<TRoleManageQueryForm>(condition, params, tables);
}
