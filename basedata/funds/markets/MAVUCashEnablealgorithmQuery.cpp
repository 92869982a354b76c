/*
 * Builds the filter dialog of the availability algorithm list, with each picker bound to the
 * column it filters. All three accept several values at once.
 */
#include "basedata/funds/markets/MAVUCashEnablealgorithmQuery.h"

#include <QFormLayout>

#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"

TMAVUCashEnablealgorithmQueryForm::TMAVUCashEnablealgorithmQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmfnd(NewBoundControl<TfmFund>(pnlCtl, "fmfnd", "l_fund_id")),
      fmAsset(NewBoundControl<TfmAsset>(pnlCtl, "fmAsset", "l_asset_id")),
      fmCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmCurrency", "vc_currency_no")) {
    setObjectName(QStringLiteral("frmMAVUCashEnablealgorithmQuery"));
    fmfnd->SetMultiSelect(true);
    fmAsset->SetMultiSelect(true);
    fmCurrency->SetMultiSelect(true);
    fmCurrency->SetDataSource(CurrencyPairs);
    // Narrows the asset units to the chosen funds as soon as the selection changes. The edit
    // dialog does the same from its validation callback instead.
    fmfnd->setOnChange([this] { fmAsset->SetFundID(fmfnd->GetValue()); });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(GetFundCaption() + QStringLiteral("编号:"), fmfnd);
    layout->addRow(QStringLiteral("资产单元:"), fmAsset);
    layout->addRow(QStringLiteral("币种:"), fmCurrency);
}
