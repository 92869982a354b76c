-- Availability and holding queries, the cash check against the valuation table and the host's message routing.

-- The unit holdings of earlier days (tunitstock's columns).
create table thisunitstock (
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
    constraint pk_thisunitstock primary key (l_date, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
        vc_bind_seat, c_position_flag)
);
create index idx_thisunitstock_combi on thisunitstock (l_date, l_fund_id, l_basecombi_id);

-- The special holding figures of earlier days (tspecstock's columns).
create table thisspecstock (
    l_date                   number(10) not null,
    l_unit_id                number(10) not null,
    en_today_dividend        number(18,4) default 0,
    l_dividend_right_amount  number(18) default 0,
    l_today_shareout         number(18) default 0,
    l_total_shareout         number(18) default 0,
    l_new_right_amount       number(18) default 0,
    l_increase_right_amount  number(18) default 0,
    l_uncirculated_amount    number(18) default 0,
    l_shareout_right         number(18) default 0,
    l_yjuncirculated_amount  number(18) default 0,
    en_total_dividend        number(18,4) default 0,
    l_distribution_limit_amount number(18) default 0,
    en_ontheway_dividend     number(18,4) default 0,
    en_bond_interest_invest  number(20,2) default 0,
    en_bond_interest_profit  number(20,2) default 0,
    constraint pk_thisspecstock primary key (l_date, l_unit_id)
);

-- The fund asset rows of earlier days (tfundasset's columns).
create table thisfundasset (
    l_date                   number(10) not null,
    l_fund_id                number(10) not null,
    vc_currency_no           varchar2(3) not null,
    en_begin_cash            number(18,4) default 0,
    en_current_cash          number(18,4) default 0,
    en_basic_frozen_balance  number(18,4) default 0,
    en_prebuy_balance        number(18,4) default 0,
    en_presale_balance       number(18,4) default 0,
    en_buy_balance           number(18,4) default 0,
    en_sale_balance          number(18,4) default 0,
    en_buy_unsettle_balance  number(18,4) default 0,
    en_sale_unsettle_balance number(18,4) default 0,
    en_other_expense         number(18,4) default 0,
    en_other_profit          number(18,4) default 0,
    en_interest_balance      number(18,4) default 0,
    en_stock_asset           number(18,4) default 0,
    en_bond_asset            number(18,4) default 0,
    en_fund_asset            number(18,4) default 0,
    en_warrant_asset         number(18,4) default 0,
    en_hg_asset              number(18,4) default 0,
    en_other_asset           number(18,4) default 0,
    en_accumulate_profit     number(18,4) default 0,
    en_futures_asset         number(18,4) default 0,
    en_futures_balance       number(18,4) default 0,
    en_futures_deposit       number(18,4) default 0,
    en_futures_prepare       number(18,4) default 0,
    en_fund_share            number(18,4) default 0,
    en_fund_value            number(18,4) default 0,
    en_nav                   number(18,4) default 0,
    en_total_nav             number(18,4) default 0,
    en_rec_sec_asset         number(18,4) default 0,
    en_pay_sec_asset         number(18,4) default 0,
    constraint pk_thisfundasset primary key (l_date, l_fund_id, vc_currency_no)
);

-- A fund's asset row of an earlier day in its own currency, as vfundasset shows the current one.
create view vhisfundasset as
select a.l_date, a.l_fund_id, a.vc_currency_no, a.en_current_cash, a.en_fund_share, a.en_fund_value,
    a.en_other_profit, a.en_other_expense, a.en_stock_asset, a.en_bond_asset, a.en_fund_asset, a.en_warrant_asset,
    a.en_hg_asset, a.en_other_asset, a.en_rec_sec_asset, a.en_pay_sec_asset
from thisfundasset a, tfundinfo f
where f.l_fund_id = a.l_fund_id and a.vc_currency_no = f.vc_currency_no;

-- The valuation table: one row per subject of a layer (c_layer '1': l_layer_id is a fund) and day. c_direction
-- '2' counts the value negative; c_asset_class groups the subjects ('1' cash … 'A', 'B').
create table tfadata (
    l_date                   number(10) not null,
    c_layer                  char(1) not null,
    l_layer_id               number(10) not null,
    vc_finance_subject       varchar2(64) not null,
    vc_subject_name          varchar2(128),
    en_fa_value              number(20,4) default 0,
    c_direction              char(1) default '1',
    c_asset_class            char(1),
    c_frozen_flag            char(1) default '0',
    c_valid_flag             char(1) default '1',
    l_stock_amount           number(18) default 0,
    en_total_invest          number(20,4) default 0,
    en_stock_asset           number(20,4) default 0,
    constraint pk_tfadata primary key (l_date, c_layer, l_layer_id, vc_finance_subject)
);

-- The cash-message filters judge a batch's rows by their batch number.
create index idx_tcashbusiness_batch on tcashbusiness (l_batch_no);

-- The host's message routing: the module export the message centre asks whether the logged-in operator may see
-- a message of that code and kind (bool F(TqmMsgRecord)), and the menu whose window the message opens into when
-- the operator opens it (none: the message only shows). A message without a row is shown.
create table thostmsgfilter (
    vc_msg_type              varchar2(8) not null,
    vc_msg_subtype           varchar2(8) not null,
    vc_function_name         varchar2(64) not null,
    vc_menu_no               varchar2(16),
    constraint pk_thostmsgfilter primary key (vc_msg_type, vc_msg_subtype)
);

-- Cash messages: pending operations, fund-keyed notices, investment and withdrawal notices. A pending operation
-- opens the cash window on its review page. The verdict 203/1 has no route: it goes to the maker alone and carries
-- no key text for a filter to judge.
insert into thostmsgfilter (vc_msg_type, vc_msg_subtype, vc_function_name, vc_menu_no)
    values ('434', '1', 'MsgRight_CashMg', '3801');
insert into thostmsgfilter (vc_msg_type, vc_msg_subtype, vc_function_name) values ('435', '1', 'MsgRight_FundCashMg');
insert into thostmsgfilter (vc_msg_type, vc_msg_subtype, vc_function_name) values ('202', '1', 'msgright_202_1');

-- The cash positions of earlier days: tassetday's columns as the cash window lists them, per date, with the bank
-- deposit of the day.
create table thisassetday (
    l_date                   number(10) not null,
    l_asset_id               number(10) not null,
    vc_currency_no           varchar2(3) default 'CNY' not null,
    l_fund_id                number(10),
    en_begin_cash            number(18,4) default 0,
    en_current_cash          number(18,4) default 0,
    en_frozen_balance        number(18,4) default 0,
    en_unfrozen_balance      number(18,4) default 0,
    en_basic_frozen_balance  number(18,4) default 0,
    en_future_frozen_balance number(18,4) default 0,
    en_futures_balance       number(18,4) default 0,
    en_buy_balance           number(18,4) default 0,
    en_sale_balance          number(18,4) default 0,
    en_payin_balance         number(18,4) default 0,
    en_payout_balance        number(18,4) default 0,
    en_payin_total           number(18,4) default 0,
    en_payout_total          number(18,4) default 0,
    en_begin_future_rights   number(18,4) default 0,
    en_begin_t0_enable       number(18,4) default 0,
    en_begin_t1_enable       number(18,4) default 0,
    en_secacc_bonus          number(18,4) default 0,
    en_preipo_deposit        number(18,4) default 0,
    en_deposit_balance       number(18,4) default 0,
    constraint pk_thisassetday primary key (l_date, l_asset_id, vc_currency_no)
);
