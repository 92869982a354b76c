-- Rivals 1 and 2 normal, 3 cancelled, -1 negative-numbered; rival 1 of operator 1001's entry is pending a modify.
-- Operators 1001 (enters, every right of menu 1604) and 1002 (reviews, digit '2'); two active combis and one
-- cancelled for the synchronisation.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '录入员', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '复核员', '1', 0);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '1604', '0123456');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '1604', '02');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, l_bank_id, c_status, c_trade_class)
    values (1, 'R1', '甲银行', '甲银行股份', 11, '1', '1');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, l_bank_id, c_status, c_trade_class)
    values (2, 'R2', '乙证券', null, 12, '1', '1');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, l_bank_id, c_status, c_trade_class)
    values (3, 'R3', '丙信托', null, 13, '2', '1');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, l_bank_id, c_status, c_trade_class)
    values (-1, '-1', '全部', null, -999, '1', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (7, 1, 1, 'C7', '成长组合', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (8, 1, 1, 'C8', '价值组合', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (9, 1, 1, 'C9', '注销组合', '2');
