/*
 * Builds the condition panel for searching investor-side swap contracts, tied to the broker-side
 * contract named in DialogText. The constructor wires the pickers, DoFormInit fills them, and
 * DoAfterLoadCondition then puts the parent contract and fund over whatever the loaded condition
 * held.
 */
#include "basedata/derivatives/swaps/SwapInvestContractQuery.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

TSwapInvestContractQueryForm::TSwapInvestContractQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmFund(NewBoundControl<TfmFund>(pnlCtl, "fmFund", "l_fund_id")),
      fmAsset(NewBoundControl<TfmAsset>(pnlCtl, "fmAsset", "l_asset_id")),
      fmCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmCurrency", "vc_currency_no")),
      fmSwapType(NewBoundControl<TfmListFrame>(pnlCtl, "fmSwapType", "VC_SWAPRATIO_TYPE")),
      edtContractId(NewBoundControl<TQmEdit>(pnlCtl, "edtContractId", "L_CONTRACT_ID")) {
    setObjectName(QStringLiteral("frmSwapInvestContractQuery"));
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{fmFund, fmAsset, fmCurrency, fmSwapType}) {
        picker->SetMultiSelect(true);
    }
    fmCurrency->SetDataSource([] { return CurrencyPairs(); });
    fmSwapType->SetDataSource([] { return DictionaryPairs(60726); });
    // Keeps the asset units on offer in line with the chosen funds.
    fmFund->setOnChange([this] { fmAsset->SetFundID(fmFund->GetValue()); });
    // Hidden because the contract number is not the user's to choose; DoAfterLoadCondition fills
    // it and its binding to L_CONTRACT_ID carries it.
    edtContractId->hide();
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("@JJ@编号:"), fmFund);
    layout->addRow(QStringLiteral("资产单元:"), fmAsset);
    layout->addRow(QStringLiteral("合约币种:"), fmCurrency);
    layout->addRow(QStringLiteral("互换类别:"), fmSwapType);
}

void TSwapInvestContractQueryForm::DoFormInit() {
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{fmFund, fmAsset, fmCurrency, fmSwapType}) {
        picker->Refresh();
    }
}

void TSwapInvestContractQueryForm::DoAfterLoadCondition() {
    // The query stays within the broker-side contract selected above and its fund.
    if (DialogText.isEmpty()) {
        return;
    }
    // DialogText starts with contract|fund, so "15|1001|USD" gives contract 15 and fund 1001. The
    // currency part is not used, and that picker stays free.
    edtContractId->SetAsString(DialogText.section(u'|', 0, 0));
    fmFund->SetValue(DialogText.section(u'|', 1, 1));
    fmAsset->SetFundID(fmFund->GetValue());
    // Greyed so the user cannot move the search to another fund than the parent contract's.
    GreyControl(fmFund);
}
