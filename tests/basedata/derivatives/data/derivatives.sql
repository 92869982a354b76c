-- Operator 1001 with the edit right "1" on the kind menu 3304, the price-interval menu 3314 and the contract-rule
-- menu 3317; operator 1002 with the menus and no right. Markets: CME '8' and HKEX 'a' abroad, Shanghai '1' and
-- the domestic futures market 'n'. Kinds 1 (ES) and 2 (NQ) are futures of market 8 and kind 3 (OES) options,
-- all three with their extension and hours rows; kind 4 lacks its hours row, kind 5 has neither.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '录入员', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '查询员', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3304', '33', '境外品种维护');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3314', '33', '最小价差信息维护');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3317', '33', '境外期货期权合约规则维护');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3304', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3314', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3317', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3304', '');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, c_use_flag, l_precision)
    values ('USD', '美元', '美元', '1', 2);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag, l_precision) values ('HKD', '港币', '1', 2);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag, l_precision) values ('CNY', '人民币', '1', 2);
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_currency_no, c_currency_single,
    vc_busin_classes) values ('8', '芝商所', 'US', 'USD', '1', '4r');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_currency_no, c_currency_single,
    vc_busin_classes) values ('a', '港交所', 'HK', 'HKD', '0', '14');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_currency_no, c_currency_single,
    vc_busin_classes) values ('1', '上交所', 'CN', 'CNY', '1', '1');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_currency_no, c_currency_single,
    vc_busin_classes) values ('n', '中金所', 'CN', 'CNY', '1', '4');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name) values ('8', 'R', '期货');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name) values ('8', '(', '期权');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name) values ('a', '0', '港股');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name) values ('1', '0', '股票');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, l_buy_max, l_sale_max, l_market_buy_max,
    l_market_sale_max, l_multiplicator, c_isopentoday, c_kind_status, c_type)
    values (1, '8', 'ES', '标普500', 100, 100, 50, 50, 50, '0', '1', '1');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, l_buy_max, l_sale_max, l_market_buy_max,
    l_market_sale_max, l_multiplicator, c_isopentoday, c_kind_status, c_type)
    values (2, '8', 'NQ', '纳指100', 100, 100, 50, 50, 20, '0', '1', '1');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, l_buy_max, l_sale_max, l_market_buy_max,
    l_market_sale_max, l_multiplicator, c_isopentoday, c_kind_status, c_type)
    values (3, '8', 'OES', '标普期权', 10, 10, 5, 5, 50, '0', '1', '2');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, c_type) values (4, '8', 'GC', '黄金', '1');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, c_type) values (5, 'a', 'HSI', '恒指', '1');
insert into tmavufuturekind (l_kind_no, vc_currency_no, vc_remark, vc_foreign_future_type, l_contract_value)
    values (1, 'USD', '', '股指', 1);
insert into tmavufuturekind (l_kind_no, vc_currency_no, vc_remark, vc_foreign_future_type, l_contract_value)
    values (2, 'USD', '', '股指', 1);
insert into tmavufuturekind (l_kind_no, vc_currency_no, vc_remark, vc_foreign_future_type, l_contract_value)
    values (3, 'USD', '', '股指期权', 1);
insert into tmavufuturekind (l_kind_no, vc_currency_no) values (4, 'USD');
insert into tmavumarketkindinfo (l_kind_no, c_market_no, vc_dst_trade_time, vc_utc_trade_time, vc_dst_close_time,
    vc_utc_close_time) values (1, '8', '06:00-05:00', '07:00-06:00', '05:00-06:00', '06:00-07:00');
insert into tmavumarketkindinfo (l_kind_no, c_market_no, vc_dst_trade_time, vc_utc_trade_time, vc_dst_close_time,
    vc_utc_close_time) values (2, '8', '06:00-05:00', '07:00-06:00', '05:00-06:00', '06:00-07:00');
insert into tmavumarketkindinfo (l_kind_no, c_market_no, vc_dst_trade_time, vc_utc_trade_time, vc_dst_close_time,
    vc_utc_close_time) values (3, '8', '06:00-05:00', '07:00-06:00', '05:00-06:00', '06:00-07:00');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (61060, 'GS', '高盛', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (61060, 'MS', '摩根士丹利', '2');
-- Futures contracts of kind 1 (ES): ESH7 and ESM7 trade on, ESZ6 ended before the kind's business date 20261224;
-- NQH7 of kind 2. Operator 1001 may edit the spread menu 3322.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3322', '33', '价差组合代码维护');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3322', '1');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '80000001', '8', 'ESH7', '标普2703', 'R');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '80000002', '8', 'ESM7', '标普2706', 'R');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '80000003', '8', 'ESZ6', '标普2612', 'R');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '80000004', '8', 'NQH7', '纳指2703', 'R');
insert into tfuturesinfo (vc_inter_code, l_date, vc_month, l_last_trade_date, l_last_settlement_date, l_kind_no)
    values ('80000001', 20261224, '202703', 20270319, 20270319, 1);
insert into tfuturesinfo (vc_inter_code, l_date, vc_month, l_last_trade_date, l_last_settlement_date, l_kind_no)
    values ('80000002', 20261224, '202706', 20270618, 20270618, 1);
insert into tfuturesinfo (vc_inter_code, l_date, vc_month, l_last_trade_date, l_last_settlement_date, l_kind_no)
    values ('80000003', 20261224, '202612', 20261218, 20261218, 1);
insert into tfuturesinfo (vc_inter_code, l_date, vc_month, l_last_trade_date, l_last_settlement_date, l_kind_no)
    values ('80000004', 20261224, '202703', 20270319, 20270319, 2);
insert into tmavumarkettradedate (c_market_no, l_kind_no, l_current_business_date) values ('8', 1, 20261224);
insert into tmavumarkettradedate (c_market_no, l_kind_no, l_current_business_date) values ('8', 2, 20261224);
update tfuturesinfo set vc_settlement_group = 'SG', vc_product_group = 'PG', vc_product = 'PR' where vc_settlement_group is null;
