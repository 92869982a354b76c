#pragma once

#include <QString>

/// A security as imports and batch windows hand it over: each field carries the tstockinfo column of the
/// same name. The three amounts marked "null at -1" are written as null while they hold -1.
struct TStockinfoItem {
    int L_DATE = 0;
    QString VC_INTER_CODE;
    QString C_MARKET_NO;
    QString VC_REPORT_CODE;
    QString VC_STOCK_NAME;
    QString VC_STOCK_SPELL;
    QString C_STOCK_TYPE;
    QString C_ASSET_CLASS;
    double EN_UPLIMITED_RATIO = 0;
    double EN_DOWNLIMITED_RATIO = 0;
    double EN_UPLIMITED_PRICE = 0;
    double EN_DOWNLIMITED_PRICE = 0;
    double L_UPLIMITED_AMOUNT = 0;
    int L_DOWNLIMITED_AMOUNT = 0;
    QString C_DEFAULT_PRICE;
    QString VC_FROZEN_CODE;
    QString VC_RELATIVE_FROZEN_CODE;
    QString VC_ASSIGN_CODE;
    QString VC_ASSET_RELATIVE_CODE;
    QString VC_MATCH_RELATIVE1_CODE;
    QString VC_MATCH_RELATIVE2_CODE;
    double L_TOTAL_AMOUNT = 0;
    double L_TURNOVER_AMOUNT = 0;
    double EN_REPAY_YEAR = 0;
    double EN_YESTERDAY_CLOSE_PRICE = 0;
    double EN_OPEN_PRICE = 0;
    double L_COMPANY_ID = 0; ///< null at -1
    double EN_YIELD_RATIO = 0;
    QString VC_MIXED_TYPE;
    double L_NEAR_AMOUNT = 0; ///< null at -1
    int L_PUBLISH_DATE = 0;
    int L_TURNOVER_DATE = 0;
    int L_TOTAL_LOCK_DAYS = 0;
    int L_LEFT_LOCK_DAYS = 0;
    QString VC_STOCK_FULLNAME;
    QString C_STOP_FLAG;
    double EN_LAST_PRICE = 0;
    double EN_AVG_PRICE = 0;
    double EN_MAX_PRICE = 0;
    double EN_MIN_PRICE = 0;
    double L_MARKET_DEAL_AMOUNT = 0;
    double EN_MARKET_DEAL_BALANCE = 0;
    double EN_REFERENCE_PRICE = 0;
    QString VC_INTERNATIONAL_CODE;
    QString VC_PRICE_RELATIVE_CODE;
    QString VC_RIC_CODE;
    QString VC_SEDOL_CODE;
    QString VC_CUSIP_CODE;
    QString VC_CURRENCY_NO;
    double EN_FACE_VALUES = 0;
    int L_LISTING_DATE = 0;
    QString C_LONG_STOP_FLAG;
    double EN_FAIR_PRICE2 = 0;
    double L_MOTHER_COMPANY_ID = 0; ///< null at -1
    QString VC_ACTUAL_CODE;
    int L_BUY_UNIT = 0;
    int L_SALE_UNIT = 0;
    QString VC_ISSUE_COUNTRY;
    QString VC_RISK_COUNTRY;
    QString VC_BLOOMBERG_CODE;
    int l_wx_listing_date = 0;
    int l_add_date = 0;
    QString VC_BUSIN_CLASSES;
    double EN_ESTIMATE_PROB = 0;
    QString VC_TRADE_CURRENCY_NO;
    QString VC_ACCOUNTANT_STOCK_CODE;
    QString L_UNDERWRITER_ID;
    QString VC_CONTRACTID_ID;
    QString C_ATTORN_TYPE;
    int L_AMOUNT_PER_HAND = 0;
    QString C_ZRZT;
    QString C_CQCX;
    int L_ZSSSL = 0;
    QString VC_CUSTOM_CLASS;
    QString C_HZJY_FLAG;
    QString VC_REFERENCE_FA_CODE;
    QString C_TRADE_ACTIVE;
    QString c_bs_flag;
    double en_venueestimate_prob = 0;
    double en_initestimate_prob = 0;
    QString c_stock_fee_type;
};

/// Sets the defaults of a new record (dates the business date, amounts 0, company ids -1, flags, the
/// estimate probabilities of parameters 61256 and 61257); market, report code, type, actual code and
/// price-relative code keep what the caller put there.
void InitStockInfoItem(TStockinfoItem& item);
/// Completes the empty fields of the record from its security type, market and security model, and
/// returns the statements that insert it (into thisstockinfo for a date before the business date) and
/// replace its row of the day in tstockmarketinfo. Raises MavuError
/// "以下必填字段不能为空：交易市场编号、证券代码、证券类别" without market, report code or type.
void BuildStockInfoSQL(TStockinfoItem& item, QString& sql);
/// BuildStockInfoSQL run as one block.
void SaveStockInfoItem(TStockinfoItem& item);

/// A floating-point value as an SQL number in its shortest decimal form; raises MavuError for a value
/// that is no finite number.
QString SQLFloatLiteral(double value);
