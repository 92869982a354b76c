-- Trading accounts of the funds that invest abroad: account templates, trading-account groups with their
-- accounts and operators' rights, the trade instances of the groups with their holdings, and the trading
-- channels of the brokers that the accounts name as their default.

-- Account templates: what an account may trade (c_account_type '1' securities, '2' futures, '3' options) on
-- which markets and kinds; l_account_group_id -1 is common to all groups; status '1' valid, '0' invalid.
create table mavuaccounttemplate (
    l_account_template_id    number(10) not null,
    vc_account_template_code varchar2(128),
    vc_account_template_name varchar2(128),
    l_create_date            number(10),
    l_account_group_id       number(10) default -1,
    c_account_type           char(1),
    vc_market_no             varchar2(128),
    vc_future_type           varchar2(2000),
    vc_option_type           varchar2(2000),
    c_account_type_status    char(1) default '1',
    constraint pk_mavuaccounttemplate primary key (l_account_template_id)
);

-- Trading-account groups; c_account_group_status '0' normal, '1' cancelled.
create table mavuaccountgroup (
    l_account_group_id       number(10) not null,
    vc_account_group_code    varchar2(128),
    vc_account_group_name    varchar2(128),
    l_create_date            number(10),
    c_account_group_status   char(1) default '0',
    constraint pk_mavuaccountgroup primary key (l_account_group_id)
);

-- Trading accounts, each mapped onto a fund (by code) and one of its combis (by number); c_account_status '0'
-- normal, '1' cancelled; c_default_flag '1' the group's trading account.
create table mavuaccount (
    l_account_id             number(10) not null,
    vc_account_code          varchar2(128),
    vc_account_name          varchar2(128),
    l_account_group_id       number(10),
    l_account_template_id    number(10),
    c_account_status         char(1) default '0',
    c_default_flag           char(1) default '0',
    vc_origin_account        varchar2(128),
    vc_origin_subaccount     varchar2(128),
    vc_broker_no             varchar2(16),
    vc_channel_no            varchar2(16),
    constraint pk_mavuaccount primary key (l_account_id)
);
create index idx_mavuaccount_group on mavuaccount (l_account_group_id);

-- Operators' rights on trading-account groups (l_account_id 0) and on their accounts.
create table mavuaccountrights (
    l_operator_no            number(10) not null,
    l_account_group_id       number(10) not null,
    l_account_id             number(10) default 0 not null,
    constraint pk_mavuaccountrights primary key (l_operator_no, l_account_group_id, l_account_id)
);

-- Trade instances: sub-books of a trading-account group, typed by dictionary 70101.
create table mavutradeinstance (
    l_instance_id            number(10) not null,
    vc_instance_no           varchar2(128),
    c_combi_type             char(1),
    l_account_group_id       number(10),
    l_add_operator           number(10),
    constraint pk_mavutradeinstance primary key (l_instance_id)
);

-- Holdings of the trade instances (l_batch_serial_no names the instance).
create table tinstancestock (
    l_batch_serial_no        number(10) not null,
    l_date                   number(10),
    l_fund_id                number(10) not null,
    l_basecombi_id           number(10) not null,
    c_market_no              char(1),
    vc_inter_code            varchar2(8) not null,
    c_invest_type            char(1) not null,
    c_position_flag          char(1) default '1' not null,
    vc_stockholder_id        varchar2(12) default ' ' not null,
    vc_bind_seat             varchar2(6) default ' ' not null,
    l_begin_amount           number(18) default 0,
    l_current_amount         number(18) default 0,
    l_freezed_amount         number(18) default 0,
    l_buy_amount             number(18) default 0,
    l_sale_amount            number(18) default 0,
    en_begin_invest          number(20,4) default 0,
    en_buy_balance           number(20,4) default 0,
    en_buy_fee               number(20,4) default 0,
    en_sale_balance          number(20,4) default 0,
    en_sale_fee              number(20,4) default 0,
    en_begin_total_profit    number(20,4) default 0,
    constraint pk_tinstancestock primary key (l_batch_serial_no, l_fund_id, l_basecombi_id, vc_stockholder_id,
        vc_bind_seat, vc_inter_code, c_invest_type, c_position_flag)
);

-- Trading channels of the brokers: the network and interface, the markets, stock types, order kinds and
-- processing modes carried, list-order sending and the FIX handling of good-till-date orders and notes.
create table tbrokerchannel (
    l_serial_no              number(10) not null,
    c_network_type           char(1),
    vc_channel_no            varchar2(32) not null,
    vc_channel_name          varchar2(64),
    vc_broker_no             varchar2(16),
    vc_market_no             varchar2(256),
    vc_stock_type            varchar2(1024),
    vc_launch_flag           varchar2(256),
    vc_dma                   varchar2(16),
    c_enable                 char(1),
    vc_allocation_channel_no varchar2(32),
    vc_memo                  varchar2(256),
    c_listorder_sendtype     char(1),
    c_interface_type         char(1),
    vc_remv_prefix_zero      varchar2(256),
    c_default_report_type    char(1),
    l_default_strategy_no    number(10),
    c_gtd_flag               char(1),
    c_text_flag              char(1),
    constraint pk_tbrokerchannel primary key (l_serial_no)
);

-- The algorithms a channel may default to.
create table tbrokerstrategy (
    l_strategy_no            number(10) not null,
    vc_strategy_name         varchar2(64),
    constraint pk_tbrokerstrategy primary key (l_strategy_no)
);
