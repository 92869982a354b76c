/*
 * Describes the market maintenance list to the template frame and adds the little behaviour that
 * is particular to it. The description combines the selects for the live and the review list, the
 * saved columns, the grid columns with their display texts and the two dialogs; the constructor
 * hands it to the base class, which works from it. DoInit then settles the user's edit and check
 * rights, and the DoAfter hooks send a message naming the market that was touched.
 */
#include "basedata/funds/markets/MarketInfoSetFrame.h"

#include "basedata/funds/markets/MarketInfoEdit.h"
#include "basedata/funds/markets/MarketInfoQuery.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "framework/templates/core/PendingListSQL.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// The columns of tmarketinfo after its key, the two trading dates left out.
QStringList marketColumns() {
    // This one list feeds both selects and the table description, so a column added here must
    // exist in tmarketinfo and in tcheckmarketinfo alike. The last and next trading dates are
    // selected separately in selectColumns and written by the edit dialog's extra SQL.
    QStringList columns = {"vc_market_char",
                           "vc_market_name",
                           "vc_market_caption",
                           "c_stop",
                           "l_morning_open_time",
                           "l_morning_close_time",
                           "l_afternoon_open_time",
                           "l_afternoon_close_time",
                           "l_night_open_time",
                           "l_night_close_time",
                           "vc_country_no",
                           "vc_currency_no",
                           "vc_exchange_code",
                           "c_stop_trade",
                           "l_length_min",
                           "l_length_max",
                           "c_currency_single",
                           "c_instruction_multiday",
                           "c_entrust_multiday",
                           "vc_tradeday_type",
                           "en_time_zone",
                           "c_marketinfo_type",
                           "c_market_type",
                           "c_entrusts_combi",
                           "c_dma",
                           "vc_DMA_entrust",
                           "vc_EDA_entrust",
                           "c_signed_mou",
                           "vc_busin_classes",
                           "vc_iso_market_code",
                           "vc_same_markets",
                           "l_laststore_date",
                           "vc_area",
                           "l_dzjy_close_time",
                           "l_gdsy_close_time",
                           "vc_market_status",
                           "vc_yesterday_close_price",
                           "vc_open_price",
                           "vc_uplimited_price",
                           "vc_downlimited_price",
                           "vc_last_price",
                           "vc_avg_price",
                           "vc_max_price",
                           "vc_min_price",
                           "vc_market_deal_amount",
                           "vc_market_deal_balance",
                           "vc_price_earning_ratio"};
    // Generates the 20 price level columns, from vc_buy_price1 to vc_sale_amount5, under the names
    // that the edit dialog binds its quote edits to.
    for (const char* side : {"buy", "sale"}) {
        for (int i = 1; i <= 5; ++i) {
            columns.append(QStringLiteral("vc_%1_price%2").arg(QLatin1String(side)).arg(i));
            columns.append(QStringLiteral("vc_%1_amount%2").arg(QLatin1String(side)).arg(i));
        }
    }
    return columns;
}

QString selectColumns() {
    // The separator carries the alias for each column but the first, which gets it from the
    // leading text: T.C_MARKET_NO,T.vc_market_char,T.vc_market_name and so on. Both selects must
    // therefore use T for the market table, A for the currency and B for the dictionary.
    return QStringLiteral("T.C_MARKET_NO,T.") + marketColumns().join(QStringLiteral(",T.")) +
           QStringLiteral(",T.L_LAST_TRADE_DATE,T.L_NEXT_TRADE_DATE,A.VC_CURRENCY_NAME,B.VC_ITEM_NAME");
}

// The (+) marks are Oracle outer joins: a market whose currency or calendar has no match stays in
// the list with an empty name. The dictionary number needs the mark as well, since a plain
// condition on it would drop those markets again. 10084 is also the dictionary of the calendar
// picker in the dialog.
const char* const kJoins =
    " FROM TMARKETINFO T,TCURRENCYINFO A,TDICTIONARY B WHERE T.VC_CURRENCY_NO = A.VC_CURRENCY_NO (+)"
    " AND T.VC_TRADEDAY_TYPE = B.C_LEMMA_ITEM (+) AND B.L_DICTIONARY_NO(+) = 10084";

QString listSelect() {
    // Live rows have no review entry, so the operation and status columns of the shared grid are
    // filled with the constant 正常.
    return QStringLiteral("SELECT ") + selectColumns() +
           QStringLiteral(", '正常' vc_input_flag, '正常' vc_check_flag") + QLatin1String(kJoins);
}

// Reads the queued rows together with their entries in tcheck, matched by input number; a queued
// row without such an entry is not listed. TOPERATOR is joined twice, as D for the person who
// entered and E for the one who checked. Both joins are outer, so an entry that nobody has checked
// yet still appears, with an empty checker name.
QString reviewSelect() {
    return QStringLiteral("SELECT T.L_INPUT_NO,") + selectColumns() + QLatin1Char(',') +
           ReviewFlagWords(QStringLiteral("C.c_check_flag"), QStringLiteral("C.c_input_flag")) +
           QStringLiteral(",C.c_check_flag,C.c_input_flag,C.l_input_operator,D.vc_operator_name vc_input_name,"
                          "C.l_check_operator,E.vc_operator_name vc_check_name,"
                          "to_char(to_date(C.l_input_date,'yyyymmdd'),'yyyy-mm-dd') vc_input_date,"
                          "to_char(to_date(C.l_check_date,'yyyymmdd'),'yyyy-mm-dd') vc_check_date,"
                          "C.l_input_time,C.l_check_time"
                          " FROM TCHECKMARKETINFO T,TCURRENCYINFO A,TDICTIONARY B,TCHECK C,TOPERATOR D,TOPERATOR E"
                          " WHERE T.VC_CURRENCY_NO = A.VC_CURRENCY_NO (+) AND T.VC_TRADEDAY_TYPE = B.C_LEMMA_ITEM (+)"
                          " AND B.L_DICTIONARY_NO(+) = 10084 AND T.L_INPUT_NO = C.L_INPUT_NO"
                          " AND C.L_INPUT_OPERATOR = D.L_OPERATOR_NO (+) AND C.L_CHECK_OPERATOR = E.L_OPERATOR_NO (+)");
}

/// The display texts of the market grids.
TFieldTexts marketTexts() {
    const TFieldText time = [](const QString& text, const TRowField&) { return TimeIntToText(text); };
    // A trading date of 0 is shown as an empty cell instead of being formatted as a date.
    const TFieldText date = [](const QString& text, const TRowField&) {
        return text == u"0" ? QString() : DateIntToText(text);
    };
    const TFieldText yesNo = YesNoText();
    // The lists come from the edit dialog, so a code reads the same in the grid and in the picker.
    const TFieldText support = ItemText(SupportItems());
    TFieldTexts texts;
    for (const char* field :
         {"l_morning_open_time", "l_morning_close_time", "l_afternoon_open_time", "l_afternoon_close_time",
          "l_night_open_time", "l_night_close_time", "l_dzjy_close_time", "l_gdsy_close_time"}) {
        texts.insert(QLatin1String(field), time);
    }
    for (const char* field : {"c_stop_trade", "c_currency_single", "c_instruction_multiday", "c_entrust_multiday"}) {
        texts.insert(QLatin1String(field), yesNo);
    }
    texts.insert(QStringLiteral("l_last_trade_date"), date);
    texts.insert(QStringLiteral("l_next_trade_date"), date);
    texts.insert(QStringLiteral("c_stop"), DictionaryText(10014));
    texts.insert(QStringLiteral("vc_country_no"), DictionaryText(110002));
    texts.insert(QStringLiteral("c_market_type"), DictionaryText(10085));
    texts.insert(QStringLiteral("vc_area"), DictionaryText(60065));
    texts.insert(QStringLiteral("vc_market_status"), DictionaryText(70301));
    // The grid uses the dialog's own function, so "8" appears as 东8区 in both places.
    texts.insert(QStringLiteral("en_time_zone"),
                 [](const QString& text, const TRowField&) { return TimeZoneText(text); });
    texts.insert(QStringLiteral("c_marketinfo_type"), ItemText(MarketQuoteTypeItems()));
    texts.insert(QStringLiteral("c_entrusts_combi"), support);
    texts.insert(QStringLiteral("c_dma"), support);
    texts.insert(QStringLiteral("c_signed_mou"), ItemText(SignedMouItems()));
    return texts;
}

/// The columns of both grids: the review list shows no columns of the entry's own.
QList<TColumnEh> marketGridColumns() {
    // Currency and calendar are shown by the names joined in the selects, vc_currency_name and
    // vc_item_name, which is why marketTexts has no entry for them. Each field named here has to
    // be returned by both selects.
    return {GridColumn(u"内部编号", "c_market_no", 60),
            GridColumn(u"市场简码", "vc_market_char", 60),
            GridColumn(u"市场简称", "vc_market_name", 80),
            GridColumn(u"市场全称", "vc_market_caption", 140),
            GridColumn(u"停市标志", "c_stop", 60),
            GridColumn(u"上午开市时间", "l_morning_open_time", 80),
            GridColumn(u"上午闭市时间", "l_morning_close_time", 80),
            GridColumn(u"下午开市时间", "l_afternoon_open_time", 80),
            GridColumn(u"下午闭市时间", "l_afternoon_close_time", 80),
            GridColumn(u"国家/地区", "vc_country_no", 60),
            GridColumn(u"缺省币种", "vc_currency_name", 60),
            GridColumn(u"市场代码", "vc_exchange_code", 60),
            GridColumn(u"使用哪套交易日", "vc_item_name", 100),
            GridColumn(u"时区", "en_time_zone", 60),
            GridColumn(u"交易市场类别", "c_market_type", 80),
            GridColumn(u"停牌允许委托", "c_stop_trade", 80),
            GridColumn(u"行情方式", "c_marketinfo_type", 90),
            GridColumn(u"区域", "vc_area", 60),
            GridColumn(u"上一交易日", "l_last_trade_date", 80),
            GridColumn(u"下一交易日", "l_next_trade_date", 80),
            GridColumn(u"操作", "vc_input_flag", 50),
            GridColumn(u"状态", "vc_check_flag", 60)};
}

// Gathers what the template needs to run the list. C++ requires designated initializers to follow
// the order in which the fields are declared, so a new entry goes in its place and not simply at
// the end. Add and delete are left out of the buttons, which leaves this window to modify and
// review existing markets.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmMarketInfoSet"),
        .listSQL = listSelect(),
        .checkSQL = reviewSelect(),
        .table = DescribeTable(QStringLiteral("tmarketinfo"), {QStringLiteral("c_market_no")}, marketColumns()),
        .columns = marketGridColumns(),
        .checkColumns = marketGridColumns(),
        .fieldTexts = marketTexts(),
        .dialogs = TemplateDialogs<TMarketInfoEditForm, TMarketInfoQueryForm>(),
        .caption = QStringLiteral("交易市场维护"),
        .orderBy = QStringLiteral(" order by c_market_no "),
        .reviewParameter = 30104,
        .logKind = 5,
        .omittedButtons = {&TMarketInfoSetFrameForm::btnAdd, &TMarketInfoSetFrameForm::btnDelete},
    };
}

} // namespace

MAVU_REGISTER_FRAME(TMarketInfoSetFrameForm)

TMarketInfoSetFrameForm::TMarketInfoSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {}

void TMarketInfoSetFrameForm::DoInit(const QString& params) {
    // The base class goes first, so the rights assigned below are the ones that remain afterwards.
    // Extra right "1" of the menu allows editing and "2" allows checking; a user may hold one
    // without the other.
    TfmBaseMgntTemplateFrame::DoInit(params);
    const QString menu = MenuCodeOf(params);
    CanEdit = HaveExtraRight(menu, QStringLiteral("1"));
    CanCheck = HaveExtraRight(menu, QStringLiteral("2"));
}

QString TMarketInfoSetFrameForm::currentMarket() const {
    // A closed or empty query has no row to read, and the result is then an empty string.
    return queryInfo->Active() && !queryInfo->IsEmpty()
               ? queryInfo->FieldByName(QStringLiteral("c_market_no"))->AsString()
               : QString();
}

void TMarketInfoSetFrameForm::DoAfterAdd(const QString& keyText) {
    // The number is taken from the key text of the new record, because the grid's current row need
    // not be that record. For market "1" the message is TMarketInfo|1 with kind 1; a modify sends
    // kind 3 and a delete kind 2.
    SysSendMsg(QStringLiteral("TMarketInfo|") + KeyTextValue(keyText, QStringLiteral("c_market_no")), 1);
}

void TMarketInfoSetFrameForm::DoAfterModify(const QString&) {
    // Takes the market from the row the grid stands on, so the cursor must still be on the
    // modified record at this point.
    SysSendMsg(QStringLiteral("TMarketInfo|") + currentMarket(), 3);
}

void TMarketInfoSetFrameForm::DoAfterDelete() {
    // Depends on the query still standing on the deleted row; after a reload the message would
    // name a neighbouring market or none.
    SysSendMsg(QStringLiteral("TMarketInfo|") + currentMarket(), 2);
}
