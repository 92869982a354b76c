/*
 * Builds the entry dialog for one foreign futures contract: it creates the controls, ties most of
 * them to a column name, sets their limits and defaults, and lays them out in two form layouts.
 * The constructor also wires the change and leave events to handlers that look up the market, the
 * kind and the contract code and fill dependent fields. DoFormInit then loads the pick lists and
 * puts starting values in place, so it relies on the list sources set in the constructor. The
 * contract and target pickers have no column of their own; hidden edits carry their codes to and
 * from the record.
 */
#include "basedata/derivatives/contracts/FuturesInfoEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

#include "basedata/derivatives/contracts/ForeignContractControls.h"
#include "basedata/derivatives/contracts/ForeignContracts.h"
#include "common/comm/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

namespace {

// Eight digits before the point and eight after, matching the eight decimals the price edits are
// created with.
constexpr double kPriceMax = 99999999.99999999;
// Ten to the twelfth, the shared ceiling for order sizes and the position limit.
constexpr double kQuantityMax = 1000000000000.0;

} // namespace

// The part before the bar is the value and the rest is the label, so DoFormInit selects "1|正常" by
// passing just "1".
QStringList FuturesStatusItems() {
    return {QStringLiteral("1|正常"), QStringLiteral("2|最后交易日"), QStringLiteral("3|终止")};
}

// Uses the same value and label form as FuturesStatusItems; DoFormInit preselects "1", so a new
// contract starts with market orders allowed.
QStringList MarketPriceItems() {
    return {QStringLiteral("0|不允许市价"), QStringLiteral("1|允许市价")};
}

// C++ initialises members in the order the class declares them, not the order written here. The
// group box is the parent of the extension controls, so grpExtension must stay declared before
// fmTradeCurrency and the rest, or they would be handed an uninitialised pointer. The controls are
// raw pointers owned by their Qt parents, so there is nothing to delete by hand.
TFuturesInfoEditForm::TFuturesInfoEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner),
      edtSettlementGroup(NewBoundControl<TQmEdit>(pnlCtl, "edtSettlementGroup", "VC_SETTLEMENT_GROUP")),
      edtProductGroup(NewBoundControl<TQmEdit>(pnlCtl, "edtProductGroup", "VC_PRODUCT_GROUP")),
      edtProduct(NewBoundControl<TQmEdit>(pnlCtl, "edtProduct", "VC_PRODUCT")),
      fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "C_MARKET_NO")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "L_KIND_NO")), fmContract(new TfmWzStockCode(pnlCtl)),
      edtInterCode(NewBoundControl<TQmEdit>(pnlCtl, "edtInterCode", "VC_INTER_CODE")),
      edtMonth(NewBoundControl<TQmEdit>(pnlCtl, "edtMonth", "VC_MONTH")),
      edtMultiple(NewNumberEdit(pnlCtl, "edtMultiple", "L_MULTIPLE", heInteger)),
      edtContractValue(NewNumberEdit(pnlCtl, "edtContractValue", "L_CONTRACT_VALUE", heInteger)),
      dtpLastTradeDate(NewPicker(pnlCtl, "dtpLastTradeDate", "L_LAST_TRADE_DATE", dtkDate)),
      dtpDeliveryDate(NewPicker(pnlCtl, "dtpDeliveryDate", "L_LAST_SETTLEMENT_DATE", dtkDate)),
      dtpLastTradeTime(NewPicker(pnlCtl, "dtpLastTradeTime", "L_LAST_TRADE_TIME", dtkTime)),
      edtPrice(NewNumberEdit(pnlCtl, "edtPrice", "EN_PRICE", heNumeric, 8)),
      edtPrePrice(NewNumberEdit(pnlCtl, "edtPrePrice", "EN_PRE_PRICE", heNumeric, 8)),
      edtPositionAmount(NewNumberEdit(pnlCtl, "edtPositionAmount", "EN_POSITION_AMOUNT", heNumeric)),
      edtPositionAmountPre(NewNumberEdit(pnlCtl, "edtPositionAmountPre", "EN_POSITION_AMOUNT_PRE", heNumeric)),
      cboStatus(NewBoundControl<TQmComboBox>(pnlCtl, "cboStatus", "C_STATUS")),
      fmTargetMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmTargetMarket", "C_TARGET_MARKET")),
      fmTarget(new TfmWzStockCode(pnlCtl)),
      edtTargetCode(NewBoundControl<TQmEdit>(pnlCtl, "edtTargetCode", "VC_TARGET_CODE")),
      cboMarketPrice(NewBoundControl<TQmComboBox>(pnlCtl, "cboMarketPrice", "C_MARKET_PRICE")),
      dtpDate(NewPicker(pnlCtl, "dtpDate", "L_DATE", dtkDate)),
      grpExtension(new QGroupBox(QStringLiteral("境外期货扩展信息"), pnlCtl)),
      fmTradeCurrency(NewBoundControl<TfmListFrame>(grpExtension, "fmTradeCurrency", "VC_TRADE_CURRENCY_NO")),
      fmMarginCurrency(NewBoundControl<TfmListFrame>(grpExtension, "fmMarginCurrency", "VC_MARGIN_CURRENCY_NO")),
      fmFeeCurrency(NewBoundControl<TfmListFrame>(grpExtension, "fmFeeCurrency", "VC_FEE_CURRENCY_NO")),
      edtPriceInterval(NewNumberEdit(grpExtension, "edtPriceInterval", "EN_PRICE_INTERVAL", heNumeric, 8)),
      dtpFirstNoticeDate(NewPicker(grpExtension, "dtpFirstNoticeDate", "L_FIRST_NOTICE_DATE", dtkDate)),
      dtpLastNoticeDate(NewPicker(grpExtension, "dtpLastNoticeDate", "L_LAST_NOTICE_DATE", dtkDate)),
      dtpBeginTradeTime(NewPicker(grpExtension, "dtpBeginTradeTime", "L_BEGIN_TRADE_TIME", dtkTime)),
      dtpEndTradeTime(NewPicker(grpExtension, "dtpEndTradeTime", "L_END_TRADE_TIME", dtkTime)),
      edtMintradeAmount(NewNumberEdit(grpExtension, "edtMintradeAmount", "EN_MINTRADE_AMOUNT", heInteger)),
      edtMarketBuyMax(NewNumberEdit(grpExtension, "edtMarketBuyMax", "L_MARKET_BUY_MAX", heInteger)),
      edtMarketSaleMax(NewNumberEdit(grpExtension, "edtMarketSaleMax", "L_MARKET_SALE_MAX", heInteger)),
      edtBuyMax(NewNumberEdit(grpExtension, "edtBuyMax", "L_BUY_MAX", heInteger)),
      edtSaleMax(NewNumberEdit(grpExtension, "edtSaleMax", "L_SALE_MAX", heInteger)),
      // The list names the extension's position limit en_position_amount1 beside the contract's open interest.
      edtPositionLimit(NewNumberEdit(grpExtension, "edtPositionLimit", "EN_POSITION_AMOUNT1", heInteger)),
      edtTierLevel(NewNumberEdit(grpExtension, "edtTierLevel", "L_TIER_LEVEL", heInteger)),
      edtBasicMargin(NewNumberEdit(grpExtension, "edtBasicMargin", "EN_BASIC_MARGIN", heCurrency)),
      edtMaintainMargin(NewNumberEdit(grpExtension, "edtMaintainMargin", "EN_MAINTAIN_MARGIN", heCurrency)),
      edtChangeStamp(NewBoundControl<TQmEdit>(grpExtension, "edtChangeStamp", "VC_LAST_CHANGE_DATE")) {
    setObjectName(QStringLiteral("frmFuturesInfoEdit"));
    // These three codes are mandatory and hold at most nine characters.
    for (TQmEdit* text : {edtSettlementGroup, edtProductGroup, edtProduct}) {
        text->SetMaxLength(9);
        text->setAllowEmpty(false);
    }
    fmMarket->SetDataSource([] { return BusinessClassMarketPairs(QStringLiteral("4")); });
    // The market is read when the query runs, not when the source is set, so fmMarketChange has to
    // refresh this list after each change of market.
    fmKind->SetDataSource([this] {
        return SelectPairs(QStringLiteral("select l_kind_no,vc_kind_code||'  '||vc_kind_name from tfuturekind where "
                                          "c_type='1' and c_market_no=") +
                           QuotedStr(fmMarket->GetValue()) + QStringLiteral(" order by l_kind_no"));
    });
    fmContract->setObjectName(QStringLiteral("fmContract"));
    // A starting range only: fmMarketChange narrows the picker to the single market chosen.
    fmContract->SetMarkets(QStringLiteral("7,Y"));
    fmContract->SetCodeLength(8);
    fmContract->SetCheckExist(true);
    fmTarget->setObjectName(QStringLiteral("fmTarget"));
    fmTarget->SetStockTypeLimit(QStringLiteral("w"));
    fmTarget->SetCheckExist(true);
    fmTargetMarket->SetDataSource(MarketPairs);
    // Equal minimum and maximum force exactly six characters, the yyyymm form; for example, 202406
    // becomes the date 20240601 once "01" is appended.
    edtMonth->SetMaxLength(6);
    edtMonth->SetMinLength(6);
    // The currencies are mandatory although the user cannot type them, so a kind that supplies no
    // currency leaves a required field unfilled on a new contract.
    for (TQmControl* required :
         std::initializer_list<TQmControl*>{fmMarket, fmKind, fmContract, edtMonth, edtMultiple, edtContractValue,
                                            fmTradeCurrency, fmMarginCurrency, fmFeeCurrency}) {
        required->setAllowEmpty(false);
    }
    // Ten digits allow 9999999999, which is above the 32-bit integer limit of 2147483647. The
    // contract unit therefore goes into the extension statement as text and is not converted to
    // int.
    for (TQmEdit* length : {edtMultiple, edtContractValue}) {
        length->SetMaxLength(10);
    }
    for (TQmEdit* price : {edtPrice, edtPriceInterval}) {
        price->SetMax(kPriceMax);
    }
    for (TQmEdit* quantity :
         {edtMintradeAmount, edtMarketBuyMax, edtMarketSaleMax, edtBuyMax, edtSaleMax, edtPositionLimit}) {
        quantity->SetMax(kQuantityMax);
    }
    edtTierLevel->SetMax(10000);
    edtBasicMargin->SetMax(99999999999999.99);
    edtMaintainMargin->SetMax(99999999999999.99);
    // A contract without prices or positions yet starts from zero, not from an empty number.
    for (TQmEdit* zero : {edtPrice, edtPrePrice, edtPositionAmount, edtPositionAmountPre}) {
        zero->SetAsString(QStringLiteral("0"));
    }
    // Shown for information but closed to typing. The status comes from DoFormInit or the loaded
    // record, and the date is moved by fmMarketExit and GetAddExtraSQL.
    for (QWidget* disabled :
         std::initializer_list<QWidget*>{edtPositionAmount, edtPositionAmountPre, cboStatus, dtpDate}) {
        disabled->setEnabled(false);
    }
    // The kind decides all three currencies, so the pickers only display what fillCurrencies puts
    // there.
    for (TfmListFrame* currency : {fmTradeCurrency, fmMarginCurrency, fmFeeCurrency}) {
        currency->SetDataSource(CurrencyPairs);
        currency->SetReadOnly(true);
    }
    // These edits carry values without being shown: the two codes come from the pickers, the stamp
    // from DoBeforeSave, and the tier level and margins still go into the extension row. They get
    // no row in buildLayout, so without hide() they would be drawn over the top left corner of
    // their parent.
    for (QWidget* hidden : std::initializer_list<QWidget*>{edtInterCode, edtTargetCode, edtTierLevel, edtBasicMargin,
                                                           edtMaintainMargin, edtChangeStamp}) {
        hidden->hide();
    }
    // The change handler reloads what depends on the market, while the leave handlers validate and
    // report through their bool result. Keep slow or message-raising checks in the latter.
    fmMarket->setOnChange([this] { fmMarketChange(); });
    fmMarket->setOnValidate([this] { return fmMarketExit(); });
    fmKind->setOnValidate([this] { return fmKindExit(); });
    fmContract->setOnValidate([this] { return fmContractExit(); });
    fmTarget->setOnValidate([this] { return fmTargetExit(); });
    edtMonth->setOnValidate([this] { return edtMonthExit(); });
    // A target chosen under the previous market no longer applies, so it is cleared. The new
    // market is set before the refresh so that the picker reloads with the right range.
    fmTargetMarket->setOnChange([this] {
        fmTarget->SetMarkets(fmTargetMarket->GetValue());
        fmTarget->setValueAsString(QString());
        fmTarget->Refresh();
    });
    // Runs last because the layout needs every control to exist already.
    buildLayout();
}

// Sets the visible order of the fields. A control added to the class needs a row here as well, or
// it must be hidden in the constructor, because nothing else positions it.
void TFuturesInfoEditForm::buildLayout() {
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("结算组代码:"), edtSettlementGroup);
    layout->addRow(QStringLiteral("产品组代码:"), edtProductGroup);
    layout->addRow(QStringLiteral("产品代码:"), edtProduct);
    layout->addRow(QStringLiteral("交易市场:"), fmMarket);
    layout->addRow(QStringLiteral("期货品种:"), fmKind);
    layout->addRow(QStringLiteral("合约代码:"), fmContract);
    layout->addRow(QStringLiteral("合约月份:"), edtMonth);
    layout->addRow(QStringLiteral("合约乘数:"), edtMultiple);
    layout->addRow(QStringLiteral("合约单位:"), edtContractValue);
    layout->addRow(QStringLiteral("最后交易日:"), dtpLastTradeDate);
    layout->addRow(QStringLiteral("交割日:"), dtpDeliveryDate);
    layout->addRow(QStringLiteral("最后交易日时间:"), dtpLastTradeTime);
    layout->addRow(QStringLiteral("结算价:"), edtPrice);
    layout->addRow(QStringLiteral("前结算价:"), edtPrePrice);
    layout->addRow(QStringLiteral("持仓量:"), edtPositionAmount);
    layout->addRow(QStringLiteral("前持仓量:"), edtPositionAmountPre);
    layout->addRow(QStringLiteral("状态:"), cboStatus);
    layout->addRow(QStringLiteral("标的物市场:"), fmTargetMarket);
    layout->addRow(QStringLiteral("标的物代码:"), fmTarget);
    layout->addRow(QStringLiteral("允许市价委托:"), cboMarketPrice);
    layout->addRow(QStringLiteral("日期:"), dtpDate);
    // The extension fields have a layout of their own inside the group box; the box is then added
    // to the outer form as one row across both columns.
    auto* extension = new QFormLayout(grpExtension);
    extension->addRow(QStringLiteral("合约交易币种:"), fmTradeCurrency);
    extension->addRow(QStringLiteral("合约保证金币种:"), fmMarginCurrency);
    extension->addRow(QStringLiteral("费用币种:"), fmFeeCurrency);
    extension->addRow(QStringLiteral("最小价差:"), edtPriceInterval);
    extension->addRow(QStringLiteral("第一通知日:"), dtpFirstNoticeDate);
    extension->addRow(QStringLiteral("最后通知日:"), dtpLastNoticeDate);
    extension->addRow(QStringLiteral("开始交易时间:"), dtpBeginTradeTime);
    extension->addRow(QStringLiteral("结束交易时间:"), dtpEndTradeTime);
    extension->addRow(QStringLiteral("最小买卖单位:"), edtMintradeAmount);
    extension->addRow(QStringLiteral("市价最大买入数量:"), edtMarketBuyMax);
    extension->addRow(QStringLiteral("市价最大卖出数量:"), edtMarketSaleMax);
    extension->addRow(QStringLiteral("限价最大买入数量:"), edtBuyMax);
    extension->addRow(QStringLiteral("限价最大卖出数量:"), edtSaleMax);
    extension->addRow(QStringLiteral("持仓限额:"), edtPositionLimit);
    layout->addRow(grpExtension);
}

// Gives the form its starting state. The market list is loaded first; the kind list is left alone
// here because its query depends on the chosen market.
void TFuturesInfoEditForm::DoFormInit() {
    fmMarket->Refresh();
    const int today = GetInitDate();
    // The business date is only a first value: the contract code later supplies the last trading
    // and delivery dates, and the market's record date replaces dtpDate.
    for (TQmDateTimePicker* date : {dtpDate, dtpLastTradeDate, dtpDeliveryDate}) {
        date->SetDateInt(today);
    }
    // Items go in before the value, since the value selects one of them.
    cboStatus->SetItems(FuturesStatusItems());
    cboStatus->setValueAsString(QStringLiteral("1"));
    cboMarketPrice->SetItems(MarketPriceItems());
    cboMarketPrice->setValueAsString(QStringLiteral("1"));
    fmTargetMarket->Refresh();
    // The read-only currency pickers need their lists as well, to have an entry for the code that
    // the kind assigns.
    for (TfmListFrame* currency : {fmTradeCurrency, fmMarginCurrency, fmFeeCurrency}) {
        currency->Refresh();
    }
}
