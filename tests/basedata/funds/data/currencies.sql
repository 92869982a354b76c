-- Operators, the currency and rate menus with their rights, and currencies for the currency tests.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '录入员', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '复核员', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1005, '查询员', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3102', '31', '币种信息维护');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3103', '31', '汇率信息维护');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3102', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3102', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3103', '13');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1005, '3103', '1');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, c_exchange_free, c_use_flag, l_precision,
    c_ismain_currency, vc_main_currency, en_exchange_unit) values ('USD', '美元', '元', '1', '1', 2, '1', 'USD', 1);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, c_exchange_free, c_use_flag, l_precision,
    c_ismain_currency, vc_main_currency, en_exchange_unit) values ('CNY', '人民币', '元', '1', '1', 2, '1', 'CNY', 1);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, c_exchange_free, c_use_flag, l_precision,
    c_ismain_currency, vc_main_currency, en_exchange_unit) values ('JPY', '日元', '元', '1', '1', 0, '1', 'JPY', 1);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, c_exchange_free, c_use_flag, l_precision,
    c_ismain_currency, vc_main_currency, en_exchange_unit) values ('HKD', '港币', '元', '1', '1', 2, '1', 'HKD', 1);
