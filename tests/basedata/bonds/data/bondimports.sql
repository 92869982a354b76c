-- On top of bonds.sql: the markets 2 (Shenzhen) and 5 (interbank); in market 5 the floating-rate bond 250318 (interest
-- start 20261210, repaid early) and the fixed-rate bond 190210 (repaid at maturity); the grade order of dictionary
-- 60153 with the keys 9 (AA) and 10 (AA-); fund 7 (F7) holding bond A.
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, vc_tradeday_type)
    values ('2', 'SZ', '深交所', 'CN', 'CNY', '00');
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, vc_tradeday_type)
    values ('5', 'IB', '银行间市场', 'CN', 'CNY', null);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values (20261224, '250318YH', '5', '250318', '25国开18', '8', '3', 'CNY');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values (20261224, '190210YH', '5', '190210', '19国开10', '8', '3', 'CNY');
insert into tbondproperty (l_date, vc_inter_code, c_market_no, l_end_date, l_begincal_date, en_year_rate,
    c_interest_type, c_pay_interest_type, c_pay_capital_type, c_interest_type_ex)
    values (20261201, '250318YH', '5', 20300610, 20261210, 0.0189, '2', '2', '2', '1');
insert into tbondproperty (l_date, vc_inter_code, c_market_no, l_end_date, l_begincal_date, en_year_rate,
    c_interest_type, c_pay_interest_type, c_pay_capital_type, c_interest_type_ex)
    values (20261201, '190210YH', '5', 20290101, 20260101, 0.03, '1', '1', '1', '1');
delete from tdictionary where l_dictionary_no = 60153;
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60153, '!', '评级顺序');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60153, '1', 'AAA');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60153, '9', 'AA');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60153, '10', 'AA-');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name) values (7, 'F7', '稳健债券');
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount)
    values (20261224, 7, 1, '019547SH', '1', 1000);
-- Bond A's periods; bond 250318's floating rate from 20261210 and its repayment of 20270610.
insert into tbondinterestday (vc_inter_code, l_value_date, l_interest_date) values ('019547SH', 20260218, 20260817);
insert into tbondinterestday (vc_inter_code, l_value_date, l_interest_date) values ('019547SH', 20260818, 20270217);
insert into tbondrate (vc_inter_code, l_rate_begin_date, en_year_rate) values ('250318YH', 20261210, 0.0192);
insert into tbondpayratio (vc_inter_code, l_pay_date, en_pay_ratio, en_pay_amount, l_end_date)
    values ('250318YH', 20270610, 0.2, 20, 20300610);
