#pragma once

#include <QString>

// Rows of the host's cached tables. Each field carries the database column of the same name; a
// default-constructed row is the empty row a lookup gives for an absent key (texts empty, numbers 0).

struct RSystemInfo {
    int l_init_date = 0;
    int l_lastinit_date = 0;
    QString c_initializtion_flag;
    QString vc_version;
    double en_time_zone = 0;
    QString vc_login_oper; ///< the login operator's number, from the session
};

struct RSysParameter {
    int l_serial_no = 0;
    QString vc_value;
    QString c_org_flag; ///< "1": the parameter may be set per organisation
    QString vc_describe;
};

struct RSysParameter_D {
    int l_serial_no = 0;
    int l_org_id = 0;
    QString vc_value;
};

struct RFundInfo {
    int l_fund_id = 0;
    QString vc_fund_code;
    QString vc_fund_name;
    QString vc_fund_caption;
    QString c_fund_type;
    QString c_fund_status;
    QString vc_permit_market; ///< the fund's market numbers, one character each
    QString vc_currency_no;
    QString c_multi_currency;
    int l_business_date = 0;
    int l_liquidate_date = 0; ///< the settlement date
    QString c_gx_cash_linked; ///< "1": cash operations are mirrored to the counter
    int l_org_id = 0;
    int l_dept_id = 0;
    QString c_invest_type;
    QString c_futures_invest_type;
    int l_default_asset = 0;
    int l_default_combi = 0;
    QString c_asset_share;      ///< "1": shares and net values are held per asset unit
    QString c_net_adjust;       ///< "1": shares may be set to the net value
    QString c_invest_direction; ///< "1": the fund takes pay-ins and pay-outs of investors
    /// The first date whose holdings are in the current holding tables: day processing moves every earlier date
    /// to the history tables, so this is the business date.
    int CurrentHoldingsDate() const { return l_business_date; }
};

struct RAsset {
    int l_asset_id = 0;
    int l_fund_id = 0;
    QString vc_asset_no;
    QString vc_asset_name;
    QString c_asset_status;
    int l_account_id = 0;
    QString c_invest_area;
};

struct RCombi {
    int l_combi_id = 0;
    int l_fund_id = 0;
    int l_asset_id = 0;
    QString vc_combi_no;
    QString vc_combi_name;
    QString c_combi_status;
    QString c_combi_class;
    QString c_invest_type;
    QString c_futures_invest_type;
    QString vc_stocktype_right;
    QString vc_entrdire_right;
    QString vc_permit_market;
};

struct RStockInfo {
    QString vc_inter_code;
    QString c_market_no;
    QString vc_report_code;
    QString vc_stock_name;
    QString c_stock_type;
    QString c_asset_class;
    QString vc_currency_no;
    QString vc_trade_currency_no;
    QString vc_assign_code;
    QString vc_asset_relative_code; ///< the related security
    int l_buy_unit = 0;
    int l_sale_unit = 0;
    int l_amount_per_hand = 0;
    double en_face_values = 0;
    QString vc_ric_code;
    QString vc_bloomberg_code;
    QString vc_cusip_code;
    QString vc_sedol_code;
    QString vc_international_code;
    QString vc_busin_classes; ///< the business classes the security trades in, a ','-list
};

struct RStockType {
    QString c_market_no;
    QString c_stock_type;
    QString vc_stocktype_name;
    QString c_asset_class;
    int l_buy_unit = 0;
    int l_sale_unit = 0;
    int l_amount_per_hand = 0;
    QString c_hand_flag;      ///< "1": one share a hand
    QString c_unit_rule;      ///< "1": buy and sale units always from the type, "2": only where a security has none
    double en_unit_value = 0; ///< the trading unit's value
    double en_face_values = 0;
    QString c_default_price; ///< price mode
    QString vc_invest_types; ///< the investment-type letters the type allows, one character each
    QString c_unit_item;     ///< the unit flag: what the amount unit counts
};

struct RMarketInfo {
    QString c_market_no;
    QString vc_market_name;
    QString vc_market_char; ///< code suffix of the market's inter codes
    QString vc_country_no;
    QString vc_currency_no;
    QString c_currency_single;
    QString vc_tradeday_type;
    double en_time_zone = 0;
    int l_morning_open_time = 0;
    int l_morning_close_time = 0;
    int l_afternoon_open_time = 0;
    int l_afternoon_close_time = 0;
    int l_night_open_time = 0;
    int l_night_close_time = 0;
    int l_last_trade_date = 0;
    int l_next_trade_date = 0;
};

/// The cached operator row; the password hash is never cached.
struct ROperator {
    int l_operator_no = 0;
    QString vc_operator_name;
    QString vc_operator_no;
    QString c_operator_status;
    QString vc_manage_right;  ///< allowed security types, comma-separated
    QString c_stockcode_type; ///< code display type
    int l_org_id = 0;
    int l_dept_id = 0;
    QString vc_teller_code;
    QString vc_fund_def_rights;
    QString c_carightaddbyf;
};

struct RMarketTradeDay {
    QString vc_tradeday_type;
    int l_date = 0;
    QString c_trade_flag; ///< "1" trading and settlement, "2" neither, "3" trading only
    int l_week = 0;
};

struct ROpConfigure {
    QString vc_key_no1;
    QString vc_key_no2;
    QString vc_key_value;
    QString c_key_status;
};

struct ROrganizationInfo {
    int l_org_id = 0;
    QString vc_org_code;
    QString vc_org_shortname;
    QString c_status;
};

struct RDepartmentInfo {
    int l_dept_id = 0;
    int l_org_id = 0;
    QString vc_dept_shortname;
    QString c_status;
};

struct RDictionary {
    int l_dictionary_no = 0;
    QString c_lemma_item;
    QString vc_item_name;
    QString c_allow_edit;
};

struct RFutureKind {
    int l_kind_no = 0;
    QString c_market_no;
    QString vc_kind_code;
    QString vc_kind_name;
    int l_multiplicator = 0;
    QString vc_trade_month;
    QString c_kind_status;
    QString c_type;
    QString vc_datecalc_type;
    QString c_stock_type;
};

struct RStockHolder {
    QString vc_stockholder_id;
    QString c_market_no;
    QString vc_stockholder_name;
    QString vc_fund_ids;
    QString c_stockholder_type;
    QString vc_bind_seat;
};

struct RBankInfo {
    int l_bank_no = 0;
    QString vc_bank_name;
    QString vc_bank_no;
};

/// A combi template (model) of tcombibaseparam.
struct RCombiModel {
    int l_param_id = 0;
    QString vc_model_code;
    QString vc_model_name;
    int l_fund_id = 0;
    QString c_combi_class;
    QString c_invest_type;
};

struct RTradeRival {
    int l_rival_id = 0;
    QString vc_rival_code;
    QString vc_name;
};

struct RCurrencyInfo {
    QString vc_currency_no;
    QString vc_currency_name;
    QString vc_currency_unit;
    QString vc_currency_sign;
    int l_precision = 0;
    QString c_use_flag;
    QString vc_direct_target_currency;
    QString vc_main_currency;
    double en_exchange_unit = 0;
    QString c_ismain_currency; ///< "1": a main currency
};
