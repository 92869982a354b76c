insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, vc_exchange_code,
    en_time_zone) values ('1', 'SH', '上交所', 'CN', 'CNY', 'XSHG', 8);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, vc_exchange_code,
    en_time_zone) values ('2', 'SZ', '深交所', 'CN', 'CNY', 'XSHE', 8);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, vc_exchange_code,
    en_time_zone) values ('b', 'US', '纽交所', 'US', 'USD', 'XNYS', -5);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, vc_exchange_code,
    en_time_zone) values ('c', 'UK', '伦交所', 'GB', 'GBP', 'XLON', 0);
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    c_default_price) values ('1', '1', '股票', '1', 100, 1, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('1', 'A', 'A类', '2');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('1', 'B', 'B类', '2');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('1', 'C', 'C类', '3');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('2', 'E', 'E类', '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('2', 'F', 'F类', '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    c_default_price) values ('b', '1', '美股', '1', 10, 5, '3');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_international_code, en_last_price, en_fair_price2)
    values (20261224, '600000SH', '1', '600000', '浦发银行', '1', '1', 'CNE0000011B7', 8.12, 8.12);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class)
    values (20261224, '0000A1SH', '1', 'A_1', '成长50%指数', 'A', '2');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class)
    values (20261224, '0000AB1S', '1', 'AB1', '成长50x指数', 'A', '2');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class)
    values (20261224, '0000C1SH', '1', 'C1', 'O''Neil', 'C', '3');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class)
    values (20261224, '000001SZ', '2', '000001', '平安银行', 'E', '1');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class)
    values (20261224, '000002SZ', '2', '000002', '万科A', '1', '1');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class)
    values (20261220, '000009US', 'b', 'IBM', 'IBM', '1', '1');
insert into treutersstockinfo (c_source, vc_stock_code, l_trade_date, vc_exchange_code, vc_ticker_code, vc_ric_code,
    vc_bloomberg_code, vc_sedol_code, vc_cusip_code, vc_isin_code, vc_stock_name, vc_stock_fullname, vc_country_no,
    vc_currency_no, en_last_price, l_total_amount)
    values ('1', 'MSFT.O', 20261223, 'XNYS', 'MSFT', 'MSFT.O', 'MSFT US', '2588173', '594918104', 'US5949181045',
    'Microsoft', 'Microsoft Corporation', 'US', 'USD', 482.3, 7430000000);
insert into treutersstockinfo (c_source, vc_stock_code, l_trade_date, vc_exchange_code, vc_ticker_code, vc_isin_code,
    vc_stock_name, vc_country_no, vc_currency_no)
    values ('2', 'VOD LN', 20261223, 'XLON', 'VOD', 'GB00BH4HKS39', 'Vodafone', 'GB', 'GBP');
insert into treutersstockinfo (c_source, vc_stock_code, l_trade_date, vc_exchange_code, vc_ticker_code, vc_stock_name,
    vc_country_no, vc_currency_no) values ('1', 'ZZZ.X', 20261223, 'XXXX', 'ZZZ', 'Nowhere', 'US', 'USD');
update toperator set c_stockcode_type = '4' where l_operator_no = 1001;
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, en_time_zone)
    values ('5', 'YH', '银行间', 'CN', 'CNY', 8);
insert into tstockmodel (c_market_no, vc_stockcode_mask, vc_stock_name_mask, vc_entrust_frozen_mask,
    vc_entrustrela_frozen_mask, vc_assign_mask, vc_asset_relative_mask, vc_match_relative1_mask, vc_match_relative2_mask,
    en_uplimited_ratio, en_downlimited_ratio, vc_mixed_types, vc_busin_classes)
    values ('1', '6*****', '*', '******', '7*****', '******', '******', '******', '******', 0.1, 0.05, '2',
    'a');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10036, '1', '股票');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10036, '2', '境外股票');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10073, '2', '杂项二');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40396, 'a', '业务a');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('1', '(', '认购期权', '1');
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261221, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261222, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261223, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261224, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261225, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261226, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261227, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261228, '1', 1);
-- The currencies of the fixture are main currencies, as the security and new-issue dialogs list them.
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag, l_precision) values ('CNY', '人民币', '1', 2);
update tcurrencyinfo set c_ismain_currency = '1', vc_main_currency = vc_currency_no;
update tstockinfo set vc_currency_no = (select m.vc_currency_no from tmarketinfo m where m.c_market_no = tstockinfo.c_market_no)
    where vc_currency_no is null;
update tstockinfo set vc_trade_currency_no = vc_currency_no where vc_trade_currency_no is null;
