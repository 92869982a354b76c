/*
 * Describes the security table and its history as lists of key and row fields, each with a flag
 * telling whether its value is quoted in SQL. Both descriptions come from one column array, and
 * the history differs only in its table name and one column left out. The list and review selects
 * also read their columns from here, so a new entry must exist in TSTOCKINFO and TCHECKSTOCKINFO,
 * and in THISSTOCKINFO unless it is left out there.
 */
#include "basedata/securities/stockinfo/StockInfoTable.h"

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

// The name prefix alone decides: L_BUY_UNIT and EN_LAST_PRICE are numbers and stay unquoted,
// VC_STOCK_NAME and C_STOP_FLAG are quoted. Case is ignored because the array also holds
// lower-case names such as l_mother_company_id.
bool quotedColumn(const QString& column) {
    return !column.startsWith(QStringLiteral("L_"), Qt::CaseInsensitive) &&
           !column.startsWith(QStringLiteral("EN_"), Qt::CaseInsensitive);
}

TSQLField field(const QString& column) {
    return {column, column, quotedColumn(column)};
}

} // namespace

TSQLParams StockInfoSQLParams() {
    return StockTableParams(QStringLiteral("TSTOCKINFO"), {});
}

// The fee type is left out, so it appears in neither RowFields nor AllFields of the history.
TSQLParams StockHisSQLParams() {
    return StockTableParams(QStringLiteral("THISSTOCKINFO"), {QStringLiteral("C_STOCK_FEE_TYPE")});
}

TSQLParams StockTableParams(const QString& tableName, const QStringList& leftOut) {
    TSQLParam table;
    table.TableName = tableName;
    for (const char* key : {"L_DATE", "VC_INTER_CODE", "C_MARKET_NO"}) {
        table.KeyFields.append(field(QString::fromLatin1(key)));
    }
    // AllFields starts as a copy of the keys and gets the row fields after the loop, so the keys
    // always lead.
    table.AllFields = table.KeyFields;
    for (const char* column : kRowColumns) {
        // Only row columns can be left out; a key named in `leftOut` stays, and an unknown name
        // has no effect.
        if (!leftOut.contains(QString::fromLatin1(column), Qt::CaseInsensitive)) {
            table.RowFields.append(field(QString::fromLatin1(column)));
        }
    }
    table.AllFields += table.RowFields;
    // The result always holds exactly one table, which is why securityColumns can take first()
    // without checking.
    return {table};
}
