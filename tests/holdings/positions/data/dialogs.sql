-- Fund 1 trades in markets 1 and 2; combi 11 may hold types a, b and the options, and bids through combi 12.
update tfundinfo set vc_permit_market = '12' where l_fund_id = 1;
update tcombi set vc_stocktype_right = 'a,b,(,)', l_bid_combi_id = 12 where l_combi_id = 11;
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, en_unit_value)
    values ('1', 'a', 'A股', '1', 100);
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, en_unit_value)
    values ('1', 'b', '国债', '3', 10);
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, en_unit_value)
    values ('1', '(', '认购期权', '8', 1);
update tstockinfo set en_yesterday_close_price = 9.5, en_last_price = 10 where vc_inter_code = '600000SH';
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('019001SH', '1', '019001', '国债一期', 'b', '3', 'CNY');
-- A call on 600000SH: 10000 a contract, exercise 9, settled at 1.5; its margin per contract on the last price 10 is
-- (1.5 + greatest(0.12 × 10 − 0, 0.07 × 10)) × 10000 = 27000.
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('10000001', '1', '10000001', '浦发购一月', '(', '8', 'CNY');
insert into toptionproperty (vc_inter_code, l_multiplier_unit, vc_target_type, vc_target_code, c_warrant_type,
    en_exercise_price, en_settle_price, en_yesterday_settle_price, en_deposit_rato1, en_deposit_rato2)
    values ('10000001', 10000, '01', '600000SH', '1', 9, 1.5, 1.4, 0.12, 0.07);
-- The bidding combi 12 holds 600000SH with 50000 locked, 10000 unlocked and 20000 covered: 20000 may still cover.
update tunitstock set en_lock_amount = 50000, en_unlock_amount = 10000, en_current_covered_amount = 20000
    where l_unit_id = 3;
-- Asset unit 1 has 1000 of usable cash.
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values (1, 'CNY', 1, 20261224,
    1000);
-- A second account of combi 11 whose name holds a quote, on seat S02.
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, c_bind_status,
    vc_bind_seat) values ('B''01', '1', '成长基金沪B', '1', '1', 'S02');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 1, 11, '1', 'B''01', '0');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, '1', '交易类');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, 'c', '投机');
-- Type a sells in lots of 100; combi 14 of fund 1 sits in asset unit 3, which may not overdraw and holds 100 of cash.
update tstocktype set l_sale_unit = 100 where c_market_no = '1' and c_stock_type = 'a';
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_overdraft) values (3, 1, 'A3', '交易单元', '0');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (14, 1, 3, 'C14', '交易组合', '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 3, 14, '123');
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values (3, 'CNY', 1, 20261224,
    100);
-- Combis 11, 12 and 14 take any security (11, the first combi of fund 1, is a transfer's first target); 12 and 14
-- order through account A001 too.
update tcombi set c_combi_class = '1' where l_combi_id in (11, 12, 14);
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 1, 12, '1', 'A001', '1');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 3, 14, '1', 'A001', '1');
-- An ETF, whose type E keeps investment type 4.
update tcombi set vc_stocktype_right = 'a,b,E,(,)' where l_combi_id = 11;
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('510050SH', '1', '510050', '上证50ETF', 'E', '1', 'CNY');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, '4', '其他');
