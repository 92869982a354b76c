/*
 * Edits one row of the flow template table. The constructor binds the controls to the row's
 * columns; DoAddInit fills in a number and organisation for a new row, DoAfterLoadRecord takes
 * over the steps of a loaded one, and both then set m_ready. From there on a changed choice runs
 * through CompleteUseFlow, and saving takes the steps from m_useFlow instead of the picker.
 */
#include "flows/templates/FlowTemplateEdit.h"

#include <QFormLayout>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "flows/templates/FlowTemplateRules.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QmDataSet.h"

TfrmFlowTemplateEdit::TfrmFlowTemplateEdit(QWidget* owner) : TfrmBaseMgntOptTemplate(owner) {
    setObjectName(QStringLiteral("frmFlowTemplateEdit"));
    auto* form = new QFormLayout(pnlCtl);
    edtTempId = NewBoundRow<TQmEdit>(form, u"模板序号:", "edtTempId", "L_TEMP_ID");
    edtTempName = NewBoundRow<TQmEdit>(form, u"模板名称:", "edtTempName", "VC_TEMP_NAME");
    edtRemarks = NewBoundRow<TQmEdit>(form, u"备注:", "edtRemarks", "VC_REMARKS");
    DicUseFlow = NewBoundRow<TfmListFrame>(form, u"启用流程：", "DicUseFlow", "vc_use_flow");
    edtOrgId = NewBoundControl<TQmEdit>(pnlCtl, "edtOrgId", "L_ORG_ID");
    // Hidden but still bound to L_ORG_ID, so the organisation set by DoAddInit has a control to
    // travel in.
    edtOrgId->hide();
    lblNote = new QLabel(QStringLiteral("注：清算流程中存在一些互相限制的逻辑,将在您选定流程后检测并修改"), pnlCtl);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    form->addRow(lblNote);
    RequireValues({edtTempName});
    GreyControl(edtTempId);
    DicUseFlow->SetMultiSelect(true);
    DicUseFlow->setOnChange([this] { DicUseFlowValidate(); });
}

void TfrmFlowTemplateEdit::DoFormInit() {
    DicUseFlow->SetItems(
        SelectItems(QStringLiteral("select a.l_flow_id,a.vc_flow_name  from tmavufundflow a where a.l_fund_id = -1")));
}

void TfrmFlowTemplateEdit::DoAddInit() {
    // On an empty table max yields null, which nvl turns into 0 for the first template; with 7 as
    // the highest number the new one gets 8.
    edtTempId->SetAsString(
        ExecuteSQL(QStringLiteral("select nvl(max(a.l_temp_id)+1,0) from TMAVUFUNDFLOWTEMPLATE a")).toString());
    edtOrgId->SetAsString(GetLoginOrgID());
    m_ready = true;
}

void TfrmFlowTemplateEdit::DoAfterLoadRecord() {
    m_useFlow = DataSet ? DataSet->FieldByName(QStringLiteral("VC_USE_FLOW"))->AsString() : DicUseFlow->GetValue();
    m_ready = true;
}

void TfrmFlowTemplateEdit::DicUseFlowValidate() {
    // A change raised by SetValue below would come back here; m_validating ends that inner call at
    // once.
    if (m_validating || !m_ready) {
        return;
    }
    m_validating = true;
    m_useFlow = CompleteUseFlow(DicUseFlow->GetValue());
    DicUseFlow->SetValue(m_useFlow);
    m_validating = false;
}

// The column name is matched without regard to case. The picker's text is passed over for the step
// column because m_useFlow keeps the repeats and the order of the rules.
QString TfrmFlowTemplateEdit::SaveFieldValue(const QString& field, const QString& shown) const {
    return field.compare(QStringLiteral("vc_use_flow"), Qt::CaseInsensitive) == 0
               ? m_useFlow
               : TfrmBaseMgntOptTemplate::SaveFieldValue(field, shown);
}
