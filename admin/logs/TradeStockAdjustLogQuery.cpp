#include "admin/logs/TradeStockAdjustLogQuery.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplateLayout.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"

TfmTradeStockAdjustLogQuery::TfmTradeStockAdjustLogQuery(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmFund(NewBoundControl<TfmListFrame>(pnlCtl, "fmFund", "L_FUND_ID|in|1")),
      fmOperator(NewBoundControl<TfmListFrame>(pnlCtl, "fmOperator", "L_OPERATOR_NO|in|1")),
      fmDimension(NewBoundControl<TfmListFrame>(pnlCtl, "fmDimension", "C_TRADE_TYPE|in|1")),
      fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "C_MARKET_NO|in|1")),
      edtReportCode(NewBoundControl<TQmEdit>(pnlCtl, "edtReportCode", "vc_report_code|rightlike")),
      dtpBeginDate(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpBeginDate", "l_date|>=")),
      dtpEndDate(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpEndDate", "l_date|<=")),
      edtContent(NewBoundControl<TQmEdit>(pnlCtl, "edtContent", "vc_opcontent|like")),
      edtTradeName(NewBoundControl<TQmEdit>(pnlCtl, "edtTradeName", "vc_trade_name|like")),
      fmDimLayer(NewBoundControl<TfmListFrame>(pnlCtl, "fmDimLayer", "l_dimlayer_id")) {
    setObjectName(QStringLiteral("TradeStockAdjustLogQuery"));
    for (TfmListFrame* picker : {fmFund, fmOperator, fmDimension, fmMarket}) {
        picker->SetMultiSelect(true);
    }
    auto* layout = new QFormLayout(pnlCtl);
    const std::initializer_list<std::pair<QString, QWidget*>> rows = {
        {GetFundCaption() + QStringLiteral("编号:"), fmFund},
        {QStringLiteral("操作员工:"), fmOperator},
        {QStringLiteral("维度类型:"), fmDimension},
        {QStringLiteral("交易市场:"), fmMarket},
        {QStringLiteral("证券代码:"), edtReportCode},
        {QStringLiteral("发生日期:"), QueryRangeRow(pnlCtl, dtpBeginDate, dtpEndDate)},
        {QStringLiteral("操作说明:"), edtContent},
        {QStringLiteral("维度名称:"), edtTradeName},
        {QStringLiteral("维度层次:"), fmDimLayer}};
    for (const auto& [caption, control] : rows) {
        layout->addRow(caption, control);
    }
}

void TfmTradeStockAdjustLogQuery::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    fmFund->SetItems(QStringList{QStringLiteral("-1|所有") + GetFundCaption()} + PairItems(FundPairs()));
    fmOperator->SetItems(
        SelectItems(QStringLiteral("select l_operator_no, vc_operator_name from toperator order by l_operator_no")));
    fmDimension->SetItems(SelectItems(QStringLiteral(
        "select a.c_Dimension_code,a.vc_Dimension_name from TDimensionClass a order by a.c_Dimension_code")));
    fmMarket->SetItems(PairItems(MarketPairs()));
    fmDimLayer->SetItems(SelectItems(QStringLiteral("select l_dimlayer_id,vc_dimlayer_name from TDimensionLayer")));
    dtpBeginDate->SetDateInt(GetBusinessDate());
    dtpEndDate->SetDateInt(GetBusinessDate());
}
