-- Funds 1 and 2 on the business date 20261224. Fund 1 has units 11 (combis 111 and 112) and 12 (combi 121), fund 2
-- unit 21 (combi 211). Operator 1001 operates and reviews everything; 1002 reviews fund 1's combi 112 and the cash
-- of every unit.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '李娜', '1', 0);
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1002, '1', 1, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '3', 1, 11, 112, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 1, 11, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 1, 12, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 2, 21, '3');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date)
    values (1, 'F1', '成长基金', 'CNY', 20261224, 20261224);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date)
    values (2, 'F2', '价值基金', 'CNY', 20261224, 20261224);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (11, 1, 'A11', '股票一号');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (12, 1, 'A12', '股票二号');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (21, 2, 'A21', '价值一号');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (111, 1, 11, 'C111', '主动组合', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (112, 1, 11, 'C112', '量化组合', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (121, 1, 12, 'C121', '被动组合', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (211, 2, 21, 'C211', '价值组合', '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 2, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 12, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 2, 21, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 111, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 112, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 12, 121, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 2, 21, 211, '123');

-- Cash: unit 11 in CNY (500 of it frozen) and USD, units 12 and 21 in CNY.
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance)
    values (11, 'CNY', 1, 20261224, 100000.55, 500);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values
    (11, 'USD', 1, 20261224, 20000);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values
    (12, 'CNY', 1, 20261224, 50000);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values
    (21, 'CNY', 2, 20261224, 30000);

-- Shares S1 (type '1', bought today in part) and S2, S3 (type 'a'); stockholder H1 on seat T1.
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('S1', '1', '600001', '股票一', '1', '1', 'CNY');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('S2', '1', '600002', '股票二', 'a', '1', 'CNY');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('S3', '1', '600003', '股票三', 'a', '1', 'CNY');
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('T1', '1', '一号席位');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, c_bind_status,
    vc_bind_seat) values ('H1', '1', '成长沪A', '1,2', '1', 'T1');

-- Combi holdings, some with frozen units; the costs differ per unit.
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_current_amount, l_frozen_amount, en_untransfered_invest,
    en_current_cost, en_accumulate_profit, l_unit_id, l_asset_id)
    values (20261224, 1, 111, 'S1', '1', '1', 'H1', 'T1', '1', 1000, 100, 5003.75, 5003.75, 70.5, 1, 11);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_current_amount, l_frozen_amount, en_untransfered_invest,
    en_current_cost, en_accumulate_profit, l_unit_id, l_asset_id)
    values (20261224, 1, 112, 'S1', '1', '1', 'H1', 'T1', '1', 300, 0, 1650, 1650, 0, 2, 11);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_current_amount, l_frozen_amount, en_untransfered_invest,
    en_current_cost, en_accumulate_profit, l_unit_id, l_asset_id)
    values (20261224, 1, 111, 'S2', '1', '1', 'H1', 'T1', '1', 700, 0, 9100.2, 9100.2, 12, 3, 11);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_current_amount, l_frozen_amount, en_untransfered_invest,
    en_current_cost, en_accumulate_profit, l_unit_id, l_asset_id)
    values (20261224, 1, 121, 'S2', '1', '1', 'H1', 'T1', '1', 90, 0, 1170, 1170, 0, 4, 12);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_current_amount, l_frozen_amount, en_untransfered_invest,
    en_current_cost, en_accumulate_profit, l_unit_id, l_asset_id)
    values (20261224, 1, 111, 'S1', '1', '1', 'H1', 'T1', '2', 30, 0, 153.3, 153.3, 0, 5, 11);

-- Trade instances 1 and 2 of group 1: instance holdings of S1 in combis 111 and 112 with sold units, frozen units
-- and today's buys, and a short one.
insert into mavutradeinstance (l_instance_id, vc_instance_no, c_combi_type, l_account_group_id, l_add_operator)
    values (1, 'I1', '1', 1, 1001);
insert into mavutradeinstance (l_instance_id, vc_instance_no, c_combi_type, l_account_group_id, l_add_operator)
    values (2, 'I2', '1', 1, 1001);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 1, 0);
insert into tinstancestock (l_batch_serial_no, l_date, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code,
    c_invest_type, c_position_flag, vc_stockholder_id, vc_bind_seat, l_current_amount, l_freezed_amount, l_buy_amount,
    l_sale_amount, en_begin_invest, en_buy_balance, en_buy_fee, en_sale_balance, en_sale_fee, en_begin_total_profit)
    values (1, 20261224, 1, 111, '1', 'S1', '1', '1', 'H1', 'T1', 400, 20, 50, 100, 2100, 400, 1.25, 700, 2.5, 30);
insert into tinstancestock (l_batch_serial_no, l_date, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code,
    c_invest_type, c_position_flag, vc_stockholder_id, vc_bind_seat, l_current_amount, l_freezed_amount, l_buy_amount,
    l_sale_amount, en_begin_invest, en_buy_balance, en_buy_fee, en_sale_balance, en_sale_fee, en_begin_total_profit)
    values (2, 20261224, 1, 111, '1', 'S1', '1', '1', 'H1', 'T1', 100, 0, 0, 300, 2200, 0, 0, 1800, 0, 0);
insert into tinstancestock (l_batch_serial_no, l_date, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code,
    c_invest_type, c_position_flag, vc_stockholder_id, vc_bind_seat, l_current_amount, l_freezed_amount, l_buy_amount,
    l_sale_amount, en_begin_invest, en_buy_balance, en_buy_fee, en_sale_balance, en_sale_fee, en_begin_total_profit)
    values (1, 20261224, 1, 112, '1', 'S1', '1', '1', 'H1', 'T1', 200, 0, 0, 50, 1375, 0, 0, 300, 0, 5);
insert into tinstancestock (l_batch_serial_no, l_date, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code,
    c_invest_type, c_position_flag, vc_stockholder_id, vc_bind_seat, l_current_amount, l_freezed_amount, l_buy_amount,
    l_sale_amount, en_begin_invest, en_buy_balance, en_buy_fee, en_sale_balance, en_sale_fee, en_begin_total_profit)
    values (1, 20261224, 1, 111, '1', 'S1', '1', '2', 'H1', 'T1', 30, 0, 0, 10, 204.4, 0, 0, 60, 0, 0);

-- The futures contract F1, held long in combi 111 through two holding details, the second one half closed.
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('F1', '8', 'GCH7', '黄金2703', 'R', '9', 'USD');
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_current_amount, l_frozen_amount, en_untransfered_invest,
    en_current_cost, en_accumulate_profit, l_unit_id, l_asset_id)
    values (20261224, 1, 111, 'F1', '8', '1', 'H1', 'T1', '1', 25, 0, 66262.5, 66262.5, 0, 6, 11);
insert into tmavuholdingdetail (l_detail_id, l_date, l_fund_id, l_asset_id, l_basecombi_id, l_unit_id,
    vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, c_market_no, c_position_flag, c_status,
    l_open_date, l_open_time, l_business_open_date, en_open_price, l_open_amount, l_holding_amount, en_closed_profit)
    values (701, 20261224, 1, 11, 111, 6, 'H1', 'T1', '1', 'F1', '8', '1', '1', 20261223, 93000, 20261223, 2650.5,
    20, 20, 0);
insert into tmavuholdingdetail (l_detail_id, l_date, l_fund_id, l_asset_id, l_basecombi_id, l_unit_id,
    vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, c_market_no, c_position_flag, c_status,
    l_open_date, l_open_time, l_business_open_date, en_open_price, l_open_amount, l_holding_amount, en_closed_profit)
    values (702, 20261224, 1, 11, 111, 6, 'H1', 'T1', '1', 'F1', '8', '1', '1', 20261224, 100000, 20261224, 2651.25,
    10, 5, 0);
