#include "basedata/bonds/BondPropertyColumns.h"

#include <QStringList>

#include "basedata/bonds/BondFormats.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/ReviewGridColumns.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// A grid column: field, caption, width, right-aligned, shown.
struct TColumn {
    const char* field;
    const char* caption;
    int width;
    bool right;
    bool shown;
};

const TColumn kHidden[] = {
    {"L_DATE", "发生日期", 80, false, false},        {"VC_INTER_CODE", "证券内码", 80, false, false},
    {"L_MODIFY_DATE", "维护日期", 80, false, false}, {"L_NEXT_MODIFY_DATE", "下次维护日期", 80, false, false},
    {"EN_MATURITY", "麦氏久期", 80, true, false},    {"EN_MATURITY_ADJUST", "修正久期", 80, true, false},
};

const TColumn kColumns[] = {
    {"C_MARKET_NO", "交易市场", 70, false, true},
    {"VC_REPORT_CODE", "证券代码", 70, false, true},
    {"VC_RIC_CODE", "RIC", 70, false, true},
    {"VC_BLOOMBERG_CODE", "Bloomberg", 80, false, true},
    {"VC_CUSIP_CODE", "CUSIP", 70, false, true},
    {"VC_SEDOL_CODE", "SEDOL", 70, false, true},
    {"VC_INTERNATIONAL_CODE", "ISIN", 90, false, true},
    {"VC_STOCK_NAME", "证券名称", 100, false, true},
    {"C_STOCK_TYPE", "证券类别", 80, false, true},
    {"C_PAY_INTEREST_TYPE", "付息类型", 90, false, true},
    {"C_INTEREST_TYPE", "利率类型", 70, false, true},
    {"C_INTEREST_TYPE_EX", "扩展利率类型", 90, false, true},
    {"C_PAY_CAPITAL_TYPE", "本金偿还类型", 90, false, true},
    {"L_PUBLISH_DATE", "发行日期", 80, false, true},
    {"L_END_DATE", "结束日期", 80, false, true},
    {"L_TRADE_DEADLINE", "交易截止日期", 90, false, true},
    {"L_STARTCAL_DATE", "原始起息日期", 90, false, true},
    {"L_BEGINCAL_DATE", "最近起息日期", 90, false, true},
    {"L_NEXTPAYMENT_DATE", "下一付息日期", 90, false, true},
    {"L_MARKET_DATE", "上市日期", 80, false, true},
    {"L_CHANGE_END_DATE", "转股结束日期", 90, false, true},
    {"L_CHANGE_BEGIN_DATE", "转股开始日期", 90, false, true},
    {"EN_EXIST_LIMITE", "期限(年)", 100, true, true},
    {"L_RATE_DAYS", "记息天数(天)", 80, true, true},
    {"C_RATEDAYS_CALC_TYPE", "计息天数计算类型", 110, false, true},
    {"EN_YEAR_RATE", "票面利率(%)", 90, true, true},
    {"EN_FACE_PRICE", "面额(元)", 70, true, true},
    {"EN_CURR_FACE_PRICE", "当前面额(元)", 80, true, true},
    {"EN_PUBLISH_PRICE", "发行价(元)", 70, true, true},
    {"EN_PAY_INTEVAL", "年付息次数", 70, true, true},
    {"EN_BOND_INTEREST", "百元债券利息(元)", 120, true, true},
    {"EN_REAL_INTEREST", "债券实际利息(元)", 110, true, true},
    {"EN_NEXT_BOND_INTEREST", "下一日利息(元)", 110, true, true},
    {"EN_TODAY_INTEREST", "当日利息(元)", 120, true, true},
    {"L_LEFT_TERM", "剩余期限", 80, true, true},
    {"C_SUBJECT_TYPE", "计算科目类别", 90, false, false},
    {"C_YIELD_RATIO_TYPE", "收益率类型", 80, false, true},
    {"EN_FAIR_YIELD_RATIO", "公允收益率(%)", 90, true, true},
    {"EN_VALUATE_DURATION", "估价修正久期", 90, true, true},
    {"EN_VALUATE_CONVEXITY", "估价凸性", 80, true, true},
    {"EN_VALUATE_POINT_VALUE", "估价基点价值", 90, true, true},
    {"EN_VALUATE_SPREAD_DURATION", "估价利差久期", 90, true, true},
    {"EN_VALUATE_RATE_DURATION", "估价利率久期", 90, true, true},
    {"EN_CONVEXITY", "凸性", 70, true, true},
    {"EN_POINT_VALUE", "基点价值", 70, true, true},
    {"L_GUARANTOR_ID", "担保人", 100, false, true},
    {"VC_ISSUER_NAME", "发行人", 100, false, true},
    {"C_IN_APPRAISE", "发行人内部评级", 100, false, true},
    {"C_MAIN_APPRAISE", "发行人外部评级", 100, false, true},
    {"C_INSIDE_APPRAISE", "内部评级", 70, false, true},
    {"C_OUTER_APPRAISE", "外部评级", 70, false, true},
    {"VC_APPRAISE_ORGAN", "外部评级机构", 90, false, true},
    {"L_OUTER_APPRAISE_DATE", "外部评级日期", 90, false, true},
    {"C_BASIC_RATE_TYPE", "基准类别", 90, false, true},
    {"EN_BASIC_RATE", "基本利差(%)", 90, true, true},
    {"EN_LEAST_RATE", "保底利率(%)", 90, true, true},
    {"C_TRUSTEE", "托管机构", 100, false, true},
    {"C_INVESTOR_OPERATION_TYPE", "投资人选择权类型", 110, false, true},
    {"L_INVESTOR_OPERATION_DATE", "投资人行权日期", 100, false, true},
    {"EN_INVESTOR_OPERATION_PRICE", "投资人行权价格", 100, true, true},
    {"EN_YESTERDAY_CHANGE_PRICE", "T-1日转股价", 80, true, true},
    {"EN_CHANGE_PRICE", "转股价", 70, true, true},
    {"C_PUBLISHER_OPERATION_TYPE", "发行人选择权类型", 110, false, true},
    {"L_PUBLISHER_OPERATION_DATE", "发行人行权日期", 100, false, true},
    {"EN_PUBLISHER_OPERATION_PRICE", "发行人行权价格", 100, true, true},
    {"C_NET_PRICE", "是否净价", 70, false, true},
    {"EN_BP_CEILING", "利率调整基点上限(%)", 130, true, true},
    {"EN_BP_FLOOR", "利率调整基点下限(%)", 130, true, true},
    {"L_YEAR", "年度", 60, true, true},
    {"L_TIMES", "期数", 60, true, true},
    {"VC_INPUT_FLAG", "操作类型", 70, false, true},
    {"VC_CHECK_FLAG", "复核状态", 70, false, true},
    {"C_PAYMENTOFINTEREST_TYPE", "利息计算方法", 90, false, true},
    {"C_INTEREST_CALC_TYPE", "到期付息方式", 90, false, true},
    {"C_MOODY_APPRAISE", "穆迪评级", 70, false, true},
    {"C_FITCH_APPRAISE", "惠誉评级", 70, false, true},
    {"C_SP_APPRAISE", "标普评级", 70, false, true},
    {"C_OTHER_APPRAISE_ONE", "其它评级一", 80, false, true},
    {"C_OTHER_APPRAISE_TWO", "其它评级二", 80, false, true},
    {"L_ZQHS_BEGINDATE", "回售登记开始日期", 110, false, true},
    {"L_ZQHS_ENDDATE", "回售登记截止日期", 110, false, true},
    {"L_SUPERVENTION_MARKET_DATE", "续发上市日期", 90, false, true},
    {"L_BOND_COUNT", "债券期数", 70, true, true},
    {"C_DRAWBENCHMRK", "计息基准", 80, false, true},
    {"L_NEXT_RATECHANGE_DATE", "下一利率调整日", 100, false, true},
    {"L_ISSUEBALANCE", "债券发行余额", 110, true, true},
};

TColumnEh columnOf(const TColumn& column) {
    return GridColumn(column.caption, column.field, column.width).aligned(column.right ? 1 : 0).shown(column.shown);
}

bool isStateColumn(const TColumn& column) {
    return qstrcmp(column.field, "VC_INPUT_FLAG") == 0 || qstrcmp(column.field, "VC_CHECK_FLAG") == 0;
}

TFieldText dictionary(int number) {
    return [number](const QString& text, const TRowField&) { return DictionaryA(number, text).vc_item_name; };
}

/// The name of the code among "code|name" items; blank for any other code.
TFieldText items(const QStringList& list) {
    return [list](const QString& text, const TRowField&) {
        for (const QString& item : list) {
            if (item.section(u'|', 0, 0) == text.trimmed()) {
                return item.section(u'|', 1);
            }
        }
        return QString();
    };
}

TFieldText number(int decimals, bool trimZeros = false) {
    return [decimals, trimZeros](const QString& text, const TRowField&) {
        return FormatNumberText(text, decimals, trimZeros);
    };
}

TFieldText percent(int decimals, bool trimZeros = false) {
    return [decimals, trimZeros](const QString& text, const TRowField&) {
        return FormatPercentText(text, decimals, trimZeros);
    };
}

TFieldText date(bool zeroEmpty) {
    return [zeroEmpty](const QString& text, const TRowField&) { return FormatDateText(text, zeroEmpty); };
}

} // namespace

QList<TColumnEh> BondPropertyColumns(bool review) {
    QList<TColumnEh> list;
    if (review) {
        for (const TColumn& column : kColumns) {
            if (isStateColumn(column)) {
                list.append(columnOf(column));
            }
        }
    }
    for (const TColumn& column : kColumns) {
        if (review && isStateColumn(column)) {
            continue;
        }
        list.append(columnOf(column));
        if (review && qstrcmp(column.field, "L_SUPERVENTION_MARKET_DATE") == 0) {
            // The review entry's operators and times follow "续发上市日期".
            list += ReviewEntryColumns({.OperatorsFirst = true,
                                        .InputDate = "vc_input_date",
                                        .InputTime = "vc_input_time",
                                        .InputOperator = "InputOperatorName",
                                        .CheckDate = "vc_check_date",
                                        .CheckTime = "vc_check_time",
                                        .CheckOperator = "CheckOperatorName"});
        }
    }
    for (const TColumn& column : kHidden) {
        list.append(columnOf(column));
    }
    return list;
}

TFieldTexts BondPropertyTexts() {
    TFieldTexts texts = {
        {QStringLiteral("c_market_no"),
         [](const QString& text, const TRowField&) { return MarketInfoA(text).vc_market_name; }},
        {QStringLiteral("vc_stock_name"),
         [](const QString& text, const TRowField&) { return StockInfoA(text).vc_stock_name; }},
        {QStringLiteral("c_stock_type"),
         [](const QString& text, const TRowField& row) {
             return StockTypeA(row(QStringLiteral("C_MARKET_NO")), text).vc_stocktype_name;
         }},
        {QStringLiteral("l_guarantor_id"),
         [](const QString& text, const TRowField& row) {
             return text.trimmed().isEmpty() ? QString() : row(QStringLiteral("VC_GUARANTOR_NAME"));
         }},
        {QStringLiteral("en_bond_interest"),
         [](const QString& text, const TRowField& row) {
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
    for (const char* field :
         {"en_valuate_duration", "en_valuate_convexity", "en_valuate_point_value", "en_valuate_spread_duration",
          "en_valuate_rate_duration", "en_convexity", "en_point_value"}) {
        texts.insert(QString::fromLatin1(field), number(4));
    }
    for (const char* field : {"c_paymentofinterest_type", "c_interest_calc_type"}) {
        texts.insert(QString::fromLatin1(field),
                     items({QStringLiteral("0|年度实际天数"), QStringLiteral("1|付息周期")}));
    }
    for (const char* field : {"l_publish_date", "l_end_date", "l_trade_deadline", "l_startcal_date", "l_begincal_date",
                              "l_market_date", "l_investor_operation_date", "l_publisher_operation_date",
                              "l_zqhs_begindate", "l_zqhs_enddate", "l_supervention_market_date"}) {
        texts.insert(QString::fromLatin1(field), date(false));
    }
    for (const char* field :
         {"l_nextpayment_date", "l_change_end_date", "l_change_begin_date", "l_outer_appraise_date"}) {
        texts.insert(QString::fromLatin1(field), date(true));
    }
    return texts;
}
