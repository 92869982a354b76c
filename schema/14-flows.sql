-- Processing flows and flow steps: the flow table, flow information lines, the valuation interface tables, the
-- ETF transfer-file and back-office tables the steps read, and the base tables of other subsystems that the
-- valuation refill reads where no other file defines them yet.

-- flows

create table tflow (
    l_flow_id                number(10) not null,
    vc_flow_name             varchar2(40),
    c_deal_flag              char(1) default '0',
    l_login_id               number(10),
    c_wait_type              char(1) default '0',
    l_wait_seconds           number(3) default 0,
    l_next_flowid            number(10),
    c_use_flag               char(1) default '1',
    c_enable_autoexe         char(1) default '0',
    constraint pk_tflow primary key (l_flow_id)
);

-- Liquidation flows of the funds liquidated alone; the rows of fund -1 are the step catalogue.
create table tmavufundflow (
    l_fund_id                number(10) not null,
    l_flow_id                number(10) not null,
    vc_flow_name             varchar2(64),
    c_deal_flag              char(1) default '0',
    l_login_id               number(10),
    c_use_flag               char(1) default '1',
    constraint pk_tmavufundflow primary key (l_fund_id, l_flow_id)
);

create table tflowinfo (
    l_serial_no              number(12) not null,
    l_date                   number(10),
    d_datetime               date,
    vc_flow_name             varchar2(40),
    vc_information           varchar2(4000),
    c_info_type              char(1),
    l_fund_id                number(10),
    l_operator_no            number(10),
    constraint pk_tflowinfo primary key (l_serial_no)
);

-- ETF transfer file and back-office data

create table tzhongdengfundhb (
    hbdfzh                   varchar2(20),
    hbdfxw                   varchar2(16),
    l_date                   number(10)
);

create table tetfbasicinfoserver (
    l_fund_id                number(10) not null,
    vc_inter_code2           varchar2(16) not null,
    c_market_no              char(1),
    c_etf_type               char(1),
    c_exec_type              char(1),
    vc_stockholder_id        varchar2(20),
    vc_liquidateseat_id      varchar2(16),
    l_basecombi_id           number(10),
    l_fillstock_combi_id     number(10),
    constraint pk_tetfbasicinfoserver primary key (l_fund_id, vc_inter_code2)
);

create table tgzbdzjjsmx (
    jjdm                     varchar2(16),
    ywlx                     varchar2(4),
    zjje                     number(20,2)
);

create table tunitstock (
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
    constraint pk_tunitstock primary key (l_date, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
        vc_bind_seat, c_position_flag)
);
create index idx_tunitstock_combi on tunitstock (l_date, l_fund_id, l_basecombi_id);

-- base tables read by the valuation refill

create table tbroker (
    vc_broker_no             varchar2(16) not null,
    vc_broker_name           varchar2(64),
    vc_trade_member          varchar2(16),
    c_type                   char(1),
    vc_country_no            varchar2(3),
    vc_sign_funds            varchar2(2000),
    vc_parent_broker_no      varchar2(16),
    vc_bic_code              varchar2(20),
    c_fix_allocation         char(1) default '0',
    vc_omgeo_broker_type     varchar2(3),
    vc_omgeo_broker_code     varchar2(11),
    vc_omgeo_brmg            varchar2(34),
    c_profit_available       char(1),
    vc_external_broker_no    varchar2(64),
    c_right_confirm          char(1),
    c_accountcheck_type      char(1),
    c_entrusts_combi         char(1) default '0',
    vc_reportcode_type       varchar2(8),
    vc_client_id             varchar2(18),
    vc_trade_member_sq       varchar2(12),
    vc_trade_member_zz       varchar2(12),
    vc_trade_member_dl       varchar2(12),
    vc_trade_member_ny       varchar2(12),
    vc_price_type            varchar2(1024),
    c_modifyorder_flag       char(1) default '0',
    l_fx_intrest_caldays     number(10),
    constraint pk_tbroker primary key (vc_broker_no)
);

create table tstockholder (
    vc_stockholder_id        varchar2(20) not null,
    c_market_no              char(1) not null,
    vc_stockholder_name      varchar2(64),
    vc_fund_ids              varchar2(2000),
    c_bind_status            char(1) default '1',
    c_stockholder_type       char(1),
    vc_bind_seat             varchar2(16),
    vc_permit_stock_types    varchar2(512),
    constraint pk_tstockholder primary key (vc_stockholder_id, c_market_no)
);

create table tissuer (
    l_issuer_id              number(10) not null,
    vc_issuer_code           varchar2(32),
    vc_issuer_name           varchar2(128),
    c_inside_appraise        varchar2(32),
    c_outer_appraise         varchar2(32),
    vc_linkman               varchar2(32),
    vc_phone                 varchar2(32),
    vc_summary               varchar2(256),
    c_issuer_type            char(1),
    constraint pk_tissuer primary key (l_issuer_id)
);
-- The rival import finds an issuer by its code or its name.
create index idx_tissuer_code on tissuer (vc_issuer_code);
create index idx_tissuer_name on tissuer (vc_issuer_name);

create table tinvestfundinfo (
    vc_inter_code            varchar2(8) not null,
    constraint pk_tinvestfundinfo primary key (vc_inter_code)
);

create table tfundaccount (
    l_issuer_id              number(10) not null,
    vc_fund_account          varchar2(32) not null,
    vc_trade_account         varchar2(32),
    constraint pk_tfundaccount primary key (l_issuer_id, vc_fund_account)
);

create table thgratio (
    vc_inter_code            varchar2(8) not null,
    c_parameter_type         char(1) not null,
    l_ratio                  number(10),
    constraint pk_thgratio primary key (vc_inter_code, c_parameter_type)
);

create table tbondproperty (
    l_date                   number(10) not null,
    vc_inter_code            varchar2(8) not null,
    c_market_no              char(1) not null,
    l_publish_date           number(10),
    l_end_date               number(10),
    l_begincal_date          number(10),
    l_market_date            number(10),
    en_exist_limite          number(20,8),
    en_publish_price         number(16,4),
    en_face_price            number(16,4),
    en_year_rate             number(20,10),
    l_rate_days              number(10),
    en_pay_inteval           number(14,2),
    en_bond_interest         number(24,12),
    en_real_interest         number(24,12),
    en_next_bond_interest    number(24,12),
    c_subject_type           char(1),
    l_modify_date            number(10),
    l_next_modify_date       number(10),
    c_inside_appraise        varchar2(32),
    c_outer_appraise         varchar2(32),
    en_basic_rate            number(20,10),
    c_basic_rate_type        char(1),
    en_least_rate            number(20,10),
    c_investor_operation_type char(1),
    l_investor_operation_date number(10),
    c_publisher_operation_type char(1),
    l_publisher_operation_date number(10),
    c_trustee                char(1),
    vc_appraise_organ        varchar2(32),
    c_interest_type          char(1),
    c_pay_interest_type      char(1),
    l_left_term              number(10),
    en_maturity              number(20,8),
    en_maturity_adjust       number(20,8),
    en_change_price          number(16,4),
    c_net_price              char(1),
    l_change_begin_date      number(10),
    l_change_end_date        number(10),
    en_investor_operation_price number(16,4),
    en_publisher_operation_price number(16,4),
    l_trade_deadline         number(10),
    en_fair_yield_ratio      number(20,10),
    en_accrued_interest      number(20,8),
    en_valuate_duration      number(20,8),
    en_valuate_convexity     number(20,8),
    en_valuate_point_value   number(20,8),
    en_valuate_spread_duration number(20,8),
    en_valuate_rate_duration number(20,8),
    en_yesterday_change_price number(16,4),
    en_point_value           number(20,8),
    en_convexity             number(20,8),
    l_startcal_date          number(10),
    c_interest_calc_type     char(1),
    c_paymentofinterest_type char(1),
    l_guarantor_id           number(10),
    en_bp_ceiling            number(20,10),
    en_bp_floor              number(20,10),
    l_year                   number(10),
    l_times                  number(10),
    c_moody_appraise         varchar2(32),
    c_sp_appraise            varchar2(32),
    c_fitch_appraise         varchar2(32),
    c_other_appraise_one     varchar2(32),
    c_other_appraise_two     varchar2(32),
    c_yield_ratio_type       char(1),
    en_today_interest        number(24,12),
    c_interest_type_ex       char(1),
    c_pay_capital_type       char(1),
    l_outer_appraise_date    number(10),
    en_curr_face_price       number(16,4),
    c_ratedays_calc_type     char(1),
    l_nextpayment_date       number(10),
    l_zqhs_begindate         number(10),
    l_zqhs_enddate           number(10),
    l_supervention_market_date number(10),
    l_bond_count             number(10),
    l_next_ratechange_date   number(10),
    c_drawbenchmrk           char(1),
    l_issuebalance           number(16),
    constraint pk_tbondproperty primary key (l_date, vc_inter_code, c_market_no)
);

create table tbondrate (
    vc_inter_code            varchar2(8) not null,
    l_rate_begin_date        number(10) not null,
    l_rate_end_date          number(10),
    en_year_rate             number(20,8),
    constraint pk_tbondrate primary key (vc_inter_code, l_rate_begin_date)
);

create table twarrantinfo (
    vc_warrant_code          varchar2(32) not null,
    vc_stock_code            varchar2(32),
    c_execute_type           char(1),
    vc_execute_code          varchar2(32),
    en_warrant_price         number(20,8),
    en_warrant_ratio         number(20,8),
    c_strike_type            char(1),
    l_publish_date           number(10),
    l_begin_date             number(10),
    l_last_date              number(10),
    constraint pk_twarrantinfo primary key (vc_warrant_code)
);

-- valuation interface tables (pushed to svc_data_import)

create table tifstock (
    l_serial_no              number(12) not null,
    c_operate_flag           char(1),
    vc_report_code           varchar2(32),
    vc_stock_name            varchar2(100),
    vc_stock_fullname        varchar2(256),
    c_market_no              char(1),
    c_stock_type             char(1),
    vc_currency_no           varchar2(3),
    l_multiple               number(10),
    l_last_trade_date        number(10),
    vc_bond_code             varchar2(32),
    vc_accountant_stock_code varchar2(6),
    en_face_values           number(18,4),
    l_hg_days                number(10),
    l_total_amount           number(18),
    l_turnover_amount        number(18),
    l_listing_date           number(10),
    vc_trade_code            varchar2(32),
    c_isdr                   char(1),
    l_lockstart_date         number(10),
    l_lockend_date           number(10),
    c_separable              char(1),
    c_platform_trade         char(1),
    c_abs                    char(1),
    c_stfb                   char(1),
    c_nationaldebt_type      char(1),
    en_publish_price         number(20,8),
    l_startcal_date          number(10),
    l_end_date               number(10),
    c_net_price              char(1),
    c_pay_interest_type      char(1),
    c_interest_type          char(1),
    en_pay_inteval           number(10),
    c_interest_calc_type     char(1),
    c_paymentofinterest_type char(1),
    en_year_rate             number(20,8),
    en_interest_tax          number(20,8),
    c_cum_rights             char(1),
    c_assure_flag            char(1),
    l_change_begin_date      number(10),
    l_change_end_date        number(10),
    l_issuer_id              number(10),
    c_fund_type1             char(1),
    c_fund_type2             char(1),
    c_fund_type3             char(1),
    c_fund_style             char(1),
    c_interest_mode          char(1),
    l_publish_date           number(10),
    c_execute_type           char(1),
    vc_execute_code          varchar2(32),
    en_warrant_price         number(20,8),
    en_warrant_ratio         number(20,8),
    c_strike_type            char(1),
    vc_target_stock_code     varchar2(32),
    l_begin_date             number(10),
    l_last_date              number(10),
    constraint pk_tifstock primary key (l_serial_no)
);

create table tifbondrate (
    l_serial_no              number(12) not null,
    c_market_no              char(1),
    vc_report_code           varchar2(32),
    l_rate_begin_date        number(10),
    en_year_rate             number(20,8),
    c_operate_flag           char(1),
    constraint pk_tifbondrate primary key (l_serial_no)
);

create table tiftradedate (
    c_date_type              char(1),
    l_date                   number(10),
    c_trade_date             char(1)
);

create table tiftraderival (
    vc_rival_code            varchar2(32),
    vc_name                  varchar2(64),
    vc_all_name              varchar2(256),
    c_rival_type             char(1)
);

create table tifbroker (
    vc_broker_no             varchar2(16),
    vc_broker_name           varchar2(64)
);

create table tifstockholder (
    vc_fund_code             varchar2(16),
    c_market_no              char(1),
    vc_stockholder_id        varchar2(20),
    vc_stockholder_name      varchar2(64)
);

create table tifseat (
    vc_fund_code             varchar2(16),
    c_market_no              char(1),
    vc_seat_id               varchar2(16),
    vc_seat_name             varchar2(64),
    vc_broker_no             varchar2(16)
);

create table tifcurrencyrate (
    l_date                   number(10),
    vc_currency_source       varchar2(3),
    vc_currency_target       varchar2(3),
    en_price                 number(20,8),
    l_unit_amount            number(10)
);

create table tifinvestfund (
    c_market_no              char(1),
    vc_report_code           varchar2(32),
    vc_fund_account          varchar2(32),
    vc_trade_account         varchar2(32),
    vc_company_name          varchar2(128),
    vc_linkman               varchar2(32),
    vc_phone                 varchar2(32),
    vc_summary               varchar2(256)
);

create table tifissuer (
    l_issuer_id              number(10),
    vc_issuer_name           varchar2(128)
);

create table tifbankinfo (
    l_bank_no                number(10),
    vc_bank_name             varchar2(64)
);

create table tiffuturedepositratio (
    vc_report_code           varchar2(32),
    vc_stock_name            varchar2(100),
    c_market_no              char(1),
    vc_trade_member          varchar2(40),
    l_date                   number(10),
    en_ratio                 number(20,8),
    vc_fund_code             varchar2(16)
);
