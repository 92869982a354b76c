-- Security and futures holdings: the history of the pending operations, the positions in the settlement currency,
-- the freeze records and the futures holding details with their history; the pending operations, positions and
-- special positions themselves stand in 16-holdings.sql, 14-flows.sql and 10-funds.sql.

-- The operations of earlier days, with the columns of tstockbusiness.
create table thisstockbusiness (
    l_busin_no               number(10) not null,
    l_batch_no               number(10),
    l_date                   number(10),
    l_time                   number(10),
    vc_busin_opflag          varchar2(8),
    l_fund_id                number(10),
    l_basecombi_id           number(10),
    vc_stockholder_id        varchar2(20),
    vc_bind_seat             varchar2(16),
    c_invest_type            char(1),
    vc_inter_code            varchar2(8),
    l_target_fund            number(10),
    l_target_combi           number(10),
    c_target_invest_type     char(1),
    en_occur_amount          number(18,4) default 0,
    en_price                 number(20,8) default 0,
    vc_adjust_invest         varchar2(8),
    en_occur_cost            number(18,4) default 0,
    en_occur_profit          number(18,4) default 0,
    l_operate_enable_date    number(10),
    l_operate_disable_date   number(10),
    l_operator_no            number(10),
    vc_memo                  varchar2(256),
    l_check_date             number(10),
    l_check_time             number(10),
    l_check_operator         number(10),
    c_check_flag             char(1),
    vc_check_memo            varchar2(128),
    c_deal_flag              char(1) default '0',
    l_frozen_no              number(10),
    vc_target_stock          varchar2(8),
    c_position_flag          char(1),
    d_datetime               date,
    c_influence_std_available char(1),
    l_detail_id              number(10),
    l_open_date              number(10),
    l_open_time              number(10),
    l_trade_date             number(10),
    vc_deal_no               varchar2(64),
    en_occur_intinvest       number(18,4) default 0,
    en_occur_intprofit       number(18,4) default 0,
    vc_adjust_intinvest      varchar2(8),
    vc_adjust_intprofit      varchar2(8),
    en_occur_cost_hk         number(18,4) default 0,
    en_occur_profit_hk       number(18,4) default 0,
    en_occur_cost_new        number(18,4) default 0,
    en_occur_profit_new      number(18,4) default 0,
    vc_adjust_profit         varchar2(8),
    c_del_status             char(1) default '0',
    l_del_operator           number(10),
    l_del_date               number(10),
    l_del_time               number(10),
    l_return_date            number(10),
    c_return_point           char(1),
    c_return_deal_flag       char(1),
    constraint pk_thisstockbusiness primary key (l_busin_no)
);

create index idx_thisstockbusiness_batch on thisstockbusiness (l_batch_no);

-- The positions of tunitstock in the settlement currency (the Hong Kong connect markets' local-currency figures).
create table tsettleunitstock (
    l_date                   number(10) not null,
    l_fund_id                number(10) not null,
    l_basecombi_id           number(10) not null,
    vc_inter_code            varchar2(8) not null,
    c_market_no              char(1),
    c_invest_type            char(1) not null,
    vc_stockholder_id        varchar2(20) default ' ' not null,
    vc_bind_seat             varchar2(16) default ' ' not null,
    l_current_amount         number(18) default 0,
    en_untransfered_invest   number(20,2) default 0,
    c_position_flag          char(1) default '1',
    en_buy_balance           number(20,2) default 0,
    en_buy_fee               number(20,2) default 0,
    en_sale_balance          number(20,2) default 0,
    en_sale_fee              number(20,2) default 0,
    en_accumulate_profit     number(20,2) default 0,
    en_current_cost          number(20,2) default 0,
    l_unit_id                number(10),
    l_asset_id               number(10),
    l_frozen_amount          number(18) default 0,
    l_unfrozen_amount        number(18) default 0,
    l_buy_amount             number(18) default 0,
    l_sale_amount            number(18) default 0,
    l_prebuy_amount          number(18) default 0,
    l_presale_amount         number(18) default 0,
    l_temp_frozen_amount     number(18) default 0,
    l_temp_unfrozen_amount   number(18) default 0,
    l_t1_temp_frozen_amount  number(18) default 0,
    l_t1_frozen_amount       number(18) default 0,
    l_buy_unsettle_amount    number(18) default 0,
    l_sale_unsettle_amount   number(18) default 0,
    en_current_impawn_amount number(18,4),
    en_pre_impawn_amount     number(18,4),
    en_impawn_amount         number(18,4),
    en_pre_return_amount     number(18,4),
    en_return_amount         number(18,4),
    l_etf_apply_amount       number(18) default 0,
    l_etf_redeem_amount      number(18) default 0,
    en_fund_value            number(20,2) default 0,
    en_current_lock_amount   number(18,4) default 0,
    en_lock_amount           number(18,4) default 0,
    en_unlock_amount         number(18,4) default 0,
    en_current_covered_amount number(18,4) default 0,
    en_pre_unlock_amount     number(18,4) default 0,
    en_pre_covered_amount    number(18,4) default 0,
    en_turn_interest_invest  number(20,2) default 0,
    en_interest_invest       number(20,2) default 0,
    en_turn_interest_gain    number(20,2) default 0,
    en_interest_gain         number(20,2) default 0,
    en_real_buy_fee          number(20,2) default 0,
    en_real_sale_fee         number(20,2) default 0,
    en_turn_invest           number(20,2) default 0,
    en_turn_profit           number(20,2) default 0,
    en_real_cost             number(20,2) default 0,
    en_net_gain              number(20,2) default 0,
    en_uncarryover_real_cost number(20,2) default 0,
    en_uncarryover_net_gain  number(20,2) default 0,
    en_untransfered_invest_new number(20,2) default 0,
    en_turn_invest_new       number(20,2) default 0,
    en_accumulate_profit_new number(20,2) default 0,
    en_turn_profit_new       number(20,2) default 0,
    l_begin_amount           number(18) default 0,
    en_buy_unsettle_balance  number(20,2) default 0,
    en_sale_unsettle_balance number(20,2) default 0,
    en_today_profit          number(20,2) default 0,
    constraint pk_tsettleunitstock primary key (l_date, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
        vc_bind_seat, c_position_flag)
);

create table thissettleunitstock (
    l_date                   number(10) not null,
    l_fund_id                number(10) not null,
    l_basecombi_id           number(10) not null,
    vc_inter_code            varchar2(8) not null,
    c_market_no              char(1),
    c_invest_type            char(1) not null,
    vc_stockholder_id        varchar2(20) default ' ' not null,
    vc_bind_seat             varchar2(16) default ' ' not null,
    l_current_amount         number(18) default 0,
    en_untransfered_invest   number(20,2) default 0,
    c_position_flag          char(1) default '1',
    en_buy_balance           number(20,2) default 0,
    en_buy_fee               number(20,2) default 0,
    en_sale_balance          number(20,2) default 0,
    en_sale_fee              number(20,2) default 0,
    en_accumulate_profit     number(20,2) default 0,
    en_current_cost          number(20,2) default 0,
    l_unit_id                number(10),
    l_asset_id               number(10),
    l_frozen_amount          number(18) default 0,
    l_unfrozen_amount        number(18) default 0,
    l_buy_amount             number(18) default 0,
    l_sale_amount            number(18) default 0,
    l_prebuy_amount          number(18) default 0,
    l_presale_amount         number(18) default 0,
    l_temp_frozen_amount     number(18) default 0,
    l_temp_unfrozen_amount   number(18) default 0,
    l_t1_temp_frozen_amount  number(18) default 0,
    l_t1_frozen_amount       number(18) default 0,
    l_buy_unsettle_amount    number(18) default 0,
    l_sale_unsettle_amount   number(18) default 0,
    en_current_impawn_amount number(18,4),
    en_pre_impawn_amount     number(18,4),
    en_impawn_amount         number(18,4),
    en_pre_return_amount     number(18,4),
    en_return_amount         number(18,4),
    l_etf_apply_amount       number(18) default 0,
    l_etf_redeem_amount      number(18) default 0,
    en_fund_value            number(20,2) default 0,
    en_current_lock_amount   number(18,4) default 0,
    en_lock_amount           number(18,4) default 0,
    en_unlock_amount         number(18,4) default 0,
    en_current_covered_amount number(18,4) default 0,
    en_pre_unlock_amount     number(18,4) default 0,
    en_pre_covered_amount    number(18,4) default 0,
    en_turn_interest_invest  number(20,2) default 0,
    en_interest_invest       number(20,2) default 0,
    en_turn_interest_gain    number(20,2) default 0,
    en_interest_gain         number(20,2) default 0,
    en_real_buy_fee          number(20,2) default 0,
    en_real_sale_fee         number(20,2) default 0,
    en_turn_invest           number(20,2) default 0,
    en_turn_profit           number(20,2) default 0,
    en_real_cost             number(20,2) default 0,
    en_net_gain              number(20,2) default 0,
    en_uncarryover_real_cost number(20,2) default 0,
    en_uncarryover_net_gain  number(20,2) default 0,
    en_untransfered_invest_new number(20,2) default 0,
    en_turn_invest_new       number(20,2) default 0,
    en_accumulate_profit_new number(20,2) default 0,
    en_turn_profit_new       number(20,2) default 0,
    l_begin_amount           number(18) default 0,
    en_buy_unsettle_balance  number(20,2) default 0,
    en_sale_unsettle_balance number(20,2) default 0,
    en_today_profit          number(20,2) default 0,
    constraint pk_thissettleunitstock primary key (l_date, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
        vc_bind_seat, c_position_flag)
);

-- A security freeze (c_stock_back_flag '1') or unfreeze ('2'); c_status '1' in force, '2' cancelled.
-- l_batch_no and l_busin_flag name the batch and the business of a record written by another module.
create table tstockfrozendetail (
    l_serial_no              number(10) not null,
    l_batch_no               number(10),
    l_busin_flag             number(10),
    l_date                   number(10),
    l_fund_id                number(10),
    l_basecombi_id           number(10),
    vc_stockholder_id        varchar2(20),
    vc_bind_seat             varchar2(16),
    c_invest_type            char(1),
    vc_inter_code            varchar2(8),
    c_position_flag          char(1) default '1',
    c_stock_back_flag        char(1),
    c_status                 char(1),
    l_bail_amount            number(18) default 0,
    l_stock_expire_date      number(10),
    l_stock_cancel_date      number(10),
    l_operator_no            number(10),
    l_busin_no               number(10),
    vc_remarks               varchar2(256),
    constraint pk_tstockfrozendetail primary key (l_serial_no)
);

-- The freeze list filters by date.
create index idx_tstockfrozendetail_date on tstockfrozendetail (l_date);

create sequence seqstockfrozendetail start with 1 increment by 1 nocache nocycle;

-- One futures opening: l_open_amount opened, l_holding_amount still open.
create table tmavuholdingdetail (
    l_detail_id              number(10) not null,
    l_date                   number(10),
    l_fund_id                number(10),
    l_asset_id               number(10),
    l_basecombi_id           number(10),
    l_unit_id                number(10),
    vc_stockholder_id        varchar2(20),
    vc_bind_seat             varchar2(16),
    c_invest_type            char(1),
    vc_inter_code            varchar2(8),
    c_market_no              char(1),
    c_position_flag          char(1) default '1',
    c_status                 char(1) default '1',
    l_open_date              number(10),
    l_open_time              number(10),
    l_business_open_date     number(10),
    en_open_price            number(20,8) default 0,
    l_open_amount            number(18) default 0,
    l_holding_amount         number(18) default 0,
    en_closed_profit         number(20,2) default 0,
    vc_deal_no               varchar2(64),
    constraint pk_tmavuholdingdetail primary key (l_detail_id)
);

create sequence seqmavuholdingdetail start with 1 increment by 1 nocache nocycle;

-- The holding details of earlier days, one copy per date.
create table thismavuholdingdetail (
    l_date                   number(10) not null,
    l_detail_id              number(10) not null,
    l_fund_id                number(10),
    l_asset_id               number(10),
    l_basecombi_id           number(10),
    l_unit_id                number(10),
    vc_stockholder_id        varchar2(20),
    vc_bind_seat             varchar2(16),
    c_invest_type            char(1),
    vc_inter_code            varchar2(8),
    c_market_no              char(1),
    c_position_flag          char(1) default '1',
    c_status                 char(1) default '1',
    l_open_date              number(10),
    l_open_time              number(10),
    l_business_open_date     number(10),
    en_open_price            number(20,8) default 0,
    l_open_amount            number(18) default 0,
    l_holding_amount         number(18) default 0,
    en_closed_profit         number(20,2) default 0,
    vc_deal_no               varchar2(64),
    constraint pk_thismavuholdingdetail primary key (l_date, l_detail_id)
);

-- The position number (l_unit_id) of a position row a service creates; the special position shares it.
create sequence sequnitstock start with 100001 increment by 1 nocache nocycle;

-- Exchange options by security: the contract multiplier the position list divides the cost price by, the
-- underlying and the prices and deposit ratios of the margin an adjustment of a short position needs.
create table toptionproperty (
    vc_inter_code            varchar2(8) not null,
    l_multiplier_unit        number(10),
    vc_target_type           varchar2(4),
    vc_target_code           varchar2(8),
    c_warrant_type           char(1),
    en_exercise_price        number(20,8) default 0,
    en_settle_price          number(20,8) default 0,
    en_yesterday_settle_price number(20,8) default 0,
    en_deposit_rato1         number(20,8) default 0,
    en_deposit_rato2         number(20,8) default 0,
    constraint pk_toptionproperty primary key (vc_inter_code)
);

-- IPO subscription entitlements of Shanghai stockholder accounts (market '1') by registration date DJRQ
-- (yyyymmdd text); ThisSHANGJSZQY keeps past days.
create table tshangjszqy (
    l_date                   number(10) not null,
    gddm                     varchar2(20) not null,
    zqye                     varchar2(32),
    qysl                     number(18) default 0,
    gsdm                     varchar2(16),
    djrq                     varchar2(8) not null,
    clbz                     varchar2(8),
    vc_source_file           varchar2(256),
    l_securities_branch      number(10) default 0,
    zhxh                     varchar2(32)
);
create index idx_tshangjszqy on tshangjszqy (gddm, djrq);

create table thisshangjszqy (
    l_date                   number(10) not null,
    gddm                     varchar2(20) not null,
    zqye                     varchar2(32),
    qysl                     number(18) default 0,
    gsdm                     varchar2(16),
    djrq                     varchar2(8) not null,
    clbz                     varchar2(8),
    vc_source_file           varchar2(256),
    l_securities_branch      number(10) default 0,
    zhxh                     varchar2(32)
);
create index idx_thisshangjszqy on thisshangjszqy (l_date, gddm);

-- Shenzhen clearing rows of stockholder accounts (market '2'); entitlements are business category 'A9', dated
-- KSFSRQ, the trading day after the registration date. ThisSJSKS keeps past days.
create table tsjsks (
    l_date                   number(10) not null,
    ksxwdm                   varchar2(16),
    ksgddm                   varchar2(20) not null,
    ksywlb                   varchar2(4) not null,
    ksksge                   number(18) default 0,
    ksfsrq                   date not null,
    ksbyzd                   varchar2(32),
    clbz                     varchar2(8),
    vc_source_file           varchar2(256),
    l_securities_branch      number(10) default 0
);
create index idx_tsjsks on tsjsks (ksgddm, ksfsrq);

create table thissjsks (
    l_date                   number(10) not null,
    ksxwdm                   varchar2(16),
    ksgddm                   varchar2(20) not null,
    ksywlb                   varchar2(4) not null,
    ksksge                   number(18) default 0,
    ksfsrq                   date not null,
    ksbyzd                   varchar2(32),
    clbz                     varchar2(8),
    vc_source_file           varchar2(256),
    l_securities_branch      number(10) default 0
);
create index idx_thissjsks on thissjsks (l_date, ksgddm);
