/*
 * Lets the user narrow the department list by five criteria. The constructor lays out one row per
 * criterion and ties it to its column through NewBoundRow; DoFormInit later fills the organisation
 * picker from the database, and ShowDeptQueryDlg runs the form through the shared dialog template.
 */
#include "admin/organisations/DeptInfoQuery.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

TDeptInfoQueryForm::TDeptInfoQueryForm(QWidget* owner) : TfrmBaseMgntQryTemplate(owner) {
    setObjectName(QStringLiteral("DeptInfoQueryForm"));
    auto* form = new QFormLayout(pnlCtl);
    fmDicOrg = NewBoundRow<TfmListFrame>(form, u"所属公司:", "fmDicOrg", "L_ORG_ID");
    edtDeptId = NewBoundRow<TQmEdit>(form, u"部门序号:", "edtDeptId", "L_DEPT_ID");
    edtShortName = NewBoundRow<TQmEdit>(form, u"部门简称:", "edtShortName", "VC_DEPT_SHORTNAME");
    edtDeptCode = NewBoundRow<TQmEdit>(form, u"部门代码:", "edtDeptCode", "VC_DEPT_CODE");
    fmDicStatus = NewBoundRow<TfmListFrame>(form, u"状  态:", "fmDicStatus", "c_status");
    edtDeptId->SetMaxLength(10);
    // The leading blank entry lets the status be left unchosen; the others pair a stored code with
    // its caption, so "2|注销" stands for code 2.
    fmDicStatus->SetItems({QString(), QStringLiteral("1|正常"), QStringLiteral("2|注销")});
}

void TDeptInfoQueryForm::DoFormInit() {
    fmDicOrg->SetItems(SelectItems(
        QStringLiteral("select t.l_org_id,t.vc_org_shortname from torganizationinfo t order by t.l_org_id")));
}

int ShowDeptQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    return ShowQueryDialog<TDeptInfoQueryForm>(condition, params, tables);
}
