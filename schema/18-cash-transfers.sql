-- Cash transfers and their payment orders: the self-held bank accounts that decide which asset units a transfer may
-- reach, and the asset units' day rows in the shape the transfer's net-value target reads.

-- A self-held bank account and the asset units (vc_asset_ids) and funds (vc_fund_ids) it serves, each a comma list;
-- c_status '3' closes the account.
create table tselfbankaccount (
    l_account_id             number(10) not null,
    vc_bank_account          varchar2(30),
    vc_account_name          varchar2(200),
    vc_bank_name             varchar2(200),
    l_bank_no                number(10),
    vc_intrabank_no          varchar2(30),
    vc_pay_no                varchar2(30),
    vc_asset_ids             varchar2(2000),
    vc_fund_ids              varchar2(2000),
    c_status                 char(1) default '1',
    vc_remarks               varchar2(256),
    constraint pk_tselfbankaccount primary key (l_account_id)
);

-- An asset unit's day row per currency with its value (en_asset_value, brought up to date by
-- sp_mavu_refresh_assetday) and its share of the fund (en_ratio, in percent).
create view vassetday as
select a.l_asset_id, a.vc_currency_no, a.l_fund_id, a.l_date, a.en_current_cash, a.en_asset_value, a.en_ratio
from tassetday a;
