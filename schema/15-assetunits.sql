-- Asset units: their sub-accounts at brokers' branches, their margin contracts and debts, the counter capital
-- accounts they are bound to, and the neighbouring tables the asset unit dialog reads.

-- Sub-accounts of an asset unit: type 1 the exchange branch, 2 the derivative branch, 3 on further ones.
create table tassetfcset (
    l_asset_id               number(10) not null,
    c_fc_type                char(1) not null,
    l_branch_no              number(10) default 0,
    vc_capital_account       varchar2(20),
    vc_capital_password      varchar2(256),
    constraint pk_tassetfcset primary key (l_asset_id, c_fc_type)
);

-- The capital accounts of the branches' sub-accounts.
create table tyybzjzhxx (
    l_branch_no              number(10) not null,
    vc_sys_branch_code       varchar2(4),
    vc_capital_account       varchar2(20) not null,
    vc_capital_password      varchar2(256),
    c_fc_type                char(1),
    c_branch_adjust_flag     char(1) default '0',
    l_default_asset          number(10) default 0,
    l_org_id                 number(10),
    constraint pk_tyybzjzhxx primary key (l_branch_no, vc_capital_account)
);

-- Margin contract terms of a margin asset unit (c_credit_asset 'C').
create table tkrelasset (
    l_asset_id               number(10) not null,
    vc_currency_no           varchar2(3),
    c_type                   char(1),
    vc_source_no             varchar2(16),
    en_asset_margin_rate     number(18,8),
    en_credit_balance        number(18,2),
    en_trade_quota           number(18,2),
    l_margin_end_date        number(10),
    c_interest_cal_type      char(1),
    c_interest_impact_cash   char(1),
    c_interest_pay_type      char(1),
    l_pay_date               number(10),
    c_stock_mortgage_type    char(1),
    c_mortgage_cal_type      char(1),
    constraint pk_tkrelasset primary key (l_asset_id)
);

-- Debt balances of a margin asset unit.
create table tkrelcreditasset (
    l_asset_id               number(10) not null,
    vc_currency_no           varchar2(3) not null,
    l_fund_id                number(10),
    l_date                   number(10),
    en_begin_debt            number(18,4) default 0,
    en_current_debt          number(18,4) default 0,
    en_daily_debt_interest   number(18,4) default 0,
    en_unsettle_debt_interest number(18,4) default 0,
    en_frozen_interest       number(18,4) default 0,
    en_sum_debt_interest     number(18,4) default 0,
    en_unsettle_buy_balance  number(18,4) default 0,
    en_unsettle_sale_balance number(18,4) default 0,
    constraint pk_tkrelcreditasset primary key (l_asset_id, vc_currency_no)
);

-- Credit transactions of margin asset units.
create table tkrelcreditdetail (
    l_serial_no              number(10) not null,
    l_asset_id               number(10) not null,
    l_date                   number(10),
    vc_currency_no           varchar2(3),
    en_occur_balance         number(18,4) default 0,
    constraint pk_tkrelcreditdetail primary key (l_serial_no)
);

-- Fast-trading centres and the funds they serve; c_valid_status '0' in use, '1' stopped.
create table ttradecenter (
    l_center_id              number(10) not null,
    vc_center_name           varchar2(64),
    c_valid_status           char(1) default '0',
    constraint pk_ttradecenter primary key (l_center_id)
);
create table ttradecenterfund (
    l_center_id              number(10) not null,
    l_fund_id                number(10) not null,
    constraint pk_ttradecenterfund primary key (l_center_id, l_fund_id)
);

-- Funds whose orders pass an approval.
create table tentrustapproveset (
    l_fund_id                number(10) not null,
    l_operator_no            number(10) default -1 not null,
    constraint pk_tentrustapproveset primary key (l_fund_id, l_operator_no)
);

-- Cash configurations of asset units that are no cash pool.
create table tassetcashconfig (
    l_asset_id               number(10) not null,
    vc_currency_no           varchar2(3) not null,
    en_cash_ratio            number(18,8) default 0,
    constraint pk_tassetcashconfig primary key (l_asset_id, vc_currency_no)
);
