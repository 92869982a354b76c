/*
 * Builds and drives the dialog for a rival group template and supplies item lists for its pickers.
 * The constructor creates the bound rows and handlers, DoFormInit loads lists and presets, and
 * DoModifyInit and DoCheckInit refill the layer ids for the layer type in the picker. Departments
 * depend on the company and layer ids on the layer type, so fmOrgChange and fmDicLayerTypeChange
 * rebuild those lists and carry the current value over. On OK the group list is checked and a
 * serial number drawn before the inherited handler runs.
 */
#include "counterparties/templates/RivalgroupTemplateEdit.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "counterparties/groups/RivalGroupOwners.h"
#include "counterparties/templates/RivalTemplateRules.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QmDataSet.h"

namespace {

// Shown in place of the serial number, and also the marker btnOkClick tests before it draws a real
// one.
const QString kGenerated = QStringLiteral("自动生成");

void chooseItem(TfmListFrame& picker, int index) {
    // A preset does not replace a value already there, and a list too short for the index leaves
    // the picker empty. Of an item such as "5|Name" the part before the bar, "5", becomes the
    // value.
    const QStringList items = picker.Items();
    if (picker.GetValue().isEmpty() && index < items.size()) {
        picker.SetValue(items.at(index).section(u'|', 0, 0));
    }
}

} // namespace

QStringList TemplateLayerTypeItems() {
    const bool typeB =
        ExecuteSQL(QStringLiteral("select count(*) from taccountgrouptype where c_group_type='b'")).toLongLong() > 0;
    return LayerTypeItems(typeB, GetFundCaption());
}

void FillLayerIds(TfmListFrame& layerNo, const QString& type, int allTypesAt) {
    QString sql;
    if (type == u"1") {
        sql = QStringLiteral("select l_fund_id,vc_fund_name from tfundinfo t where t.c_fund_status='2' order by "
                             "l_fund_id");
    } else if (type == u"2") {
        sql = QStringLiteral("select l_group_id,vc_group_name from taccountgroup where c_group_type='b' order by "
                             "l_group_id");
    }
    // A type other than 1, 2 or 3 has no query and yields no ids.
    QStringList items = type == u"3"    ? PairItems(DictionaryPairs(40001))
                        : sql.isEmpty() ? QStringList()
                                        : SelectItems(sql);
    // With allTypesAt 1 and type 3 the list starts with the empty item, then -1, then the fund
    // types; with 0 it starts with -1. Prepending first makes position 1 exist even when the
    // dictionary is empty.
    if (allTypesAt > 0) {
        items.prepend(QString());
    }
    if (type == u"3") {
        items.insert(allTypesAt, QStringLiteral("-1|所有类型"));
    }
    layerNo.SetItems(items);
}

QStringList TemplateGroupItems(int allAt) {
    QStringList items =
        SelectItems(QStringLiteral("select  l_group_id, vc_group_name from ttraderivalgroup order by l_group_id"));
    // As in FillLayerIds, 1 puts an empty item ahead of the -1 entry and 0 does without it.
    if (allAt > 0) {
        items.prepend(QString());
    }
    items.insert(allAt, QStringLiteral("-1|所有交易对手"));
    return items;
}

TEditRivalgroupTemplateForm::TEditRivalgroupTemplateForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), m_form(new QFormLayout(pnlCtl)) {
    setObjectName(QStringLiteral("EditRivalgroupTemplateForm"));
    fmOrg = NewBoundRow<TfmListFrame>(m_form, u"所属公司:", "fmOrg", "l_org_id");
    fmDept = NewBoundRow<TfmListFrame>(m_form, u"所属部门:", "fmDept", "l_dept_id");
    edtSerialId = NewBoundRow<TQmEdit>(m_form, u"序号", "edtSerialId", "l_serial_id");
    fmDicLayerType = NewBoundRow<TfmListFrame>(m_form, u"层次类型:", "fmDicLayerType", "c_layer_type");
    fmDicLayerNo = NewBoundRow<TfmListFrame>(m_form, u"层次编号:", "fmDicLayerNo", "vc_layer_id");
    fmDicGroupIds = NewBoundRow<TfmListFrame>(m_form, u"允许的对手分组序号:", "fmDicGroupIds", "vc_group_ids");
    fmEntrustDirection1 = NewBoundRow<TfmListFrame>(m_form, u"委托方向:", "fmEntrustDirection1", "VC_ENTRUSTS");
    edtRemark = NewBoundRow<TQmEdit>(m_form, u"备注", "edtRemark", "vc_remark");
    fmBuySettlement = NewBoundRow<TfmDictionary>(m_form, u"买入结算方式:", "fmBuySettlement", "c_buy_settlement");
    fmSaleSettlement = NewBoundRow<TfmDictionary>(m_form, u"卖出结算方式:", "fmSaleSettlement", "c_sale_settlement");
    fmdicEntrustControl =
        NewBoundRow<TfmListFrame>(m_form, u"控制结算方式的业务:", "fmdicEntrustControl", "vc_control_rights");
    // The hidden rows stay bound, and both settlement methods are required below, so DoFormInit
    // has to supply values the operator cannot enter.
    for (QWidget* hidden : {static_cast<QWidget*>(fmBuySettlement), static_cast<QWidget*>(fmSaleSettlement),
                            static_cast<QWidget*>(fmdicEntrustControl)}) {
        m_form->setRowVisible(hidden, false);
    }
    edtSerialId->setEnabled(false);
    edtSerialId->setText(kGenerated);
    edtRemark->SetMaxLength(100);
    fmDicGroupIds->SetMultiSelect(true);
    fmEntrustDirection1->SetMultiSelect(true);
    fmdicEntrustControl->SetMultiSelect(true);
    fmdicEntrustControl->SetSeparatorMode(0);
    RequireValues({fmOrg, fmDept, fmDicLayerType, fmDicLayerNo, fmDicGroupIds, fmEntrustDirection1, fmBuySettlement,
                   fmSaleSettlement});
    fmOrg->setOnChange([this] { fmOrgChange(); });
    fmDicLayerType->setOnChange([this] { fmDicLayerTypeChange(); });
    fmDicGroupIds->setOnValidate([this] { return fmDicGroupIdsValidate(); });
}

void TEditRivalgroupTemplateForm::DoFormInit() {
    fmDicLayerType->SetItems(TemplateLayerTypeItems());
    fmEntrustDirection1->SetItems(SelectItems(TemplateEntrustSQL()));
    fmDicGroupIds->SetItems(TemplateGroupItems(0));
    fmBuySettlement->SetDictionaryNo(40334);
    fmSaleSettlement->SetDictionaryNo(40334);
    // Buying starts with the second entry of the settlement dictionary, selling with the first.
    chooseItem(*fmBuySettlement, 1);
    chooseItem(*fmSaleSettlement, 0);
    fmdicEntrustControl->SetItems(SelectItems(ControlEntrustSQL()));
    fmdicEntrustControl->SetValue(QStringLiteral("3"));
    fmOrg->SetItems(SelectItems(OrganisationItemsSQL()));
    chooseItem(*fmOrg, 0);
    ApplyOwnerDialogText(*m_form, *fmOrg, *fmDept, DialogText);
    // The departments of the chosen company must be listed before one is set from the dialog text
    // below.
    fmOrgChange();
    // The third part names the department: "1|2|7" gives "7". If it is missing, the choice made by
    // fmOrgChange stands.
    const QString dept = DialogText.section(u'|', 2, 2);
    if (Mode == TEditMode::Add && !dept.isEmpty()) {
        fmDept->SetValue(dept);
    }
}

void TEditRivalgroupTemplateForm::DoModifyInit() {
    fmOrg->setEnabled(false);
    fmDept->setEnabled(false);
    // The layer ids offered depend on the layer type, so the list is rebuilt for the type now in
    // the picker.
    fmDicLayerTypeChange();
}

void TEditRivalgroupTemplateForm::DoCheckInit() {
    // Without an active data set the edit keeps its placeholder text.
    if (DataSet && DataSet->Active()) {
        edtSerialId->setText(DataSet->FieldByName(QStringLiteral("L_SERIAL_ID"))->AsString());
    }
    fmDicLayerTypeChange();
}

void TEditRivalgroupTemplateForm::fmDicLayerTypeChange() {
    // The id is read before the list is replaced and set again afterwards, so refilling for an
    // unchanged type keeps the record's layer.
    const QString layer = fmDicLayerNo->GetValue();
    FillLayerIds(*fmDicLayerNo, fmDicLayerType->GetValue(), 0);
    fmDicLayerNo->SetValue(layer);
}

void TEditRivalgroupTemplateForm::fmOrgChange() {
    const QString org = fmOrg->GetValue();
    // With no company chosen the department list stays as it was.
    if (org.isEmpty()) {
        return;
    }
    const QString dept = fmDept->GetValue();
    fmDept->SetItems(SelectItems(DepartmentItemsSQL(org)));
    fmDept->SetValue(dept);
    // This takes effect just when no department was carried over; the first one of the company is
    // then chosen.
    chooseItem(*fmDept, 0);
}

bool TEditRivalgroupTemplateForm::fmDicGroupIdsValidate() {
    const QString refusal = GroupChoiceRefusal(fmDicGroupIds->GetValue());
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return false;
    }
    return true;
}

void TEditRivalgroupTemplateForm::btnOkClick(QObject* sender) {
    // The length is checked before a number is drawn, so a refused list uses up no sequence value.
    const QString refusal = GroupListLengthRefusal(fmDicGroupIds->GetValue());
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return;
    }
    // Once a number has replaced the placeholder, a further click on OK in the same dialog reuses
    // it. The number must be in the edit before the inherited handler runs, as the edit is bound
    // to l_serial_id.
    if (Mode == TEditMode::Add && edtSerialId->text() == kGenerated) {
        edtSerialId->setText(ExecuteSQL(QStringLiteral("select SEQGENERAL.NextVal from dual")).toString());
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}

int ShowRivalTemplateEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                             const TEditDlgFlags& flags, TMgntLogs& logs) {
    return ShowEditDialog<TEditRivalgroupTemplateForm>(key, params, tables, flags.ReviewOn, flags.SelfCheckAllowed,
                                                       flags.Param30101, logs);
}
