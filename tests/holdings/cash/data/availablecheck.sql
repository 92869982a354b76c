-- Operator 1001 reviews cash on menu 3801 (extra right '2'); operator 1002 only enters there. Fund 1 (business day
-- 20261224) with unit 11 (no overdraft) and unit 12 (overdraft '1'); fund 2 with unit 21; fund 3 and its unit 31
-- are outside 1001's rights. Both funds are checked against the valuation table; fund 2 he may see but not operate.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '李娜', '1', 0);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3801', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3801', '1');

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, c_multi_currency,
    c_faload_state, c_need_fa, c_fund_status, c_market_type, c_invest_direction, vc_fa_net_name)
    values (1, 'F1', '成长基金', 'CNY', 20261224, '0', '1', '1', '2', '1', '0', '资产净值');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, c_multi_currency,
    c_faload_state, c_need_fa, c_fund_status, c_market_type, c_invest_direction, vc_fa_net_name)
    values (2, 'F2', '平衡基金', 'CNY', 20261224, '0', '1', '1', '2', '1', '0', '资产净值');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, c_multi_currency,
    c_faload_state, c_need_fa, c_fund_status, c_market_type, c_invest_direction, vc_fa_net_name)
    values (3, 'F3', '他人基金', 'CNY', 20261224, '0', '1', '1', '2', '1', '0', '资产净值');

insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_overdraft) values (11, 1, '期货一号', '2');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_overdraft) values (12, 1, '期货二号', '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_overdraft) values (21, 2, '平衡一号', '2');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_overdraft) values (31, 3, '他人一号', '2');
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_begin_cash, en_current_cash,
    en_futures_balance, en_future_frozen_balance) values (11, 'CNY', 1, 20261224, 900, 1000, 500, 80);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_begin_cash, en_current_cash,
    en_futures_balance, en_future_frozen_balance) values (12, 'CNY', 1, 20261224, 300, 300, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_begin_cash, en_current_cash,
    en_futures_balance, en_future_frozen_balance) values (21, 'CNY', 2, 20261224, 2000, 2000, 0, 0);

insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 2, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 12, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 2, 21, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1002, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 1, 11, '123');

-- Transfer batch 900 of five legs, one of them from unit 21; batch 901 only from units outside right '3'.
insert into tcashbusiness (l_busin_no, l_batch_no, vc_busin_opflag, l_fund_id, l_asset_id, en_occur_balance)
    values (9001, 900, '107', 3, 31, 10);
insert into tcashbusiness (l_busin_no, l_batch_no, vc_busin_opflag, l_fund_id, l_asset_id, en_occur_balance)
    values (9002, 900, '107', 3, 31, 10);
insert into tcashbusiness (l_busin_no, l_batch_no, vc_busin_opflag, l_fund_id, l_asset_id, en_occur_balance)
    values (9003, 900, '107', 1, 12, 10);
insert into tcashbusiness (l_busin_no, l_batch_no, vc_busin_opflag, l_fund_id, l_asset_id, en_occur_balance)
    values (9004, 900, '107', 2, 21, 10);
insert into tcashbusiness (l_busin_no, l_batch_no, vc_busin_opflag, l_fund_id, l_asset_id, en_occur_balance)
    values (9005, 900, '107', 3, 31, 10);
insert into tcashbusiness (l_busin_no, l_batch_no, vc_busin_opflag, l_fund_id, l_asset_id, en_occur_balance)
    values (9011, 901, '107', 1, 12, 10);
insert into tcashbusiness (l_busin_no, l_batch_no, vc_busin_opflag, l_fund_id, l_asset_id, en_occur_balance)
    values (9012, 901, '107', 3, 31, 10);

-- The valuation table of the business day: fund 1's net value is 12.5 above its own (1300), fund 2's 12.5 below
-- (2000); the cash class also agrees with fund 1's cash and not with fund 2's.
insert into tfadata (l_date, c_layer, l_layer_id, vc_finance_subject, en_fa_value, c_direction, c_asset_class,
    c_valid_flag, en_stock_asset) values (20261224, '1', 1, '1002', 1300, '1', '1', '1', 1312.5);
insert into tfadata (l_date, c_layer, l_layer_id, vc_finance_subject, en_fa_value, c_direction, c_asset_class,
    c_valid_flag, en_stock_asset) values (20261224, '1', 2, '1002', 1990, '1', '1', '1', 1987.5);
insert into tfadata (l_date, c_layer, l_layer_id, vc_finance_subject, en_fa_value, c_direction, c_asset_class,
    c_valid_flag, en_stock_asset) values (20261224, '1', 3, '1002', 50, '1', '1', '1', 50);

-- Fund 1's cash journal: the second row lacks its balance after.
insert into tcurrents (l_serial_no, l_fund_id, l_date, l_asset_id, vc_currency_no, vc_busin_opflag,
    en_occur_balance, en_post_balance) values (1, 1, 20261224, 11, 'CNY', '101', 40, 940);
insert into tcurrents (l_serial_no, l_fund_id, l_date, l_asset_id, vc_currency_no, vc_busin_opflag,
    en_occur_balance, en_post_balance) values (2, 1, 20261224, 11, 'CNY', '101', 60, null);
-- Fund 1 trades index futures (market '3').
update tfundinfo set vc_permit_market = '123' where l_fund_id = 1;
