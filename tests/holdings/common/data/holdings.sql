-- Securities at their prices, holdings of two funds, rates on two days and the markets of the code translator.
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_currency_no, en_avg_price,
    en_last_price) values ('000001', '1', '600000', '浦发银行', 'CNY', 10, 11);
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_currency_no, en_avg_price,
    en_last_price) values ('US0001', 'A', 'IBM', 'IBM', 'USD', 0, 20);
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_currency_no)
    values ('000002', '1', '600001', '无价证券', 'CNY');

insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_mid_price, l_unit_amount)
    values (20261220, 1, 'USD', 'CNY', 7.0, 1);
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_mid_price, l_unit_amount)
    values (20261224, 1, 'USD', 'CNY', 7.2, 1);
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_mid_price, l_unit_amount)
    values (20261224, 2, 'USD', 'CNY', 9.0, 1);
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_mid_price, l_unit_amount)
    values (20261224, 1, 'JPY', 'CNY', 5.0, 100);

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no) values (1, 'F1', '人民币基金', 'CNY');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no) values (2, 'F2', '美元基金', 'USD');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no) values (3, 'F3', '无资产基金', 'CNY');
insert into tfundasset (l_date, l_fund_id, vc_currency_no, en_current_cash, en_fund_value)
    values (20261224, 1, 'CNY', 1000, 0);
insert into tfundasset (l_date, l_fund_id, vc_currency_no, en_current_cash, en_fund_value)
    values (20261224, 1, 'USD', 50, 0);
insert into tfundasset (l_date, l_fund_id, vc_currency_no, en_current_cash, en_fund_value)
    values (20261224, 2, 'USD', 10, 0);

-- Fund 1 holds 100 of 000001 (1000 at 10) and 10 of US0001 (200 USD, 1440 CNY) on its asset day, and an older row.
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount,
    l_sale_amount, en_untransfered_invest, en_buy_balance, en_buy_fee, en_sale_balance, en_sale_fee,
    en_accumulate_profit) values (20261224, 1, 11, '000001', '1', 100, 50, 1000, 400, 100, 900, 10, 5);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount,
    l_sale_amount) values (20261224, 1, 11, 'US0001', '1', 10, 0);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount,
    l_sale_amount) values (20261223, 1, 11, '000001', '1', 999, 0);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount,
    l_sale_amount) values (20261224, 2, 21, '000002', '1', 0, 0);

insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_exchange_code, vc_iso_market_code,
    vc_same_markets) values ('1', 'SH', '上交所', 'XSHG', 'SHG', null);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_exchange_code, vc_iso_market_code,
    vc_same_markets) values ('2', 'SZ', '深交所', 'XSHE', 'SHE', 'A,B,XHKG');
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_exchange_code, vc_iso_market_code,
    vc_same_markets) values ('4', 'HK', '港交所', 'XHKG', 'HKG', null);
