/*
 * Defines the columns of the bond property list and the functions that turn stored values into
 * cell texts. BondPropertyColumns arranges one shared set of columns either for the plain list or
 * for the review list, which also shows who entered and checked a change. BondPropertyTexts covers
 * the cells, keyed by field name, through small factories for dictionary names, fixed items,
 * numbers, percentages and dates. The two are tied together only by those names, so a renamed
 * field has to be changed in both.
 */
#include "basedata/bonds/BondPropertyColumns.h"

#include <QStringList>

#include "basedata/bonds/BondFormats.h"
#include "framework/templates/CheckGridColumns.h"
#include "framework/templates/PickerLists.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The list's columns in grid order.
QList<TColumnEh> listColumns() {
    // The order here is the order of the plain list, and the review list keeps it apart from the
    // columns it moves or adds. Three names are also looked for in code below: VC_INPUT_FLAG,
    // VC_CHECK_FLAG and L_SUPERVENTION_MARKET_DATE. Renaming one of them here alone raises no
    // error but changes the review layout. C_SUBJECT_TYPE is hidden yet keeps its place among the
    // visible columns.
    return {GridColumn(u"交易市场", "C_MARKET_NO", 70),
            GridColumn(u"证券代码", "VC_REPORT_CODE", 70),
            GridColumn(u"RIC", "VC_RIC_CODE", 70),
            GridColumn(u"Bloomberg", "VC_BLOOMBERG_CODE", 80),
            GridColumn(u"CUSIP", "VC_CUSIP_CODE", 70),
            GridColumn(u"SEDOL", "VC_SEDOL_CODE", 70),
            GridColumn(u"ISIN", "VC_INTERNATIONAL_CODE", 90),
            GridColumn(u"证券名称", "VC_STOCK_NAME", 100),
            GridColumn(u"证券类别", "C_STOCK_TYPE", 80),
            GridColumn(u"付息类型", "C_PAY_INTEREST_TYPE", 90),
            GridColumn(u"利率类型", "C_INTEREST_TYPE", 70),
            GridColumn(u"扩展利率类型", "C_INTEREST_TYPE_EX", 90),
            GridColumn(u"本金偿还类型", "C_PAY_CAPITAL_TYPE", 90),
            GridColumn(u"发行日期", "L_PUBLISH_DATE", 80),
            GridColumn(u"结束日期", "L_END_DATE", 80),
            GridColumn(u"交易截止日期", "L_TRADE_DEADLINE", 90),
            GridColumn(u"原始起息日期", "L_STARTCAL_DATE", 90),
            GridColumn(u"最近起息日期", "L_BEGINCAL_DATE", 90),
            GridColumn(u"下一付息日期", "L_NEXTPAYMENT_DATE", 90),
            GridColumn(u"上市日期", "L_MARKET_DATE", 80),
            GridColumn(u"转股结束日期", "L_CHANGE_END_DATE", 90),
            GridColumn(u"转股开始日期", "L_CHANGE_BEGIN_DATE", 90),
            GridColumn(u"期限(年)", "EN_EXIST_LIMITE", 100).aligned(1),
            GridColumn(u"记息天数(天)", "L_RATE_DAYS", 80).aligned(1),
            GridColumn(u"计息天数计算类型", "C_RATEDAYS_CALC_TYPE", 110),
            GridColumn(u"票面利率(%)", "EN_YEAR_RATE", 90).aligned(1),
            GridColumn(u"面额(元)", "EN_FACE_PRICE", 70).aligned(1),
            GridColumn(u"当前面额(元)", "EN_CURR_FACE_PRICE", 80).aligned(1),
            GridColumn(u"发行价(元)", "EN_PUBLISH_PRICE", 70).aligned(1),
            GridColumn(u"年付息次数", "EN_PAY_INTEVAL", 70).aligned(1),
            GridColumn(u"百元债券利息(元)", "EN_BOND_INTEREST", 120).aligned(1),
            GridColumn(u"债券实际利息(元)", "EN_REAL_INTEREST", 110).aligned(1),
            GridColumn(u"下一日利息(元)", "EN_NEXT_BOND_INTEREST", 110).aligned(1),
            GridColumn(u"当日利息(元)", "EN_TODAY_INTEREST", 120).aligned(1),
            GridColumn(u"剩余期限", "L_LEFT_TERM", 80).aligned(1),
            GridColumn(u"计算科目类别", "C_SUBJECT_TYPE", 90).hidden(),
            GridColumn(u"收益率类型", "C_YIELD_RATIO_TYPE", 80),
            GridColumn(u"公允收益率(%)", "EN_FAIR_YIELD_RATIO", 90).aligned(1),
            GridColumn(u"估价修正久期", "EN_VALUATE_DURATION", 90).aligned(1),
            GridColumn(u"估价凸性", "EN_VALUATE_CONVEXITY", 80).aligned(1),
            GridColumn(u"估价基点价值", "EN_VALUATE_POINT_VALUE", 90).aligned(1),
            GridColumn(u"估价利差久期", "EN_VALUATE_SPREAD_DURATION", 90).aligned(1),
            GridColumn(u"估价利率久期", "EN_VALUATE_RATE_DURATION", 90).aligned(1),
            GridColumn(u"凸性", "EN_CONVEXITY", 70).aligned(1),
            GridColumn(u"基点价值", "EN_POINT_VALUE", 70).aligned(1),
            GridColumn(u"担保人", "L_GUARANTOR_ID", 100),
            GridColumn(u"发行人", "VC_ISSUER_NAME", 100),
            GridColumn(u"发行人内部评级", "C_IN_APPRAISE", 100),
            GridColumn(u"发行人外部评级", "C_MAIN_APPRAISE", 100),
            GridColumn(u"内部评级", "C_INSIDE_APPRAISE", 70),
            GridColumn(u"外部评级", "C_OUTER_APPRAISE", 70),
            GridColumn(u"外部评级机构", "VC_APPRAISE_ORGAN", 90),
            GridColumn(u"外部评级日期", "L_OUTER_APPRAISE_DATE", 90),
            GridColumn(u"基准类别", "C_BASIC_RATE_TYPE", 90),
            GridColumn(u"基本利差(%)", "EN_BASIC_RATE", 90).aligned(1),
            GridColumn(u"保底利率(%)", "EN_LEAST_RATE", 90).aligned(1),
            GridColumn(u"托管机构", "C_TRUSTEE", 100),
            GridColumn(u"投资人选择权类型", "C_INVESTOR_OPERATION_TYPE", 110),
            GridColumn(u"投资人行权日期", "L_INVESTOR_OPERATION_DATE", 100),
            GridColumn(u"投资人行权价格", "EN_INVESTOR_OPERATION_PRICE", 100).aligned(1),
            GridColumn(u"T-1日转股价", "EN_YESTERDAY_CHANGE_PRICE", 80).aligned(1),
            GridColumn(u"转股价", "EN_CHANGE_PRICE", 70).aligned(1),
            GridColumn(u"发行人选择权类型", "C_PUBLISHER_OPERATION_TYPE", 110),
            GridColumn(u"发行人行权日期", "L_PUBLISHER_OPERATION_DATE", 100),
            GridColumn(u"发行人行权价格", "EN_PUBLISHER_OPERATION_PRICE", 100).aligned(1),
            GridColumn(u"是否净价", "C_NET_PRICE", 70),
            GridColumn(u"利率调整基点上限(%)", "EN_BP_CEILING", 130).aligned(1),
            GridColumn(u"利率调整基点下限(%)", "EN_BP_FLOOR", 130).aligned(1),
            GridColumn(u"年度", "L_YEAR", 60).aligned(1),
            GridColumn(u"期数", "L_TIMES", 60).aligned(1),
            GridColumn(u"操作类型", "VC_INPUT_FLAG", 70),
            GridColumn(u"复核状态", "VC_CHECK_FLAG", 70),
            GridColumn(u"利息计算方法", "C_PAYMENTOFINTEREST_TYPE", 90),
            GridColumn(u"到期付息方式", "C_INTEREST_CALC_TYPE", 90),
            GridColumn(u"穆迪评级", "C_MOODY_APPRAISE", 70),
            GridColumn(u"惠誉评级", "C_FITCH_APPRAISE", 70),
            GridColumn(u"标普评级", "C_SP_APPRAISE", 70),
            GridColumn(u"其它评级一", "C_OTHER_APPRAISE_ONE", 80),
            GridColumn(u"其它评级二", "C_OTHER_APPRAISE_TWO", 80),
            GridColumn(u"回售登记开始日期", "L_ZQHS_BEGINDATE", 110),
            GridColumn(u"回售登记截止日期", "L_ZQHS_ENDDATE", 110),
            GridColumn(u"续发上市日期", "L_SUPERVENTION_MARKET_DATE", 90),
            GridColumn(u"债券期数", "L_BOND_COUNT", 70).aligned(1),
            GridColumn(u"计息基准", "C_DRAWBENCHMRK", 80),
            GridColumn(u"下一利率调整日", "L_NEXT_RATECHANGE_DATE", 100),
            GridColumn(u"债券发行余额", "L_ISSUEBALANCE", 110).aligned(1)};
}

/// The columns that follow every other, hidden.
QList<TColumnEh> hiddenColumns() {
    // Both layouts append these last, so they never come between the visible columns.
    return {GridColumn(u"发生日期", "L_DATE", 80).hidden(),
            GridColumn(u"证券内码", "VC_INTER_CODE", 80).hidden(),
            GridColumn(u"维护日期", "L_MODIFY_DATE", 80).hidden(),
            GridColumn(u"下次维护日期", "L_NEXT_MODIFY_DATE", 80).hidden(),
            GridColumn(u"麦氏久期", "EN_MATURITY", 80).aligned(1).hidden(),
            GridColumn(u"修正久期", "EN_MATURITY_ADJUST", 80).aligned(1).hidden()};
}

// The comparison is case-sensitive, so the names must be spelled in upper case as in listColumns.
// These are the two columns the review list moves to its front.
bool isStateColumn(const TColumnEh& column) {
    return column.FieldName == u"VC_INPUT_FLAG" || column.FieldName == u"VC_CHECK_FLAG";
}

// The returned function keeps only the dictionary number and looks the name up each time a cell
// text is asked for. The row is not needed, as the code alone finds the item.
TFieldText dictionary(int number) {
    return [number](const QString& text, const TRowField&) { return DictionaryA(number, text).vc_item_name; };
}

/// The name of the code among "code|name" items; blank for any other code.
TFieldText items(const QStringList& list) {
    // The cell's code is trimmed before comparing, so "1 " still finds "1|付息周期" and shows "付息周期".
    // Everything after the first "|" is the name, even if it holds another "|". The items are not
    // trimmed, so their codes must be written without spaces.
    return [list](const QString& text, const TRowField&) {
        for (const QString& item : list) {
            if (item.section(u'|', 0, 0) == text.trimmed()) {
                return item.section(u'|', 1);
            }
        }
        return QString();
    };
}

// The settings are copied into the returned function, so one factory serves columns with different
// precision. Trailing zeros are trimmed only where a caller asks for it.
TFieldText number(int decimals, bool trimZeros = false) {
    return [decimals, trimZeros](const QString& text, const TRowField&) {
        return FormatNumberText(text, decimals, trimZeros);
    };
}

// Used for the columns whose heading ends in "(%)". A new percentage column belongs here and not
// under number, so that it is formatted like the others.
TFieldText percent(int decimals, bool trimZeros = false) {
    return [decimals, trimZeros](const QString& text, const TRowField&) {
        return FormatPercentText(text, decimals, trimZeros);
    };
}

// The flag has no default, so each group of date fields below has to state how a zero date is
// treated.
TFieldText date(bool zeroEmpty) {
    return [zeroEmpty](const QString& text, const TRowField&) { return FormatDateText(text, zeroEmpty); };
}

} // namespace

// The plain list is simply the shared columns followed by the hidden ones. The review list is
// built in two passes over the same columns: the first takes the two state columns, the second
// takes the rest in their usual order and inserts the entry's operators and times on the way.
QList<TColumnEh> BondPropertyColumns(bool review) {
    const QList<TColumnEh> listed = listColumns();
    if (!review) {
        return listed + hiddenColumns();
    }
    QList<TColumnEh> list;
    for (const TColumnEh& column : listed) {
        if (isStateColumn(column)) {
            list.append(column);
        }
    }
    for (const TColumnEh& column : listed) {
        // The state columns are already at the front; without this skip they would appear twice.
        if (isStateColumn(column)) {
            continue;
        }
        list.append(column);
        // The entry columns are added only when this field is met. If it were dropped from
        // listColumns, the review list would lose its operators and times without any error.
        if (column.FieldName == u"L_SUPERVENTION_MARKET_DATE") {
            // The review entry's operators and times follow "续发上市日期".
            list += CheckEntryColumns({.OperatorsFirst = true,
                                       .InputDate = "vc_input_date",
                                       .InputTime = "vc_input_time",
                                       .InputOperator = "InputOperatorName",
                                       .CheckDate = "vc_check_date",
                                       .CheckTime = "vc_check_time",
                                       .CheckOperator = "CheckOperatorName"});
        }
    }
    // The hidden columns come last here too, after the inserted entry columns.
    return list + hiddenColumns();
}

// The keys are in lower case although the columns name the same fields in upper case; new keys
// should follow suit. A field without an entry, such as VC_REPORT_CODE, gets no text from here.
// The irregular fields are listed first, and the loops below add those that share one format.
TFieldTexts BondPropertyTexts() {
    TFieldTexts texts = {
        {QStringLiteral("c_market_no"),
         [](const QString& text, const TRowField&) { return MarketInfoA(text).vc_market_name; }},
        {QStringLiteral("vc_stock_name"),
         [](const QString& text, const TRowField&) { return StockInfoA(text).vc_stock_name; }},
        {QStringLiteral("c_stock_type"),
         [](const QString& text, const TRowField& row) {
             // The type name is looked up by market and code together, because the same type code
             // can occur in more than one market. The row must therefore carry C_MARKET_NO.
             return StockTypeA(row(QStringLiteral("C_MARKET_NO")), text).vc_stocktype_name;
         }},
        {QStringLiteral("l_guarantor_id"),
         [](const QString& text, const TRowField& row) {
             // The cell holds the guarantor's id but shows the name from another field of the row.
             // VC_GUARANTOR_NAME is not a column of the list, so the data must supply it
             // separately. A blank id shows nothing, even if a name is present.
             return text.trimmed().isEmpty() ? QString() : row(QStringLiteral("VC_GUARANTOR_NAME"));
         }},
        {QStringLiteral("en_bond_interest"),
         [](const QString& text, const TRowField& row) {
             // The number of decimals depends on the bond's market, so this field cannot use the
             // number factory, whose precision is fixed.
             return FormatNumberText(text, BondInterestDecimals(row(QStringLiteral("C_MARKET_NO"))));
         }},
        {QStringLiteral("c_yield_ratio_type"), items({QStringLiteral("1|到期收益率"), QStringLiteral("2|行权收益率")})},
        {QStringLiteral("c_net_price"), items(YesNoItems())},
        {QStringLiteral("en_exist_limite"), number(8)},
        {QStringLiteral("en_year_rate"), percent(6)},
        {QStringLiteral("en_publish_price"), number(2)},
        {QStringLiteral("en_pay_inteval"), number(2)},
        {QStringLiteral("en_real_interest"), number(8)},
        {QStringLiteral("en_next_bond_interest"), number(8)},
        {QStringLiteral("en_today_interest"), number(12)},
        {QStringLiteral("l_left_term"), number(2)},
        {QStringLiteral("en_fair_yield_ratio"), percent(4)},
        {QStringLiteral("en_basic_rate"), percent(6)},
        {QStringLiteral("en_least_rate"), percent(6)},
        {QStringLiteral("en_bp_ceiling"), percent(3, true)},
        {QStringLiteral("en_bp_floor"), percent(3, true)},
    };
    // Ratings of the issuer and of the bond share dictionaries: 110001 for the internal grades and
    // 110000 for the external ones. The rating import checks against the same two, so a grade it
    // stores has a name here.
    const QList<std::pair<const char*, int>> dictionaries = {
        {"c_pay_interest_type", 10081}, {"c_interest_type", 40359},      {"c_interest_type_ex", 60123},
        {"c_pay_capital_type", 60124},  {"c_ratedays_calc_type", 60128}, {"c_subject_type", 10025},
        {"c_in_appraise", 110001},      {"c_main_appraise", 110000},     {"c_inside_appraise", 110001},
        {"c_outer_appraise", 110000},   {"vc_appraise_organ", 60200},    {"c_basic_rate_type", 40361},
        {"c_trustee", 10075},           {"c_moody_appraise", 60093},     {"c_fitch_appraise", 60094},
        {"c_sp_appraise", 60095},       {"c_other_appraise_one", 60096}, {"c_other_appraise_two", 60097},
        {"c_drawbenchmrk", 40362}};
    for (const auto& [field, dictionaryNo] : dictionaries) {
        texts.insert(QString::fromLatin1(field), dictionary(dictionaryNo));
    }
    // The valuation measures all show four decimals, with trailing zeros kept.
    for (const char* field :
         {"en_valuate_duration", "en_valuate_convexity", "en_valuate_point_value", "en_valuate_spread_duration",
          "en_valuate_rate_duration", "en_convexity", "en_point_value"}) {
        texts.insert(QString::fromLatin1(field), number(4));
    }
    // Both fields use the same two codes; any other stored value shows as blank.
    for (const char* field : {"c_paymentofinterest_type", "c_interest_calc_type"}) {
        texts.insert(QString::fromLatin1(field),
                     items({QStringLiteral("0|年度实际天数"), QStringLiteral("1|付息周期")}));
    }
    // These dates are formatted with zeroEmpty off. A date that may be stored as 0 for "not set"
    // belongs in the next group.
    for (const char* field : {"l_publish_date", "l_end_date", "l_trade_deadline", "l_startcal_date", "l_begincal_date",
                              "l_market_date", "l_investor_operation_date", "l_publisher_operation_date",
                              "l_zqhs_begindate", "l_zqhs_enddate", "l_supervention_market_date"}) {
        texts.insert(QString::fromLatin1(field), date(false));
    }
    // These are formatted with zeroEmpty on. BondLevelSQL, for one, stores l_outer_appraise_date
    // as 0 when an external rating comes without a date.
    for (const char* field :
         {"l_nextpayment_date", "l_change_end_date", "l_change_begin_date", "l_outer_appraise_date"}) {
        texts.insert(QString::fromLatin1(field), date(true));
    }
    return texts;
}
