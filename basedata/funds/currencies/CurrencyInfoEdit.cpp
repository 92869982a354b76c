/*
 * Implements the edit dialog for a currency. The constructor creates one bound row per column and
 * fixes the input rules, DoFormInit fills the choices, and DoCheckInit treats two of the combos
 * differently depending on a parameter. The main currency fields are shown but cannot be changed
 * here.
 */
#include "basedata/funds/currencies/CurrencyInfoEdit.h"

#include <QFormLayout>

#include "basedata/funds/currencies/CurrencyLists.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

TCurrencyInfoEditForm::TCurrencyInfoEditForm(QWidget* owner) : TfrmBaseMgntOptTemplate(owner) {
    // The layout has to exist first, because each row below is added to it; the order of the calls
    // is the order on screen.
    auto* form = new QFormLayout(pnlCtl);
    edtCurrencyNo = NewBoundRow<TQmEdit>(form, u"币种代码", "edtCurrencyNo", "vc_currency_no");
    edtCurrencyName = NewBoundRow<TQmEdit>(form, u"币种名称", "edtCurrencyName", "vc_currency_name");
    edtCurrencyUnit = NewBoundRow<TQmEdit>(form, u"币种单位", "edtCurrencyUnit", "vc_currency_unit");
    edtCurrencySign = NewBoundRow<TQmEdit>(form, u"货币符号", "edtCurrencySign", "vc_currency_sign");
    edtCurrencyNo2 = NewBoundRow<TQmEdit>(form, u"币种代码2", "edtCurrencyNo2", "vc_currency_no2");
    cboExchangeFree = NewBoundRow<TQmComboBox>(form, u"是否自由兑换", "cboExchangeFree", "c_exchange_free");
    cboUseFlag = NewBoundRow<TQmComboBox>(form, u"启用标志", "cboUseFlag", "c_use_flag");
    edtPrecision = NewBoundRow<TQmEdit>(form, u"币种精度", "edtPrecision", "l_precision");
    fmDirectTarget =
        NewBoundRow<TfmListFrame>(form, u"能直接兑换 \n的目标币种:", "fmDirectTarget", "vc_direct_target_currency");
    cboIsMainCurrency = NewBoundRow<TQmComboBox>(form, u"是否为主币种", "cboIsMainCurrency", "c_ismain_currency");
    edtMainCurrency = NewBoundRow<TQmEdit>(form, u"主币种代码", "edtMainCurrency", "vc_main_currency");
    edtExchangeUnit = NewBoundRow<TQmEdit>(form, u"换算单位", "edtExchangeUnit", "en_exchange_unit");
    // Only these four must be filled in; the other fields may stay empty.
    RequireValues({edtCurrencyNo, edtCurrencyName, edtCurrencyUnit, cboUseFlag});
    edtPrecision->SetKind(heInteger);
    // One character limits the precision to a single digit, 0 to 9.
    edtPrecision->SetMaxLength(1);
    edtExchangeUnit->SetKind(heNumeric);
    edtExchangeUnit->SetNumericPrec(8);
    // One currency may be directly exchangeable into several targets.
    fmDirectTarget->SetMultiSelect(true);
    DisableControls({cboIsMainCurrency, edtMainCurrency, edtExchangeUnit});
}

void TCurrencyInfoEditForm::DoFormInit() {
    cboExchangeFree->SetItems(YesNoPaddedItems(), 0);
    cboIsMainCurrency->SetItems(YesNoPaddedItems(), 1);
    cboUseFlag->SetItems(YesNoItems(), 0);
    fmDirectTarget->SetItems(CurrencyItems());
    // Eight digits before the point and eight after, matching the numeric precision set in the
    // constructor.
    edtExchangeUnit->SetMax(99999999.99999999);
    ShadowText(cboIsMainCurrency);
}

void TCurrencyInfoEditForm::DoCheckInit() {
    // With the parameter on, both combos stay as DoFormInit left them; with it off, they get the
    // same treatment as cboIsMainCurrency.
    if (!Param30101) {
        ShadowText(cboExchangeFree);
        ShadowText(cboUseFlag);
    }
}
