-- Bonds: the review table of the bond properties (tbondproperty, defined with the valuation tables), one row per
-- queued entry (l_input_no of tcheck) with the queued record; c_check_flag is '3' for a replaced entry.
create table tcheckbondproperty (
    l_input_no               number(12) not null,
    l_date                   number(10),
    vc_inter_code            varchar2(8),
    c_market_no              char(1),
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
    c_check_flag             char(1) default '1',
    constraint pk_tcheckbondproperty primary key (l_input_no)
);

-- The vendors' interface tables of the bond imports: ratings, floating rates, interest periods and principal
-- repayments, read as "ORACLE@" + the table name.
create table tifbondcredit (
    zqdm                     varchar2(20),
    jysc                     varchar2(4),
    pjjg                     varchar2(64),
    zqdj                     varchar2(8),
    wbpjrq                   number(10),
    qtpjy                    varchar2(8),
    qtpje                    varchar2(8)
);

create table tifbondinterest (
    zqdm                     varchar2(20),
    qxrq                     number(10),
    zqll                     number(20,8),
    jysc                     varchar2(4),
    jzlb                     varchar2(4),
    jblc                     number(20,8)
);

create table tifbondinterestday (
    zqdm                     varchar2(20),
    jysc                     varchar2(4),
    qsrq                     number(10),
    jsrq                     number(10)
);

create table tifbondintpaymentadvance (
    securno                  varchar2(20),
    marketno                 varchar2(4),
    pay_date                 number(10),
    payment_rate             number(20,8),
    payment_amount           number(19,6),
    end_date                 number(10)
);

-- The interest periods of bonds: each row one period from its start to its last day.
create table tbondinterestday (
    vc_inter_code            varchar2(8) not null,
    l_value_date             number(10) not null,
    l_interest_date          number(10) not null,
    constraint pk_tbondinterestday primary key (vc_inter_code, l_value_date, l_interest_date)
);

-- The principal repayments of bonds that repay in instalments: the share (and amount) repaid on each day.
create table tbondpayratio (
    vc_inter_code            varchar2(8) not null,
    l_pay_date               number(10) not null,
    en_pay_ratio             number(20,8),
    en_pay_amount            number(19,6),
    l_end_date               number(10),
    constraint pk_tbondpayratio primary key (vc_inter_code, l_pay_date)
);

