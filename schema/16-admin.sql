-- System administration: the operation-log history, the business flags and their menus, the dimension
-- adjustment log with its history, the history of the trade types, the login states and the login workstations.

-- The operation log of earlier days (same columns as tsystemlog).
create table thissystemlog (
    l_serial_no              number(12) not null,
    l_date                   number(10) not null,
    l_operator_no            number(10),
    vc_computer_name         varchar2(64),
    vc_mac                   varchar2(64),
    vc_volserial_no          varchar2(64),
    l_time                   number(10),
    vc_remarks               varchar2(4000),
    vc_opclass               varchar2(32),
    vc_opcontent             varchar2(2000),
    vc_ipaddress             varchar2(64),
    vc_sysname               varchar2(16),
    vc_menu_code             varchar2(32),
    l_cancel_flag            number(10) default 0,
    c_client_type            char(1) default '1',
    l_check_operator         number(10),
    l_busin_flag             number(10),
    vc_connection_id         varchar2(64),
    en_time                  varchar2(32),
    constraint pk_thissystemlog primary key (l_date, l_serial_no)
);
create index idx_thissystemlog_date on thissystemlog (l_date, l_operator_no);
create index idx_thissystemlog_operator on thissystemlog (l_operator_no);
create index idx_thissystemlog_serial on thissystemlog (l_serial_no);
-- The last login date of an operator (the role user report).
create index idx_tsystemlog_operator_date on tsystemlog (l_operator_no, l_date);
create index idx_thissystemlog_operator_date on thissystemlog (l_operator_no, l_date);

-- Business flags of the log rows: the caption written when a row has no content of its own; c_busin_type the
-- kind of business a cash freeze came from ('4' or empty manual entry).
create table tbusinflag (
    l_busin_flag             number(10) not null,
    vc_busin_caption         varchar2(128),
    c_busin_type             char(1),
    constraint pk_tbusinflag primary key (l_busin_flag)
);

-- The businesses offered outside investment: per business flag its class ('M' the non-investment ones the
-- operators get rights on).
create table toutbusinessconfig (
    l_busin_flag             number(10) not null,
    c_busin_class            char(1),
    constraint pk_toutbusinessconfig primary key (l_busin_flag)
);

-- The menu a business flag belongs to.
create table tbusinflagmenu (
    l_busin_flag             number(10) not null,
    vc_menu_code             varchar2(32),
    constraint pk_tbusinflagmenu primary key (l_busin_flag)
);

-- Changes of the dimension classification of securities; l_fund_id -1 stands for all funds.
create table ttradestockadjust (
    l_date                   number(10) not null,
    l_time                   number(10),
    l_operator_no            number(10),
    l_fund_id                number(10),
    c_trade_type             char(1),
    l_serial_id              number(10),
    vc_inter_code            varchar2(8),
    vc_opcontent             varchar2(2000),
    l_org_id                 number(10) default 0
);
create index idx_ttradestockadjust_date on ttradestockadjust (l_date, l_operator_no);

create table thistradestockadjust (
    l_date                   number(10) not null,
    l_time                   number(10),
    l_operator_no            number(10),
    l_fund_id                number(10),
    c_trade_type             char(1),
    l_serial_id              number(10),
    vc_inter_code            varchar2(8),
    vc_opcontent             varchar2(2000),
    l_org_id                 number(10) default 0
);
create index idx_thistradestockadjust_date on thistradestockadjust (l_date, l_operator_no);

-- The trade types as they stood on each earlier day (same columns as ttradetypes).
create table thistradetypes (
    l_date                   number(10) not null,
    l_serial_id              number(10) not null,
    vc_trade_no              varchar2(32),
    vc_trade_name            varchar2(64),
    c_trade_type             char(1),
    l_parent_id              number(10),
    l_dimlayer_id            number(10),
    c_account_select_type    char(1),
    vc_account_id            varchar2(256),
    c_stockpool_type         char(1),
    l_fund_id                number(10),
    constraint pk_thistradetypes primary key (l_date, l_serial_id)
);

-- One row per client login, refreshed by the client while it runs.
create table tuserstate (
    l_login_id               number(10) not null,
    l_operator_no            number(10),
    l_login_date             number(10),
    l_login_time             number(10),
    l_logout_date            number(10),
    l_logout_time            number(10),
    c_state                  char(1),
    vc_menu_no               varchar2(32),
    vc_ip_address            varchar2(64),
    l_refresh_date           number(10),
    l_refresh_time           number(10),
    c_connect_type           char(1),
    c_client_type            char(1),
    vc_computer_name         varchar2(64),
    vc_mac                   varchar2(64),
    l_function_id            number(10),
    vc_system_name           varchar2(64),
    vc_subsystem_name        varchar2(64),
    l_autodispense_time      number(10),
    constraint pk_tuserstate primary key (l_login_id)
);
