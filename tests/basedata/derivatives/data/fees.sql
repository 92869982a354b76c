-- Back-office fees, on data/derivatives.sql and data/margins.sql: operators 1001 and 1003 with the edit and review rights on
-- menu 3318, 1002 without rights, 1004 of company 5 with both. Markets 'H' (Hong Kong connect, stocks) and '9'
-- (preferential rates) abroad; seat S8 of market 8 and SH1 of market 1 for funds 1 and 2, fund 5 of company 5.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3318', '33', '后台费用维护');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3318', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3318', '');
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name) values (5, 'C5', '五号公司');
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1004, '五号录入', '1', 5);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1004, '3318', '12');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, l_business_date, l_org_id)
    values (5, 'F005', '五号基金', '2', 20261224, 5);
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_currency_no, c_currency_single,
    vc_busin_classes) values ('H', '港股通', 'HK', 'HKD', '1', '1');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_currency_no, c_currency_single,
    vc_busin_classes) values ('9', '伦交所', 'GB', 'USD', '1', '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('H', '0', '港股通股票', '1');
insert into tseat (vc_seat_id, c_market_no, vc_seat_name, vc_fund_ids) values ('S8', '8', '芝商所席位', '1,2');
insert into tseat (vc_seat_id, c_market_no, vc_seat_name, vc_fund_ids) values ('SH1', '1', '上交所席位', '1,2');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('9', '0', '股票', '1');
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1003, '复核员', '1', 0);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, '3318', '12');
