/*
 * Builds the SELECT text, the grid columns and the cell display texts for the security list and
 * for its review list. Both selects take their security columns from the field list of
 * StockInfoSQLParams and share one FROM/WHERE text, so a column added to that table description
 * reaches both of them. The review grid is derived from the list grid by renaming, dropping and
 * inserting columns, and the columns also shown in the history come from two separate functions.
 * Selects, grids, texts and hidden names are tied together only by field name, so a renamed field
 * has to be changed in each of them. Nothing here runs a query or keeps state between calls, apart
 * from one constant caption table.
 */
#include "basedata/securities/stockinfo/StockInfoSetLists.h"

#include "basedata/securities/SecuritiesGridText.h"
#include "basedata/securities/stockinfo/StockInfoTable.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/core/PendingListSQL.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The security columns of both selects, read from table `A`.
QString securityColumns() {
    // The select follows the order of AllFields: the three key columns first, then the row
    // columns.
    QStringList columns;
    // The params are held in a named local because the loop below walks a list inside them;
    // looping straight over the temporary result would leave that list dangling.
    const TSQLParams tables = StockInfoSQLParams();
    for (const TSQLField& field : tables.first().AllFields) {
        // The table description mixes upper and lower case, so the name is raised first. Without
        // this, "l_mother_company_id" would miss the comparison below and its 0 would come through
        // as a number instead of NULL.
        const QString column = field.Column.toUpper();
        // Oracle types a DECODE whose first result is NULL as text, so TO_NUMBER turns the id back
        // into a number. The alias keeps the plain column name, which the grid needs to find the
        // field. An id of 0 gives NULL, an id of 25 stays 25.
        if (column == u"L_COMPANY_ID" || column == u"L_MOTHER_COMPANY_ID") {
            // An issuer of 0 is no issuer.
            columns.append(QStringLiteral("TO_NUMBER(DECODE(A.%1, 0, NULL, A.%1)) %1").arg(column));
        } else {
            columns.append(QStringLiteral("A.") + column);
        }
    }
    // Aliases B and C are the issuer and currency tables joined in fromTables, so this text works
    // only together with that FROM clause. The originator's name is a scalar subquery, which must
    // find at most one issuer per security or the whole select fails; with no match it gives NULL.
    return columns.join(u',') +
           QStringLiteral(",C.VC_CURRENCY_NAME CURRENCYNAME,B.VC_ISSUER_NAME ISSUERNAME,(select D.VC_ISSUER_NAME from "
                          "TISSUER D where D.L_ISSUER_ID = A.L_MOTHER_COMPANY_ID) ORGISSUERNAME");
}

// The text stops inside the WHERE clause, so a caller can add conditions only as "AND ...".
// `extraTables` is pasted directly behind "TCURRENCYINFO C" and must therefore be empty or begin
// with a comma. The (+) joins keep a security whose issuer or currency is not found, with an empty
// name. The comparison with 'QMNULLCW' also drops rows whose inter code is NULL, as SQL does not
// count NULL as different.
QString fromTables(const char* table, const char* extraTables) {
    return QStringLiteral(" FROM %1 A, TISSUER B, TCURRENCYINFO C%2 WHERE A.L_COMPANY_ID = B.L_ISSUER_ID(+) AND "
                          "A.VC_CURRENCY_NO = C.VC_CURRENCY_NO(+) AND A.VC_INTER_CODE <> 'QMNULLCW' AND NOT EXISTS "
                          "(select 1 from TFUTUREARBITRAGEINFO F where F.VC_ARBITRAGEINFO_CODE = A.VC_INTER_CODE and "
                          "F.C_TYPE = '2') ")
        .arg(QString::fromLatin1(table), QString::fromLatin1(extraTables));
}

/// The security list's columns in grid order.
QList<TColumnEh> listColumns() {
    // Currency and issuing company each appear twice under the same caption: the raw code is
    // hidden and the joined name is shown. The field names VC_INPUT_FLAG, VC_CHECK_FLAG and
    // C_INTEREST_MODE must keep their upper case, because securityGridColumns compares them
    // case-sensitively.
    QList<TColumnEh> columns = {GridColumn(u"当前日期", "L_DATE", 90).hidden(),
                                GridColumn(u"交易市场", "C_MARKET_NO", 90),
                                GridColumn(u"证券代码", "VC_REPORT_CODE", 90),
                                GridColumn(u"实际证券代码", "vc_actual_code", 90),
                                GridColumn(u"证券内码", "VC_INTER_CODE", 90),
                                GridColumn(u"证券名称", "VC_STOCK_NAME", 90),
                                GridColumn(u"证券全称", "VC_STOCK_FULLNAME", 90),
                                GridColumn(u"停牌标志", "C_STOP_FLAG", 90),
                                GridColumn(u"长期停牌标志", "C_LONG_STOP_FLAG", 90),
                                GridColumn(u"证券类别", "C_STOCK_TYPE", 90),
                                GridColumn(u"资产类别", "C_ASSET_CLASS", 90),
                                GridColumn(u"委托冻结代码", "VC_FROZEN_CODE", 90),
                                GridColumn(u"关联冻结代码", "VC_RELATIVE_FROZEN_CODE", 90),
                                GridColumn(u"风控关联代码", "VC_ASSIGN_CODE", 90),
                                GridColumn(u"估值关联代码", "VC_ASSET_RELATIVE_CODE", 90),
                                GridColumn(u"配对代码[1]", "VC_MATCH_RELATIVE1_CODE", 90),
                                GridColumn(u"配对代码[2]", "VC_MATCH_RELATIVE2_CODE", 90),
                                GridColumn(u"参考估值代码", "VC_REFERENCE_FA_CODE", 90),
                                GridColumn(u"行情揭示代码", "VC_PRICE_RELATIVE_CODE", 90),
                                GridColumn(u"交易代码", "VC_CONTRACTID_ID", 90),
                                GridColumn(u"RIC", "VC_RIC_CODE", 90),
                                GridColumn(u"Bloomberg", "VC_BLOOMBERG_CODE", 90),
                                GridColumn(u"CUSIP", "VC_CUSIP_CODE", 90),
                                GridColumn(u"SEDOL", "VC_SEDOL_CODE", 90),
                                GridColumn(u"ISIN", "VC_INTERNATIONAL_CODE", 90),
                                GridColumn(u"最高数量限额", "L_UPLIMITED_AMOUNT", 90),
                                GridColumn(u"最低数量限额", "L_DOWNLIMITED_AMOUNT", 90),
                                GridColumn(u"币种", "VC_CURRENCY_NO", 90).hidden(),
                                GridColumn(u"币种", "CURRENCYNAME", 90),
                                GridColumn(u"交易币种", "VC_TRADE_CURRENCY_NO", 90),
                                GridColumn(u"网上预估中签率(%)", "EN_VENUEESTIMATE_PROB", 90),
                                GridColumn(u"初步询价预估中签率(%)", "EN_INITESTIMATE_PROB", 90),
                                GridColumn(u"累计询价预估中签率(%)", "EN_ESTIMATE_PROB", 90),
                                GridColumn(u"涨停板比例(%)", "EN_UPLIMITED_RATIO", 90),
                                GridColumn(u"跌停板比例(%)", "EN_DOWNLIMITED_RATIO", 90),
                                GridColumn(u"涨停板价格(元)", "EN_UPLIMITED_PRICE", 90),
                                GridColumn(u"跌停板价格(元)", "EN_DOWNLIMITED_PRICE", 90),
                                GridColumn(u"公允价2(元)", "EN_FAIR_PRICE2", 90),
                                GridColumn(u"价格模式", "C_DEFAULT_PRICE", 90),
                                GridColumn(u"总股本(股)", "L_TOTAL_AMOUNT", 90),
                                GridColumn(u"流通股本(股)", "L_TURNOVER_AMOUNT", 90),
                                GridColumn(u"靠档股本(股)", "L_NEAR_AMOUNT", 90),
                                GridColumn(u"面值(元)", "EN_FACE_VALUES", 90),
                                GridColumn(u"市盈率", "EN_REPAY_YEAR", 90),
                                GridColumn(u"发行公司", "L_COMPANY_ID", 90).hidden(),
                                GridColumn(u"收益率", "EN_YIELD_RATIO", 90),
                                GridColumn(u"杂项分类", "VC_MIXED_TYPE", 90),
                                GridColumn(u"昨收盘价", "EN_YESTERDAY_CLOSE_PRICE", 90),
                                GridColumn(u"今开盘价", "EN_OPEN_PRICE", 90),
                                GridColumn(u"最新价", "EN_LAST_PRICE", 90),
                                GridColumn(u"平均价格", "EN_AVG_PRICE", 90),
                                GridColumn(u"今最高价", "EN_MAX_PRICE", 90),
                                GridColumn(u"今最低价", "EN_MIN_PRICE", 90),
                                GridColumn(u"市场成交数量", "L_MARKET_DEAL_AMOUNT", 90),
                                GridColumn(u"市场成交金额", "EN_MARKET_DEAL_BALANCE", 90),
                                GridColumn(u"参考价格", "EN_REFERENCE_PRICE", 90),
                                GridColumn(u"发行公司", "ISSUERNAME", 90),
                                GridColumn(u"原始权益人", "OrgIssuerName", 90),
                                GridColumn(u"发行日期", "L_PUBLISH_DATE", 90),
                                GridColumn(u"网上上市日期", "L_LISTING_DATE", 90),
                                GridColumn(u"网下上市日期", "L_WX_LISTING_DATE", 90),
                                GridColumn(u"可流通日期", "L_TURNOVER_DATE", 90),
                                GridColumn(u"证券添加日期", "L_ADD_DATE", 90),
                                GridColumn(u"买入最小单位", "L_BUY_UNIT", 90),
                                GridColumn(u"卖出最小单位", "L_SALE_UNIT", 90),
                                GridColumn(u"发行国家/地区", "VC_ISSUE_COUNTRY", 90),
                                GridColumn(u"风险国家/地区", "VC_RISK_COUNTRY", 90),
                                GridColumn(u"交易的业务分类", "VC_BUSIN_CLASSES", 90),
                                GridColumn(u"证券会计编码", "VC_ACCOUNTANT_STOCK_CODE", 90),
                                GridColumn(u"单利复利", "C_INTEREST_MODE", 90),
                                GridColumn(u"总锁定天数", "L_TOTAL_LOCK_DAYS", 90).hidden(),
                                GridColumn(u"可流通剩余天数", "L_LEFT_LOCK_DAYS", 90).hidden(),
                                GridColumn(u"承销机构", "L_UNDERWRITER_ID", 90)};
    // The shared groups are put in at fixed places, with the buy/sell flag between them, so the
    // order of these appends is the order on screen.
    columns += StockTradingColumns();
    columns.append(GridColumn(u"买卖标志", "C_BS_FLAG", 90));
    columns += StockFairPriceColumns();
    columns += {GridColumn(u"操作类型", "VC_INPUT_FLAG", 90), GridColumn(u"复核状态", "VC_CHECK_FLAG", 90),
                GridColumn(u"证券费用子类", "C_STOCK_FEE_TYPE", 90)};
    return columns;
}

/// The security columns of the list, without its two state columns.
QList<TColumnEh> securityGridColumns(bool review) {
    // Only the review variant loses the two state columns; the list grid gets the full set, state
    // columns included.
    if (!review) {
        return listColumns();
    }
    // The review grid calls these four prices valuation net prices where the list says fair
    // prices. The table is built once, at the first review call, and its keys must match the field
    // names exactly, including case.
    static const QHash<QString, QString> reviewCaptions = {
        {QStringLiteral("EN_ZZD_PRICE"), QStringLiteral("中债登估值净价")},
        {QStringLiteral("EN_ZZD_PRICE2"), QStringLiteral("中债登估值净价2")},
        {QStringLiteral("EN_ZZ_PRICE"), QStringLiteral("中证估值净价")},
        {QStringLiteral("EN_ZZ_PRICE2"), QStringLiteral("中证估值净价2")}};
    QList<TColumnEh> columns;
    // Each column is taken by value because its caption may be changed before it is appended.
    for (TColumnEh column : listColumns()) {
        // StockCheckGridColumns puts these two at the front of the review grid, so keeping them
        // here would show them twice.
        if (column.FieldName == u"VC_INPUT_FLAG" || column.FieldName == u"VC_CHECK_FLAG") {
            continue;
        }
        // A field without a review caption falls back to the caption it already has.
        column.Caption = reviewCaptions.value(column.FieldName, column.Caption);
        columns.append(column);
        // Input operator and input date have no place of their own: they are hung behind the
        // interest mode. If that column were removed from listColumns, both would silently vanish
        // from the review grid.
        if (column.FieldName == u"C_INTEREST_MODE") {
            columns.append(GridColumn(u"录入操作员", "INPUTOPERATORNAME", 90));
            columns.append(GridColumn(u"录入日期", "L_INPUT_DATE", 90));
        }
    }
    return columns;
}

} // namespace

// A change here shows in the security list, the review list and the history alike. Attorn type,
// ZRZT, CQCX and ZSSSL are also named in StockColumnsHiddenByParameters, so renaming one of them
// means changing it there too.
QList<TColumnEh> StockTradingColumns() {
    return {GridColumn(u"境外基金级别", "VC_FUND_SHR_CLASS", 90),
            GridColumn(u"复权价格", "EN_RIGHT_PRICE", 90),
            GridColumn(u"按市值申购", "C_IPO_MARKETCAP", 90),
            GridColumn(u"转让类型", "C_ATTORN_TYPE", 90),
            GridColumn(u"转让状态", "C_ZRZT", 90),
            GridColumn(u"除权除息标志", "C_CQCX", 90),
            GridColumn(u"做市商数量", "L_ZSSSL", 90),
            GridColumn(u"每手股数", "L_AMOUNT_PER_HAND", 90),
            GridColumn(u"交易活跃", "C_TRADE_ACTIVE", 90)};
}

// The four price captions given here are the list's wording; securityGridColumns replaces them for
// the review grid by field name.
QList<TColumnEh> StockFairPriceColumns() {
    return {GridColumn(u"中债登公允价", "EN_ZZD_PRICE", 90), GridColumn(u"中债登公允价2", "EN_ZZD_PRICE2", 90),
            GridColumn(u"中证公允价", "EN_ZZ_PRICE", 90), GridColumn(u"中证公允价2", "EN_ZZ_PRICE2", 90),
            GridColumn(u"回转交易标志", "C_HZJY_FLAG", 90)};
}

// The tick and the two state words are constants here, which gives the list the same tick and
// state fields as the review select. Every row reads as unticked and '正常'.
QString StockListSQL() {
    return QStringLiteral(" select ") + securityColumns() +
           QStringLiteral(",0 ISCHECK,'正常' vc_input_flag,'正常' vc_check_flag") + fromTables("TSTOCKINFO", "");
}

// ReviewFlagWords gets the check flag first and the input flag second. The input operator is
// joined strictly, so a row whose input operator is not found does not appear, while the check
// operator is an outer join and leaves its name empty when there is no match. The extra tables
// start with a comma and the last piece starts with AND, as fromTables requires. Oracle raises
// unquoted aliases to upper case, so InputOperatorName arrives as the INPUTOPERATORNAME the grid
// asks for.
QString StockCheckSQL() {
    return QStringLiteral(" select ") + securityColumns() + QStringLiteral(",0 ISCHECK,") +
           ReviewFlagWords(QStringLiteral("checktable.c_check_flag"), QStringLiteral("checktable.c_input_flag")) +
           QStringLiteral(
               ",inputop.vc_operator_name InputOperatorName,checkop.vc_operator_name "
               "CheckOperatorName,checktable.l_input_date,checktable.l_check_date,checktable.l_input_time,"
               "checktable.l_check_time,checktable.l_input_no,checktable.c_input_flag,checktable.c_check_flag,"
               "checktable.l_input_operator,checktable.l_check_operator") +
           fromTables("TCHECKSTOCKINFO", ", tcheck checktable, toperator inputop, toperator checkop") +
           QStringLiteral("AND A.l_input_no = checktable.l_input_no AND checktable.l_input_operator = "
                          "inputop.l_operator_no AND checktable.l_check_operator = checkop.l_operator_no(+) ");
}

QList<TColumnEh> StockListGridColumns() {
    return securityGridColumns(false);
}

QList<TColumnEh> StockCheckGridColumns() {
    // Tick, check state and operation come first so that they stand before the long run of
    // security columns.
    QList<TColumnEh> columns = {GridColumn(u"复核", "ISCHECK", 90), GridColumn(u"复核状态", "VC_CHECK_FLAG", 90),
                                GridColumn(u"操作类型", "VC_INPUT_FLAG", 90)};
    columns += securityGridColumns(true);
    columns += {GridColumn(u"录入时间", "L_INPUT_TIME", 90), GridColumn(u"复核操作员", "CHECKOPERATORNAME", 90),
                GridColumn(u"复核日期", "L_CHECK_DATE", 90), GridColumn(u"复核时间", "L_CHECK_TIME", 90)};
    // These carry the raw numbers and flag codes beside the readable words: C_CHECK_FLAG holds the
    // code, VC_CHECK_FLAG the text. Being hidden, they simply use the field name as caption.
    for (const char* hidden : {"L_INPUT_NO", "C_INPUT_FLAG", "C_CHECK_FLAG", "L_INPUT_OPERATOR"}) {
        columns.append(GridColumn(hidden, hidden, 90).hidden());
    }
    return columns;
}

TFieldTexts StockGridTexts() {
    using namespace securities;
    // Each entry maps a field name to a function that gets the cell's text and its row and returns
    // what is displayed. All keys are written in lower case, although most grid columns are in
    // upper case.
    TFieldTexts texts = {
        {QStringLiteral("c_market_no"), MarketNames()},
        {QStringLiteral("c_stock_type"),
         [](const QString& text, const TRowField& row) {
             // A type code is resolved together with its market, so the market is read from the
             // same row. An empty type returns early and is never looked up.
             return text.isEmpty() ? QString() : StockTypeA(row(QStringLiteral("C_MARKET_NO")), text).vc_stocktype_name;
         }},
        {QStringLiteral("c_asset_class"), DictionaryNames(10036)},
        {QStringLiteral("c_default_price"), DictionaryNames(10022)},
        {QStringLiteral("c_stop_flag"), DictionaryNames(10015)},
        {QStringLiteral("vc_issue_country"), DictionaryNames(110002)},
        {QStringLiteral("vc_risk_country"), DictionaryNames(110002)},
        {QStringLiteral("c_attorn_type"), DictionaryNames(60627)},
        {QStringLiteral("c_bs_flag"), DictionaryNames(60652)},
        {QStringLiteral("c_stock_fee_type"),
         [](const QString& text, const TRowField& row) {
             // "!" is answered before dictionary 60682 is asked. Unlike the other dictionary
             // entries, which are made once with the map, this one makes its dictionary function
             // anew for each cell other than "!".
             return text == u"!" ? QStringLiteral("不区分") : DictionaryNames(60682)(text, row);
         }},
        {QStringLiteral("vc_trade_currency_no"), CurrencyNames()},
        {QStringLiteral("en_uplimited_ratio"), NumberFormat(2, 100)},
        {QStringLiteral("en_downlimited_ratio"), NumberFormat(2, 100)},
        {QStringLiteral("c_long_stop_flag"), CodeNames("0|非长期停牌,1|长期停牌")},
        {QStringLiteral("c_ipo_marketcap"), YesNoText()},
        {QStringLiteral("c_trade_active"), CodeNames("0|不活跃,1|活跃")},
        {QStringLiteral("c_zrzt"), CodeNames("N|正常状态,Y|首日挂牌,D|新增股票挂牌转让")},
        {QStringLiteral("c_cqcx"), CodeNames("N|正常状态,E|除权,D|除息,A|除权除息")},
        {QStringLiteral("c_hzjy_flag"), CodeNames("1|允许回转交易,2|不允许回转交易")},
        {QStringLiteral("en_repay_year"), NumberFormat(3)},
        {QStringLiteral("en_yield_ratio"), NumberFormat(3)},
        {QStringLiteral("en_face_values"), NumberFormat(2)},
        {QStringLiteral("en_market_deal_balance"), NumberFormat(2)},
        {QStringLiteral("l_input_date"), DateFormat()},
        {QStringLiteral("l_check_date"), DateFormat()},
        {QStringLiteral("l_input_time"), TimeFormat()},
        {QStringLiteral("l_check_time"), TimeFormat()},
    };
    for (const char* date :
         {"l_date", "l_publish_date", "l_listing_date", "l_wx_listing_date", "l_turnover_date", "l_add_date"}) {
        texts.insert(QString::fromLatin1(date), DateFormat());
    }
    for (const char* probability : {"en_estimate_prob", "en_initestimate_prob", "en_venueestimate_prob"}) {
        // The stored fraction is shown as a percentage: 0.0325 becomes "3.25". Blank text stays
        // blank instead of turning into "0". QString::number keeps six significant digits here, so
        // 0.12345678 shows as "12.3457".
        texts.insert(QString::fromLatin1(probability), [](const QString& text, const TRowField&) {
            return text.trimmed().isEmpty() ? QString() : QString::number(text.toDouble() * 100);
        });
    }
    for (const char* amount : {"l_total_amount", "l_turnover_amount", "l_near_amount", "l_uplimited_amount",
                               "l_downlimited_amount", "l_market_deal_amount"}) {
        texts.insert(QString::fromLatin1(amount), NumberFormat(0));
    }
    for (const char* price :
         {"en_uplimited_price", "en_downlimited_price", "en_fair_price2", "en_yesterday_close_price", "en_open_price",
          "en_last_price", "en_avg_price", "en_max_price", "en_min_price", "en_reference_price", "en_zzd_price",
          "en_zzd_price2", "en_zz_price", "en_zz_price2"}) {
        texts.insert(QString::fromLatin1(price), NumberFormat(4));
    }
    return texts;
}

// Only names columns to hide; the fields remain in the selects and in the column lists. With every
// parameter on, the result is empty.
QStringList StockColumnsHiddenByParameters() {
    const auto on = [](int number) { return GetSysParameter(number, false); };
    QStringList hidden;
    if (!on(50908)) {
        hidden << QStringLiteral("VC_ACTUAL_CODE");
    }
    if (!on(60890)) {
        hidden << QStringLiteral("VC_CONTRACTID_ID");
    }
    if (!on(60208)) {
        hidden << QStringLiteral("VC_ACCOUNTANT_STOCK_CODE") << QStringLiteral("C_INTEREST_MODE");
    }
    // Either parameter is enough to keep these four: with 60981 off and 60882 on they stay
    // visible, and only with both off are they hidden.
    if (!on(60981) && !on(60882)) {
        hidden << QStringLiteral("C_ATTORN_TYPE") << QStringLiteral("C_ZRZT") << QStringLiteral("C_CQCX")
               << QStringLiteral("L_ZSSSL");
    }
    return hidden;
}
