/*
 * Builds the condition panel of the currency query and fills its choices. The constructor binds
 * four pickers to their columns and hands them with captions to LayOutListFrames; DoFormInit later
 * gives them their items, from shared lists or from the units stored in the table.
 */
#include "basedata/funds/currencies/CurrencyInfoQuery.h"

#include "basedata/funds/currencies/CurrencyLists.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/controls/PickerFrames.h"

TCurrencyInfoQueryForm::TCurrencyInfoQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner),
      fmDicCurrencyName(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicCurrencyName", "vc_currency_no")),
      fmDicCurrencyUnit(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicCurrencyUnit", "vc_currency_unit")),
      fmDicExchangeFree(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicExchangeFree", "c_exchange_free")),
      fmDicUseFlag(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicUseFlag", "c_use_flag")) {
    LayOutListFrames(pnlCtl, {{fmDicCurrencyName, "币    种:"},
                              {fmDicCurrencyUnit, "币种单位:"},
                              {fmDicExchangeFree, "是否自由兑换:"},
                              {fmDicUseFlag, "启用标志:"}});
}

void TCurrencyInfoQueryForm::DoFormInit() {
    fmDicCurrencyName->SetItems(CurrencyItems());
    QStringList units;
    // Distinct, because several currencies can share one unit and a unit should be offered once.
    // The units come from the stored rows, so a new unit appears without a change here.
    FillStringsFromSQL(QStringLiteral("select distinct vc_currency_unit from tcurrencyinfo "), units, u'|', 1);
    fmDicCurrencyUnit->SetItems(units);
    fmDicExchangeFree->SetItems(YesNoItems());
    fmDicUseFlag->SetItems(YesNoItems());
}
