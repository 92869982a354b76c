-- The operate-fund rights window: funds 1 and 2 of the head office, 5 cancelled (status '5'), 4 of status '4'
-- (never listed) and 3 of organisation 3; asset units 11 and 12 of fund 1, 21 of fund 2; combis 111 (live) and
-- 112 (expired) of asset unit 11, 121 of 12, 211 of 21. Operator 15 holds fund 1 with "13" and rights below it,
-- operator 151 funds 1 and 2 and combi 211's line, operator 125 nothing.
insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status, l_org_id, c_fund_type) values (1, '一号基金', '2', 0, '1');
insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status, l_org_id, c_fund_type) values (2, '二号基金', '2', 0, '2');
insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status, l_org_id, c_fund_type) values (3, '三号基金', '2', 3, '2');
insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status, l_org_id, c_fund_type) values (4, '四号基金', '4', 0, '2');
insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status, l_org_id, c_fund_type) values (5, '五号基金', '5', 0, '2');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_asset_status) values (11, 1, '一号单元', '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_asset_status) values (12, 1, '十二单元', '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_asset_status) values (21, 2, '二号单元', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_name, c_combi_status) values (111, 1, 11, '一号组合', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_name, c_combi_status) values (112, 1, 11, '过期组合', '2');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_name, c_combi_status) values (121, 1, 12, '十二组合', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_name, c_combi_status) values (211, 2, 21, '二号组合', '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 15, '1', 1, -1, -1, '13');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 15, '2', 1, 11, -1, '13');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 15, '2', 1, 12, -1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 15, '3', 1, 11, 111, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 15, '3', 1, 11, 112, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 15, '3', 1, 12, 121, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 15, '1', 4, -1, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 151, '1', 1, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 151, '1', 2, -1, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 151, '2', 1, 11, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 151, '3', 1, 11, 111, '24');
-- Menu 3002 with the extra right '7' for the logged-in operator 1001.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3002', '127');
