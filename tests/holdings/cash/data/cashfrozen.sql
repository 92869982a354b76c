-- Operator 1001 (teller T01) operates funds 1 and 2 and their units; 1002 is another operator. Fund 1 keeps its
-- shares at fund level, takes pay-ins and is linked to the counter; its business and clearing dates differ. Fund 2
-- keeps shares per asset unit and may set them to the net value; fund 3 is of status '6'. Unit 11 may not overdraw,
-- unit 12 may.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, vc_teller_code)
    values (1001, '张伟', '1', 0, 'T01');
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, vc_teller_code)
    values (1002, '李娜', '1', 0, 'T02');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3801', '8b');

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_business_date, l_liquidate_date,
    c_market_type, vc_permit_market, vc_currency_no, c_multi_currency, l_default_asset, c_gx_cash_linked, c_fund_type,
    c_invest_direction, c_asset_share, c_net_adjust)
    values (1, 'F1', '全球基金', '2', 20261224, 20261223, '2', '1', 'CNY', '0', 11, '1', '3', '1', '0', '0');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_business_date, l_liquidate_date,
    c_market_type, vc_permit_market, vc_currency_no, c_multi_currency, l_default_asset, c_gx_cash_linked, c_fund_type,
    c_invest_direction, c_asset_share, c_net_adjust)
    values (2, 'F2''X', '单元基金', '2', 20261224, 20261224, '2', '1', 'CNY', '0', 21, '0', '2', '0', '1', '1');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_business_date, l_liquidate_date,
    c_market_type, vc_permit_market, vc_currency_no, c_multi_currency, l_default_asset, c_gx_cash_linked)
    values (3, 'F3', '封闭基金', '6', 20261224, 20261224, '2', '1', 'CNY', '0', 31, '0');

insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft)
    values (11, 1, 'A11', '一号', '1', '2');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft)
    values (12, 1, 'A12', '二号', '1', '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft)
    values (21, 2, 'A21', '份额单元', '1', '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft)
    values (31, 3, 'A31', '封闭一号', '1', '1');

insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance, en_asset_share, en_asset_value) values (11, 'CNY', 1, 20261224, 10000, 1200, 100, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance, en_asset_share, en_asset_value) values (12, 'CNY', 1, 20261224, 5000, 0, 0, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance, en_asset_share, en_asset_value) values (21, 'CNY', 2, 20261224, 100, 0, 0, 100, 130);
insert into tfundasset (l_date, l_fund_id, vc_currency_no, en_current_cash, en_fund_share, en_fund_value)
    values (20261224, 1, 'CNY', 15000, 100, 150);
insert into tfundasset (l_date, l_fund_id, vc_currency_no, en_current_cash, en_fund_share, en_fund_value)
    values (20261224, 2, 'CNY', 100, 100, 130);

insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '1', 1, -1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '1', 2, -1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '1', 3, -1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 1, 12, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 2, 21, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 3, 31, '123');

insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_ismain_currency) values ('CNY', '人民币', '1');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_ismain_currency) values ('USD', '美元', '1');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_ismain_currency) values ('HK1', '沪港通港币', '0');

insert into tmarketinfo (c_market_no, vc_market_name, vc_tradeday_type) values ('1', '上交所', '00');
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261224, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261225, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261226, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261227, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261228, '1', 1);

-- Unit 11's records: a freeze (7001) and an unfreeze (7002) in force, a forced freeze without expiry (7003), a
-- cancelled freeze (7004) and a freeze that came from other business (7005).
insert into tcashfrozendetail (l_serial_no, l_date, l_busin_no, l_fund_id, l_asset_id, vc_currency_no,
    c_cash_back_flag, en_bail_balance, l_cash_expire_date, c_enable_flag, c_status, l_cash_cancel_date, l_operator_no,
    l_busin_flag, c_busin_type, vc_remarks)
    values (7001, 20261223, 5001, 1, 11, 'CNY', '1', 300, 20261231, '1', '1', 0, 1001, 60101, '4', '冻结');
insert into tcashfrozendetail (l_serial_no, l_date, l_busin_no, l_fund_id, l_asset_id, vc_currency_no,
    c_cash_back_flag, en_bail_balance, l_cash_expire_date, c_enable_flag, c_status, l_cash_cancel_date, l_operator_no,
    l_busin_flag, c_busin_type, vc_remarks)
    values (7002, 20261224, 5002, 1, 11, 'CNY', '2', 50, 20261230, '0', '1', 0, 1001, 60103, '4', '解冻');
insert into tcashfrozendetail (l_serial_no, l_date, l_busin_no, l_fund_id, l_asset_id, vc_currency_no,
    c_cash_back_flag, en_bail_balance, l_cash_expire_date, c_enable_flag, c_status, l_cash_cancel_date, l_operator_no,
    l_busin_flag, c_busin_type, vc_remarks)
    values (7003, 20261222, 5003, 1, 11, 'CNY', '1', 900, 99991231, '0', '1', 0, 1001, 40241, '4', '强增');
insert into tcashfrozendetail (l_serial_no, l_date, l_busin_no, l_fund_id, l_asset_id, vc_currency_no,
    c_cash_back_flag, en_bail_balance, l_cash_expire_date, c_enable_flag, c_status, l_cash_cancel_date, l_operator_no,
    l_busin_flag, c_busin_type, vc_remarks)
    values (7004, 20261221, 5004, 1, 11, 'CNY', '1', 70, 20261229, '0', '2', 20261222, 1001, 60101, '4', '已取消');
insert into tcashfrozendetail (l_serial_no, l_date, l_busin_no, l_fund_id, l_asset_id, vc_currency_no,
    c_cash_back_flag, en_bail_balance, l_cash_expire_date, c_enable_flag, c_status, l_cash_cancel_date, l_operator_no,
    l_busin_flag, c_busin_type, vc_remarks)
    values (7005, 20261223, 5005, 1, 11, 'CNY', '1', 40, 20261231, '0', '1', 0, 1001, 40301, '1', '申购冻结');
insert into tbusinflag (l_busin_flag, vc_busin_caption, c_busin_type) values (40301, '申购资金冻结', '1');
