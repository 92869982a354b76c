/*
 * Describes the columns of the current and the history stock table for code that builds SQL, and
 * the columns of the list grid. Both table descriptions come from StockTableParams, which puts
 * three fixed keys before one shared column list and drops the names a caller excludes. A column
 * added to that list therefore reaches both tables unless it is excluded for one of them. The grid
 * columns are a separate list, which also holds names that are not in the table description, such
 * as CURRENCYNAME and ISSUERNAME, so a new column may need an entry in each.
 */
#include "basedata/securities/StockInfoTable.h"

namespace {

/// The columns of tstockinfo after its key, in insert order.
const char* const kRowColumns[] = {
    "VC_REPORT_CODE",
    "vc_actual_code",
    "VC_STOCK_NAME",
    "VC_STOCK_FULLNAME",
    "C_STOP_FLAG",
    "C_LONG_STOP_FLAG",
    "C_STOCK_TYPE",
    "C_ASSET_CLASS",
    "VC_FROZEN_CODE",
    "VC_RELATIVE_FROZEN_CODE",
    "VC_ASSIGN_CODE",
    "VC_ASSET_RELATIVE_CODE",
    "VC_MATCH_RELATIVE1_CODE",
    "VC_MATCH_RELATIVE2_CODE",
    "VC_REFERENCE_FA_CODE",
    "VC_PRICE_RELATIVE_CODE",
    "VC_CONTRACTID_ID",
    "VC_RIC_CODE",
    "VC_BLOOMBERG_CODE",
    "VC_CUSIP_CODE",
    "VC_SEDOL_CODE",
    "VC_INTERNATIONAL_CODE",
    "L_UPLIMITED_AMOUNT",
    "L_DOWNLIMITED_AMOUNT",
    "VC_CURRENCY_NO",
    "VC_TRADE_CURRENCY_NO",
    "EN_VENUEESTIMATE_PROB",
    "EN_INITESTIMATE_PROB",
    "EN_ESTIMATE_PROB",
    "EN_UPLIMITED_RATIO",
    "EN_DOWNLIMITED_RATIO",
    "EN_UPLIMITED_PRICE",
    "EN_DOWNLIMITED_PRICE",
    "EN_FAIR_PRICE2",
    "C_DEFAULT_PRICE",
    "L_TOTAL_AMOUNT",
    "L_TURNOVER_AMOUNT",
    "L_NEAR_AMOUNT",
    "EN_FACE_VALUES",
    "EN_REPAY_YEAR",
    "L_COMPANY_ID",
    "EN_YIELD_RATIO",
    "VC_MIXED_TYPE",
    "EN_YESTERDAY_CLOSE_PRICE",
    "EN_OPEN_PRICE",
    "EN_LAST_PRICE",
    "EN_AVG_PRICE",
    "EN_MAX_PRICE",
    "EN_MIN_PRICE",
    "L_MARKET_DEAL_AMOUNT",
    "EN_MARKET_DEAL_BALANCE",
    "EN_REFERENCE_PRICE",
    "L_PUBLISH_DATE",
    "L_LISTING_DATE",
    "L_WX_LISTING_DATE",
    "L_TURNOVER_DATE",
    "L_ADD_DATE",
    "L_BUY_UNIT",
    "L_SALE_UNIT",
    "VC_ISSUE_COUNTRY",
    "VC_RISK_COUNTRY",
    "VC_BUSIN_CLASSES",
    "VC_ACCOUNTANT_STOCK_CODE",
    "C_INTEREST_MODE",
    "L_TOTAL_LOCK_DAYS",
    "L_LEFT_LOCK_DAYS",
    "L_UNDERWRITER_ID",
    "VC_FUND_SHR_CLASS",
    "EN_RIGHT_PRICE",
    "C_IPO_MARKETCAP",
    "C_ATTORN_TYPE",
    "C_ZRZT",
    "C_CQCX",
    "L_ZSSSL",
    "L_AMOUNT_PER_HAND",
    "C_TRADE_ACTIVE",
    "C_BS_FLAG",
    "EN_ZZD_PRICE",
    "EN_ZZD_PRICE2",
    "EN_ZZ_PRICE",
    "EN_ZZ_PRICE2",
    "C_HZJY_FLAG",
    "C_STOCK_FEE_TYPE",
    "VC_STOCK_SPELL",
    "l_mother_company_id",
    "VC_CUSTOM_CLASS",
};

/// The list grid's columns: field, caption, hidden.
const TStockGridColumn kListColumns[] = {
    {"L_DATE", "当前日期", true},
    {"C_MARKET_NO", "交易市场", false},
    {"VC_REPORT_CODE", "证券代码", false},
    {"vc_actual_code", "实际证券代码", false},
    {"VC_INTER_CODE", "证券内码", false},
    {"VC_STOCK_NAME", "证券名称", false},
    {"VC_STOCK_FULLNAME", "证券全称", false},
    {"C_STOP_FLAG", "停牌标志", false},
    {"C_LONG_STOP_FLAG", "长期停牌标志", false},
    {"C_STOCK_TYPE", "证券类别", false},
    {"C_ASSET_CLASS", "资产类别", false},
    {"VC_FROZEN_CODE", "委托冻结代码", false},
    {"VC_RELATIVE_FROZEN_CODE", "关联冻结代码", false},
    {"VC_ASSIGN_CODE", "风控关联代码", false},
    {"VC_ASSET_RELATIVE_CODE", "估值关联代码", false},
    {"VC_MATCH_RELATIVE1_CODE", "配对代码[1]", false},
    {"VC_MATCH_RELATIVE2_CODE", "配对代码[2]", false},
    {"VC_REFERENCE_FA_CODE", "参考估值代码", false},
    {"VC_PRICE_RELATIVE_CODE", "行情揭示代码", false},
    {"VC_CONTRACTID_ID", "交易代码", false},
    {"VC_RIC_CODE", "RIC", false},
    {"VC_BLOOMBERG_CODE", "Bloomberg", false},
    {"VC_CUSIP_CODE", "CUSIP", false},
    {"VC_SEDOL_CODE", "SEDOL", false},
    {"VC_INTERNATIONAL_CODE", "ISIN", false},
    {"L_UPLIMITED_AMOUNT", "最高数量限额", false},
    {"L_DOWNLIMITED_AMOUNT", "最低数量限额", false},
    {"VC_CURRENCY_NO", "币种", true},
    {"CURRENCYNAME", "币种", false},
    {"VC_TRADE_CURRENCY_NO", "交易币种", false},
    {"EN_VENUEESTIMATE_PROB", "网上预估中签率(%)", false},
    {"EN_INITESTIMATE_PROB", "初步询价预估中签率(%)", false},
    {"EN_ESTIMATE_PROB", "累计询价预估中签率(%)", false},
    {"EN_UPLIMITED_RATIO", "涨停板比例(%)", false},
    {"EN_DOWNLIMITED_RATIO", "跌停板比例(%)", false},
    {"EN_UPLIMITED_PRICE", "涨停板价格(元)", false},
    {"EN_DOWNLIMITED_PRICE", "跌停板价格(元)", false},
    {"EN_FAIR_PRICE2", "公允价2(元)", false},
    {"C_DEFAULT_PRICE", "价格模式", false},
    {"L_TOTAL_AMOUNT", "总股本(股)", false},
    {"L_TURNOVER_AMOUNT", "流通股本(股)", false},
    {"L_NEAR_AMOUNT", "靠档股本(股)", false},
    {"EN_FACE_VALUES", "面值(元)", false},
    {"EN_REPAY_YEAR", "市盈率", false},
    {"L_COMPANY_ID", "发行公司", true},
    {"EN_YIELD_RATIO", "收益率", false},
    {"VC_MIXED_TYPE", "杂项分类", false},
    {"EN_YESTERDAY_CLOSE_PRICE", "昨收盘价", false},
    {"EN_OPEN_PRICE", "今开盘价", false},
    {"EN_LAST_PRICE", "最新价", false},
    {"EN_AVG_PRICE", "平均价格", false},
    {"EN_MAX_PRICE", "今最高价", false},
    {"EN_MIN_PRICE", "今最低价", false},
    {"L_MARKET_DEAL_AMOUNT", "市场成交数量", false},
    {"EN_MARKET_DEAL_BALANCE", "市场成交金额", false},
    {"EN_REFERENCE_PRICE", "参考价格", false},
    {"ISSUERNAME", "发行公司", false},
    {"OrgIssuerName", "原始权益人", false},
    {"L_PUBLISH_DATE", "发行日期", false},
    {"L_LISTING_DATE", "网上上市日期", false},
    {"L_WX_LISTING_DATE", "网下上市日期", false},
    {"L_TURNOVER_DATE", "可流通日期", false},
    {"L_ADD_DATE", "证券添加日期", false},
    {"L_BUY_UNIT", "买入最小单位", false},
    {"L_SALE_UNIT", "卖出最小单位", false},
    {"VC_ISSUE_COUNTRY", "发行国家/地区", false},
    {"VC_RISK_COUNTRY", "风险国家/地区", false},
    {"VC_BUSIN_CLASSES", "交易的业务分类", false},
    {"VC_ACCOUNTANT_STOCK_CODE", "证券会计编码", false},
    {"C_INTEREST_MODE", "单利复利", false},
    {"L_TOTAL_LOCK_DAYS", "总锁定天数", true},
    {"L_LEFT_LOCK_DAYS", "可流通剩余天数", true},
    {"L_UNDERWRITER_ID", "承销机构", false},
    {"VC_FUND_SHR_CLASS", "境外基金级别", false},
    {"EN_RIGHT_PRICE", "复权价格", false},
    {"C_IPO_MARKETCAP", "按市值申购", false},
    {"C_ATTORN_TYPE", "转让类型", false},
    {"C_ZRZT", "转让状态", false},
    {"C_CQCX", "除权除息标志", false},
    {"L_ZSSSL", "做市商数量", false},
    {"L_AMOUNT_PER_HAND", "每手股数", false},
    {"C_TRADE_ACTIVE", "交易活跃", false},
    {"C_BS_FLAG", "买卖标志", false},
    {"EN_ZZD_PRICE", "中债登公允价", false},
    {"EN_ZZD_PRICE2", "中债登公允价2", false},
    {"EN_ZZ_PRICE", "中证公允价", false},
    {"EN_ZZ_PRICE2", "中证公允价2", false},
    {"C_HZJY_FLAG", "回转交易标志", false},
    {"VC_INPUT_FLAG", "操作类型", false},
    {"VC_CHECK_FLAG", "复核状态", false},
    {"C_STOCK_FEE_TYPE", "证券费用子类", false},
};

// Decides from the name prefix alone whether a column's value is written in quotes. L_DATE and
// EN_LAST_PRICE are not quoted, VC_STOCK_NAME and C_STOP_FLAG are. No type is looked up in the
// database, so a numeric column with some other prefix would count as quoted text.
bool quotedColumn(const QString& column) {
    // Case must not matter here, since the column list mixes both forms: l_mother_company_id has
    // to be treated like L_COMPANY_ID.
    return !column.startsWith(QStringLiteral("L_"), Qt::CaseInsensitive) &&
           !column.startsWith(QStringLiteral("EN_"), Qt::CaseInsensitive);
}

// Builds one field entry with the same name in its first two members and the quoting rule in the
// third. The values are given by position, so they depend on the member order of TSQLField.
TSQLField field(const QString& column) {
    return {column, column, quotedColumn(column)};
}

} // namespace

// Excludes nothing, so the current table is described with every column of the shared list, the
// fee type among them.
TSQLParams StockInfoSQLParams() {
    return StockTableParams(QStringLiteral("TSTOCKINFO"), {});
}

// Uses the shared list without the fee type. The history frame adds c_stock_fee_type to its select
// by hand; were the exclusion dropped here, that select would name the column twice.
TSQLParams StockHisSQLParams() {
    return StockTableParams(QStringLiteral("THISSTOCKINFO"), {QStringLiteral("C_STOCK_FEE_TYPE")});
}

// Fills three lists for one table: the keys, the other columns, and both together. The name in
// tableName is stored as it is given, and leftOut applies only to the columns after the key.
TSQLParams StockTableParams(const QString& tableName, const QStringList& leftOut) {
    TSQLParam table;
    table.TableName = tableName;
    // The three key columns are fixed and are never compared with leftOut, so a caller cannot
    // exclude them. Of these, only L_DATE goes unquoted.
    for (const char* key : {"L_DATE", "VC_INTER_CODE", "C_MARKET_NO"}) {
        table.KeyFields.append(field(QString::fromLatin1(key)));
    }
    // Copies the keys first and appends the row fields after the loop, so AllFields runs in
    // key-then-insert order. KeyFields is not changed by the later append. Code that joins
    // AllFields, such as the history select, gets its columns in this order.
    table.AllFields = table.KeyFields;
    for (const char* column : kRowColumns) {
        // Names are compared without regard to case, so an exclusion may be written either way. A
        // name that does not occur in the list has no effect.
        if (!leftOut.contains(QString::fromLatin1(column), Qt::CaseInsensitive)) {
            table.RowFields.append(field(QString::fromLatin1(column)));
        }
    }
    table.AllFields += table.RowFields;
    // The result is a list, but it holds exactly one table, which is why the history frame can
    // take first() without a check.
    return {table};
}

// Returns a fresh list copied from the constant array, so a caller may change its copy. The flag
// in each entry means hidden: L_DATE with true is not shown. The history frame's own column table
// uses the opposite sense, so entries cannot be moved between the two unchanged.
QList<TStockGridColumn> StockListColumns() {
    return QList<TStockGridColumn>(std::begin(kListColumns), std::end(kListColumns));
}
