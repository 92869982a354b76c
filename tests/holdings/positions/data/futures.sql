-- The futures holdings world on top of positions.sql and dialogs.sql. Asset units 1 (combis 11, 12) and 3 (combi 14)
-- are foreign-futures units; account F001 of market 8 on seat FS1 serves them. Gold 00GCH7CM (100 a point,
-- previous price 2641.2) is live, silver 00SIZ6CM has ended.
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_busin_classes)
    values ('8', 'CM', '芝商所', 'US', '4');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40350, '1', '多仓');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40350, '2', '空仓');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('6426', '64', '证券管理', '1', '1', 26);
update tasset set c_credit_asset = 'A' where l_asset_id in (1, 3);
update tcombi set c_futures_invest_type = 'c', vc_stocktype_right = null where l_combi_id in (11, 12, 14);
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, en_unit_value)
    values ('8', 'R', '境外期货', '9', 1);
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no, vc_busin_classes) values ('00GCH7CM', '8', 'GCH7', '黄金2703', 'R', '9', 'USD', '4');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no, vc_busin_classes) values ('00SIZ6CM', '8', 'SIZ6', '白银2612', 'R', '9', 'USD', '1,4');
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type,
    c_asset_class) values (20261223, '00GCH7CM', '8', 'GCH7', '黄金2703', 'R', '9');
insert into tfuturesinfo (vc_inter_code, l_date, l_multiple, en_pre_price, c_status)
    values ('00GCH7CM', 20261224, 100, 2641.2, '1');
insert into tfuturesinfo (vc_inter_code, l_date, l_multiple, en_pre_price, c_status)
    values ('00SIZ6CM', 20261224, 5000, 30.4, '3');
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('FS1', '8', '芝商所席位');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, c_bind_status,
    vc_bind_seat) values ('F001', '8', '成长基金期货', '1', '1', 'FS1');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 1, 11, '8', 'F001', '1');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 1, 12, '8', 'F001', '1');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 3, 14, '8', 'F001', '1');
-- Combi 11 holds 10 gold long at a cost of 2600000 and 2 silver short; asset unit 1 has 1000000 USD, which buys
-- 3 gold contracts at 264120 each.
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_current_amount, en_current_cost, l_unit_id, l_asset_id)
    values (20261224, 1, 11, '00GCH7CM', '8', 'c', 'F001', 'FS1', '1', 10, 2600000, 101, 1);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_current_amount, en_current_cost, l_unit_id, l_asset_id)
    values (20261224, 1, 11, '00SIZ6CM', '8', 'c', 'F001', 'FS1', '2', 2, 300000, 102, 1);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values (1, 'USD', 1, 20261224,
    1000000);
-- Holding details: 501 opened today without a deal number (4 of 6 still open), 502 on the same key with deal
-- number D'01, 503 the silver short, 504 gold opened on 20261220 (with its copy of the day before in the history),
-- 505 of fund 2, outside operator 1001's rights.
insert into tmavuholdingdetail (l_detail_id, l_date, l_fund_id, l_asset_id, l_basecombi_id, l_unit_id,
    vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, c_market_no, c_position_flag, l_open_date,
    l_open_time, l_business_open_date, en_open_price, l_open_amount, l_holding_amount, en_closed_profit, vc_deal_no)
    select 501, 20261224, 1, 1, 11, 101, 'F001', 'FS1', 'c', '00GCH7CM', '8', '1', 20261224, 93000, 20261224, 2650.5,
        6, 4, 0, null from dual
    union all select 502, 20261224, 1, 1, 11, 101, 'F001', 'FS1', 'c', '00GCH7CM', '8', '1', 20261224, 93000,
        20261224, 2650.5, 2, 2, 0, 'D''01' from dual
    union all select 503, 20261224, 1, 1, 11, 102, 'F001', 'FS1', 'c', '00SIZ6CM', '8', '2', 20261210, 140000,
        20261210, 30.85, 2, 2, 0, null from dual
    union all select 504, 20261224, 1, 1, 11, 101, 'F001', 'FS1', 'c', '00GCH7CM', '8', '1', 20261220, 100000,
        20261220, 2600, 6, 4, 900, 'X1' from dual
    union all select 505, 20261223, 2, 2, 21, null, 'F001', 'FS1', 'c', '00GCH7CM', '8', '1', 20261223, 100000,
        20261223, 2600, 1, 1, 0, null from dual;
insert into thismavuholdingdetail (l_date, l_detail_id, l_fund_id, l_asset_id, l_basecombi_id, l_unit_id,
    vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, c_market_no, c_position_flag, l_open_date,
    l_open_time, l_business_open_date, en_open_price, l_open_amount, l_holding_amount, en_closed_profit, vc_deal_no)
    values (20261223, 504, 1, 1, 11, 101, 'F001', 'FS1', 'c', '00GCH7CM', '8', '1', 20261220, 100000, 20261220, 2600,
    6, 6, 0, 'X1');
