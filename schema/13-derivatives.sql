-- Derivatives: the tables of the future-kind, broker kind map, price-interval and contract-rule windows.

-- The overseas extension of a future kind: contract currency, remark, overseas category and contract unit.
create table tmavufuturekind (
    l_kind_no                number(10) not null,
    vc_currency_no           varchar2(3),
    vc_remark                varchar2(255),
    vc_foreign_future_type   varchar2(1024),
    l_contract_value         number(10),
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
