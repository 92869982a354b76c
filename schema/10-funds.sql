-- Funds, currencies and markets: tables of the base-data windows not shared with the common services.

-- currencies and rates

-- The codes under which a currency pair is known to a quote source: code type 1 own, 2 Reuters,
-- 3 Bloomberg.
create table tcurrencyexchangecode (
    vc_exchange_code         varchar2(32) not null,
    c_code_type              char(1) default '1' not null,
    vc_currency_source       varchar2(3) not null,
    vc_currency_target       varchar2(3) not null,
    l_unit_amount            number(10) default 1,
    constraint pk_tcurrencyexchangecode primary key (vc_exchange_code, c_code_type)
);

-- markets and calendars

-- Weekly trading times of each market and kind (0 ordinary securities, else a future kind) per weekday 1..7;
-- c_marketinit_kind '1' marks the market's reference kind on all its weekday rows.
create table tmavuweektimetemplate (
    l_kind_no                number(10) not null,
    c_market_no              char(1) not null,
    l_weekday_no             number(10) not null,
    l_begin_open_time        number(10),
    l_begin_open_timeoffset  number(10) default 0,
    l_end_open_time          number(10),
    l_end_open_timeoffset    number(10) default 0,
    l_begin_close_time       number(10),
    l_end_close_time         number(10),
    c_marketinit_kind        char(1),
    vc_remark                varchar2(256),
    constraint pk_tmavuweektimetemplate primary key (l_kind_no, c_market_no, l_weekday_no)
);

-- The business date each market and kind has reached.
create table tmavumarkettradedate (
    c_market_no              char(1) not null,
    l_kind_no                number(10) not null,
    l_current_business_date  number(10),
    constraint pk_tmavumarkettradedate primary key (c_market_no, l_kind_no)
);

-- Trading times generated from the weekly templates, one row per business date, kind and market.
create table tmavuweektradetime (
    l_business_date          number(10) not null,
    l_kind_no                number(10) not null,
    c_market_no              char(1) not null,
    l_weekday_no             number(10),
    l_begin_open_time        number(10),
    l_end_open_time          number(10),
    l_begin_close_time       number(10),
    l_end_close_time         number(10),
    constraint pk_tmavuweektradetime primary key (l_business_date, l_kind_no, c_market_no)
);

-- Cash availability after trading per foreign market, security type and order direction; speed -1 means the
-- entered delivery prevails, N delivery on T+N.
create table tmavucashenableconfig (
    c_market_no              char(1) not null,
    c_stock_type             char(1) not null,
    c_entrust_direction      varchar2(4) not null,
    c_delivery_type          char(1),
    l_delivery_speed         number(10),
    l_delivery_time          number(10),
    constraint pk_tmavucashenableconfig primary key (c_market_no, c_stock_type, c_entrust_direction)
);

-- The availability algorithm per fund, asset unit and currency.
create table tmavucashenablealgorithm (
    l_fund_id                number(10) not null,
    l_asset_id               number(10) not null,
    vc_currency_no           varchar2(3) not null,
    c_enable_flag            char(1),
    vc_algorithm_type        varchar2(4),
    c_cashenable             char(1),
    constraint pk_tmavucashenablealgorithm primary key (l_fund_id, l_asset_id, vc_currency_no)
);

-- Business deal settings (maintained elsewhere); the cash configuration aligns the clearing speed.
create table tbusinessdealconfig (
    c_market_no              char(1) not null,
    c_stock_type             char(1) not null,
    c_entrust_direction      varchar2(4) not null,
    c_clear_speed            varchar2(4),
    constraint pk_tbusinessdealconfig primary key (c_market_no, c_stock_type, c_entrust_direction)
);

-- Order directions offered per market and security type (c_stock_type '!' for every type of the market).
-- l_list_order orders them in the pickers; vc_busin_class holds the business classes (one character each) they serve.
create table tentrustdirection (
    c_market_no              char(1) not null,
    c_stock_type             char(1) not null,
    c_entrust_direction      varchar2(4) not null,
    vc_direction_name        varchar2(32),
    vc_entrustdir_name       varchar2(32),
    c_stock_direction        char(1),
    l_list_order             number(10),
    vc_busin_class           varchar2(32),
    constraint pk_tentrustdirection primary key (c_market_no, c_stock_type, c_entrust_direction)
);

-- External values of interface files mapped to the system's values; relation type '0' maps the market texts of
-- foreign futures statements to market numbers.
create table tmavuinterfacerelation (
    c_relation_type          char(1) not null,
    vc_interface             varchar2(64) not null,
    vc_system                varchar2(64),
    vc_summary               varchar2(256),
    constraint pk_tmavuinterfacerelation primary key (c_relation_type, vc_interface)
);

-- Extra FIX tags of the order gateway per broker ('-1' all), area ('-1' all), market ('0' all), fund and asset
-- unit (-1 all).
create table tspecialtag (
    vc_broker_no             varchar2(16) not null,
    vc_area                  varchar2(8) not null,
    c_market_no              char(1) not null,
    l_order                  number(10) not null,
    l_tag                    number(10) not null,
    l_fund_id                number(10) not null,
    l_asset_id               number(10) not null,
    c_value_type             char(1),
    c_send_cancel            char(1),
    c_can_modify             char(1),
    vc_value                 varchar2(4000),
    vc_remark                varchar2(1000),
    c_repeatgroup_mode       char(1),
    constraint pk_tspecialtag primary key (vc_broker_no, vc_area, c_market_no, l_order, l_tag, l_fund_id, l_asset_id)
);

-- funds

-- Cash and asset figures of a fund per currency and day.
create table tfundasset (
    l_date                   number(10) not null,
    l_fund_id                number(10) not null,
    vc_currency_no           varchar2(3) not null,
    en_begin_cash            number(18,4) default 0,
    en_current_cash          number(18,4) default 0,
    en_basic_frozen_balance  number(18,4) default 0,
    en_prebuy_balance        number(18,4) default 0,
    en_presale_balance       number(18,4) default 0,
    en_buy_balance           number(18,4) default 0,
    en_sale_balance          number(18,4) default 0,
    en_buy_unsettle_balance  number(18,4) default 0,
    en_sale_unsettle_balance number(18,4) default 0,
    en_other_expense         number(18,4) default 0,
    en_other_profit          number(18,4) default 0,
    en_interest_balance      number(18,4) default 0,
    en_stock_asset           number(18,4) default 0,
    en_bond_asset            number(18,4) default 0,
    en_fund_asset            number(18,4) default 0,
    en_warrant_asset         number(18,4) default 0,
    en_hg_asset              number(18,4) default 0,
    en_other_asset           number(18,4) default 0,
    en_accumulate_profit     number(18,4) default 0,
    en_futures_asset         number(18,4) default 0,
    en_futures_balance       number(18,4) default 0,
    en_futures_deposit       number(18,4) default 0,
    en_futures_prepare       number(18,4) default 0,
    en_fund_share            number(18,4) default 0,
    en_fund_value            number(18,4) default 0,
    en_nav                   number(18,4) default 0,
    en_total_nav             number(18,4) default 0,
    en_rec_sec_asset         number(18,4) default 0,
    en_pay_sec_asset         number(18,4) default 0,
    constraint pk_tfundasset primary key (l_fund_id, vc_currency_no)
);

-- A fund's asset row in its own currency (en_fund_value brought up to date by sp_refresh_fundasset).
create view vfundasset as
select a.l_date, a.l_fund_id, a.vc_currency_no, a.en_current_cash, a.en_fund_share, a.en_fund_value,
    a.en_other_profit, a.en_other_expense, a.en_stock_asset, a.en_bond_asset, a.en_fund_asset, a.en_warrant_asset,
    a.en_hg_asset, a.en_other_asset, a.en_rec_sec_asset, a.en_pay_sec_asset
from tfundasset a, tfundinfo f
where f.l_fund_id = a.l_fund_id and a.vc_currency_no = f.vc_currency_no;

-- Processing flows of a fund; the rows of fund -1 are the template copied to every new fund.
create table tfundflow (
    l_fund_id                number(10) not null,
    l_flow_id                number(10) not null,
    vc_flow_code             varchar2(32),
    vc_flow_name             varchar2(64),
    c_deal_flag              char(1) default '0',
    vc_depend_id             varchar2(256),
    vc_before_id             varchar2(256),
    vc_dll_filename          varchar2(128),
    vc_dll_function          varchar2(128),
    c_use_flag               char(1) default '1',
    vc_operator_name         varchar2(32),
    d_optime                 date,
    l_dealtime               number(10),
    c_rights_id              char(1),
    vc_depend_id1            varchar2(256),
    vc_before_id1            varchar2(256),
    vc_depend_id2            varchar2(256),
    vc_before_id2            varchar2(256),
    l_nextid                 number(10),
    l_login_id               number(10),
    constraint pk_tfundflow primary key (l_fund_id, l_flow_id)
);

-- Foreign-exchange quota of a fund: quota currency, net purchase and net remittance quotas.
create table tmavufundinfo (
    l_fund_id                number(10) not null,
    vc_wz_currency_no        varchar2(3),
    en_foreigh_quota_gh      number(18,2) default 0,
    en_foreigh_quota_hc      number(18,2) default 0,
    constraint pk_tmavufundinfo primary key (l_fund_id)
);

-- Quota used by a fund's foreign-exchange business; a fund with rows keeps its quota currency.
create table tmavuoutexchangequota (
    l_serial_no              number(10) not null,
    l_fund_id                number(10) not null,
    l_date                   number(10),
    vc_currency_no           varchar2(3),
    en_quota_gh              number(18,2) default 0,
    en_quota_hc              number(18,2) default 0,
    constraint pk_tmavuoutexchangequota primary key (l_serial_no)
);
create index idx_tmavuoutexchangequota_fund on tmavuoutexchangequota (l_fund_id);

-- Transfer agents.
create table ttainfo (
    vc_ta_code               varchar2(32) not null,
    vc_ta_name               varchar2(64),
    constraint pk_ttainfo primary key (vc_ta_code)
);

-- Processing modes of transfer-agent data.
create table ttadealconfig (
    l_tadeal_serialno        number(10) not null,
    vc_config_caption        varchar2(64),
    constraint pk_ttadealconfig primary key (l_tadeal_serialno)
);

-- Trustees.
create table tbeentrust (
    l_beentrust_no           number(10) not null,
    vc_beentrust_name        varchar2(64),
    constraint pk_tbeentrust primary key (l_beentrust_no)
);

-- Methods of turning codes into the accounting system's codes.
create table tfinancechangemethod (
    c_method_code            char(1) not null,
    vc_method_name           varchar2(64),
    constraint pk_tfinancechangemethod primary key (c_method_code)
);

-- Cities by province (dictionary 60050).
create table tcity (
    vc_cityno                varchar2(8) not null,
    vc_cityname              varchar2(64),
    vc_provincecode          varchar2(8),
    constraint pk_tcity primary key (vc_cityno)
);

-- Banks; c_custodian '1' marks a custodian bank.
create table tbankinfo (
    l_bank_no                number(10) not null,
    vc_bank_no               varchar2(32),
    vc_bank_name             varchar2(200),
    c_custodian              char(1) default '0',
    vc_country_no            varchar2(3),
    constraint pk_tbankinfo primary key (l_bank_no)
);

-- Interest-tax rates of bond details, per tax-rate type and security type.
create table tbonddetailproperty (
    l_date                   number(10),
    c_tax_type               char(1) not null,
    c_plan_type              char(1),
    c_stock_type             char(1) not null,
    en_interest_tax          number(20,8),
    l_modify_date            number(10),
    constraint pk_tbonddetailproperty primary key (c_tax_type, c_stock_type)
);

-- ETFs and their markets.
create table tetfbasicinfo (
    vc_etf_code              varchar2(16) not null,
    c_market_no              char(1) not null,
    vc_etf_name              varchar2(64),
    constraint pk_tetfbasicinfo primary key (vc_etf_code, c_market_no)
);

-- Trading and settlement rows of a fund, as far as the fund list's delete and terminate checks read them.
create table tinstruction (
    l_instruction_no         number(10) not null,
    l_fund_id                number(10) not null,
    l_daily_instruction_no   number(10),
    l_index_daily_modify     number(10) default 0,
    l_basecombi_id           number(10),
    l_date                   number(10),
    c_instruction_status     char(1) default '1',
    l_combitemplate_id       number(10),
    c_arbi_type              char(1),
    c_deal_execute_status    char(1),
    c_exec_phase             char(1),
    constraint pk_tinstruction primary key (l_instruction_no)
);

-- The securities of an instruction (by its daily number and modification index) and the quantities dealt so far.
create table tinstructionstock (
    l_daily_instruction_no   number(10) not null,
    l_index_daily_modify     number(10) default 0 not null,
    vc_inter_code            varchar2(8) not null,
    c_entrust_direction      varchar2(4) not null,
    l_amount                 number(18) default 0,
    l_today_deal_amount      number(18) default 0,
    l_total_deal_amount      number(18) default 0,
    constraint pk_tinstructionstock primary key (l_daily_instruction_no, l_index_daily_modify, vc_inter_code,
        c_entrust_direction)
);

create table tentrusts (
    l_entrust_serial_no      number(10) not null,
    l_fund_id                number(10) not null,
    constraint pk_tentrusts primary key (l_entrust_serial_no)
);

create table tpreinstruction (
    l_preinstruction_no      number(10) not null,
    l_fund_id                number(10) not null,
    constraint pk_tpreinstruction primary key (l_preinstruction_no)
);

create table talterinvestclientinfo (
    l_fund_id                number(10) not null,
    vc_client_id             varchar2(32) not null,
    constraint pk_talterinvestclientinfo primary key (l_fund_id, vc_client_id)
);

-- The cash journal: one row per applied cash operation, with the balance after it.
create table tcurrents (
    l_serial_no              number(10) not null,
    l_fund_id                number(10) not null,
    l_busin_no               number(10),
    l_date                   number(10),
    l_asset_id               number(10),
    vc_currency_no           varchar2(3),
    vc_busin_opflag          varchar2(8),
    en_occur_balance         number(18,4) default 0,
    en_post_balance          number(18,4) default 0,
    constraint pk_tcurrents primary key (l_serial_no)
);

create table tpendsettle (
    l_serial_no              number(10) not null,
    l_fund_id                number(10) not null,
    l_basecombi_id           number(10),
    vc_inter_code            varchar2(8),
    vc_stockholder_id        varchar2(20),
    vc_bind_seat             varchar2(16),
    c_invest_type            char(1),
    c_status                 char(1),
    c_entrust_direction      char(1),
    c_stock_direction        char(1),
    c_stock_enable_change_flag char(1),
    c_asset_settle_flag      char(1),
    c_clear_speed            char(1),
    l_trade_date             number(10),
    l_settle_date            number(10),
    l_settle_amount          number(18) default 0,
    en_net_balance           number(20,2) default 0,
    en_fee_total             number(20,2) default 0,
    constraint pk_tpendsettle primary key (l_serial_no)
);

create table tspecstock (
    l_unit_id                number(10) not null,
    en_today_dividend        number(18,4) default 0,
    l_dividend_right_amount  number(18) default 0,
    l_today_shareout         number(18) default 0,
    l_total_shareout         number(18) default 0,
    l_new_right_amount       number(18) default 0,
    l_increase_right_amount  number(18) default 0,
    l_uncirculated_amount    number(18) default 0,
    l_shareout_right         number(18) default 0,
    l_date                   number(10),
    l_yjuncirculated_amount  number(18) default 0,
    en_total_dividend        number(18,4) default 0,
    l_distribution_limit_amount number(18) default 0,
    en_ontheway_dividend     number(18,4) default 0,
    en_bond_interest_invest  number(20,2) default 0,
    en_bond_interest_profit  number(20,2) default 0,
    constraint pk_tspecstock primary key (l_unit_id)
);
create index idx_tspecstock_unit on tspecstock (l_date, l_unit_id);

-- Accounts of the account-based funds: a new fund's default main account with its own account group and
-- its default asset unit and combi.
create table taccount (
    l_account_id             number(10) not null,
    l_fund_id                number(10) not null,
    vc_account_name          varchar2(64),
    c_account_status         char(1),
    l_group_id               number(10),
    l_default_asset          number(10),
    l_default_combi          number(10),
    vc_remarks               varchar2(128),
    c_distribution           char(1),
    l_securities_branch      number(10),
    vc_capital_account       varchar2(20),
    vc_capital_password      varchar2(64),
    vc_stocktype_right       varchar2(256),
    vc_permit_market         varchar2(64),
    vc_permit_busin_class    varchar2(256),
    constraint pk_taccount primary key (l_account_id)
);

-- Exchange stockholder accounts bound to a fund account (and through it to every combi of the account).
create table taccountholderinfo (
    l_account_id             number(10) not null,
    c_market_no              char(1) not null,
    vc_stockholder_id        varchar2(20) not null,
    constraint pk_taccountholderinfo primary key (l_account_id, c_market_no, vc_stockholder_id)
);

-- Account groups (c_group_type 'f' the default group of a main account), set up by an operator, in a tree
-- under l_parent_id (-1 at the top).
create table taccountgroup (
    l_group_id               number(10) not null,
    vc_group_name            varchar2(64),
    c_group_type             char(1),
    l_operator_no            number(10),
    l_setup_date             number(10),
    l_parent_id              number(10) default -1,
    vc_product_no            varchar2(32),
    vc_saccount_no           varchar2(32),
    vc_team_introduction     varchar2(256),
    vc_team_address          varchar2(256),
    en_min_invest_balance    number(18,2),
    en_min_retain_balance    number(18,2),
    vc_performance_baseline  varchar2(256),
    en_target_return_rate    number(18,9),
    c_risk_level             char(1),
    l_establish_begin_date   number(10),
    l_establish_end_date     number(10),
    vc_invest_range          varchar2(256),
    vc_invest_limit          varchar2(256),
    en_mgnt_fee_rate         number(18,9),
    en_host_fee_rate         number(18,9),
    vc_divid_fee_rate        varchar2(256),
    vc_divid_fee_date        varchar2(256),
    vc_divid_fee_calc        varchar2(256),
    en_other_fee             varchar2(256),
    c_customer_instruction   char(1),
    vc_remark1               varchar2(256),
    vc_remark2               varchar2(256),
    vc_remark3               varchar2(256),
    vc_invest_types          varchar2(10),
    l_org_id                 number(10),
    vc_currency_no           varchar2(3),
    c_liquidate_template     char(1) default '0',
    constraint pk_taccountgroup primary key (l_group_id)
);

-- Types of account groups.
create table taccountgrouptype (
    c_group_type             char(1) not null,
    vc_type_name             varchar2(64),
    c_self_creatuse          char(1) default '0',
    c_layer                  char(1) default '1',
    c_single_own             char(1) default '0',
    c_combi_param            char(1) default '0',
    c_right_type             char(1),
    vc_fund_types            varchar2(32),
    c_risk                   char(1) default '0',
    c_risk_layer             char(1),
    c_query                  char(1) default '1',
    c_instruction            char(1) default '0',
    constraint pk_taccountgrouptype primary key (c_group_type)
);
