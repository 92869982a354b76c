-- Organisations 0 and 3 with departments 31 and 32 of organisation 3. Operator 1001 (organisation 0) holds every
-- digit of menu 1604, operator 1003 (organisation 3, department 31) reviews with '8', operator 1007 holds '0' and '7'.
-- Groups 1 and 3 of organisation 0 and 13 of organisation 3 (department 31), 14 of department 32; group 1 holds
-- rivals 1 and 2; a template lists groups "13,31", another group 14; interbank direction 1 serves the templates.
delete from torganizationinfo where l_org_id in (0, 3);
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_shortname, c_status) values (0, '0', '总公司', '1');
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_shortname, c_status) values (3, '3', '三分公司', '1');
insert into tdepartmentinfo (l_dept_id, l_org_id, vc_dept_code, vc_dept_name, vc_dept_shortname, c_status)
    values (31, 3, '31', '投资一部', '投一', '1');
insert into tdepartmentinfo (l_dept_id, l_org_id, vc_dept_code, vc_dept_name, vc_dept_shortname, c_status)
    values (32, 3, '32', '投资二部', '投二', '1');
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, l_dept_id)
    values (1001, '总部员', '1', 0, 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, l_dept_id)
    values (1003, '分部员', '1', 3, 31);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, l_dept_id)
    values (1007, '浏览员', '1', 0, 0);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights)
    values (-1, 1001, '1604', '0123456789ab');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, '1604', '078');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1007, '1604', '07');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, l_bank_id, c_status, c_trade_class)
    values (1, 'R1', '甲银行', '甲银行股份有限公司', 11, '1', '1');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, l_bank_id, c_status, c_trade_class)
    values (2, 'R2', '乙证券', '乙证券股份有限公司', 12, '1', '1');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, l_bank_id, c_status, c_trade_class)
    values (3, 'R3', '丙_信托%', '丙信托有限公司', 13, '1', '1');
insert into ttraderivalgroup (l_group_id, vc_group_no, vc_group_name, l_org_id, l_dept_id) values (1, 'A', '银行', 0, 0);
insert into ttraderivalgroup (l_group_id, vc_group_no, vc_group_name, l_org_id, l_dept_id) values (3, 'A', '券商', 0, 0);
insert into ttraderivalgroup (l_group_id, vc_group_no, vc_group_name, l_org_id, l_dept_id)
    values (13, 'B', '分部一', 3, 31);
insert into ttraderivalgroup (l_group_id, vc_group_no, vc_group_name, l_org_id, l_dept_id)
    values (14, 'C', '分部二', 3, 32);
insert into ttraderivalgroupdetail (l_group_id, l_rival_id, l_add_operator_no, l_add_date) values (1, 1, 1001, 20261201);
insert into ttraderivalgroupdetail (l_group_id, l_rival_id, l_add_operator_no, l_add_date) values (1, 2, 1001, 20261201);
insert into trivalgrouptemplate (l_serial_id, c_layer_type, vc_layer_id, vc_group_ids, l_org_id, l_dept_id)
    values (1, '1', '1', '13,31', 0, 0);
insert into trivalgrouptemplate (l_serial_id, c_layer_type, vc_layer_id, vc_group_ids, l_org_id, l_dept_id)
    values (2, '3', '-1', '14', 3, 32);
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, l_list_order,
    vc_busin_class) values ('5', '!', '1', '买入', 1, '2');
