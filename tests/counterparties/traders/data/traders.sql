-- Rivals 1 and 2 (codes R1 and R2) and rivals 3 and 4 that share code R3 (one external, one internal);
-- organisations 0 and 5. Operator 1001 (organisation 0) holds every digit of menu 1604, operator 1005
-- (organisation 5) only '0' and '1'. Exchange-side trader T1 belongs to rival 1, interbank trader B1 to rival 1;
-- rival 2 has a trader of each organisation on both sides.
delete from torganizationinfo where l_org_id in (0, 5);
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_shortname, c_status) values (0, '0', '总公司', '1');
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_shortname, c_status) values (5, '5', '分公司', '1');
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '总部员', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1005, '分部员', '1', 5);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '1604', '0123456');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1005, '1604', '01');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, l_bank_id, c_status, c_trade_class)
    values (1, 'R1', '甲银行', 11, '1', '1');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, l_bank_id, c_status, c_trade_class)
    values (2, 'R2', '乙证券', 12, '1', '1');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, l_bank_id, c_status, c_trade_class)
    values (3, 'R3', '丙信托', 13, '1', '1');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, l_bank_id, c_status, c_trade_class)
    values (4, 'R3', 'C3组合', -13, '1', '2');
insert into tstockrivaltrader (l_rival_id, vc_trader_id, l_org_id, vc_trader_name, vc_phone)
    values (1, 'T1', 0, '张三', '010-1');
insert into tstockrivaltrader (l_rival_id, vc_trader_id, l_org_id, vc_trader_name) values (2, 'T20', 0, '李四');
insert into tstockrivaltrader (l_rival_id, vc_trader_id, l_org_id, vc_trader_name) values (2, 'T25', 5, '王五');
insert into trivaltrader (l_rival_id, vc_trader_id, l_org_id, vc_trader_name) values (1, 'B1', 0, '赵六');
insert into trivaltrader (l_rival_id, vc_trader_id, l_org_id, vc_trader_name) values (2, 'B20', 0, '钱七');
insert into trivaltrader (l_rival_id, vc_trader_id, l_org_id, vc_trader_name) values (2, 'B25', 5, '孙八');
