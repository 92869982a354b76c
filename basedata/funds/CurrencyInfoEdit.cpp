/*
 * Builds the dialog that edits one currency. The constructor creates each input already bound to
 * its column, sets the input limits and lays the fields out in a form. DoFormInit later fills the
 * choice lists and picks defaults, and DoCheckInit changes only how two combos look. The three
 * main-currency fields are disabled from the start, so they show values without taking input.
 */
#include "basedata/funds/CurrencyInfoEdit.h"

#include <QFormLayout>
#include <QLabel>

#include "basedata/funds/CurrencyLists.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

namespace {

// Index 0 is "no" and index 1 is "yes"; DoFormInit chooses defaults by these positions, so
// reordering the entries would change the defaults.
const QStringList kYesNoPadded = {QStringLiteral("0|   否"), QStringLiteral("1|   是")};

/// Draws a control's text in the shadow colour.
void shadowText(QWidget* control) {
    // setColor without a colour group applies to the active, inactive and disabled states alike,
    // so a disabled combo is also drawn in this colour. Only the palette changes; whether the
    // control takes input is left as it was.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::Shadow));
    palette.setColor(QPalette::ButtonText, palette.color(QPalette::Shadow));
    control->setPalette(palette);
}

} // namespace

TCurrencyInfoEditForm::TCurrencyInfoEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      edtCurrencyNo(NewBoundControl<TQmEdit>(pnlCtl, "edtCurrencyNo", "vc_currency_no")),
      edtCurrencyName(NewBoundControl<TQmEdit>(pnlCtl, "edtCurrencyName", "vc_currency_name")),
      edtCurrencyUnit(NewBoundControl<TQmEdit>(pnlCtl, "edtCurrencyUnit", "vc_currency_unit")),
      edtCurrencySign(NewBoundControl<TQmEdit>(pnlCtl, "edtCurrencySign", "vc_currency_sign")),
      edtCurrencyNo2(NewBoundControl<TQmEdit>(pnlCtl, "edtCurrencyNo2", "vc_currency_no2")),
      cboExchangeFree(NewBoundControl<TQmComboBox>(pnlCtl, "cboExchangeFree", "c_exchange_free")),
      cboUseFlag(NewBoundControl<TQmComboBox>(pnlCtl, "cboUseFlag", "c_use_flag")),
      edtPrecision(NewBoundControl<TQmEdit>(pnlCtl, "edtPrecision", "l_precision")),
      fmDirectTarget(NewBoundControl<TfmListFrame>(pnlCtl, "fmDirectTarget", "vc_direct_target_currency")),
      cboIsMainCurrency(NewBoundControl<TQmComboBox>(pnlCtl, "cboIsMainCurrency", "c_ismain_currency")),
      edtMainCurrency(NewBoundControl<TQmEdit>(pnlCtl, "edtMainCurrency", "vc_main_currency")),
      edtExchangeUnit(NewBoundControl<TQmEdit>(pnlCtl, "edtExchangeUnit", "en_exchange_unit")) {
    // The list type is spelled out because the pointers are of different classes and need their
    // common base.
    for (TQmControl* required :
         std::initializer_list<TQmControl*>{edtCurrencyNo, edtCurrencyName, edtCurrencyUnit, cboUseFlag}) {
        required->setAllowEmpty(false);
    }
    edtCurrencyNo->SetMaxLength(3);
    edtCurrencyName->SetMaxLength(20);
    edtCurrencyUnit->SetMaxLength(20);
    edtCurrencySign->SetMaxLength(10);
    edtCurrencyNo2->SetMaxLength(10);
    edtMainCurrency->SetMaxLength(3);
    edtPrecision->SetKind(heInteger);
    // With the integer kind, one character limits the precision to a single digit.
    edtPrecision->SetMaxLength(1);
    // Eight decimals match the maximum DoFormInit sets, 99999999.99999999: eight digits on either
    // side of the point.
    edtExchangeUnit->SetKind(heNumeric);
    edtExchangeUnit->SetNumericPrec(8);
    fmDirectTarget->SetMultiSelect(true);
    for (QWidget* shown : std::initializer_list<QWidget*>{cboIsMainCurrency, edtMainCurrency, edtExchangeUnit}) {
        shown->setEnabled(false);
    }
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("币种代码"), edtCurrencyNo);
    layout->addRow(QStringLiteral("币种名称"), edtCurrencyName);
    layout->addRow(QStringLiteral("币种单位"), edtCurrencyUnit);
    layout->addRow(QStringLiteral("货币符号"), edtCurrencySign);
    layout->addRow(QStringLiteral("币种代码2"), edtCurrencyNo2);
    layout->addRow(QStringLiteral("是否自由兑换"), cboExchangeFree);
    layout->addRow(QStringLiteral("启用标志"), cboUseFlag);
    layout->addRow(QStringLiteral("币种精度"), edtPrecision);
    layout->addRow(new QLabel(QStringLiteral("能直接兑换 \n的目标币种:"), pnlCtl), fmDirectTarget);
    layout->addRow(QStringLiteral("是否为主币种"), cboIsMainCurrency);
    layout->addRow(QStringLiteral("主币种代码"), edtMainCurrency);
    layout->addRow(QStringLiteral("换算单位"), edtExchangeUnit);
}

void TCurrencyInfoEditForm::DoFormInit() {
    cboExchangeFree->SetItems(kYesNoPadded);
    // Items are set before the index, since the index refers to them. The defaults are "no" for
    // free exchange and, below, "yes" for main currency, which the operator cannot change because
    // that combo is disabled.
    cboExchangeFree->SetItemIndex(0);
    cboIsMainCurrency->SetItems(kYesNoPadded);
    cboIsMainCurrency->SetItemIndex(1);
    cboUseFlag->SetItems(YesNoItems());
    cboUseFlag->SetItemIndex(0);
    // The select has no filter, so the targets offered include currencies not in use and the
    // currency being edited itself.
    fmDirectTarget->SetItems(
        SelectItems(QStringLiteral("select t.vc_currency_no,t.vc_currency_name from tcurrencyinfo t order by "
                                   "t.vc_currency_no")));
    edtExchangeUnit->SetMax(99999999.99999999);
    shadowText(cboIsMainCurrency);
}

void TCurrencyInfoEditForm::DoCheckInit() {
    // Without this parameter the two flags are drawn in the shadow colour; they are not disabled
    // here.
    if (!Param30101) {
        shadowText(cboExchangeFree);
        shadowText(cboUseFlag);
    }
}
