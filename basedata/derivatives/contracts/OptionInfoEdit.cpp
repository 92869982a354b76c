#include "basedata/derivatives/contracts/OptionInfoEdit.h"

#include <QFormLayout>
#include <QLabel>

#include "basedata/derivatives/contracts/ForeignContractControls.h"
#include "basedata/derivatives/contracts/ForeignContracts.h"
#include "common/comm/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/WzStockCode.h"

namespace {

constexpr double kPriceMax = 99999999.99999999;

} // namespace

TOptionInfoEditForm::TOptionInfoEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "C_MARKET_NO")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "L_KIND_NO")), fmContract(new TfmWzStockCode(pnlCtl)),
      edtInterCode(NewBoundControl<TQmEdit>(pnlCtl, "edtInterCode", "VC_INTER_CODE")),
      edtMonth(NewBoundControl<TQmEdit>(pnlCtl, "edtMonth", "VC_MONTH")),
      edtMultiplier(NewNumberEdit(pnlCtl, "edtMultiplier", "L_MULTIPLIER_UNIT", heInteger)),
      cboWarrantType(NewBoundControl<TQmComboBox>(pnlCtl, "cboWarrantType", "C_WARRANT_TYPE")),
      cboOptionType(NewBoundControl<TQmComboBox>(pnlCtl, "cboOptionType", "C_OPTION_TYPE")),
      edtExercisePrice(NewNumberEdit(pnlCtl, "edtExercisePrice", "EN_EXERCISE_PRICE", heNumeric, 8)),
      dtpExerciseDate(NewPicker(pnlCtl, "dtpExerciseDate", "L_EXERCISE_DATE", dtkDate)),
      dtpExpireDate(NewPicker(pnlCtl, "dtpExpireDate", "L_EXPIRE_DATE", dtkDate)),
      dtpStartDate(NewPicker(pnlCtl, "dtpStartDate", "L_START_DATE", dtkDate)),
      dtpEndDate(NewPicker(pnlCtl, "dtpEndDate", "L_END_DATE", dtkDate)), fmTarget(new TfmWzStockCode(pnlCtl)),
      edtTargetCode(NewBoundControl<TQmEdit>(pnlCtl, "edtTargetCode", "VC_TARGET_CODE")),
      fmTargetType(new TfmListFrame(pnlCtl)),
      edtTargetType(NewBoundControl<TQmEdit>(pnlCtl, "edtTargetType", "VC_TARGET_TYPE")),
      edtSettlePrice(NewNumberEdit(pnlCtl, "edtSettlePrice", "EN_SETTLE_PRICE", heNumeric, 8)),
      edtYesterdaySettlePrice(
          NewNumberEdit(pnlCtl, "edtYesterdaySettlePrice", "EN_YESTERDAY_SETTLE_PRICE", heNumeric, 8)),
      edtYesterdayClosePrice(NewNumberEdit(pnlCtl, "edtYesterdayClosePrice", "EN_YESTERDAY_CLOSE_PRICE", heNumeric, 8)),
      edtPriceInterval(NewNumberEdit(pnlCtl, "edtPriceInterval", "EN_PRICE_INTERVAL", heNumeric, 8)),
      dtpBeginTradeTime(NewPicker(pnlCtl, "dtpBeginTradeTime", "L_BEGIN_TRADE_TIME", dtkTime)),
      dtpEndTradeTime(NewPicker(pnlCtl, "dtpEndTradeTime", "L_END_TRADE_TIME", dtkTime)),
      edtMintradeAmount(NewNumberEdit(pnlCtl, "edtMintradeAmount", "EN_MINTRADE_AMOUNT", heInteger)),
      edtMarketBuyMax(NewNumberEdit(pnlCtl, "edtMarketBuyMax", "L_MARKET_BUY_MAX", heInteger)),
      edtMarketSaleMax(NewNumberEdit(pnlCtl, "edtMarketSaleMax", "L_MARKET_SALE_MAX", heInteger)),
      edtBuyMax(NewNumberEdit(pnlCtl, "edtBuyMax", "L_BUY_MAX", heInteger)),
      edtSaleMax(NewNumberEdit(pnlCtl, "edtSaleMax", "L_SALE_MAX", heInteger)),
      fmCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmCurrency", "VC_CURRENCY_NO")),
      fmMarginCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarginCurrency", "VC_MARGIN_CURRENCY_NO")),
      fmFeeCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmFeeCurrency", "VC_FEE_CURRENCY_NO")),
      edtDate(NewBoundControl<TQmEdit>(pnlCtl, "edtDate", "L_DATE")) {
    setObjectName(QStringLiteral("frmOptionInfoEdit"));
    fmMarket->SetDataSource([] { return ForeignMarketPairs(QStringLiteral("r")); });
    fmKind->SetDataSource([this] {
        return SelectPairs(QStringLiteral("select l_kind_no,vc_kind_code||'  '||vc_kind_name from tfuturekind where "
                                          "c_type='2' and c_market_no=") +
                           QuotedStr(fmMarket->GetValue()) + QStringLiteral(" order by l_kind_no"));
    });
    fmContract->setObjectName(QStringLiteral("fmContract"));
    fmContract->SetCodeLength(20);
    fmContract->SetCheckExist(true);
    fmTarget->setObjectName(QStringLiteral("fmTarget"));
    fmTarget->SetCheckExist(true);
    fmTargetType->setObjectName(QStringLiteral("fmTargetType"));
    fmTargetType->SetDataSource([this] {
        return SelectPairs(QStringLiteral("select c_stock_type, VC_STOCKTYPE_NAME from tstocktype where c_market_no in "
                                          "(select c_market_no from tstockinfo where vc_inter_code=") +
                           QuotedStr(edtTargetCode->GetAsString()) + QStringLiteral(") order by c_stock_type"));
    });
    edtMonth->SetMinLength(6);
    edtMonth->setToolTip(QStringLiteral("合约月份：YYYYMM"));
    for (TQmControl* required :
         std::initializer_list<TQmControl*>{fmMarket, fmKind, fmContract, edtMonth, edtMultiplier}) {
        required->setAllowEmpty(false);
    }
    for (TQmEdit* price : {edtExercisePrice, edtSettlePrice, edtYesterdaySettlePrice, edtYesterdayClosePrice}) {
        price->SetAsString(QStringLiteral("0"));
    }
    edtSettlePrice->SetMax(kPriceMax);
    edtPriceInterval->SetMax(kPriceMax);
    for (TfmListFrame* currency : {fmCurrency, fmMarginCurrency, fmFeeCurrency}) {
        currency->SetDataSource(CurrencyPairs);
        currency->SetReadOnly(true);
    }
    for (QWidget* hidden : std::initializer_list<QWidget*>{edtInterCode, edtTargetCode, edtTargetType, edtDate}) {
        hidden->hide();
    }
    fmMarket->setOnChange([this] { fmMarketChange(); });
    fmMarket->setOnValidate([this] { return fmMarketExit(); });
    fmKind->setOnChange([this] { fmKindChange(); });
    fmKind->setOnValidate([this] { return fmKindExit(); });
    fmContract->setOnValidate([this] { return fmContractExit(); });
    fmTarget->setOnValidate([this] { return fmTargetExit(); });
    edtMonth->setOnValidate([this] { return edtMonthExit(); });
    buildLayout();
}

void TOptionInfoEditForm::buildLayout() {
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("期权品种:"), fmKind);
    layout->addRow(QStringLiteral("合约代码:"), fmContract);
    layout->addRow(QStringLiteral("合约月份:"), edtMonth);
    layout->addRow(QStringLiteral("合约乘数:"), edtMultiplier);
    layout->addRow(QStringLiteral("合约类别:"), cboWarrantType);
    layout->addRow(QStringLiteral("行权方式:"), cboOptionType);
    layout->addRow(QStringLiteral("行权价:"), edtExercisePrice);
    layout->addRow(QStringLiteral("行权日:"), dtpExerciseDate);
    layout->addRow(QStringLiteral("行权到期日:"), dtpExpireDate);
    layout->addRow(QStringLiteral("首交易日:"), dtpStartDate);
    layout->addRow(QStringLiteral("最后交易日:"), dtpEndDate);
    layout->addRow(QStringLiteral("标的物代码:"), fmTarget);
    layout->addRow(QStringLiteral("标的券类别:"), fmTargetType);
    layout->addRow(QStringLiteral("今结算价:"), edtSettlePrice);
    layout->addRow(QStringLiteral("前结算价:"), edtYesterdaySettlePrice);
    layout->addRow(QStringLiteral("前收盘价:"), edtYesterdayClosePrice);
    layout->addRow(QStringLiteral("最小价差:"), edtPriceInterval);
    layout->addRow(QStringLiteral("开始交易时间:"), dtpBeginTradeTime);
    layout->addRow(QStringLiteral("结束交易时间:"), dtpEndTradeTime);
    layout->addRow(QStringLiteral("最小买卖单位:"), edtMintradeAmount);
    layout->addRow(QStringLiteral("市价最大买入数量:"), edtMarketBuyMax);
    layout->addRow(QStringLiteral("市价最大卖出数量:"), edtMarketSaleMax);
    layout->addRow(QStringLiteral("限价最大买入数量:"), edtBuyMax);
    layout->addRow(QStringLiteral("限价最大卖出数量:"), edtSaleMax);
    layout->addRow(QStringLiteral("合约交易币种:"), fmCurrency);
    layout->addRow(QStringLiteral("合约保证金币种:"), fmMarginCurrency);
    layout->addRow(QStringLiteral("费用币种:"), fmFeeCurrency);
}

void TOptionInfoEditForm::DoFormInit() {
    fmMarket->Refresh();
    fmTargetType->Refresh();
    cboWarrantType->SetItems({QStringLiteral("1|认购"), QStringLiteral("2|认沽")});
    cboOptionType->SetItems({QStringLiteral("1|欧式"), QStringLiteral("2|美式"), QStringLiteral("3|百慕大")});
    for (TfmListFrame* currency : {fmCurrency, fmMarginCurrency, fmFeeCurrency}) {
        currency->Refresh();
    }
}

void TOptionInfoEditForm::DoAddInit() {
    for (TQmDateTimePicker* date : {dtpExerciseDate, dtpExpireDate, dtpStartDate, dtpEndDate}) {
        date->SetDateInt(GetInitDate());
    }
}
