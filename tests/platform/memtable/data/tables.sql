-- Rows of the memory-table tests.

insert into tsysteminfo (l_init_date, l_lastinit_date, vc_version, en_time_zone) values (20261207, 20261204, '2.1', 8);

insert into tsysparameter (l_serial_no, vc_value, vc_describe, c_org_flag) values (20401, '0', 'plain', '0');
insert into tsysparameter (l_serial_no, vc_value, vc_describe, c_org_flag) values (61021, '1', 'org isolation', '0');
insert into tsysparameter (l_serial_no, vc_value, vc_describe, c_org_flag) values (70001, null, 'empty value', '1');
insert into tsysparameter_d (l_serial_no, l_org_id, vc_value) values (70001, 5, 'org five');

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, l_business_date, vc_permit_market)
    values (1, 'F001', 'fund one', '1', 20261207, '12');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, l_business_date, vc_permit_market)
    values (2, 'F002', 'fund two', '2', 20261207, '1');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, l_business_date, vc_permit_market)
    values (3, 'F003', 'fund three', '8', 20261204, 'a');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, l_business_date, vc_permit_market)
    values (4, 'F004', 'fund four', '2', 20261207, '2');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, l_business_date, vc_permit_market)
    values (5, 'F005', 'fund five', '2', 20261207, '2');

insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (11, 1, 'A11', 'asset eleven');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name) values (111, 1, 11, 'C111', 'combi');

insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_tradeday_type, en_time_zone)
    values ('1', 'SH', 'Shanghai', '00', 8);
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit)
    values ('1', '1', 'shares', '1', 100);
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, l_buy_unit)
    values ('600000SH', '1', '600000', 'first bank', '1', 100);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, l_precision) values ('USD', 'US dollar', 2);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, l_precision) values ('CNY', 'renminbi', 2);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10084, '00', 'default calendar');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10084, '!', 'calendar types');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10034, '1', 'normal');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name) values (7, '7', 'IF', 'index future');

-- Operators 1001 (own rights and role 2) and 1002 (own rights only); role 5 belongs to nobody here.
insert into toperator (l_operator_no, vc_operator_name, vc_password, l_org_id) values (1001, 'first', 'hash', 5);
insert into toperator (l_operator_no, vc_operator_name, vc_password, l_org_id) values (1002, 'second', 'hash', 0);
insert into toprolerights (l_operator_no, l_role_id) values (1001, 2);
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 2, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (2, -1, '1', 3, '2');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (2, -1, '1', 1, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (5, -1, '1', 5, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 4, 41, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (2, -1, '2', 4, 42, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 4, 41, 411, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (2, -1, '3', 4, 41, 411, '25');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1002, '1', 4, '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '1502', '19');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '1502', 'D9');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '1604', '13');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (5, -1, '1502', 'E');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '1502', '4');

-- Calendar '00' runs from Tuesday 1 to Monday 14 December 2026: the 8th is trading only, the 10th
-- a holiday, and its last day is closed. Calendar '01' opens on the 10th and on Saturday the 12th.
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261201, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261202, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261203, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261204, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261205, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261206, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261207, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261208, '3', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261209, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261210, '2', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261211, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261212, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261213, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261214, '2', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261208, '2', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261209, '2', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261210, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261211, '2', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261212, '1', 6);
