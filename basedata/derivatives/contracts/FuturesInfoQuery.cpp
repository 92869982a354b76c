#include "basedata/derivatives/contracts/FuturesInfoQuery.h"

#include <QFormLayout>

#include "basedata/derivatives/contracts/ForeignContractControls.h"
#include "basedata/derivatives/contracts/ForeignContracts.h"
#include "basedata/derivatives/contracts/FuturesInfoEdit.h"
#include "common/reference/FlowFundList.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplateLayout.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

TFuturesInfoQueryForm::TFuturesInfoQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner),
      fmTargetMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmTargetMarket", "c_target_market")),
      fmTarget(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmTarget", "VC_TARGET_REPORT|rightlike")),
      edtTargetCode(NewBoundControl<TQmEdit>(pnlCtl, "edtTargetCode", "vc_target_code")),
      dtpLastTradeDateFrom(NewQueryDate(pnlCtl, "dtpLastTradeDateFrom", "l_last_trade_date|>=")),
      dtpLastTradeDateTo(NewQueryDate(pnlCtl, "dtpLastTradeDateTo", "l_last_trade_date|<=")),
      dtpDeliveryDateFrom(NewQueryDate(pnlCtl, "dtpDeliveryDateFrom", "l_last_settlement_date|>=")),
      dtpDeliveryDateTo(NewQueryDate(pnlCtl, "dtpDeliveryDateTo", "l_last_settlement_date|<=")),
      fmStatus(NewBoundControl<TfmListFrame>(pnlCtl, "fmStatus", "c_status")),
      fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "c_market_no")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "l_kind_no")),
      fmContract(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmContract", "vc_report_code|rightlike")) {
    setObjectName(QStringLiteral("frmFuturesInfoQuery"));
    for (TfmListFrame* multi : {fmTargetMarket, fmStatus, fmMarket, fmKind}) {
        multi->SetMultiSelect(true);
    }
    fmTargetMarket->SetDataSource(MarketPairs);
    fmTarget->SetStockTypeLimit(QStringLiteral("w"));
    fmTarget->SetCodeLength(8);
    edtTargetCode->hide();
    fmStatus->SetItems(FuturesStatusItems());
    fmMarket->SetDataSource([] { return BusinessClassMarketPairs(QStringLiteral("4,r")); });
    fmKind->SetDataSource(
        [this] { return ContractKindPairs(QStringLiteral("1"), fmMarket->GetValue(), m_foreignMarkets); });
    fmContract->SetCodeLength(8);
    fmTargetMarket->setOnChange([this] { fmTarget->SetMarkets(fmTargetMarket->GetValue()); });
    fmTarget->setOnValidate([this] {
        edtTargetCode->SetAsString(fmTarget->GetInterCode());
        return true;
    });
    fmMarket->setOnChange([this] { fmMarketChange(); });

    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("标的物市场:"), fmTargetMarket);
    layout->addRow(QStringLiteral("标的物代码:"), fmTarget);
    layout->addRow(QStringLiteral("最后交易日:"), QueryRangeRow(pnlCtl, dtpLastTradeDateFrom, dtpLastTradeDateTo));
    layout->addRow(QStringLiteral("交割日:"), QueryRangeRow(pnlCtl, dtpDeliveryDateFrom, dtpDeliveryDateTo));
    layout->addRow(QStringLiteral("状态:"), fmStatus);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("期货品种:"), fmKind);
    layout->addRow(QStringLiteral("合约代码:"), fmContract);
}

void TFuturesInfoQueryForm::DoFormInit() {
    GetForeignMarkets(m_foreignMarkets);
    ResetQueryDates({dtpLastTradeDateFrom, dtpLastTradeDateTo, dtpDeliveryDateFrom, dtpDeliveryDateTo});
    fmTargetMarket->Refresh();
    fmMarket->Refresh();
    fmKind->Refresh();
}

void TFuturesInfoQueryForm::fmMarketChange() {
    fmKind->Refresh();
    fmContract->SetMarkets(fmMarket->GetValue());
    fmContract->Refresh();
}
