/*
 * Builds the search dialog for rival groups: each input row is bound to a column and a match rule,
 * and the owner lists are filled from the database when the form starts. The department list
 * depends on the chosen organisations and is refilled at each change.
 */
#include "counterparties/groups/TraderivalGroupQuery.h"

#include <QFormLayout>

#include "counterparties/groups/RivalGroupOwners.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

TQueryTraderivalGroup::TQueryTraderivalGroup(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), m_form(new QFormLayout(pnlCtl)) {
    setObjectName(QStringLiteral("QueryTraderivalGroup"));
    fmOrg = NewBoundRow<TfmListFrame>(m_form, u"所属公司:", "fmOrg", "l_org_id");
    fmDept = NewBoundRow<TfmListFrame>(m_form, u"所属部门:", "fmDept", "l_dept_id");
    edtGroupNo = NewBoundRow<TQmEdit>(m_form, u"分类编号", "edtGroupNo", "Vc_group_no|rightlike");
    edtGroupName = NewBoundRow<TQmEdit>(m_form, u"分类名称", "edtGroupName", "VC_GROUP_NAME|like");
    fmOrg->SetMultiSelect(true);
    fmDept->SetMultiSelect(true);
    edtGroupNo->SetMaxLength(8);
    edtGroupName->SetMaxLength(40);
    fmOrg->setOnChange([this] { fmOrgChange(); });
}

void TQueryTraderivalGroup::DoFormInit() {
    fmOrg->SetItems(SelectItems(OrganisationItemsSQL()));
    ApplyOwnerDialogText(*m_form, *fmOrg, *fmDept, DialogText);
    // Run once by hand so that the departments are listed for the initial organisation choice,
    // before the user changes anything.
    fmOrgChange();
}

void TQueryTraderivalGroup::fmOrgChange() {
    // Read before the refill and set again after it, to carry the chosen departments over to the
    // new list.
    const QString dept = fmDept->GetValue();
    fmDept->SetItems(SelectItems(DepartmentListItemsSQL(fmOrg->GetValue())));
    fmDept->SetValue(dept);
}

int ShowRivalGroupQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    return ShowQueryDialog<TQueryTraderivalGroup>(condition, params, tables);
}
