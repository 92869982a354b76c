-- Funds, currencies and markets: tables of the base-data windows not shared with the common services.

-- currencies and rates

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
create table tentrustdirection (
    c_market_no              char(1) not null,
    c_stock_type             char(1) not null,
    c_entrust_direction      varchar2(4) not null,
    vc_direction_name        varchar2(32),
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

-- Foreign brokers.
create table tbroker (
    vc_broker_no             varchar2(16) not null,
    vc_broker_name           varchar2(64),
    constraint pk_tbroker primary key (vc_broker_no)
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
