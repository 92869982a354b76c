/*
 * Builds the filter dialog of the cash-availability configuration list, with three multi-select
 * pickers that depend on each other as in the edit dialog. A change of market reloads security
 * types and directions, and a change of security type reloads the directions.
 */
#include "basedata/funds/markets/MAVUCashEnableconfigQuery.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"

TMAVUCashEnableconfigQueryForm::TMAVUCashEnableconfigQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmrktExch(NewBoundControl<TfmListFrame>(pnlCtl, "fmrktExch", "c_market_no")),
      fmstcktyp(NewBoundControl<TfmListFrame>(pnlCtl, "fmstcktyp", "c_stock_type")),
      fmEntrustDirection(NewBoundControl<TfmListFrame>(pnlCtl, "fmEntrustDirection", "c_entrust_direction")) {
    setObjectName(QStringLiteral("frmMAVUCashEnableconfigQuery"));
    for (TfmListFrame* picker : {fmrktExch, fmstcktyp, fmEntrustDirection}) {
        picker->SetMultiSelect(true);
    }
    fmrktExch->SetDataSource([] { return ForeignMarketPairs(); });
    fmstcktyp->SetDataSource([this] { return OperatorStockTypePairs(fmrktExch->GetValue()); });
    // Several markets leave the directions unfiltered by market.
    fmEntrustDirection->SetDataSource([this] {
        // A multiple selection arrives as one comma-joined text. With "1,2" the market argument
        // becomes empty, while a single "1" is passed on as it is.
        const QString markets = fmrktExch->GetValue();
        return EntrustDirectionPairs(markets.contains(u',') ? QString() : markets, fmstcktyp->GetValue());
    });
    fmrktExch->setOnChange([this] {
        // Security types reload before directions, because the direction source reads the security
        // type picker.
        fmstcktyp->Refresh();
        fmEntrustDirection->Refresh();
    });
    fmstcktyp->setOnChange([this] { fmEntrustDirection->Refresh(); });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场:"), fmrktExch);
    layout->addRow(QStringLiteral("证券类别:"), fmstcktyp);
    layout->addRow(QStringLiteral("委托方向:"), fmEntrustDirection);
}
