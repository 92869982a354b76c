-- Operators, the currency menu with its review right, and currencies for the template tests.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '录入员', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '复核员', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1003, '角色复核员', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1004, '已注销', '3', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1005, '查询员', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('2010', '20', '币种设置');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('2010', '1', '新增修改');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('2010', '2', '复核');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '2010', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '2010', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1004, '2010', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1005, '2010', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (501, -1, '2010', '2');
insert into toprolerights (l_operator_no, l_role_id) values (1003, 501);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, c_use_flag, l_precision, en_exchange_unit)
    values ('HKD', '港币', '元', '1', 2, 1);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, c_use_flag, l_precision, en_exchange_unit)
    values ('USD', '美元', '元', '1', 2, 1);
