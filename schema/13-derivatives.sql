-- Derivatives: the tables of the future-kind, broker kind map, price-interval and contract-rule windows.

-- The overseas extension of a future kind: contract currency, remark, overseas category, contract unit and the
-- divisor of the strike an option code names.
create table tmavufuturekind (
    l_kind_no                number(10) not null,
    vc_currency_no           varchar2(3),
    vc_remark                varchar2(255),
    vc_foreign_future_type   varchar2(1024),
    l_contract_value         number(10),
    l_exercise_multipe       number(10),
    constraint pk_tmavufuturekind primary key (l_kind_no)
);

-- The trading and break hours of a kind on its market, in summer (dst) and winter (utc) time.
create table tmavumarketkindinfo (
    l_kind_no                number(10) not null,
    c_market_no              char(1) not null,
    vc_dst_trade_time        varchar2(255),
    vc_utc_trade_time        varchar2(255),
    vc_dst_close_time        varchar2(255),
    vc_utc_close_time        varchar2(255),
    constraint pk_tmavumarketkindinfo primary key (l_kind_no, c_market_no)
);

-- The system kind a broker's kind code stands for, per file type (dictionary 60377) and broker type (61060).
create table tmavubrokerfuturekind (
    c_file_type              varchar2(2) not null,
    vc_broker                varchar2(32) not null,
    vc_broker_kindcode       varchar2(20) not null,
    c_market_no              char(1) not null,
    l_kind_no                number(10),
    vc_remark                varchar2(128),
    constraint pk_tmavubrokerfuturekind primary key (c_file_type, vc_broker, vc_broker_kindcode, c_market_no)
);

-- The stored Excel column mapping of an import, per interface type and subtype: one head row (c_excel_type 0,
-- i_col_order the mode in force) and the field rows of modes 1 (by column title) and 2 (by column number).
-- Written by position, so the column order is part of the format.
create table texcelmapping (
    c_interface_type         varchar2(2) not null,
    c_interface_subtype      varchar2(8) not null,
    c_excel_sheet            number(10),
    c_excel_row              number(10),
    c_excel_type             number(10) not null,
    vc_field_name            varchar2(64),
    vc_column_name           varchar2(100),
    i_column_col             number(10),
    i_col_order              number(10) not null,
    constraint pk_texcelmapping primary key (c_interface_type, c_interface_subtype, c_excel_type, i_col_order)
);

-- The same mapping for a broker's file: interface type, file type (dictionary 60377) and broker type (61060).
create table tbrokerexcelmapping (
    c_interface_type         varchar2(2) not null,
    c_file_type              varchar2(2) not null,
    vc_broker                varchar2(32) not null,
    c_excel_sheet            number(10),
    c_excel_row              number(10),
    c_excel_type             number(10) not null,
    vc_field_name            varchar2(64),
    vc_column_name           varchar2(100),
    i_column_col             number(10),
    i_col_order              number(10) not null,
    constraint pk_tbrokerexcelmapping primary key (c_interface_type, c_file_type, vc_broker, c_excel_type,
        i_col_order)
);

-- Where a broker's margin file is found and for which brokers and funds it is written; the path may hold
-- date patterns and '*'. c_up_margin '0' computes the margins by the raise ratio, '1' takes them as they are.
create table tmavubrokerfilepath (
    c_interface_type         varchar2(2) not null,
    c_file_type              varchar2(2) not null,
    vc_broker                varchar2(32) not null,
    vc_brokerids             varchar2(128) not null,
    vc_fundids               varchar2(512),
    vc_output_path           varchar2(300) not null,
    vc_import_path           varchar2(300) not null,
    c_use_flag               char(1) not null,
    c_up_margin              char(1),
    vc_remark                varchar2(128),
    d_lastupdate             varchar2(32),
    l_org_id                 number(10) not null,
    constraint pk_tmavubrokerfilepath primary key (c_file_type, vc_broker, c_interface_type, vc_brokerids, l_org_id)
);

-- The result of the last broker margin file imported for a path entry: c_deal_flag '0' nothing to import,
-- '1' every row, '2' some rows, '3' the file failed to open.
create table tmavubrokerfileconvertlog (
    c_file_type              varchar2(2) not null,
    vc_broker                varchar2(32) not null,
    vc_import_path           varchar2(300),
    vc_output_path           varchar2(300),
    c_deal_flag              char(1),
    vc_info                  varchar2(256),
    d_lastupdate             date,
    vc_remark                varchar2(128),
    c_interface_type         varchar2(2) not null,
    vc_brokerids             varchar2(128) not null,
    constraint pk_tmavubrokerfileconvertlog primary key (c_file_type, vc_broker, c_interface_type, vc_brokerids)
);

-- The minimum price step of a price band per market, security type, currency, kind (0 none) and option
-- underlying type (dictionary 60199, '0' none).
create table tpriceinterval (
    c_market_no              char(1) not null,
    c_stock_type             char(1) not null,
    en_price_min             number(20,8) not null,
    en_price_max             number(20,8) not null,
    vc_currency_no           varchar2(3) not null,
    l_kind_no                number(10) not null,
    vc_option_type           varchar2(4) not null,
    en_price_interval        number(20,8),
    constraint pk_tpriceinterval primary key (c_market_no, c_stock_type, en_price_min, en_price_max,
        vc_currency_no, l_kind_no, vc_option_type)
);

-- The contracts listed for a kind: year '1' the current, '2' the current and the next; the months as
-- '01'..'12' joined by ','; the exercise-price range of an option kind.
create table tmavucontractrule (
    l_kind_no                number(10) not null,
    vc_contract_year         varchar2(1),
    vc_contract_months       varchar2(50),
    en_exercise_price_min    number(20,6) default 0,
    en_exercise_price_max    number(20,6) default 0,
    constraint pk_tmavucontractrule primary key (l_kind_no)
);

-- The overseas extension of a futures contract (tfuturesinfo): currencies, price step, notice dates, trading
-- hours, order limits, margins and contract unit; vc_last_change_date a yyyymmddhh24miss stamp with six digits
-- of fractions.
create table tmavufuturesinfo (
    vc_inter_code            varchar2(8) not null,
    vc_trade_currency_no     varchar2(3),
    vc_margin_currency_no    varchar2(3),
    vc_fee_currency_no       varchar2(3),
    en_price_interval        number(20,8),
    l_first_notice_date      number(10),
    l_last_notice_date       number(10),
    l_begin_trade_time       number(10),
    l_end_trade_time         number(10),
    en_mintrade_amount       number(18),
    l_market_buy_max         number(18),
    l_market_sale_max        number(18),
    l_buy_max                number(18),
    l_sale_max               number(18),
    en_position_amount       number(18),
    l_tier_level             number(10),
    vc_last_change_date      varchar2(32),
    en_basic_margin          number(18,2),
    en_maintain_margin       number(18,2),
    l_contract_value         number(10),
    constraint pk_tmavufuturesinfo primary key (vc_inter_code)
);

-- One copy of a futures contract per day it stands for.
create table thisfuturesinfo (
    vc_inter_code            varchar2(8) not null,
    l_date                   number(10) not null,
    vc_settlement_group      varchar2(9),
    vc_product_group         varchar2(9),
    vc_product               varchar2(9),
    vc_month                 varchar2(6),
    c_target_market          char(1),
    vc_target_code           varchar2(8),
    l_multiple               number(10),
    l_last_trade_date        number(10),
    l_last_settlement_date   number(10),
    l_last_trade_time        number(10),
    en_price                 number(20,8),
    en_pre_price             number(20,8),
    en_position_amount       number(18),
    en_position_amount_pre   number(18),
    c_status                 char(1),
    c_market_price           char(1),
    l_kind_no                number(10),
    l_last_change_date       number(10),
    constraint pk_thisfuturesinfo primary key (vc_inter_code, l_date)
);

-- An overseas option contract: kind, month, call or put (dictionary 11015), exercise style (11017), strike,
-- dates, hours, prices, currencies and order limits.
create table tmavuoptionproperty (
    vc_inter_code            varchar2(8) not null,
    l_date                   number(10),
    vc_target_code           varchar2(8),
    vc_target_type           varchar2(4),
    c_option_type            char(1),
    l_kind_no                number(10),
    vc_month                 varchar2(6),
    c_warrant_type           char(1),
    l_multiplier_unit        number(10),
    en_exercise_price        number(20,8),
    l_start_date             number(10),
    l_end_date               number(10),
    l_exercise_date          number(10),
    l_expire_date            number(10),
    l_begin_trade_time       number(10),
    l_end_trade_time         number(10),
    en_yesterday_close_price number(20,8),
    en_yesterday_settle_price number(20,8),
    en_settle_price          number(20,8),
    en_price_interval        number(20,8),
    vc_currency_no           varchar2(3),
    vc_margin_currency_no    varchar2(3),
    vc_fee_currency_no       varchar2(3),
    en_mintrade_amount       number(18),
    l_market_buy_max         number(18),
    l_market_sale_max        number(18),
    l_buy_max                number(18),
    l_sale_max               number(18),
    constraint pk_tmavuoptionproperty primary key (vc_inter_code)
);

-- One copy of an option contract per day it stands for.
create table thismavuoptionproperty (
    vc_inter_code            varchar2(8) not null,
    l_date                   number(10) not null,
    vc_target_code           varchar2(8),
    vc_target_type           varchar2(4),
    c_option_type            char(1),
    l_kind_no                number(10),
    vc_month                 varchar2(6),
    c_warrant_type           char(1),
    l_multiplier_unit        number(10),
    en_exercise_price        number(20,8),
    l_start_date             number(10),
    l_end_date               number(10),
    l_exercise_date          number(10),
    l_expire_date            number(10),
    l_begin_trade_time       number(10),
    l_end_trade_time         number(10),
    en_yesterday_close_price number(20,8),
    en_yesterday_settle_price number(20,8),
    en_settle_price          number(20,8),
    en_price_interval        number(20,8),
    vc_currency_no           varchar2(3),
    vc_margin_currency_no    varchar2(3),
    vc_fee_currency_no       varchar2(3),
    en_mintrade_amount       number(18),
    l_market_buy_max         number(18),
    l_market_sale_max        number(18),
    l_buy_max                number(18),
    l_sale_max               number(18),
    constraint pk_thismavuoptionproperty primary key (vc_inter_code, l_date)
);

-- The listed contracts of a kind: per month and, for options, per exercise price and call ('1') or put ('2');
-- futures carry price 0 and type '0'.
create table tmavucontractruledetail (
    l_kind_no                number(10) not null,
    c_type                   char(1) not null,
    vc_contract_months       varchar2(6) not null,
    en_exercise_price        number(20,6) not null,
    c_warrant_type           char(1) not null,
    constraint pk_tmavucontractruledetail primary key (l_kind_no, c_type, vc_contract_months, en_exercise_price,
        c_warrant_type)
);

-- A spread combination of two futures contracts of a kind; c_status '1' valid, '2' invalid.
create table tkrelfuturesspread (
    vc_spread_code           varchar2(20) not null,
    vc_spread_name           varchar2(64),
    l_kind_no                number(10),
    vc_firstleg_code         varchar2(8),
    vc_secondleg_code        varchar2(8),
    en_combi_ratio           number(18,4),
    en_firstleg_ratio        number(18,4),
    en_secondleg_ratio       number(18,4),
    c_status                 char(1) default '1',
    constraint pk_tkrelfuturesspread primary key (vc_spread_code)
);

-- Margin financing and swaps: the financing rates, marginable securities, swap categories and swap contracts.

-- The interest rate of margin financing per fund (-1 all), asset unit (-1 all), currency, rate type and adjustment
-- date, for an interval of the margin ratio (bounds as fractions, -1 unbounded); status '1' in force.
create table tkrelmargininterestrate (
    l_rate_no                number(10) not null,
    l_date                   number(8) not null,
    vc_currency_no           varchar2(3) not null,
    l_fund_id                number(10) not null,
    l_asset_id               number(10) not null,
    l_rate_type              number(2) not null,
    c_rate_status            char(1) not null,
    en_margin_ratio_up       number(15,8),
    en_margin_ratio_down     number(15,8),
    vc_rate_name             varchar2(32),
    en_year_rate             number(15,8),
    en_floating_rate         number(15,8),
    l_days                   number(3),
    en_day_rate              number(15,10),
    en_rate_tax_rate         number(15,8),
    constraint pk_tkrelmargininterestrate primary key (l_rate_no, l_date, vc_currency_no, l_fund_id, l_asset_id,
        l_rate_type, c_rate_status)
);

-- The securities a lending institution (source type '1' broker, '2' custodian bank) accepts, with their margin ratio.
create table tkrelmarginstock (
    c_source_type            char(1) not null,
    vc_source_no             varchar2(16) not null,
    vc_inter_code            varchar2(8) not null,
    l_date                   number(8),
    en_margin_rate           number(15,8),
    d_datetime               date,
    constraint pk_tkrelmarginstock primary key (c_source_type, vc_source_no, vc_inter_code)
);

-- The leverage ratio ("x:y") and the five margin lines (fractions) of a swap category (dictionary 60726).
create table tkrelswapratio (
    vc_swapratio_type        varchar2(32) not null,
    vc_swapratio_name        varchar2(128) not null,
    vc_leverage_ratio        varchar2(32) not null,
    en_withdraw_line         number(15,8) not null,
    en_safe_line             number(15,8) not null,
    en_maintain_line         number(15,8) not null,
    en_sell_line             number(15,8) not null,
    en_sell_line_daytime     number(15,8) not null,
    constraint pk_tkrelswapratio primary key (vc_swapratio_type)
);

-- Broker-side swap contracts: held by the broker (c_type '1') or the custodian bank ('2'); rates as fractions.
create table tkrelbrokercontract (
    l_contract_id            number(10) not null,
    l_date                   number(8),
    l_fund_id                number(10),
    l_asset_id               number(10),
    c_type                   char(1),
    vc_source_no             varchar2(16),
    vc_currency_no           varchar2(3),
    vc_capital_account       varchar2(32),
    en_begin_magin           number(18,2) default 0,
    vc_swapratio_type        varchar2(32),
    en_current_magin         number(18,2) default 0,
    c_begin_margin_status    char(1) default '0',
    en_credit_balance        number(18,2),
    en_transfer_margin       number(18,2) default 0,
    en_transfer_credit       number(18,2) default 0,
    en_integral              number(18,2),
    l_lastaccrue_date        number(8) default 0,
    en_interest_paid         number(18,2) default 0,
    en_withdraw_profit       number(18,2) default 0,
    en_base_rate             number(15,8),
    en_extened_rate          number(15,8),
    en_loan_rate             number(15,8),
    l_rate_days              number(6),
    l_adjust_date            number(8) default 0,
    l_begin_date             number(8),
    l_end_date               number(8),
    l_end_date_real          number(8) default 0,
    c_contract_status        char(1) default '1',
    vc_remak                 varchar2(256),
    constraint pk_tkrelbrokercontract primary key (l_contract_id)
);

-- Investor-side swap contracts: one per asset unit under a broker-side contract (its fund is the contract's).
create table tkrelinvestcontract (
    l_contract_id            number(10) not null,
    l_asset_id               number(10) not null,
    l_date                   number(8),
    vc_currency_no           varchar2(3),
    en_begin_magin           number(18,2) default 0,
    vc_swapratio_type        varchar2(32),
    en_current_magin         number(18,2) default 0,
    c_begin_margin_status    char(1) default '0',
    en_credit_balance        number(18,2),
    en_transfer_margin       number(18,2) default 0,
    en_transfer_credit       number(18,2) default 0,
    en_integral              number(18,2),
    l_lastaccrue_date        number(8) default 0,
    en_interest_paid         number(18,2) default 0,
    en_withdraw_profit       number(18,2) default 0,
    en_base_rate             number(15,8),
    en_extened_rate          number(15,8),
    en_loan_rate             number(15,8),
    l_rate_days              number(6),
    c_interest_cal_type      char(1),
    c_interest_impact_cash   char(1),
    c_interest_pay_type      char(1),
    l_pay_date               number(8),
    l_adjust_date            number(8) default 0,
    l_begin_date             number(8),
    l_end_date               number(8),
    l_end_date_real          number(8) default 0,
    c_contract_status        char(1) default '1',
    vc_remak                 varchar2(256),
    constraint pk_tkrelinvestcontract primary key (l_contract_id, l_asset_id)
);

-- The current margin of a contract ("-1" every contract of the kind) per code type, broker, asset unit (-1 all),
-- kind, position direction ('0' futures, '1' long, '2' short option), organisation (0 all) and fund (-1 all).
create table tmavufuturedepositratio (
    vc_inter_code            varchar2(16) not null,
    c_code_type              char(1) not null,
    l_date                   number(10),
    l_last_change_date       number(10),
    vc_broker_no             varchar2(16) not null,
    l_asset_id               number(10) not null,
    vc_stockholder_id        varchar2(20),
    en_basic_margin          number(16,2),
    en_maintain_margin       number(16,2),
    l_kind_no                number(10) not null,
    l_org_id                 number(10) not null,
    l_fund_id                number(10) not null,
    vc_currency_no           varchar2(3),
    c_position_flag          char(1) not null,
    c_market_no              char(1),
    constraint pk_tmavufuturedepositratio primary key (vc_inter_code, c_code_type, vc_broker_no, l_asset_id,
        l_kind_no, c_position_flag, l_org_id, l_fund_id)
);

-- The dated margin settings: the current table's columns, the date in the key.
create table thismavufuturedepositratio (
    vc_inter_code            varchar2(16) not null,
    c_code_type              char(1) not null,
    l_date                   number(10) not null,
    l_last_change_date       number(10),
    vc_broker_no             varchar2(16) not null,
    l_asset_id               number(10) not null,
    vc_stockholder_id        varchar2(20),
    en_basic_margin          number(16,2),
    en_maintain_margin       number(16,2),
    l_kind_no                number(10) not null,
    l_org_id                 number(10) not null,
    l_fund_id                number(10) not null,
    vc_currency_no           varchar2(3),
    c_position_flag          char(1) not null,
    c_market_no              char(1),
    constraint pk_thismavufuturedepositratio primary key (vc_inter_code, c_code_type, l_date, vc_broker_no,
        l_asset_id, l_kind_no, c_position_flag, l_org_id, l_fund_id)
);

-- The review table of the back-office fee settings (tfee), one row per queued entry (l_input_no of tcheck) with the
-- queued record; c_check_flag is '3' for a replaced entry.
create table tcheckfee (
    l_input_no               number(12) not null,
    l_org_id                 number(10),
    l_fund_id                number(10),
    l_combi_id               number(10),
    vc_seat_id               varchar2(16),
    vc_stockholder_id        varchar2(30),
    c_fee_type               char(1),
    vc_inter_code            varchar2(8),
    c_stock_type             varchar2(2),
    c_market_no              char(1),
    c_busin_class            varchar2(2),
    c_entrust_direction      varchar2(4),
    c_close_direction        char(1),
    c_stock_count            char(1),
    l_kind_no                number(10),
    vc_broker_no             varchar2(16),
    c_launch_flag            char(1),
    c_dma                    char(1),
    vc_target_type           varchar2(16),
    en_min                   number(20,4),
    en_max                   number(20,4),
    en_balance_ratio         number(20,8),
    en_face_value_ratio      number(20,8),
    en_amount_ratio          number(20,8),
    en_preference_balance_ratio number(20,8),
    en_preference_amount_ratio number(20,8),
    en_maximum_fee           number(20,4),
    en_minimum_fee           number(20,4),
    c_share_flag             char(1),
    c_calc_mode              char(1),
    c_fee_precision_type     char(1),
    l_modify_date            number(10),
    c_check_flag             char(1) default '1',
    constraint pk_tcheckfee primary key (l_input_no)
);
