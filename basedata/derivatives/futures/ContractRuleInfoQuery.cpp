/*
 * Builds the query dialog of the contract rules, in which a market picker drives a kind picker. A
 * market change is stored in m_kindMarkets and the kinds are then refreshed. The data source of
 * the kinds reads that member each time it runs, so the member has to be set before the refresh.
 */
#include "basedata/derivatives/futures/ContractRuleInfoQuery.h"

#include <QFormLayout>
#include <QToolButton>

#include "basedata/derivatives/DerivativeLists.h"
#include "common/reference/FlowFundList.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"

TContractRuleInfoQueryForm::TContractRuleInfoQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "c_market_no")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "l_kind_no")) {
    setObjectName(QStringLiteral("frmContractRuleInfoQuery"));
    fmMarket->SetMultiSelect(true);
    fmKind->SetMultiSelect(true);
    fmMarket->SetDataSource([] { return ForeignMarketPairs(QStringLiteral("4r")); });
    // The option kinds, until markets are chosen.
    fmKind->SetDataSource([this] {
        // Null, not empty, marks the state before the first market change: then the kinds of
        // c_type '2' are listed. Once the member is set, the list goes by market and c_type no
        // longer counts.
        return SelectPairs(m_kindMarkets.isNull()
                               ? QStringLiteral("select l_kind_no,vc_kind_name from tfuturekind where c_type='2' "
                                                "order by l_kind_no")
                               : QStringLiteral("select l_kind_no,vc_kind_name from tfuturekind where ") +
                                     MarketListCondition(m_kindMarkets) + QStringLiteral(" order by l_kind_no"));
    });
    fmMarket->setOnChange([this] { fmMarketChange(); });
    spbFav->hide();
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("合约品种:"), fmKind);
}

void TContractRuleInfoQueryForm::DoFormInit() {
    fmMarket->Refresh();
}

void TContractRuleInfoQueryForm::fmMarketChange() {
    m_kindMarkets = fmMarket->GetValue();
    // An emptied picker is widened to the foreign markets here, because the data source would
    // build its market condition from an empty list.
    if (m_kindMarkets.isEmpty()) {
        GetForeignMarkets(m_kindMarkets);
    }
    fmKind->Refresh();
}
