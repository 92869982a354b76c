-- The operator dialog's choices and rights: password strengths 1 and 2, two card kinds, contract types A and B,
-- organisation 2 with code 12 and its department 21, roles of organisations 2 and 3, a negative role and a
-- shared one, roles 5 and 6 exclusive of each other (6 also lists 50, which is no role of a pair), and
-- workstations of the head office, of organisation 3 and a shared one.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10033, '!', '密码强度');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10033, '1', '不限制');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10033, '2', '两类字符');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10032, '0', '身份证');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10032, '1', '护照');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40401, '!', '合同类型');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40401, 'A', '股权');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40401, 'B', '债权');
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_shortname, c_status, c_use_ip_control)
    values (2, '12', '二号公司', '1', '0');
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_shortname, c_status, c_use_ip_control)
    values (3, '0033', '三号公司', '1', '0');
insert into tdepartmentinfo (l_dept_id, l_org_id, vc_dept_shortname, c_status) values (21, 0, '总部一部', '1');
insert into tdepartmentinfo (l_dept_id, l_org_id, vc_dept_shortname, c_status) values (22, 0, '总部二部', '1');
insert into trole (l_role_id, l_org_id, vc_role_name, exclusive_roles) values (-2, 3, '负角色', null);
insert into trole (l_role_id, l_org_id, vc_role_name, exclusive_roles) values (4, -1, '共享角色', null);
insert into trole (l_role_id, l_org_id, vc_role_name, exclusive_roles) values (5, 0, '经办', '6');
insert into trole (l_role_id, l_org_id, vc_role_name, exclusive_roles) values (6, 0, '复核', '5,50');
insert into trole (l_role_id, l_org_id, vc_role_name, exclusive_roles) values (7, 2, '二号角色', null);
insert into trole (l_role_id, l_org_id, vc_role_name, exclusive_roles) values (8, 3, '三号角色', null);
insert into toprolerights (l_operator_no, l_role_id) values (15, 5);
insert into tworkstation (vc_station_no, vc_station_name, vc_mac, vc_volserial_no, l_login_date, l_org_id)
    values ('AAAAAAAAAAAA1', 'O''Brien站', 'AAAAAAAAAAAA', '1', 20261201, 0);
insert into tworkstation (vc_station_no, vc_station_name, vc_mac, vc_volserial_no, l_login_date, l_org_id)
    values ('BBBBBBBBBBBB2', '百分%站', 'BBBBBBBBBBBB', '2', 20261215, -1);
insert into tworkstation (vc_station_no, vc_station_name, vc_mac, vc_volserial_no, l_login_date, l_org_id)
    values ('CCCCCCCCCCCC3', '三号站', 'CCCCCCCCCCCC', '3', 20261220, 3);
insert into topstation (l_role_id, l_operator_no, vc_station_no, vc_ip) values (-1, 15, 'AAAAAAAAAAAA1', null);
insert into topstation (l_role_id, l_operator_no, vc_station_no, vc_ip) values (-1, 151, 'BBBBBBBBBBBB2', null);
insert into toptimecontrol (l_role_id, l_operator_no, c_subsystem_no, vc_menu_no, l_begin_date, l_begin_time,
    l_end_date, l_end_time) values (-1, 15, '0', '-1', 0, 120000, 0, 150000);
insert into topinvestcontracttype (l_role_id, l_operator_no, vc_investcontract_type) values (-1, 15, 'B,');
update toperator set l_dept_id = 21, c_password_type = '1', l_expire_days = 30 where l_operator_no = 15;
