-- Operators with the market menu, currencies, markets 1 (domestic), 3 and 8, the default calendar and calendar 05
-- around the business date 2026-12-24.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '录入员', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '复核员', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3105', '31', '交易市场维护');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3105', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3105', '12');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag, l_precision) values ('CNY', '人民币', '1', 2);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag, l_precision) values ('USD', '美元', '1', 2);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10084, '05', '测试交易日', '1', 2);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_market_caption, c_stop, l_morning_open_time,
    l_morning_close_time, l_afternoon_open_time, l_afternoon_close_time, vc_country_no, vc_currency_no, c_stop_trade,
    l_length_min, l_length_max, c_currency_single, c_instruction_multiday, c_entrust_multiday, vc_tradeday_type,
    en_time_zone, c_marketinfo_type, c_market_type, vc_busin_classes, l_dzjy_close_time, l_gdsy_close_time,
    l_last_trade_date, l_next_trade_date)
    values ('1', 'SH', '上交所', '上海证券交易所', '0', 93000, 113000, 130000, 150000, 'CN', 'CNY', '0', 6, 6, '1', '0', '0',
    '00', 8, '1', '1', '1', 153000, 153000, 20261223, 20261225);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_market_caption, c_stop, l_morning_open_time,
    l_morning_close_time, l_afternoon_open_time, l_afternoon_close_time, vc_country_no, vc_currency_no, c_stop_trade,
    l_length_min, l_length_max, c_currency_single, c_instruction_multiday, c_entrust_multiday, vc_tradeday_type,
    en_time_zone, c_marketinfo_type, c_market_type, vc_busin_classes, l_dzjy_close_time, l_gdsy_close_time,
    l_last_trade_date, l_next_trade_date)
    values ('3', 'BJ', '北交所', '北京证券交易所', '0', 93000, 113000, 130000, 150000, 'CN', 'CNY', '0', 6, 6, '1', '0', '0',
    '00', 8, '1', '1', '1', 153000, 153000, 20261223, 20261225);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_market_caption, c_stop, l_morning_open_time,
    l_morning_close_time, l_afternoon_open_time, l_afternoon_close_time, vc_country_no, vc_currency_no, c_stop_trade,
    l_length_min, l_length_max, c_currency_single, c_instruction_multiday, c_entrust_multiday, vc_tradeday_type,
    en_time_zone, c_marketinfo_type, c_market_type, vc_busin_classes, l_last_trade_date, l_next_trade_date)
    values ('8', 'CM', '芝商所', '芝加哥商业交易所', '0', 83000, 120000, 120000, 151500, 'US', 'USD', '0', 1, 8, '1', '0', '0',
    '00', -6, '1', '2', '4', 20261223, 20261225);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261223, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261224, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261225, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261222, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261223, '2', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261224, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261225, '2', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261228, '2', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261229, '1', 2);
