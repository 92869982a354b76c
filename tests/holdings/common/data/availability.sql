-- Fund 1 (index futures permitted, market '3') with a plain unit 11, an options unit 12 and a unit 13 without day
-- rows; fund 2 (markets 'ab', no index futures) with the foreign-futures unit 21 in USD. One position of combi 101
-- on the business day 20261224 and, with other figures, on the day before.
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, vc_permit_market)
    values (1, 'F1', '成长基金', 'CNY', 20261224, '123');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, vc_permit_market)
    values (2, 'F2', '环球基金', 'USD', 20261224, 'ab');

insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_credit_asset, c_overdraft) values (11, 1, '普通', null, '2');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_credit_asset, c_overdraft) values (12, 1, '期权', '3', null);
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_credit_asset, c_overdraft) values (13, 1, '空户', null, '2');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_credit_asset, c_overdraft) values (21, 2, '境外期货', 'A', '2');

insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance, en_basic_frozen_balance, en_futures_balance, en_future_frozen_balance)
    values (11, 'CNY', 1, 20261224, 10000, 300, 50, 20, 2000, 40);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance, en_basic_frozen_balance, en_futures_balance, en_future_frozen_balance)
    values (12, 'CNY', 1, 20261224, 5000, 100, 0, 0, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance, en_basic_frozen_balance, en_futures_balance, en_future_frozen_balance)
    values (21, 'USD', 2, 20261224, 800, 0, 0, 0, 500, 100);

insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
    vc_bind_seat, c_position_flag, l_unit_id, l_current_amount, l_frozen_amount, l_unfrozen_amount, l_sale_amount,
    en_untransfered_invest, en_buy_balance, en_buy_fee, en_current_impawn_amount, en_impawn_amount, en_return_amount,
    en_current_lock_amount, en_lock_amount, en_unlock_amount, en_interest_invest, en_interest_gain)
    values (20261224, 1, 101, '600000', '1', 'A001', 'S1', '1', 501, 1000, 100, 30, 200, 0, 12000, 0, 5, 7, 2,
    50, 10, 20, 11, 13);
insert into tspecstock (l_unit_id, l_date, l_dividend_right_amount, l_today_shareout, l_total_shareout,
    l_uncirculated_amount, l_yjuncirculated_amount, en_total_dividend, l_distribution_limit_amount)
    values (501, 20261224, 40, 3, 9, 60, 6, 2.5, 70);
insert into thisunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
    vc_bind_seat, c_position_flag, l_unit_id, l_current_amount, l_frozen_amount, l_unfrozen_amount, l_sale_amount,
    en_untransfered_invest, en_buy_balance, en_buy_fee, en_current_impawn_amount, en_impawn_amount, en_return_amount,
    en_current_lock_amount, en_lock_amount, en_unlock_amount, en_interest_invest, en_interest_gain)
    values (20261223, 1, 101, '600000', '1', 'A001', 'S1', '1', 501, 800, 0, 0, 0, 0, 8000, 0, 0, 0, 0,
    0, 0, 0, 0, 0);
insert into thisspecstock (l_unit_id, l_date, l_dividend_right_amount, l_today_shareout, l_total_shareout,
    l_uncirculated_amount, l_yjuncirculated_amount, en_total_dividend, l_distribution_limit_amount)
    values (501, 20261223, 4, 0, 1, 0, 0, 0, 0);
-- The same position on the business day in the history table and the day before in the current table, which
-- a routine reading the wrong table would count.
insert into thisunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
    vc_bind_seat, c_position_flag, l_unit_id, l_current_amount) values (20261224, 1, 101, '600000', '1', 'A001',
    'S1', '1', 501, 77777);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
    vc_bind_seat, c_position_flag, l_unit_id, l_current_amount) values (20261223, 1, 101, '600000', '1', 'A001',
    'S1', '1', 501, 99999);
