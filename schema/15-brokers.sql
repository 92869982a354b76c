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

-- Fund sales outlets by branch (yybdm the branch's serial number).
create table tjjdxzlk (
    vc_outlet_code           varchar2(16) not null,
    vc_outlet_name           varchar2(64),
    yybdm                    varchar2(16),
    constraint pk_tjjdxzlk primary key (vc_outlet_code)
);

-- Capital accounts that the company holds at the counters of foreign brokers' branches: market-data accounts ('1')
-- and trading accounts ('2'). The password is stored enciphered by an authenticated cipher whose text is 96
-- characters, more than the 32 a plain cipher's text would take; the column has room for it.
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

-- Clearing configurations: per trading broker, market and list of stock types, the clearing broker, the
-- settlement place, how clearing data is combined and priced, and the OMGEO and CTM settings.
create table tbrokerclearconfig (
    vc_broker_no             varchar2(16) not null,
    c_market_no              char(1) not null,
    vc_stock_type            varchar2(256) not null,
    vc_clear_broker_no       varchar2(16),
    vc_clear_place           varchar2(32),
    vc_clear_place_market_no varchar2(32),
    vc_clear_agent_code      varchar2(16),
    vc_clear_broker_account  varchar2(32),
    c_clear_type             char(1),
    c_clear_price_type       char(1),
    vc_clear_bic_code        varchar2(20),
    vc_clear_broker_name     varchar2(64),
    c_clear_balance_type     char(1),
    c_send_flag              char(1),
    vc_omgeo_broker_type     varchar2(8),
    vc_omgeo_broker_code     varchar2(11),
    vc_omgeo_brmg            varchar2(34),
    constraint pk_tbrokerclearconfig primary key (vc_broker_no, c_market_no, vc_stock_type)
);

-- Mail contact members; c_private '1' seen by the owner only, '2' by everybody.
create table tmailmember (
    l_member_id              number(10) not null,
    vc_member_name           varchar2(64),
    vc_member_mail_address   varchar2(255),
    vc_member_remark         varchar2(255),
    l_operator_no            number(10),
    c_private                char(1),
    l_update_date            number(8),
    constraint pk_tmailmember primary key (l_member_id)
);

-- Mail contact groups, private or public as members are.
create table tmailcontactgroup (
    l_serial_no              number(10) not null,
    vc_group_name            varchar2(64),
    l_operator_no            number(10),
    c_private                char(1),
    l_update_date            number(8),
    vc_remark                varchar2(255),
    constraint pk_tmailcontactgroup primary key (l_serial_no)
);

create table tmailcontactgroupmember (
    l_serial_no              number(10) not null,
    l_member_id              number(10) not null,
    constraint pk_tmailcontactgroupmember primary key (l_serial_no, l_member_id)
);

-- Mail send templates: title and body (parameters are field names in square brackets), recipients and copy
-- recipients, each address followed by ';'.
create table tmailsendtemplate (
    l_template_id            number(10) not null,
    vc_template_name         varchar2(64),
    vc_broker_no             varchar2(32),
    c_mail_type              char(1),
    vc_mail_title            varchar2(1000),
    vc_mail_text             varchar2(4000),
    vc_addressee_operator    varchar2(1000),
    vc_cc_operator           varchar2(1000),
    l_operator               number(10),
    d_datetime               date,
    vc_remark                varchar2(255),
    constraint pk_tmailsendtemplate primary key (l_template_id)
);

-- The fields a mail body may use as parameters.
create table tmailfielddefine (
    l_field_no               number(10) not null,
    vc_field_name            varchar2(64),
    constraint pk_tmailfielddefine primary key (l_field_no)
);

-- Processing rules of mail fields per broker ('-1' all brokers).
create table tmaildealrule (
    l_field_no               number(10) not null,
    vc_broker_no             varchar2(32) not null,
    l_rule_serial_no         number(10) not null,
    vc_filter_regular_expression   varchar2(255),
    c_abstract_regular_type        char(1),
    vc_abstract_regular_expression varchar2(255),
    vc_replace_regular_expression  varchar2(255),
    vc_remark                varchar2(255),
    constraint pk_tmaildealrule primary key (l_field_no, vc_broker_no, l_rule_serial_no)
);
