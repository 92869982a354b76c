-- The rights tabs of the operator dialog: funds 1 and 2 of the head office and 3 of organisation 2, asset units
-- 11 and 21, combi 111; operator 15 holds fund 1 with "123", asset unit 11 with "12" and combi 111 with "125",
-- and fund 3 with "1". Group types '1' (used by all), '2' (used by its creator) and 'f' (never listed); business
-- flags 501 and 502 of class 'M', 40101 and 601 of other kinds.
insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status, l_org_id) values (1, '一号基金', '2', 0);
insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status, l_org_id) values (2, '二号基金', '2', 0);
insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status, l_org_id) values (3, '三号基金', '2', 2);
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_asset_status) values (11, 1, '一号单元', '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_asset_status) values (21, 2, '二号单元', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_name, c_combi_status) values (111, 1, 11, '一号组合', '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 15, '1', 1, -1, -1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 15, '2', 1, 11, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 15, '3', 1, 11, 111, '125');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 15, '1', 3, -1, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 151, '1', 1, -1, -1, '12');
insert into taccountgrouptype (c_group_type, vc_type_name, c_self_creatuse) values ('1', '产品组', '0');
insert into taccountgrouptype (c_group_type, vc_type_name, c_self_creatuse) values ('2', '自建组', '1');
insert into taccountgrouptype (c_group_type, vc_type_name, c_self_creatuse) values ('f', '主账户组', '0');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 15, '1', '12');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 15, 'f', '1');
insert into tbusinflag (l_busin_flag, vc_busin_caption) values (501, '费用支付');
insert into tbusinflag (l_busin_flag, vc_busin_caption) values (502, '资金划拨');
insert into tbusinflag (l_busin_flag, vc_busin_caption) values (601, '投资指令');
insert into tbusinflag (l_busin_flag, vc_busin_caption) values (40101, '申购');
insert into toutbusinessconfig (l_busin_flag, c_busin_class) values (501, 'M');
insert into toutbusinessconfig (l_busin_flag, c_busin_class) values (502, 'M');
insert into toutbusinessconfig (l_busin_flag, c_busin_class) values (601, 'T');
insert into toutbusinessconfig (l_busin_flag, c_busin_class) values (40101, 'M');
insert into topbusinessright (l_role_id, l_operator_no, l_busin_flag, vc_rights) values (-1, 15, 502, '123');
insert into topbusinessright (l_role_id, l_operator_no, l_busin_flag, vc_rights) values (-1, 15, 40101, '1');
-- Menus of two subsystems: top menu 30 with its submenus (3101 read before its parent 31, 5813 never shown,
-- 3003 a separator) and 40 of the second subsystem. Operator 15 holds 3002 with letter '1', 5801 with 'A' and
-- 4001 himself, and through his role 5 menu 3001 and 3002 with letter '2'.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10002, '!', '子系统');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10002, '1', '系统管理');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10002, '2', '基金管理');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('30', '30', '系统维护', '1', '1', 1);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3001', '30', '角色维护', '1', '1', 1);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3002', '30', '人员维护', '1', '1', 2);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3003', '30', '-', '1', '1', 3);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('5801', '30', '超管设置', '1', '1', 4);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('5813', '30', '审批设置', '1', '1', 5);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3101', '31', '分组明细', '1', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('31', '30', '分组', '1', '1', 9);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('40', '40', '基金', '1', '2', 1);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('4001', '40', '基金设置', '1', '2', 1);
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '1', '功能菜单权限');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '2', '增加和注销人员');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('5801', 'A', '超管附加');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 15, '3002', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 15, '5801', 'A');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 15, '4001', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (5, -1, '3001', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (5, -1, '3002', '2');
-- Stock pools: company pool 101 with its child 102, pool 201 of fund 1, 301 of fund 3 (organisation 2), 601 of
-- fund 4 (organisation 3), 401 in dimension layer 7 owned by -999, and 501 that is no stock pool. Operator 15 holds
-- both rights of 101 and right 2 of 201; operator 151 query rights on funds 1 and 4.
insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status, l_org_id) values (4, '四号基金', '2', 3);
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 151, '1', 4, -1, -1, '1');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (12009, '!', '证券池权限');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (12009, '1', '增删改');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (12009, '2', '查询');
insert into tdimensionlayer (l_dimlayer_id, vc_dimlayer_name, l_org_id) values (7, '行业维度', 0);
insert into ttradetypes (l_serial_id, vc_trade_name, c_trade_type, l_parent_id, l_dimlayer_id, l_fund_id, c_stockpool_type)
    values (101, '公司池', '5', -1, 0, -1, '1');
insert into ttradetypes (l_serial_id, vc_trade_name, c_trade_type, l_parent_id, l_dimlayer_id, l_fund_id, c_stockpool_type)
    values (102, '公司子池', '5', 101, 0, -1, '1');
insert into ttradetypes (l_serial_id, vc_trade_name, c_trade_type, l_parent_id, l_dimlayer_id, l_fund_id, c_stockpool_type)
    values (201, '一号池', '5', -1, 0, 1, '1');
insert into ttradetypes (l_serial_id, vc_trade_name, c_trade_type, l_parent_id, l_dimlayer_id, l_fund_id, c_stockpool_type)
    values (301, '三号池', '5', -1, 0, 3, '1');
insert into ttradetypes (l_serial_id, vc_trade_name, c_trade_type, l_parent_id, l_dimlayer_id, l_fund_id, c_stockpool_type)
    values (601, '四号池', '5', -1, 0, 4, '1');
insert into ttradetypes (l_serial_id, vc_trade_name, c_trade_type, l_parent_id, l_dimlayer_id, l_fund_id, c_stockpool_type)
    values (401, '维度池', '5', -1, 7, -999, '2');
insert into ttradetypes (l_serial_id, vc_trade_name, c_trade_type, l_parent_id, l_dimlayer_id, l_fund_id, c_stockpool_type)
    values (501, '指数', '1', -1, 0, -1, '1');
insert into toptradetype (l_role_id, l_operator_no, l_serial_id, vc_right) values (-1, 15, 101, '12');
insert into toptradetype (l_role_id, l_operator_no, l_serial_id, vc_right) values (-1, 15, 201, '2');
