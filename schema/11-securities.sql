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

-- The share-capital import: the staged file rows (the 55 file columns in file order, then the load order and the
-- row state: '0' failed the cell check, '2' a security to be added), the rows of earlier dates the checking
-- procedure moves aside (rq their date), the database-table source and the error log of import procedures.
create table tstockinfo_import (
    zqdm                     varchar2(256),
    zgb                      varchar2(256),
    ltgb                     varchar2(256),
    syl                      varchar2(256),
    jysc                     varchar2(256),
    kdgb                     varchar2(256),
    ckjg                     varchar2(256),
    rq                       varchar2(256),
    zxfl                     varchar2(256),
    fxr                      varchar2(256),
    gyj                      varchar2(256),
    gyj2                     varchar2(256),
    ysqy                     varchar2(256),
    wsfx                     varchar2(256),
    wxfx                     varchar2(256),
    fxrq                     varchar2(256),
    ssrq                     varchar2(256),
    ltrq                     varchar2(256),
    zgxe                     varchar2(256),
    zdxe                     varchar2(256),
    pbdm                     varchar2(256),
    wxss                     varchar2(256),
    ltdm                     varchar2(256),
    gjdm                     varchar2(256),
    mgdm                     varchar2(256),
    ygdm                     varchar2(256),
    zqbz                     varchar2(256),
    zcgj                     varchar2(256),
    fxgj                     varchar2(256),
    mrdw                     varchar2(256),
    mcdw                     varchar2(256),
    zqlb                     varchar2(256),
    zclb                     varchar2(256),
    zqjc                     varchar2(256),
    zqqc                     varchar2(1000),
    fkdm                     varchar2(256),
    fksc                     varchar2(256),
    gzdm                     varchar2(256),
    gzsc                     varchar2(256),
    cxjg                     varchar2(1000),
    wtdm                     varchar2(256),
    gldm                     varchar2(256),
    pdm1                     varchar2(256),
    pdm2                     varchar2(256),
    jydm                     varchar2(256),
    zdyfl                    varchar2(1000),
    ckgz                     varchar2(256),
    jyhy                     varchar2(256),
    jydywfl                  varchar2(1000),
    cqtpbz                   varchar2(256),
    wsygzql                  varchar2(256),
    cbxjygzql                varchar2(256),
    ljxjygzql                varchar2(256),
    hzjybz                   varchar2(256),
    zqfezl                   varchar2(256),
    row_num                  number(10),
    c_check                  char(1)
);

create table thisstockinfo_import (
    zqdm                     varchar2(256),
    zgb                      varchar2(256),
    ltgb                     varchar2(256),
    syl                      varchar2(256),
    jysc                     varchar2(256),
    kdgb                     varchar2(256),
    ckjg                     varchar2(256),
    rq                       varchar2(256),
    zxfl                     varchar2(256),
    fxr                      varchar2(256),
    gyj                      varchar2(256),
    gyj2                     varchar2(256),
    ysqy                     varchar2(256),
    wsfx                     varchar2(256),
    wxfx                     varchar2(256),
    fxrq                     varchar2(256),
    ssrq                     varchar2(256),
    ltrq                     varchar2(256),
    zgxe                     varchar2(256),
    zdxe                     varchar2(256),
    pbdm                     varchar2(256),
    wxss                     varchar2(256),
    ltdm                     varchar2(256),
    gjdm                     varchar2(256),
    mgdm                     varchar2(256),
    ygdm                     varchar2(256),
    zqbz                     varchar2(256),
    zcgj                     varchar2(256),
    fxgj                     varchar2(256),
    mrdw                     varchar2(256),
    mcdw                     varchar2(256),
    zqlb                     varchar2(256),
    zclb                     varchar2(256),
    zqjc                     varchar2(256),
    zqqc                     varchar2(1000),
    fkdm                     varchar2(256),
    fksc                     varchar2(256),
    gzdm                     varchar2(256),
    gzsc                     varchar2(256),
    cxjg                     varchar2(1000),
    wtdm                     varchar2(256),
    gldm                     varchar2(256),
    pdm1                     varchar2(256),
    pdm2                     varchar2(256),
    jydm                     varchar2(256),
    zdyfl                    varchar2(1000),
    ckgz                     varchar2(256),
    jyhy                     varchar2(256),
    jydywfl                  varchar2(1000),
    cqtpbz                   varchar2(256),
    wsygzql                  varchar2(256),
    cbxjygzql                varchar2(256),
    ljxjygzql                varchar2(256),
    hzjybz                   varchar2(256),
    zqfezl                   varchar2(256),
    row_num                  number(10),
    c_check                  char(1)
);

create table tifstockanalysis (
    zqdm                     varchar2(256),
    zgb                      varchar2(256),
    ltgb                     varchar2(256),
    syl                      varchar2(256),
    jysc                     varchar2(256),
    kdgb                     varchar2(256),
    ckjg                     varchar2(256),
    rq                       varchar2(256),
    zxfl                     varchar2(256),
    fxr                      varchar2(256),
    gyj                      varchar2(256),
    gyj2                     varchar2(256),
    ysqy                     varchar2(256),
    fxrq                     varchar2(256),
    ssrq                     varchar2(256),
    ltrq                     varchar2(256),
    zgxe                     varchar2(256),
    zdxe                     varchar2(256),
    pbdm                     varchar2(256),
    wxss                     varchar2(256),
    ltdm                     varchar2(256),
    gjdm                     varchar2(256),
    mgdm                     varchar2(256),
    ygdm                     varchar2(256),
    zqbz                     varchar2(256),
    zcgj                     varchar2(256),
    fxgj                     varchar2(256),
    mrdw                     varchar2(256),
    mcdw                     varchar2(256),
    zqlb                     varchar2(256),
    zclb                     varchar2(256),
    zqjc                     varchar2(256),
    zqqc                     varchar2(1000),
    fkdm                     varchar2(256),
    fksc                     varchar2(256),
    gzdm                     varchar2(256),
    gzsc                     varchar2(256),
    cxjg                     varchar2(1000),
    wtdm                     varchar2(256),
    gldm                     varchar2(256),
    pdm1                     varchar2(256),
    pdm2                     varchar2(256),
    jydm                     varchar2(256),
    zdyfl                    varchar2(1000),
    ckgz                     varchar2(256),
    jyhy                     varchar2(256),
    jydywfl                  varchar2(1000),
    cqtpbz                   varchar2(256),
    wsygzql                  varchar2(256),
    cbxjygzql                varchar2(256),
    ljxjygzql                varchar2(256),
    hzjybz                   varchar2(256),
    zqfezl                   varchar2(256)
);

create table timporterrorlog (
    l_date                   number(10),
    l_load_count             number(10),
    vc_task_name             varchar2(64),
    vc_error_reason          varchar2(2000)
);

-- Custom classes of a security per organisation (0: all).
create table tcustomclass (
    vc_inter_code            varchar2(8) not null,
    l_org_id                 number(10) not null,
    vc_custom_class          varchar2(256),
    constraint pk_tcustomclass primary key (vc_inter_code, l_org_id)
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

-- Fees by fund, seat, stockholder and security (the columns the security windows read).
create table tfee (
    l_fund_id                number(10) not null,
    vc_seat_id               varchar2(16) default ' ' not null,
    vc_stockholder_id        varchar2(20) default ' ' not null,
    c_fee_type               char(1) not null,
    vc_inter_code            varchar2(8) default ' ' not null,
    c_stock_type             char(1) default ' ' not null,
    c_market_no              char(1) default ' ' not null,
    c_busin_class            char(1) default ' ' not null,
    c_entrust_direction      varchar2(4) default ' ' not null,
    c_stock_count            char(1) default ' ' not null,
    en_min                   number(20,4) default 0 not null,
    en_max                   number(20,4) default 0 not null,
    vc_broker_no             varchar2(16) default ' ' not null,
    c_launch_flag            char(1) default ' ' not null,
    c_dma                    char(1) default ' ' not null,
    l_kind_no                number(10) default 0 not null,
    c_close_direction        char(1) default ' ' not null,
    vc_target_type           varchar2(16) default ' ' not null,
    l_combi_id               number(10) default -1 not null,
    en_fee_ratio             number(20,8),
    constraint pk_tfee primary key (l_fund_id, vc_seat_id, vc_stockholder_id, c_fee_type, vc_inter_code,
        c_stock_type, c_market_no, c_busin_class, c_entrust_direction, c_stock_count, en_min, en_max, vc_broker_no,
        c_launch_flag, c_dma, l_kind_no, c_close_direction, vc_target_type, l_combi_id)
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

-- The previous days' bond valuation measures; the depository valuation import corrects the fair yield.
create table thisbondproperty (
    l_date                   number(10) not null,
    vc_inter_code            varchar2(8) not null,
    c_market_no              char(1) not null,
    en_fair_yield_ratio      number(20,10),
    en_accrued_interest      number(20,8),
    en_valuate_duration      number(20,8),
    en_valuate_convexity     number(20,8),
    en_valuate_point_value   number(20,8),
    en_valuate_spread_duration number(20,8),
    en_valuate_rate_duration number(20,8),
    c_yield_ratio_type       char(1),
    constraint pk_thisbondproperty primary key (l_date, vc_inter_code, c_market_no)
);

-- Corporate actions of securities; the fund net-value import deducts valid cash dividends ('438') ex-dated on
-- the business date.
create table tcorpactioninfo (
    vc_inter_code            varchar2(8) not null,
    vc_business_type         varchar2(8) not null,
    l_ex_date                number(10) not null,
    c_valid_flag             char(1),
    en_dividend_price        number(20,8),
    constraint pk_tcorpactioninfo primary key (vc_inter_code, vc_business_type, l_ex_date)
);

-- Interface table of fund net values (the columns of the TZJJJZ file).
create table tifinvestfundnav (
    jjjc                     varchar2(100),
    jjdm                     varchar2(20),
    scjz                     varchar2(20),
    jysc                     varchar2(8),
    jyrq                     varchar2(10),
    sbdm                     varchar2(20),
    zqlb                     varchar2(4)
);

-- Interface table of depository bond valuations (the columns of the CHINABONDINFO file).
create table tifbondvaluationinfo (
    zqdm                     varchar2(32),
    gzrq                     varchar2(10),
    scdm                     varchar2(32),
    dcq                      varchar2(32),
    yjlx                     varchar2(32),
    gzjj                     varchar2(32),
    gzsy                     varchar2(32),
    xzjq                     varchar2(32),
    gztx                     varchar2(32),
    jdjz                     varchar2(32),
    lcjq                     varchar2(32),
    kxdj                     varchar2(32),
    lljq                     varchar2(32)
);
