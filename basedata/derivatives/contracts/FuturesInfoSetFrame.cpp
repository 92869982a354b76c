#include "basedata/derivatives/contracts/FuturesInfoSetFrame.h"

#include "basedata/derivatives/contracts/ForeignContractTexts.h"
#include "basedata/derivatives/contracts/FuturesInfoEdit.h"
#include "basedata/derivatives/contracts/FuturesInfoQuery.h"
#include "common/messaging/SysSendMsg.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The extension's columns are named one by one: its code and position limit would repeat the contract's.
const char* const kListSQL =
    "select a.*, b.vc_market_name, c.vc_report_code, c.c_market_no, k.vc_kind_name, d.vc_report_code "
    "vc_target_report, a.vc_inter_code codename, a.vc_target_code targetname, f.vc_trade_currency_no, "
    "f.vc_margin_currency_no, f.vc_fee_currency_no, f.en_price_interval, f.l_first_notice_date, "
    "f.l_last_notice_date, f.l_begin_trade_time, f.l_end_trade_time, f.en_mintrade_amount, f.l_market_buy_max, "
    "f.l_market_sale_max, f.l_buy_max, f.l_sale_max, f.l_tier_level, f.vc_last_change_date, f.en_basic_margin, "
    "f.en_maintain_margin, f.l_contract_value, f.en_position_amount en_position_amount1, '正常' vc_input_flag, "
    "'正常' vc_check_flag from tfuturesinfo a, tmarketinfo b, tstockinfo c, tfuturekind k, tstockinfo d, "
    "tmavufuturesinfo f where a.c_target_market = b.c_market_no(+) and a.vc_inter_code = c.vc_inter_code(+) and "
    "a.l_kind_no = k.l_kind_no and a.vc_target_code = d.vc_inter_code(+) and a.vc_inter_code = f.vc_inter_code";

const QStringList kSavedFields = {QStringLiteral("L_DATE"),
                                  QStringLiteral("VC_SETTLEMENT_GROUP"),
                                  QStringLiteral("VC_PRODUCT_GROUP"),
                                  QStringLiteral("VC_PRODUCT"),
                                  QStringLiteral("VC_MONTH"),
                                  QStringLiteral("C_TARGET_MARKET"),
                                  QStringLiteral("VC_TARGET_CODE"),
                                  QStringLiteral("L_MULTIPLE"),
                                  QStringLiteral("L_LAST_TRADE_DATE"),
                                  QStringLiteral("L_LAST_SETTLEMENT_DATE"),
                                  QStringLiteral("L_LAST_TRADE_TIME"),
                                  QStringLiteral("EN_PRICE"),
                                  QStringLiteral("EN_PRE_PRICE"),
                                  QStringLiteral("EN_POSITION_AMOUNT"),
                                  QStringLiteral("EN_POSITION_AMOUNT_PRE"),
                                  QStringLiteral("C_STATUS"),
                                  QStringLiteral("C_MARKET_PRICE"),
                                  QStringLiteral("L_KIND_NO")};

/// The change stamp yyyymmddhhmmss… as "yyyy-mm-dd hh:mm:ss".
QString stampText(const QString& stamp, const TRowField&) {
    if (stamp.isEmpty()) {
        return QString();
    }
    return stamp.mid(0, 4) + u'-' + stamp.mid(4, 2) + u'-' + stamp.mid(6, 2) + u' ' + stamp.mid(8, 2) + u':' +
           stamp.mid(10, 2) + u':' + stamp.mid(12, 2);
}

QList<TColumnEh> futuresColumns() {
    const TColumnEh date = GridColumn(u"日期", "l_date", 90).hidden();
    const TColumnEh targetMarket = GridColumn(u"标的物市场代码", "c_target_market", 90).visible(false);
    return {date,
            GridColumn(u"结算组代码", "vc_settlement_group", 90),
            GridColumn(u"产品组代码", "vc_product_group", 90),
            GridColumn(u"产品代码", "vc_product", 90),
            GridColumn(u"交易市场", "c_market_no", 90),
            GridColumn(u"期货品种", "vc_kind_name", 110),
            GridColumn(u"合约代码", "vc_inter_code", 90),
            GridColumn(u"合约名称", "codename", 130),
            GridColumn(u"合约月份", "vc_month", 70),
            targetMarket,
            GridColumn(u"标的物市场", "vc_market_name", 90),
            GridColumn(u"标的物代码", "vc_target_code", 90),
            GridColumn(u"标的物名称", "targetname", 130),
            GridColumn(u"合约乘数", "l_multiple", 70),
            GridColumn(u"合约单位", "l_contract_value", 70),
            GridColumn(u"最后交易日", "l_last_trade_date", 90),
            GridColumn(u"交割日", "l_last_settlement_date", 90),
            GridColumn(u"第一通知日", "l_first_notice_date", 90),
            GridColumn(u"最后通知日", "l_last_notice_date", 90),
            GridColumn(u"最后交易日时间", "l_last_trade_time", 90),
            GridColumn(u"结算价", "en_price", 90),
            GridColumn(u"前结算价", "en_pre_price", 90),
            GridColumn(u"持仓量", "en_position_amount", 90),
            GridColumn(u"前持仓量", "en_position_amount_pre", 90),
            GridColumn(u"状态", "c_status", 80),
            GridColumn(u"是否允许市价委托", "c_market_price", 110),
            GridColumn(u"操作类型", "vc_input_flag", 70),
            GridColumn(u"复核状态", "vc_check_flag", 70),
            GridColumn(u"合约交易币种", "vc_trade_currency_no", 90),
            GridColumn(u"合约保证金币种", "vc_margin_currency_no", 90),
            GridColumn(u"费用币种", "vc_fee_currency_no", 90),
            GridColumn(u"最小价差", "en_price_interval", 90),
            GridColumn(u"开始交易时间", "l_begin_trade_time", 90),
            GridColumn(u"结束交易时间", "l_end_trade_time", 90),
            GridColumn(u"最小买卖单位", "en_mintrade_amount", 90),
            GridColumn(u"市价最大买入数量", "l_market_buy_max", 110),
            GridColumn(u"市价最大卖出数量", "l_market_sale_max", 110),
            GridColumn(u"限价最大买入数量", "l_buy_max", 110),
            GridColumn(u"限价最大卖出数量", "l_sale_max", 110),
            GridColumn(u"持仓限额", "en_position_amount1", 90),
            GridColumn(u"保证金等级", "l_tier_level", 90),
            GridColumn(u"最后更新时间", "vc_last_change_date", 140),
            GridColumn(u"基本保证金", "en_basic_margin", 90),
            GridColumn(u"维持保证金", "en_maintain_margin", 90)};
}

TFieldTexts futuresTexts() {
    TFieldTexts texts{{QStringLiteral("c_market_no"), MarketNameText()},
                      {QStringLiteral("vc_inter_code"), CachedStockText(false)},
                      {QStringLiteral("codename"), CachedStockText(true)},
                      {QStringLiteral("vc_month"), MonthText()},
                      {QStringLiteral("vc_target_code"), CachedStockText(false)},
                      {QStringLiteral("targetname"), CachedStockText(true)},
                      {QStringLiteral("l_last_trade_time"), TimeText()},
                      {QStringLiteral("c_status"), ItemText(FuturesStatusItems())},
                      {QStringLiteral("c_market_price"), ItemText(MarketPriceItems())},
                      {QStringLiteral("vc_last_change_date"), stampText}};
    for (const char* date :
         {"l_last_trade_date", "l_last_settlement_date", "l_first_notice_date", "l_last_notice_date"}) {
        texts.insert(QString::fromLatin1(date), DateText());
    }
    for (const char* currency : {"vc_trade_currency_no", "vc_margin_currency_no", "vc_fee_currency_no"}) {
        texts.insert(QString::fromLatin1(currency), CurrencyNameText());
    }
    return texts;
}

TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmFuturesInfoSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(QStringLiteral("TFUTURESINFO"), {QStringLiteral("VC_INTER_CODE")}, kSavedFields),
        .columns = futuresColumns(),
        .fieldTexts = futuresTexts(),
        .dialogs = TemplateDialogs<TFuturesInfoEditForm, TFuturesInfoQueryForm>(),
        .caption = QStringLiteral("境外期货信息维护"),
        .orderBy = QStringLiteral(" order by vc_inter_code "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TFuturesInfoSetFrameForm)

TFuturesInfoSetFrameForm::TFuturesInfoSetFrameForm(QWidget* owner) : TForeignContractFrame(owner, description()) {}

QString TFuturesInfoSetFrameForm::currentCode() const {
    return queryInfo->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString();
}

void TFuturesInfoSetFrameForm::DoAfterAdd(const QString& key) {
    SysSendMsg(QStringLiteral("TFuturesInfo|") + KeyTextValue(key, QStringLiteral("VC_INTER_CODE")), 1);
}

void TFuturesInfoSetFrameForm::DoAfterModify(const QString&) {
    SysSendMsg(QStringLiteral("TFuturesInfo|") + currentCode(), 3);
}

void TFuturesInfoSetFrameForm::DoAfterDelete() {
    TForeignContractFrame::DoAfterDelete();
    SysSendMsg(QStringLiteral("TFuturesInfo|") + currentCode(), 2);
}

void TFuturesInfoSetFrameForm::GetDeleteSQL(TQmDataSet* dataSet, QString& sql) {
    sql = QStringLiteral("delete from TMAVUFUTURESINFO where VC_INTER_CODE = ") +
          QuotedStr(dataSet->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString());
}
