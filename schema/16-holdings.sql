-- Holdings management: pending security and futures operations, cash operations with their review state and
-- history, the cash journal's history and the names of the business operation codes.

-- A security or futures operation waiting for review; a changed pending row is replaced by a new row and the
-- old one voided (c_check_flag '5').
create table tstockbusiness (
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
    constraint pk_tstockbusiness primary key (l_busin_no)
);

-- The review page lists by batch and state, the freeze cancellation finds its record's operations.
create index idx_tstockbusiness_batch on tstockbusiness (l_batch_no);
create index idx_tstockbusiness_check on tstockbusiness (c_check_flag, c_del_status);
create index idx_tstockbusiness_frozen on tstockbusiness (l_frozen_no);
create index idx_tstockbusiness_date on tstockbusiness (l_date);

-- A cash operation: c_check_flag '1' pending, '2' no review needed, '3' passed, '4' refused, '5' void.
create table tcashbusiness (
    l_busin_no               number(10) not null,
    l_batch_no               number(10),
    l_date                   number(10),
    l_time                   number(10),
    vc_busin_opflag          varchar2(8),
    l_fund_id                number(10),
    l_asset_id               number(10),
    l_target_fund            number(10) default 0,
    l_target_asset           number(10) default 0,
    en_occur_balance         number(18,4) default 0,
    en_occur_share           number(18,4) default 0,
    vc_currency_no           varchar2(3),
    l_operate_enable_date    number(10),
    c_enable_point           char(1),
    l_operate_disable_date   number(10),
    c_enable_flag            char(1),
    c_influence_t0           char(1),
    l_frozen_no              number(10) default 0,
    l_operator_no            number(10),
    vc_memo                  varchar2(256),
    c_check_flag             char(1),
    l_check_date             number(10),
    l_check_time             number(10),
    l_check_operator         number(10),
    vc_check_memo            varchar2(128),
    c_deal_flag              char(1) default '0',
    c_del_status             char(1) default '0',
    l_del_operator           number(10),
    l_del_date               number(10),
    l_del_time               number(10),
    l_return_date            number(10),
    c_return_point           char(1),
    c_return_deal_flag       char(1),
    c_print_payment_paper    char(1),
    l_paper_no               number(10),
    c_gx_cash_linked_status  char(1),
    c_batch_move             char(1),
    en_back_balance          number(18,4) default 0,
    constraint pk_tcashbusiness primary key (l_busin_no)
);
-- The availability services read a unit's operations out and in.
create index idx_tcashbusiness_asset on tcashbusiness (l_asset_id, vc_busin_opflag);
create index idx_tcashbusiness_target on tcashbusiness (l_target_asset, vc_busin_opflag);

create table thiscashbusiness (
    l_busin_no               number(10) not null,
    l_batch_no               number(10),
    l_date                   number(10),
    l_time                   number(10),
    vc_busin_opflag          varchar2(8),
    l_fund_id                number(10),
    l_asset_id               number(10),
    l_target_fund            number(10) default 0,
    l_target_asset           number(10) default 0,
    en_occur_balance         number(18,4) default 0,
    en_occur_share           number(18,4) default 0,
    vc_currency_no           varchar2(3),
    l_operate_enable_date    number(10),
    c_enable_point           char(1),
    l_operate_disable_date   number(10),
    c_enable_flag            char(1),
    c_influence_t0           char(1),
    l_frozen_no              number(10) default 0,
    l_operator_no            number(10),
    vc_memo                  varchar2(256),
    c_check_flag             char(1),
    l_check_date             number(10),
    l_check_time             number(10),
    l_check_operator         number(10),
    vc_check_memo            varchar2(128),
    c_deal_flag              char(1) default '0',
    c_del_status             char(1) default '0',
    l_del_operator           number(10),
    l_del_date               number(10),
    l_del_time               number(10),
    l_return_date            number(10),
    c_return_point           char(1),
    c_return_deal_flag       char(1),
    c_print_payment_paper    char(1),
    l_paper_no               number(10),
    c_gx_cash_linked_status  char(1),
    c_batch_move             char(1),
    en_back_balance          number(18,4) default 0,
    constraint pk_thiscashbusiness primary key (l_busin_no)
);

-- A foreign-currency exchange (code 501) of an asset unit's cash: c_check_flag as in tcashbusiness.
create table texchangebusiness (
    l_busin_no               number(10) not null,
    l_batch_no               number(10) default 0,
    l_date                   number(10),
    l_time                   number(10),
    vc_busin_opflag          varchar2(3),
    l_fund_id                number(10),
    l_asset_id               number(10),
    vc_currency_source       varchar2(3),
    vc_currency_target       varchar2(3),
    en_exchange_price        number(24,12) default 0,
    l_unit_amount            number(10) default 1,
    en_source_balance        number(18,4) default 0,
    en_target_balance        number(18,4) default 0,
    en_fee                   number(18,4) default 0,
    l_operator_no            number(10),
    vc_memo                  varchar2(64),
    l_check_date             number(10) default 0,
    l_check_time             number(10) default 0,
    l_check_operator         number(10) default 0,
    c_check_flag             char(1),
    vc_check_memo            varchar2(64),
    c_deal_flag              char(1) default '0',
    d_datetime               date,
    constraint pk_texchangebusiness primary key (l_busin_no)
);

-- The cash journal of earlier days (the current days' rows are tcurrents).
create table thiscurrents (
    l_serial_no              number(10) not null,
    l_fund_id                number(10) not null,
    l_busin_no               number(10),
    l_date                   number(10),
    l_asset_id               number(10),
    vc_currency_no           varchar2(3),
    vc_busin_opflag          varchar2(8),
    en_occur_balance         number(18,4) default 0,
    en_post_balance          number(18,4) default 0,
    constraint pk_thiscurrents primary key (l_serial_no)
);

-- The cash freezes ('1') and unfreezes of asset units, by serial: c_status '1' in force, '2' cancelled; a
-- cancellation's tcashbusiness.l_frozen_no names the record it refers to; l_busin_no is the operation that made it.
create table tcashfrozendetail (
    l_serial_no              number(10) not null,
    l_date                   number(10),
    l_busin_no               number(10),
    l_fund_id                number(10),
    l_asset_id               number(10),
    vc_currency_no           varchar2(3) default 'CNY',
    c_cash_back_flag         char(1),
    en_bail_balance          number(18,4) default 0,
    l_cash_expire_date       number(10),
    c_enable_flag            char(1),
    c_status                 char(1) default '1',
    l_cash_cancel_date       number(10) default 0,
    l_operator_no            number(10),
    l_busin_flag             number(10),
    c_busin_type             char(1),
    vc_remarks               varchar2(256),
    constraint pk_tcashfrozendetail primary key (l_serial_no)
);
create index idx_tcashfrozendetail_asset on tcashfrozendetail (l_asset_id, vc_currency_no);

-- The freezes and unfreezes of earlier days.
create table thiscashfrozendetail (
    l_serial_no              number(10) not null,
    l_date                   number(10),
    l_busin_no               number(10),
    l_fund_id                number(10),
    l_asset_id               number(10),
    vc_currency_no           varchar2(3) default 'CNY',
    c_cash_back_flag         char(1),
    en_bail_balance          number(18,4) default 0,
    l_cash_expire_date       number(10),
    c_enable_flag            char(1),
    c_status                 char(1) default '1',
    l_cash_cancel_date       number(10) default 0,
    l_operator_no            number(10),
    l_busin_flag             number(10),
    c_busin_type             char(1),
    vc_remarks               varchar2(256),
    constraint pk_thiscashfrozendetail primary key (l_serial_no)
);

create sequence seqcashfrozendetail start with 1 increment by 1 nocache nocycle;

-- The business operation codes with their names: c_busin_type '1' cash, '2' security operations.
create table tbusinopflag (
    vc_busin_opflag          varchar2(8) not null,
    vc_busin_name            varchar2(64),
    c_busin_type             char(1),
    constraint pk_tbusinopflag primary key (vc_busin_opflag)
);

create sequence seqcurrents start with 1 increment by 1 nocache nocycle;

-- A transfer group of the moves of available cash: source funds and asset units (comma-separated ids), one
-- target fund and asset unit, the currency and the default share in percent of the sources' T+1 available.
-- c_status '1' active, '0' deleted; rows are never removed, so numbers are never given twice.
create table tmovegroups (
    l_group_id               number(10) not null,
    vc_group_name            varchar2(32),
    l_date                   number(10),
    vc_fund_ids              varchar2(256),
    vc_moveout_assetids      varchar2(256),
    l_target_fund            number(10),
    vc_movein_assetid        varchar2(12),
    vc_currency_no           varchar2(3),
    en_move_rate             number(9,4),
    c_status                 char(1) default '1',
    constraint pk_tmovegroups primary key (l_group_id)
);
