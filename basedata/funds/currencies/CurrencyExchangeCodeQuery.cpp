/*
 * Builds the query dialog for exchange codes from four list pickers, each bound to one column. The
 * constructor creates them and sets their captions; DoFormInit fills them, two from the currency
 * table, one from the existing codes and one from the fixed code types.
 */
#include "basedata/funds/currencies/CurrencyExchangeCodeQuery.h"

#include "basedata/funds/currencies/CurrencyLists.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/controls/PickerFrames.h"

TCurrencyExchangeCodeQueryForm::TCurrencyExchangeCodeQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner),
      fmDicExchangeCode(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicExchangeCode", "vc_exchange_code")),
      fmDicSourceCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicSourceCurrency", "vc_currency_source")),
      fmDicTargetCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicTargetCurrency", "vc_currency_target")),
      fmdicCodeType(NewBoundControl<TfmListFrame>(pnlCtl, "fmdicCodeType", "c_code_type")) {
    LayOutListFrames(pnlCtl, {{fmDicExchangeCode, "兑换代码:"},
                              {fmDicSourceCurrency, "源币种:"},
                              {fmDicTargetCurrency, "目标币种:"},
                              {fmdicCodeType, "编码类型:"}});
}

void TCurrencyExchangeCodeQueryForm::DoFormInit() {
    QStringList codes;
    // Only one column is requested, so an item is the bare code with no name after it.
    FillStringsFromSQL(
        QStringLiteral("select t.vc_exchange_code from tcurrencyexchangecode t order by t.vc_exchange_code "), codes,
        u'|', 1);
    fmDicExchangeCode->SetItems(codes);
    // Read once and given to both pickers, so source and target offer the same currencies,
    // including those not in use.
    const QStringList currencies =
        SelectItems(QStringLiteral(" select t.vc_currency_no,t.vc_currency_name from tcurrencyinfo t"));
    fmDicSourceCurrency->SetItems(currencies);
    fmDicTargetCurrency->SetItems(currencies);
    fmdicCodeType->SetItems(CodeTypeItems());
}
