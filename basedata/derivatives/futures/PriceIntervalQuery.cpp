/*
 * Builds the filter form of the price band query from four multi-select pickers, bound to the
 * market, security type, currency and kind columns. The security type and kind lists depend on the
 * markets chosen at the moment they refresh, so a change of market refreshes both, while the
 * currency list stays as it is. DoFormInit loads the lists when the form is initialised.
 */
#include "basedata/derivatives/futures/PriceIntervalQuery.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"

TPriceIntervalQueryForm::TPriceIntervalQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "c_market_no")),
      fmStockType(NewBoundControl<TfmListFrame>(pnlCtl, "fmStockType", "c_stock_type")),
      fmCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmCurrency", "vc_currency_no")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "l_kind_no")) {
    setObjectName(QStringLiteral("frmPriceIntervalQuery"));
    for (TfmListFrame* picker : {fmMarket, fmStockType, fmCurrency, fmKind}) {
        picker->SetMultiSelect(true);
    }
    fmMarket->SetDataSource([] { return MarketPairs(); });
    // The source reads the market picker when it runs, so a refresh sees the current choice; a
    // value captured here would go stale.
    fmStockType->SetDataSource([this] { return StockTypePairs(fmMarket->GetValue()); });
    fmCurrency->SetDataSource([] { return CurrencyPairs(); });
    // Without markets, or for markets without kinds, "0" (no kind) heads the list.
    fmKind->SetDataSource([this] {
        const QString markets = fmMarket->GetValue();
        // instr looks for the row's market inside the chosen text, so a kind is kept when its
        // market occurs there.
        QList<QPair<QString, QString>> kinds =
            markets.isEmpty()
                ? SelectPairs(QStringLiteral("select l_kind_no,vc_kind_name from tfuturekind order by l_kind_no"))
                : SelectPairs(QStringLiteral("select l_kind_no,vc_kind_name from tfuturekind where instr (") +
                              QuotedStr(markets) + QStringLiteral(",c_market_no )> 0 order by l_kind_no"));
        if (markets.isEmpty() || kinds.isEmpty()) {
            kinds.prepend({QStringLiteral("0"), QStringLiteral("0")});
        }
        return kinds;
    });
    fmMarket->setOnChange([this] {
        fmStockType->Refresh();
        fmKind->Refresh();
    });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("证券类别:"), fmStockType);
    layout->addRow(QStringLiteral("币    种:"), fmCurrency);
    layout->addRow(QStringLiteral("品种:"), fmKind);
}

void TPriceIntervalQueryForm::DoFormInit() {
    // The market picker comes first because the sources of the security types and kinds read its
    // value.
    for (TfmListFrame* picker : {fmMarket, fmStockType, fmCurrency, fmKind}) {
        picker->Refresh();
    }
}
