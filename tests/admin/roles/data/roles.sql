-- Role management's rows. Organisation 3 beside the head office 0. Operators 1001 (the logged-in one, head
-- office), 1002 (head office, the second operator of the reviews), 1003 and 1006 (organisation 3), 1005 (head
-- office, cancelled). Roles: 1 of all companies held by 1001, 2 of the head office held by 1002, 3 of
-- organisation 3 held by 1003, 4 of all companies without operators excluding role 2, and the built-in -1.
-- Menus of one subsystem: top menu 30 over 3001 (letters 1, 2) and 3002 (letters 1, 2, 3), top menu 31 over 3101;
-- role 4 holds 30, 3001 with "1" and 3002 with "12". The role window is menu 3001: 1001 holds "12", 1002 "12",
-- 1003 "1", 1006 none.
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_shortname, c_status) values (3, '0003', '分公司', '1');
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '甲', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '乙', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1003, '丙', '2', 3);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1005, '丁', '3', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1006, '戊', '1', 3);
insert into trole (l_role_id, l_org_id, vc_role_name, c_right_flag) values (1, -1, '管理员', '1');
insert into trole (l_role_id, l_org_id, vc_role_name, c_right_flag) values (2, 0, '经理', '1');
insert into trole (l_role_id, l_org_id, vc_role_name, c_right_flag) values (3, 3, '分部', '1');
insert into trole (l_role_id, l_org_id, vc_role_name, c_right_flag, exclusive_roles) values (4, -1, '交易', '1', '2');
insert into trole (l_role_id, l_org_id, vc_role_name, c_right_flag) values (-1, 0, '内置', '1');
update trole set exclusive_roles = '4' where l_role_id = 2;
insert into toprolerights (l_operator_no, l_role_id) values (1001, 1);
insert into toprolerights (l_operator_no, l_role_id) values (1002, 2);
insert into toprolerights (l_operator_no, l_role_id) values (1003, 3);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10002, '!', '子系统');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10002, '1', '系统管理');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('30', '30', '系统维护', '1', '1', 1);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3001', '30', '角色维护', '1', '1', 1);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3002', '30', '人员维护', '1', '1', 2);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('31', '31', '基础数据', '1', '1', 2);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3101', '31', '基金信息', '1', '1', 1);
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3001', '1', '维护');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3001', '2', '复核');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '1', '菜单');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '2', '增加');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '3', '冻结');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (4, -1, '30', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (4, -1, '3001', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (4, -1, '3002', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3001', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3001', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, '3001', '1');
update tsysteminfo set l_init_date = 20261228;
