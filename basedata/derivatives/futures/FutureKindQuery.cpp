/*
 * Builds the query dialog of the futures kinds with pickers for market, kind and kind class. The
 * kinds follow the markets: a market change refreshes them, and their data source reads the market
 * picker when it runs. With no market chosen it falls back on the list that DoFormInit stored.
 */
#include "basedata/derivatives/futures/FutureKindQuery.h"

#include <QFormLayout>

#include "common/reference/FlowFundList.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"

TFutureKindQueryForm::TFutureKindQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "c_market_no")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "l_kind_no")),
      fmKindClass(NewBoundControl<TfmDictionary>(pnlCtl, "fmKindClass", "vc_kind_class")) {
    setObjectName(QStringLiteral("frmFutureKindQuery"));
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{fmMarket, fmKind, fmKindClass}) {
        picker->SetMultiSelect(true);
    }
    fmMarket->SetDataSource([] { return ForeignMarketPairs(QStringLiteral("4")); });
    fmKind->SetDataSource([this] {
        const QString markets = fmMarket->GetValue().isEmpty() ? m_foreignMarkets : fmMarket->GetValue();
        // A kind is listed when its market code occurs in the quoted text: for market F the text
        // is ",||F||,", instr returns 4 and the kind passes.
        return SelectPairs(QStringLiteral("select l_kind_no,vc_kind_name from tfuturekind where instr(") +
                           QuotedStr(QStringLiteral(",||") + markets + QStringLiteral("||,")) +
                           QStringLiteral(",c_market_no)>0 order by l_kind_no"));
    });
    fmKindClass->SetDictionaryNo(60650);
    fmMarket->setOnChange([this] { fmKind->Refresh(); });
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("期货品种:"), fmKind);
    layout->addRow(QStringLiteral("品类:"), fmKindClass);
}

void TFutureKindQueryForm::DoFormInit() {
    // The fallback has to be stored before the kinds are refreshed, since no market may be chosen
    // yet and the first list would otherwise be built from an empty one.
    GetForeignMarkets(m_foreignMarkets);
    fmMarket->Refresh();
    fmKind->Refresh();
    fmKindClass->Refresh();
}
