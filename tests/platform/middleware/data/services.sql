-- Fund 1 (business date 20261224) with asset units 11 (may not overdraw), 12 (may overdraw) and 13, combis 111 and
-- 112 of unit 11 holding 600000SH; fund 2 with unit 21 and combi 121, on which operator 1001 holds no right.
-- 1001 enters, 1003 reviews; both operate and review fund 1.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1003, '王芳', '1', 0);

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date)
    values (1, 'F1', '全球基金', 'CNY', 20261224, 20261224);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date)
    values (2, 'F2', '价值基金', 'CNY', 20261224, 20261224);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_overdraft)
    values (11, 1, 'A11', '美股单元', '2');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_overdraft)
    values (12, 1, 'A12', '港股单元', '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_overdraft)
    values (13, 1, 'A13', '期货单元', '2');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_overdraft)
    values (21, 2, 'A21', '债券单元', '2');
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance, en_futures_balance, en_future_frozen_balance)
    values (11, 'CNY', 1, 20261224, 620000000, 0, 0, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance, en_futures_balance, en_future_frozen_balance)
    values (12, 'CNY', 1, 20261224, 180000000, 0, 0, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance, en_futures_balance, en_future_frozen_balance)
    values (13, 'CNY', 1, 20261224, 100, 30, 0, 2000, 50);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance, en_futures_balance, en_future_frozen_balance)
    values (21, 'CNY', 2, 20261224, 900000, 500000, 0, 0, 0);
insert into tfundasset (l_date, l_fund_id, vc_currency_no, en_current_cash, en_fund_share)
    values (20261224, 1, 'CNY', 800000100, 1500000);

insert into tcashfrozendetail (l_serial_no, l_date, l_busin_no, l_fund_id, l_asset_id, vc_currency_no,
    c_cash_back_flag, en_bail_balance, l_cash_expire_date, c_enable_flag, c_status, l_cash_cancel_date,
    l_operator_no, l_busin_flag, c_busin_type) values (800001, 20261220, 0, 2, 21, 'CNY', '1', 500000, 99991231,
    '1', '1', 0, 1003, 40241, '4');

insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (111, 1, 11, 'C111', '主动组合', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (112, 1, 11, 'C112', '被动组合', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (121, 2, 21, 'C121', '债券组合', '1');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('600000SH', '1', '600000', '浦发银行', 'a', '1', 'CNY');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('600001SH', '1', '600001', '邯郸钢铁', 'a', '1', 'CNY');
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, l_asset_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_unit_id, l_current_amount, l_frozen_amount,
    l_unfrozen_amount, en_untransfered_invest, en_current_cost, en_accumulate_profit)
    values (20261224, 1, 111, 11, '600000SH', '1', '1', 'A001', 'S01', '1', 5001, 8000, 1000, 0, 40000, 40000, 600);
insert into tsettleunitstock (l_date, l_fund_id, l_basecombi_id, l_asset_id, vc_inter_code, c_market_no,
    c_invest_type, vc_stockholder_id, vc_bind_seat, c_position_flag, l_unit_id, l_current_amount, l_frozen_amount,
    en_untransfered_invest) values (20261224, 1, 111, 11, '600000SH', '1', '1', 'A001', 'S01', '1', 5001, 8000, 1000,
    41000);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, l_asset_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_unit_id, l_current_amount, l_frozen_amount,
    l_unfrozen_amount, en_untransfered_invest, en_current_cost, en_accumulate_profit)
    values (20261224, 2, 121, 21, '600000SH', '1', '1', 'A001', 'S01', '1', 5002, 300, 200, 0, 1500, 1500, 0);
insert into tstockfrozendetail (l_serial_no, l_date, l_fund_id, l_basecombi_id, vc_stockholder_id, vc_bind_seat,
    c_invest_type, vc_inter_code, c_position_flag, c_stock_back_flag, c_status, l_bail_amount, l_stock_expire_date,
    l_operator_no, l_busin_no) values (9100, 20261220, 1, 111, 'A001', 'S01', '1', '600000SH', '1', '1', '1', 1000,
    99991231, 1003, 0);
insert into tstockfrozendetail (l_serial_no, l_date, l_fund_id, l_basecombi_id, vc_stockholder_id, vc_bind_seat,
    c_invest_type, vc_inter_code, c_position_flag, c_stock_back_flag, c_status, l_bail_amount, l_stock_expire_date,
    l_operator_no, l_busin_no) values (9101, 20261220, 2, 121, 'A001', 'S01', '1', '600000SH', '1', '1', '1', 200,
    99991231, 1003, 0);

insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    l_target_fund, l_target_asset, en_occur_balance, vc_currency_no, l_operate_enable_date, l_operator_no, vc_memo,
    c_check_flag, c_deal_flag, c_del_status) values (900004, 900004, 20261224, 93000, '108', 1, 13, 0, 0, 20, 'CNY',
    20261224, 1003, '王芳的批次', '1', '0', '0');

insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1003, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 12, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 13, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1003, '2', 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1003, '2', 1, 12, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1003, '2', 1, 13, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 111, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 112, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1003, '3', 1, 11, 111, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1003, '3', 1, 11, 112, '123');
