-- Operator 1001 with the cash-availability menu 3308 (extra rights "2" only), rights "12" on asset unit 11 and "1"
-- on 12; markets a and b with their security types and order directions; a configuration of speed 2 aligned
-- with the business deal row of its key; algorithms of both units; a relation and two FIX tags.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '录入员', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3308', '33', '境外资金可用业务配置');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3308', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3310', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3313', '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 1, 11, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 1, 12, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 1, -1, -1, '12');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status) values (1, 'QD0001', '全球精选', '2');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status) values (11, 1, 'A11', '美股', '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status) values (12, 1, 'A12', '港股', '1');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag, l_precision) values ('HKD', '港币', '1', 2);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag, l_precision) values ('USD', '美元', '1', 2);
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_busin_classes) values ('a', '港交所', 'HK', '14');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_busin_classes) values ('b', '纽交所', 'US', '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name) values ('a', '0', '港股');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name) values ('a', '1', '港股权证');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name) values ('b', '0', '美股');
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name) values ('a', '!', '1', '买入');
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name) values ('a', '!', '2', '卖出');
insert into tmavucashenableconfig (c_market_no, c_stock_type, c_entrust_direction, c_delivery_type, l_delivery_speed,
    l_delivery_time) values ('a', '0', '1', '1', 2, 180000);
insert into tmavucashenableconfig (c_market_no, c_stock_type, c_entrust_direction, c_delivery_type, l_delivery_speed,
    l_delivery_time) values ('a', '9', '1', '1', 2, 180000);
insert into tbusinessdealconfig (c_market_no, c_stock_type, c_entrust_direction, c_clear_speed) values ('a', '0', '1', '2');
insert into tmavucashenablealgorithm (l_fund_id, l_asset_id, vc_currency_no, c_enable_flag, vc_algorithm_type,
    c_cashenable) values (1, 11, 'USD', '1', '1', '1');
insert into tmavucashenablealgorithm (l_fund_id, l_asset_id, vc_currency_no, c_enable_flag, vc_algorithm_type,
    c_cashenable) values (1, 12, 'HKD', '1', '2', '2');
insert into tmavuinterfacerelation (c_relation_type, vc_interface, vc_system, vc_summary) values ('0', 'HKEX', 'a', null);
insert into tmavuinterfacerelation (c_relation_type, vc_interface, vc_system, vc_summary) values ('0', 'OLD', 'z', null);
insert into tspecialtag (vc_broker_no, vc_area, c_market_no, l_order, l_tag, l_fund_id, l_asset_id, c_value_type,
    c_send_cancel, c_can_modify, vc_value, vc_remark, c_repeatgroup_mode)
    values ('-1', '-1', '0', 1, 1, -1, -1, '1', '1', '1', 'ACC', null, '1');
insert into tspecialtag (vc_broker_no, vc_area, c_market_no, l_order, l_tag, l_fund_id, l_asset_id, c_value_type,
    c_send_cancel, c_can_modify, vc_value, vc_remark, c_repeatgroup_mode)
    values ('B001', '1', 'a', 2, 6001, 1, 11, '1', '0', '0', 'HK-DMA', null, '2');
