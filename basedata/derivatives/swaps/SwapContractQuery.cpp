/*
 * Builds the condition panel for searching broker-side swap contracts, with pickers that accept
 * several values and are each bound to a column. The constructor wires the data sources and change
 * handlers, and DoFormInit then fills the lists. The institution list has no source of its own:
 * fmTypeChange rebuilds it from the custody type and fund held at that moment. Brokers and banks
 * share this one picker because a contract keeps either kind of number in vc_source_no.
 */
#include "basedata/derivatives/swaps/SwapContractQuery.h"

#include <QFormLayout>

#include "basedata/derivatives/swaps/SwapContractEdit.h"
#include "basedata/derivatives/swaps/SwapContractTerms.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"

namespace {

// The bank number is turned into text because vc_source_no holds broker and bank numbers alike as
// text.
const char* const kBanksSQL = "select to_char(a.l_bank_no),a.vc_bank_name from tbankinfo a order by a.l_bank_no";

} // namespace

TSwapContractQueryForm::TSwapContractQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner),
      fmSwapType(NewBoundControl<TfmListFrame>(pnlCtl, "fmSwapType", "VC_SWAPRATIO_TYPE")),
      fmFund(NewBoundControl<TfmFund>(pnlCtl, "fmFund", "l_fund_id")),
      fmAsset(NewBoundControl<TfmAsset>(pnlCtl, "fmAsset", "l_asset_id")),
      fmCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmCurrency", "vc_currency_no")),
      fmType(NewBoundControl<TfmListFrame>(pnlCtl, "fmType", "c_type")),
      fmSource(NewBoundControl<TfmListFrame>(pnlCtl, "fmSource", "vc_source_no")) {
    setObjectName(QStringLiteral("frmSwapContractQuery"));
    for (TfmListFrame* picker :
         std::initializer_list<TfmListFrame*>{fmSwapType, fmFund, fmAsset, fmCurrency, fmType, fmSource}) {
        picker->SetMultiSelect(true);
    }
    fmSwapType->SetDataSource([] { return DictionaryPairs(60726); });
    fmCurrency->SetDataSource([] { return CurrencyPairs(); });
    // The custody types are a fixed list, so this picker needs no Refresh in DoFormInit.
    fmType->SetItems(CustodyTypeItems());
    fmType->setOnChange([this] { fmTypeChange(); });
    fmFund->setOnChange([this] { fmAsset->SetFundID(fmFund->GetValue()); });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("互换类别:"), fmSwapType);
    layout->addRow(QStringLiteral("@JJ@编号:"), fmFund);
    layout->addRow(QStringLiteral("资产单元:"), fmAsset);
    layout->addRow(QStringLiteral("合约币种:"), fmCurrency);
    layout->addRow(QStringLiteral("托管方式:"), fmType);
    layout->addRow(QStringLiteral("机构编号:"), fmSource);
}

void TSwapContractQueryForm::DoFormInit() {
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{fmSwapType, fmFund, fmAsset, fmCurrency}) {
        picker->Refresh();
    }
    // Runs after the fund picker is refreshed, since it reads the fund, and gives fmSource its
    // first items.
    fmTypeChange();
}

void TSwapContractQueryForm::fmTypeChange() {
    const QString type = fmType->GetValue();
    const QString fund = fmFund->GetValue();
    const QString banks = QString::fromLatin1(kBanksSQL);
    QStringList items;
    if (type == u"1") {
        items = SelectItems(BrokerRuleSQL(fund));
    } else if (type == u"2") {
        items = SelectItems(banks);
    } else {
        // Reached when the type is neither exactly "1" nor "2", for example with nothing chosen.
        // Brokers come first and banks after them; without a fund the signed-fund rule is dropped
        // and all of tbroker is listed.
        items = (fund.isEmpty() ? SelectItems(QStringLiteral(
                                      "select a.vc_broker_no,a.vc_broker_name from tbroker a order by a.vc_broker_no"))
                                : SelectItems(BrokerRuleSQL(fund))) +
                SelectItems(banks);
    }
    fmSource->SetItems(items);
}
