-- Securities delivered by data vendors (source '1' Reuters, '2' Bloomberg), added to tstockinfo from the finder.
create table treutersstockinfo (
    c_source                 char(1) not null,
    vc_stock_code            varchar2(32) not null,
    l_trade_date             number(10),
    vc_exchange_code         varchar2(6),
    vc_ticker_code           varchar2(32),
    vc_ric_code              varchar2(32),
    vc_bloomberg_code        varchar2(32),
    vc_cusip_code            varchar2(32),
    vc_sedol_code            varchar2(32),
    vc_isin_code             varchar2(32),
    vc_stock_name            varchar2(100),
    vc_stock_fullname        varchar2(256),
    vc_country_no            varchar2(3),
    vc_currency_no           varchar2(3),
    vc_company_name          varchar2(256),
    en_open_price            number(20,8),
    en_last_price            number(20,8),
    en_max_price             number(20,8),
    en_min_price             number(20,8),
    en_avg_price             number(20,8),
    en_yesterday_close_price number(20,8),
    l_market_deal_amount     number(18),
    en_market_deal_balance   number(20,5),
    l_total_amount           number(18),
    l_turnover_amount        number(18),
    vc_status                varchar2(32),
    l_modify_date            number(10),
    l_modify_time            number(10),
    vc_issuer_code           varchar2(32),
    vc_issuer_country        varchar2(3),
    vc_adr_code              varchar2(32),
    en_adr_ratio             number(20,8),
    l_lot_size               number(10),
    en_face_values           number(18,4),
    constraint pk_treutersstockinfo primary key (c_source, vc_stock_code)
);

-- Lock-up periods of a security per fund.
create table tstocklockdays (
    l_date                   number(10),
    l_fund_id                number(10) not null,
    vc_inter_code            varchar2(8) not null,
    l_lockstart_date         number(10),
    l_lockend_date           number(10),
    l_total_lock_days        number(10),
    l_left_lock_days         number(10),
    constraint pk_tstocklockdays primary key (l_fund_id, vc_inter_code)
);

-- Back-office fee settings, one row per key (the amount band is part of it); "tolva" in the seat, stockholder and
-- security columns means any seat, stockholder or security.
create table tfee (
    l_org_id                 number(10) default 0 not null,
    l_fund_id                number(10) not null,
    l_combi_id               number(10) default -1 not null,
    vc_seat_id               varchar2(16) default ' ' not null,
    vc_stockholder_id        varchar2(30) default ' ' not null,
    c_fee_type               char(1) not null,
    vc_inter_code            varchar2(8) default ' ' not null,
    c_stock_type             varchar2(2) default ' ' not null,
    c_market_no              char(1) default ' ' not null,
    c_busin_class            varchar2(2) default ' ' not null,
    c_entrust_direction      varchar2(4) default ' ' not null,
    c_close_direction        char(1) default ' ' not null,
    c_stock_count            char(1) default ' ' not null,
    l_kind_no                number(10) default 0 not null,
    vc_broker_no             varchar2(16) default ' ' not null,
    c_launch_flag            char(1) default ' ' not null,
    c_dma                    char(1) default ' ' not null,
    vc_target_type           varchar2(16) default ' ' not null,
    en_min                   number(20,4) default 0 not null,
    en_max                   number(20,4) default 0 not null,
    en_balance_ratio         number(20,8) default 0,
    en_face_value_ratio      number(20,8) default 0,
    en_amount_ratio          number(20,8) default 0,
    en_preference_balance_ratio number(20,8),
    en_preference_amount_ratio number(20,8),
    en_maximum_fee           number(20,4) default 0,
    en_minimum_fee           number(20,4) default 0,
    c_share_flag             char(1),
    c_calc_mode              char(1) default '0',
    c_fee_precision_type     char(1) default '1',
    l_modify_date            number(10),
    en_fee_ratio             number(20,8),
    constraint pk_tfee primary key (l_fund_id, vc_seat_id, vc_stockholder_id, c_fee_type, vc_inter_code,
        c_stock_type, c_market_no, en_min, en_max, c_busin_class, c_stock_count, c_entrust_direction, vc_broker_no,
        c_launch_flag, c_dma, l_kind_no, c_close_direction, vc_target_type, l_combi_id, l_org_id)
);

-- Arbitrage pairs of futures: first and second leg, and the combination code of type '2'.
create table tfuturearbitrageinfo (
    l_date                   number(10) not null,
    c_type                   char(1) not null,
    vc_fir_intercode         varchar2(8) not null,
    vc_sec_intercode         varchar2(8) not null,
    vc_arbitrageinfo_code    varchar2(8),
    constraint pk_tfuturearbitrageinfo primary key (l_date, c_type, vc_fir_intercode, vc_sec_intercode)
);

-- Fund holdings of a security (the columns the security delete checks).
create table tfundstock (
    l_date                   number(10) not null,
    l_fund_id                number(10) not null,
    vc_inter_code            varchar2(8) not null,
    l_current_amount         number(18) default 0,
    constraint pk_tfundstock primary key (l_date, l_fund_id, vc_inter_code)
);

-- New issues of a security and their inquiries (the columns the security delete clears).
create table tstockissueinfo (
    vc_inter_code            varchar2(8) not null,
    l_issue_date             number(10),
    constraint pk_tstockissueinfo primary key (vc_inter_code)
);

create table tstockinquiry (
    vc_inter_code            varchar2(8) not null,
    l_fund_id                number(10) not null,
    constraint pk_tstockinquiry primary key (vc_inter_code, l_fund_id)
);

-- Depositary receipts: per DR security its type, underlying security, deposit ratio and depositary bank (an issuer).
create table tdrinfo (
    vc_inter_code            varchar2(8) not null,
    vc_dr_type               varchar2(4),
    vc_relative_inter_code   varchar2(8),
    en_deposit_ratio         number(20,8),
    vc_deposit_bank          varchar2(16),
    c_participate_type       char(1),
    c_dr_rate                char(1),
    c_valid                  char(1),
    constraint pk_tdrinfo primary key (vc_inter_code)
);

-- Fixed-price real deals, filled by the trading side; the report-code adjustment reads their dates and securities.
create table twzfixedrealdeal (
    l_date                   number(10) not null,
    vc_inter_code            varchar2(8) not null
);
