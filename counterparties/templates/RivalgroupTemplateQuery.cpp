/*
 * Builds the search dialog for rival group templates: the constructor lays out one bound row per
 * condition, and DoFormInit fills the pickers later. Two lists depend on another picker:
 * departments on the organisation, layer ids on the layer type. Change handlers set in the
 * constructor refill them. ShowRivalTemplateQueryDlg is the entry point the template list frame is
 * given.
 */
#include "counterparties/templates/RivalgroupTemplateQuery.h"

#include <QFormLayout>

#include "counterparties/groups/RivalGroupOwners.h"
#include "counterparties/templates/RivalTemplateRules.h"
#include "counterparties/templates/RivalgroupTemplateEdit.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"

TQueryRivalgroupTemplateForm::TQueryRivalgroupTemplateForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), m_form(new QFormLayout(pnlCtl)) {
    setObjectName(QStringLiteral("QueryRivalgroupTemplateForm"));
    fmOrg = NewBoundRow<TfmListFrame>(m_form, u"所属公司:", "fmOrg", "l_org_id");
    fmDept = NewBoundRow<TfmListFrame>(m_form, u"所属部门:", "fmDept", "l_dept_id");
    fmDicLayerType = NewBoundRow<TfmListFrame>(m_form, u"层次类型:", "fmDicLayerType", "c_layer_type");
    fmDicLayerNo = NewBoundRow<TfmListFrame>(m_form, u"层次编号:", "fmDicLayerNo", "vc_layer_id");
    // Group ids and entrust directions are stored as comma-separated lists, as the import writes
    // them, hence the like suffix on these two bindings.
    fmDicGroupIds = NewBoundRow<TfmListFrame>(m_form, u"允许的对手分组序号:", "fmDicGroupIds", "vc_group_ids|like");
    fmEntrustDirection1 = NewBoundRow<TfmListFrame>(m_form, u"委托方向:", "fmEntrustDirection1", "VC_ENTRUSTS|like");
    fmBuySettlement = NewBoundRow<TfmDictionary>(m_form, u"买入结算方式:", "fmBuySettlement", "c_buy_settlement");
    fmSaleSettlement = NewBoundRow<TfmDictionary>(m_form, u"卖出结算方式:", "fmSaleSettlement", "c_sale_settlement");
    // Hidden but still created, because DoFormInit sets the dictionary of both settlement pickers.
    m_form->setRowVisible(fmBuySettlement, false);
    m_form->setRowVisible(fmSaleSettlement, false);
    fmOrg->SetMultiSelect(true);
    fmDept->SetMultiSelect(true);
    fmOrg->setOnChange([this] { fmOrgChange(); });
    fmDicLayerType->setOnChange([this] { fmDicLayerTypeChange(); });
}

void TQueryRivalgroupTemplateForm::DoFormInit() {
    // The empty first item lets the user leave the layer type open.
    fmDicLayerType->SetItems(QStringList{QString()} + TemplateLayerTypeItems());
    fmDicGroupIds->SetItems(TemplateGroupItems(1));
    fmEntrustDirection1->SetItems(QStringList{QString()} + SelectItems(TemplateEntrustSQL()));
    fmBuySettlement->SetDictionaryNo(40334);
    fmSaleSettlement->SetDictionaryNo(40334);
    fmOrg->SetItems(SelectItems(OrganisationItemsSQL()));
    ApplyOwnerDialogText(*m_form, *fmOrg, *fmDept, DialogText);
    // Fills the department list for the first time, so it has to follow the filling of fmOrg.
    fmOrgChange();
}

void TQueryRivalgroupTemplateForm::fmDicLayerTypeChange() {
    FillLayerIds(*fmDicLayerNo, fmDicLayerType->GetValue(), 1);
}

void TQueryRivalgroupTemplateForm::fmOrgChange() {
    // The choice is read before the items are replaced and set again afterwards, so a change of
    // organisation does not by itself drop it.
    const QString dept = fmDept->GetValue();
    fmDept->SetItems(SelectItems(DepartmentListItemsSQL(fmOrg->GetValue())));
    fmDept->SetValue(dept);
}

int ShowRivalTemplateQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    return ShowQueryDialog<TQueryRivalgroupTemplateForm>(condition, params, tables);
}
