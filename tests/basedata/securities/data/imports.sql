insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    en_face_values) values ('5', '3', '国债', '3', 10, 10, 100);
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    en_face_values) values ('5', '4', '企业债', '3', 20, 20, 100);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    en_last_price, en_avg_price) values (20261224, '101001YH', '5', '101001', '国债甲', '3', '3', 99.5, 99.5);
insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name) values (7, 'IS7', '财政部');
insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name) values (8, 'IS8', '国开行');
insert into tstockmodel (c_market_no, vc_stockcode_mask, vc_stock_name_mask, c_stock_type, vc_entrust_frozen_mask,
    vc_entrustrela_frozen_mask, vc_assign_mask, vc_asset_relative_mask, vc_match_relative1_mask,
    vc_match_relative2_mask) values ('2', '0*****', '*', 'E', '******', '******', '******', '******', '******',
    '******');
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, c_sync_type)
    values ('9', '3', 'var/import/GBXX_YYYYMMDD.XLS', '1', '1');
