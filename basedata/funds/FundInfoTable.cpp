/*
 * Describes the table TFUNDINFO for code that works from such descriptions: its key, its other
 * columns, and the value that marks a fund as cancelled. The column array is the single source:
 * FundInfoSQLParams turns each entry into a field through fieldOf and appends it in array order. A
 * column missing from the array is therefore missing from both RowFields and AllFields.
 */
#include "basedata/funds/FundInfoTable.h"

namespace {

// One column of the table: its name as plain ASCII, and whether its value is quoted, as text is,
// or not, as numbers are.
struct TColumn {
    const char* name;
    bool quoted;
};

// The flag follows the name prefix: C_ and VC_ columns are quoted, L_ and EN_ columns are not.
// Keep to this when adding a column. The key L_FUND_ID is not listed here, because
// FundInfoSQLParams adds it separately and a second entry would put it into AllFields twice. The
// array holds only constants, so it is ready before any dynamic initialisation runs.
const TColumn kColumns[] = {
    {"VC_FUND_CODE", true},
    {"VC_FUND_NAME", true},
    {"VC_FUND_CAPTION", true},
    {"L_DEFAULT_ASSET", false},
    {"L_DEFAULT_COMBI", false},
    {"L_OPEN_DATE", false},
    {"C_INTEREST_CLASS", true},
    {"C_VALUE_CLASS", true},
    {"C_FUND_TYPE", true},
    {"C_FUND_STATUS", true},
    {"C_CHECK_TYPE", true},
    {"C_OUT_BOND_TYPE", true},
    {"VC_REMARKS", true},
    {"L_END_DATE", false},
    {"C_ACCOUNTANT_TYPE", true},
    {"C_FALOAD_STATE", true},
    {"VC_SEQUARE_CODE", true},
    {"VC_TA_CODE", true},
    {"L_BANK_ID", false},
    {"EN_FUND_SHARE", false},
    {"C_NEED_FA", true},
    {"C_FADEAL_STATE", true},
    {"VC_CURRENCY_NO", true},
    {"L_LOCAL_CUSTODIAN", false},
    {"L_FOREIGN_CUSTODIAN", false},
    {"VC_PERMIT_MARKET", true},
    {"C_CHANGE_METHOD", true},
    {"C_MULTI_CURRENCY", true},
    {"VC_COLLECT_CURRENCY_NO", true},
    {"C_CASH_ADDUP", true},
    {"C_LIQUIDATE_ALONE", true},
    {"C_TN_LIQUIDATE", true},
    {"L_LIQUIDATE_TIME", false},
    {"C_SYNONYM_FLAG", true},
    {"VC_BANK_ACCOUNT", true},
    {"C_CALCULATE_TYPE", true},
    {"VC_CASH_CONTROL_POINT", true},
    {"VC_STOCK_CONTROL_POINT", true},
    {"C_ACCOUNT_TYPE", true},
    {"C_TAX_FLAG", true},
    {"C_LONG_STOP_TYPE", true},
    {"L_PAPER_NO", false},
    {"L_NET_PRICE_DIGITS", false},
    {"L_BEENTRUST_NO", false},
    {"VC_BANK_NAME", true},
    {"VC_TRUST_ACCOUNT", true},
    {"VC_ACCOUNT_NAME", true},
    {"C_FROZEN_DAY_TYPE", true},
    {"L_FROZEN_DAYS", false},
    {"VC_OBJECT_CODE", true},
    {"C_BOND_RISK_VALUE", true},
    {"C_GROUPFA", true},
    {"C_TASETTLE_TYPE", true},
    {"VC_INTRABANK_NO", true},
    {"VC_PAY_NO", true},
    {"C_BOND_RISK_COST", true},
    {"VC_FOREIGN_TRUST_ACCOUNT", true},
    {"C_INVEST_DIRECTION", true},
    {"C_MARKET_TYPE", true},
    {"VC_PERMIT_ETFS", true},
    {"C_INVEST_TYPE", true},
    {"C_USE_LOOSE_BALANCE", true},
    {"C_ETF_VALUE_TYPE", true},
    {"C_FUTURE_LIQUIDATE_ALONE", true},
    {"C_FUTURES_INVEST_TYPE", true},
    {"C_BONDACCOUNT_TYPE", true},
    {"VC_BANK_LINKMAN", true},
    {"VC_BANK_PHONE", true},
    {"VC_BANK_FAX", true},
    {"VC_PROVINCECODE", true},
    {"VC_CITY", true},
    {"L_SET_NO", false},
    {"C_BOND_STOP_TYPE", true},
    {"C_GX_CASH_LINKED", true},
    {"L_TADEAL_SERIALNO", false},
    {"VC_SHCLEARING_ACCOUNT", true},
    {"C_RZ_TYPE", true},
    {"EN_RZ_LIMIT", false},
    {"VC_RZ_ITEMS", true},
    {"EN_FUTURE_STOPLOSS_RATIO", false},
    {"C_TAX_TYPE", true},
    {"C_FROZEN_BYASSET", true},
    {"VC_FAIMP_SOURCE", true},
    {"L_FROZEN_START_DAYS", false},
    {"VC_FA_NET_NAME", true},
    {"C_TRADE_TYPE", true},
    {"C_CLASS_BOND_TYPE", true},
    {"L_YYSH_CASH_FROZEN", false},
    {"L_YYSH_STOCK_FROZEN", false},
    {"EN_NAVTOSUB_RATIO", false},
    {"C_EXCHANGE_ABS_TYPE", true},
    {"C_BANK_ABS_TYPE", true},
    {"VC_BANK_ACCOUNT_NAME", true},
    {"VC_SHCLEARING_ACCOUNT_NAME", true},
    {"L_ASSET_REF_TIME", false},
    {"L_APPROVAL_OPERATOR_NO", false},
    {"C_ZZD_TYPE", true},
    {"C_EXCHANGE_NET_TYPE", true},
    {"C_INACTIVE_TYPE", true},
    {"EN_FUND_FACEVALUE", false},
    {"L_ORG_ID", false},
    {"L_DEPT_ID", false},
    {"C_ZQ_GZMS", true},
    {"C_YHJZQ_PRICE_SOURCE", true},
    {"C_JYSZQ_PRICE_SOURCE", true},
    {"C_FA_PRECISION_MODE", true},
    {"C_COMMISION_MODE", true},
    {"VC_FUND_ID", true},
    {"C_HGZCFKJS_MODE", true},
    {"L_SJSGZJ_WS", false},
    {"L_SJSKZZGZJ_WZ", false},
    {"VC_FUND_VALUE_UPSEAT", true},
    {"C_GGTGZJGXS_MODE", true},
    {"C_NEED_BROKERFA", true},
    {"L_THIRDPARTY_FUNDID", false},
};

// The same name fills the first two members of the field: {"L_ORG_ID", false} becomes {"L_ORG_ID",
// "L_ORG_ID", false}.
TSQLField fieldOf(const TColumn& column) {
    const QString name = QString::fromLatin1(column.name);
    return {name, name, column.quoted};
}

} // namespace

TSQLParams FundInfoSQLParams() {
    TSQLParam table;
    table.TableName = QStringLiteral("TFUNDINFO");
    // The fund number alone identifies a row; it is numeric, hence unquoted.
    table.KeyFields = {fieldOf({"L_FUND_ID", false})};
    for (const TColumn& column : kColumns) {
        table.RowFields.append(fieldOf(column));
    }
    // Built only after the loop, since it copies RowFields as they stand: the key comes first,
    // then the columns in array order.
    table.AllFields = table.KeyFields + table.RowFields;
    // The status column is also an ordinary row field above, so it is part of the normal column
    // set as well as the marker for cancelling.
    table.StatusField = QStringLiteral("C_FUND_STATUS");
    table.CancelValue = QStringLiteral("5");
    // The result is a list with one entry, as the fund data lives in a single table.
    return {table};
}
