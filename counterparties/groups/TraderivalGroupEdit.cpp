/*
 * Runs the dialog that adds or changes a rival group, with its company, department, number, name
 * and remark. The departments offered depend on the company, so every path that sets the company
 * goes through fmOrgChange before a department is chosen. A new group gets its id from a sequence
 * when OK is pressed, and DoCheckInput then refuses a name that another group already has.
 */
#include "counterparties/groups/TraderivalGroupEdit.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "counterparties/groups/RivalGroupOwners.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

namespace {

// This text also serves as a marker: btnOkClick draws an id only while the field still shows it.
const QString kGenerated = QStringLiteral("自动生成");

/// The first item of a single-choice picker that has none chosen.
void chooseFirst(TfmListFrame& picker) {
    const QStringList items = picker.Items();
    if (picker.GetValue().isEmpty() && !items.isEmpty()) {
        // Items have the form "code|name", and only the code is set: "3|Sales" gives "3".
        picker.SetValue(items.first().section(u'|', 0, 0));
    }
}

} // namespace

TEditTraderivalGroup::TEditTraderivalGroup(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), m_form(new QFormLayout(pnlCtl)) {
    setObjectName(QStringLiteral("EditTraderivalGroup"));
    fmOrg = NewBoundRow<TfmListFrame>(m_form, u"所属公司:", "fmOrg", "l_org_id");
    fmDept = NewBoundRow<TfmListFrame>(m_form, u"所属部门:", "fmDept", "l_dept_id");
    edtGroupId = NewBoundRow<TQmEdit>(m_form, u"分类序号", "edtGroupId", "L_GROUP_ID");
    edtGroupNo = NewBoundRow<TQmEdit>(m_form, u"分类编号", "edtGroupNo", "VC_GROUP_NO");
    edtGroupName = NewBoundRow<TQmEdit>(m_form, u"分类名称", "edtGroupName", "VC_GROUP_NAME");
    edtRemark = NewBoundRow<TQmEdit>(m_form, u"备注", "edtRemark", "VC_REMARK");
    edtGroupId->setEnabled(false);
    edtGroupId->setText(kGenerated);
    edtGroupNo->SetMaxLength(8);
    edtGroupName->SetMaxLength(40);
    edtRemark->SetMaxLength(500);
    RequireValues({fmOrg, fmDept, edtGroupNo, edtGroupName});
    fmOrg->setOnChange([this] { fmOrgChange(); });
}

void TEditTraderivalGroup::DoFormInit() {
    fmOrg->SetItems(SelectItems(OrganisationItemsSQL()));
    chooseFirst(*fmOrg);
    ApplyOwnerDialogText(*m_form, *fmOrg, *fmDept, DialogText);
    // The departments can be loaded only once the company is settled, and the preset department
    // must come after that load. It is the third part of DialogText, so "1|2|7" gives 7.
    fmOrgChange();
    if (Mode == TEditMode::Add) {
        const QString dept = DialogText.section(u'|', 2, 2);
        if (!dept.isEmpty()) {
            fmDept->SetValue(dept);
        }
    }
}

void TEditTraderivalGroup::DoModifyInit() {
    // The owner of an existing group is fixed, so both pickers are locked.
    fmOrg->setEnabled(false);
    fmDept->setEnabled(false);
}

void TEditTraderivalGroup::fmOrgChange() {
    const QString org = fmOrg->GetValue();
    if (org.isEmpty()) {
        return;
    }
    // The department is remembered across the reload of the items and put back; the first one is
    // taken only if none is chosen afterwards.
    const QString dept = fmDept->GetValue();
    fmDept->SetItems(SelectItems(DepartmentItemsSQL(org)));
    fmDept->SetValue(dept);
    chooseFirst(*fmDept);
}

void TEditTraderivalGroup::btnOkClick(QObject* sender) {
    // The number has to be in the field before DoCheckInput compares it. If OK is pressed again
    // after a refusal, the field no longer shows the marker, so the id already drawn is used
    // again.
    if (Mode == TEditMode::Add && edtGroupId->text() == kGenerated) {
        edtGroupId->setText(ExecuteSQL(QStringLiteral("select SEQGENERAL.NextVal from dual")).toString());
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}

int TEditTraderivalGroup::DoCheckInput() {
    const QString name = edtGroupName->text();
    // The group's own id is excluded, so an existing group can be saved with its name unchanged.
    const qint64 same =
        ExecuteSQL(QStringLiteral("select count(*) from ttraderivalgroup where vc_group_name=") + QuotedStr(name) +
                   QStringLiteral(" and l_group_id<>") + ColumnLiteral(false, edtGroupId->text()))
            .toLongLong();
    if (same > 0) {
        ShowInfoBox(QStringLiteral("已存在分类名称为[") + name + QStringLiteral("]的分类！"));
        return 2;
    }
    return 1;
}

int ShowRivalGroupEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                          const TEditDlgFlags& flags, TMgntLogs& logs) {
    return ShowEditDialog<TEditTraderivalGroup>(key, params, tables, flags.ReviewOn, flags.SelfCheckAllowed,
                                                flags.Param30101, logs);
}
