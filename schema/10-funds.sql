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
    constraint pk_tfundasset primary key (l_fund_id, vc_currency_no)
);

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
    c_tax_type               char(1) not null,
    c_plan_type              char(1),
    c_stock_type             char(1) not null,
    en_interest_tax          number(20,8),
    constraint pk_tbonddetailproperty primary key (c_tax_type, c_stock_type)
);

-- ETFs and their markets.
create table tetfbasicinfo (
    vc_etf_code              varchar2(16) not null,
    c_market_no              char(1) not null,
    vc_etf_name              varchar2(64),
    constraint pk_tetfbasicinfo primary key (vc_etf_code, c_market_no)
);
