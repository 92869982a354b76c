-- The position list's world on top of positions.sql (operator 1001 sees fund 1's combis 11, 12 and 13).
-- Market 8 is the one foreign market of business class 4.
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_busin_classes)
    values ('1', 'SH', '上交所', 'CN', '14');
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_busin_classes)
    values ('8', 'CM', '芝商所', 'US', '4');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, c_bind_status, vc_bind_seat)
    values ('CME1', '8', '芝商所股东', '1', 'F01');
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('F01', '8', '芝商所席位');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, '1', '交易类');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, 'c', '投机');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40350, '1', '多仓');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40350, '2', '空仓');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40350, 'b', '备兑空仓');

-- Fund 1's custodian is bank 7, asset unit 1's bank 8; bank 9 keeps no fund.
insert into tbankinfo (l_bank_no, vc_bank_name, c_custodian) values (7, '工商银行', '1');
insert into tbankinfo (l_bank_no, vc_bank_name, c_custodian) values (8, '建设银行', '1');
insert into tbankinfo (l_bank_no, vc_bank_name, c_custodian) values (9, '花旗银行', '0');
update tfundinfo set l_local_custodian = 7, c_fund_status = '2' where l_fund_id = 1;
update tasset set l_local_custodian = 8 where l_asset_id = 1;

-- Codes the typed text is matched in: 600000SH's Bloomberg code holds a '%', 600001SH's an 'X' in its place.
update tstockinfo set vc_bloomberg_code = 'AB%C US', vc_ric_code = 'R0_0' where vc_inter_code = '600000SH';
update tstockinfo set vc_bloomberg_code = 'ABXC US', vc_ric_code = 'R0X0' where vc_inter_code = '600001SH';

-- A futures contract of 10 a point (asset class 9) and an exchange option of 100 a contract.
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('ESH7CM', '8', 'ESH7', '标普2703', 'R', '9', 'USD');
insert into tfuturesinfo (vc_inter_code, l_date, l_multiple) values ('ESH7CM', 20261224, 10);
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('10000001', '1', '10000001', '50ETF购3月', '(', '1', 'CNY');
insert into toptionproperty (vc_inter_code, l_multiplier_unit) values ('10000001', 100);

-- Combi 13: 2 futures at a current cost of 600000; a sold-out position (current + sold 0) with cost figures; an
-- option of 5 at an invested 2000 (cost price 400 a contract, 4 a unit).
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, l_current_amount, en_current_cost, en_accumulate_profit, en_today_profit,
    l_unit_id, l_asset_id) values (20261224, 1, 13, 'ESH7CM', '8', 'c', 'CME1', 'F01', 2, 600000, 50, 7, 4, 1);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, l_current_amount, l_sale_amount, en_untransfered_invest, en_buy_balance,
    en_buy_fee, l_unit_id, l_asset_id)
    values (20261224, 1, 13, '600001SH', '1', '1', 'A002', 'S02', 0, 0, 100, 20, 3, 5, 1);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, l_current_amount, en_untransfered_invest, l_unit_id, l_asset_id)
    values (20261224, 1, 13, '10000001', '1', '1', 'A001', 'S01', 5, 2000, 6, 1);

-- The day before: combi 11 held 900 of 600000SH (history tables).
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type,
    c_asset_class) values (20261223, '600000SH', '1', '600000', '浦发银行', 'a', '1');
insert into thisunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, l_current_amount, en_untransfered_invest, l_unit_id, l_asset_id)
    values (20261223, 1, 11, '600000SH', '1', '1', 'A001', 'S01', 900, 4500, 1, 1);
insert into thisspecstock (l_date, l_unit_id, l_uncirculated_amount) values (20261223, 1, 11);

-- The security holdings menu with the operator's extra rights set by each case.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('6426', '64', '证券管理', '1', '1', 26);
