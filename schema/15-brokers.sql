-- Brokers, their branches and counter accounts.

-- The edition row of a foreign broker: DMA time control and the broker's aliases.
create table tmavubroker (
    vc_broker_no             varchar2(16) not null,
    c_dma_time_control       char(1),
    vc_broker_alias          varchar2(1024),
    constraint pk_tmavubroker primary key (vc_broker_no)
);

-- Price types of the order directions per market ('0' any market).
create table tentrustdirectiondetail (
    c_market_no              char(1) not null,
    c_entrust_direction      varchar2(4) not null,
    c_price_type             char(1) not null,
    vc_price_name            varchar2(64),
    constraint pk_tentrustdirectiondetail primary key (c_market_no, c_entrust_direction, c_price_type)
);

-- Counter capital accounts of a securities branch; the password is stored enciphered.
create table tyybzjzhxx (
    l_branch_no              number(10) not null,
    vc_capital_account       varchar2(20) not null,
    vc_sys_branch_code       varchar2(4),
    vc_capital_password      varchar2(256),
    c_fc_type                char(1),
    c_branch_adjust_flag     char(1) default '0',
    l_default_asset          number(10),
    l_org_id                 number(10),
    constraint pk_tyybzjzhxx primary key (l_branch_no, vc_capital_account)
);

-- Fund sales outlets by branch (yybdm the branch's serial number).
create table tjjdxzlk (
    vc_outlet_code           varchar2(16) not null,
    vc_outlet_name           varchar2(64),
    yybdm                    varchar2(16),
    constraint pk_tjjdxzlk primary key (vc_outlet_code)
);

-- Capital accounts that the company holds at the counters of foreign brokers' branches: market-data accounts ('1')
-- and trading accounts ('2'). The password is stored enciphered (the cipher's text is 96 characters).
create table tmavucounteraccountinfo (
    vc_broker_no             varchar2(16) not null,
    l_securities_branch      number(10) not null,
    c_account_type           char(1) not null,
    vc_capital_account       varchar2(32) not null,
    vc_catital_passowrd      varchar2(256),
    vc_auth_code             varchar2(1024),
    vc_basic_kind_code       varchar2(1024),
    vc_realtime_kind_code    varchar2(1024),
    c_stockhq_flag           char(1) not null,
    l_default_asset          number(10) default 0 not null,
    l_append_combi           number(10) default 0 not null,
    l_append_combi_ysp       number(10) default 0 not null,
    l_append_operator        number(10) default 0 not null,
    vc_append_mac            varchar2(20),
    vc_append_ip             varchar2(256),
    vc_append_vol            varchar2(128),
    vc_reamarks              varchar2(255),
    vc_currency_no           varchar2(3),
    l_org_id                 number(10),
    constraint pk_tmavucounteraccountinfo primary key (vc_broker_no, l_securities_branch, c_account_type,
        vc_capital_account)
);

-- Securities whose real-time spot quotes a market-data account subscribes, with the kind of code the counter
-- knows them by.
create table tmavustockhqsubscribe (
    vc_broker_no             varchar2(16) not null,
    l_securities_branch      number(10) not null,
    vc_capital_account       varchar2(32) not null,
    vc_inter_code            varchar2(8) not null,
    c_stock_code_flag        char(1) not null,
    c_status                 char(1) not null,
    constraint pk_tmavustockhqsubscribe primary key (vc_broker_no, l_securities_branch, vc_capital_account,
        vc_inter_code)
);
