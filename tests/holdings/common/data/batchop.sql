-- Fund 1 (business date 20261224) with combis 11 and 12 of asset unit 1 and closed combi 13; fund 9 has no operate
-- right.
-- Market 1 "上交所A" (exchange code XSHG) is domestic, market G "CME" a foreign futures market.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_exchange_code, vc_iso_market_code,
    vc_busin_classes) values ('1', '上交所A', 'CN', 'XSHG', 'SSE', '1');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_exchange_code, vc_iso_market_code,
    vc_busin_classes, vc_currency_no) values ('G', 'CME', 'US', 'XCME', 'CME', '4', 'USD');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, c_fund_status, l_business_date,
    l_liquidate_date) values (1, 'F1', '成长基金', 'CNY', '2', 20261224, 20261224);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, c_fund_status, l_business_date,
    l_liquidate_date) values (9, 'F9', '他人基金', 'CNY', '2', 20261224, 20261224);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (1, 1, 'A1', '综合单元');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (9, 9, 'A9', '他人单元');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (11, 1, 1, 'C11', '主动组合', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (12, 1, 1, 'C12', '被动组合', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (13, 1, 1, 'C13', '关闭组合', '2');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (91, 9, 9, 'C91', '他人组合', '1');

-- Securities: type a trades in units of 100, type z has no unit; the futures contracts of market G.
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit)
    values ('1', 'a', '股票', '1', 100);
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit)
    values ('1', 'z', '其他', '1', 0);
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit)
    values ('G', 'f', '境外期货', 'f', 1);
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('600000SH', '1', '600000', '浦发银行', 'a', '1', 'CNY');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('900001SH', '1', '900001', '无单位证券', 'z', '1', 'CNY');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('CLF7', 'G', 'CLF7', '原油2701', 'f', 'f', 'USD');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('CL', 'G', 'CL', '原油连续', 'f', 'f', 'USD');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('ESZ6', 'G', 'ESZ6', '标普2612', 'f', 'f', 'USD');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('IF2701', '1', 'IF2701', '沪深300期货', 'f', 'f', 'CNY');
-- CLF7 sorts after CLF7X, whose code begins with it; ESZ6 has ended.
insert into tfuturesinfo (vc_inter_code, l_date, l_multiple, en_pre_price, c_status) values ('CLF7X', 20261224, 999, 100, '1');
insert into tfuturesinfo (vc_inter_code, l_date, l_multiple, en_pre_price, c_status) values ('CLF7', 20261224, 50, 100, '1');
insert into tfuturesinfo (vc_inter_code, l_date, l_multiple, en_pre_price, c_status) values ('CL', 20261224, 50, 100, '1');
insert into tfuturesinfo (vc_inter_code, l_date, l_multiple, en_pre_price, c_status) values ('ESZ6', 20261224, 50, 100, '3');
insert into tfuturesinfo (vc_inter_code, l_date, l_multiple, en_pre_price, c_status) values ('IF2701', 20261224, 300, 100, '1');
-- Asset unit 1 has 40000 USD: 8 contracts of 100 x 50.
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values (1, 'USD', 1, 20261224, 40000);

-- Operator 1001 may operate and batch-import fund 1 and its combis; fund 9 he may see and review, not operate.
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 9, '13');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 1, 12, '123');

-- Stockholders: A001 (seat S01) of market 1 and G001 (seat GS1) of market G, both combi 11's and 12's accounts.
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('S01', '1', '上海一号席位');
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('GS1', 'G', 'CME席位');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, c_bind_status,
    vc_bind_seat) values ('A001', '1', '成长基金沪A', '1', '1', 'S01');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, c_bind_status,
    vc_bind_seat) values ('G001', 'G', '成长基金CME', '1', '1', 'GS1');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 1, 11, '1', 'A001', '1');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 1, 12, '1', 'A001', '1');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 1, 11, 'G', 'G001', '1');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 1, 12, 'G', 'G001', '1');

-- Combi 11 holds 500 of 600000SH at a cost of 4000; 10 long CLF7 contracts cost 50000.
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, l_current_amount, en_untransfered_invest, en_current_cost, l_unit_id, l_asset_id)
    values (20261224, 1, 11, '600000SH', '1', '1', 'A001', 'S01', 500, 4000, 4000, 1, 1);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, l_current_amount, en_untransfered_invest, en_current_cost, l_unit_id, l_asset_id,
    c_position_flag) values (20261224, 1, 11, 'CLF7', 'G', 'a', 'G001', 'GS1', 10, 50000, 50000, 2, 1, '1');
insert into tmavuholdingdetail (l_detail_id, l_date, l_fund_id, l_asset_id, l_basecombi_id, vc_stockholder_id,
    vc_bind_seat, c_invest_type, vc_inter_code, c_market_no, c_position_flag, l_open_date, l_open_time,
    l_business_open_date, en_open_price, l_open_amount, l_holding_amount, vc_deal_no) values (7, 20261224, 1, 1, 11,
    'G001', 'GS1', 'a', 'CLF7', 'G', '1', 20261224, 93000, 20261224, 100, 10, 10, 'D7');
-- Investment types of funds and combis ('a' to 'c' are the futures types).
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40351, '!', '投资类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, '1', '交易类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, '2', '可供出售类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, '3', '持有到期类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, 'a', '套期保值', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, 'b', '套利', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, 'c', '投机', '2');

-- Long and short positions of the holdings.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40350, '!', '多空标志', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40350, '1', '多仓', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40350, '2', '空仓', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40350, 'b', '备兑空仓', '2');
