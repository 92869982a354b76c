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
