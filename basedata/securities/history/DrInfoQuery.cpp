/*
 * Collects the filter values for the receipts list, each control naming the column it restricts.
 * The market choice also narrows the security picker, which filters by report code and not by
 * internal code.
 */
#include "basedata/securities/history/DrInfoQuery.h"

#include <QFormLayout>

#include "basedata/securities/SecurityPickers.h"
#include "basedata/securities/history/DrInfoEdit.h"
#include "basedata/securities/stockinfo/StockInfoEditControls.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WzStockCode.h"

TDrInfoQueryForm::TDrInfoQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner),
      fmDicDrType(NewDictionaryPicker(pnlCtl, "fmDicDrType", "vc_dr_type", 60002, true)),
      fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "c_market_no")),
      fmStockCode(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmStockCode", "vc_report_code|rightlike")) {
    setObjectName(QStringLiteral("frmDrInfoQuery"));
    fmMarket->SetMultiSelect(true);
    // Several markets can be ticked, and the picker receives the whole selection as one value.
    fmMarket->setOnChange([this] { fmStockCode->SetMarkets(fmMarket->GetValue()); });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("DR类型:"), fmDicDrType);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("证券代码:"), fmStockCode);
}

void TDrInfoQueryForm::DoFormInit() {
    // The market list uses the filter of the edit dialog, so no market is offered here that a
    // receipt could not be entered for.
    fmMarket->SetDataSource(MarketSource(DrMarketAllowed));
}
