update tmarketinfo set l_length_min = 6, l_length_max = 6, l_morning_open_time = 93000, l_afternoon_close_time = 150000
    where c_market_no = '1';
update tmarketinfo set l_length_min = 6, l_length_max = 6 where c_market_no = '2';
update tmarketinfo set l_length_min = 6, l_length_max = 10 where c_market_no = '5';
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, l_length_min,
    l_length_max) values ('6', 'CW', '场外', 'CN', 'CNY', 6, 6);
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    c_unit_item) values ('1', 'a', '申购', '1', 500, 1, '0');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    c_unit_item) values ('1', 'd', '增发', '1', 100, 1, '0');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    c_unit_item, en_face_values) values ('1', 'k', '债券申购', '1', 10, 1, '1', 100);
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    c_unit_item) values ('2', 'a', '申购', '1', 500, 1, '0');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    c_unit_item, en_face_values) values ('5', '3', '银行间国债', '3', 100, 100, '1', 100);
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    c_unit_item, en_face_values) values ('6', '3', '国债', '3', 100, 100, '1', 100);
insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name) values (1, 'MOF', '财政部');
insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name) values (5, 'GXKJ', '国芯科技');
