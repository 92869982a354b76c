-- Rows of the flow window tests: business day 20261224; operator 1001 of the head office and 1003 of organisation
-- 3; menu M23 with every extra right for 1001. Funds: 7 liquidated alone (status 2, clearing date 20261222), 8
-- not liquidated alone, 9 liquidated alone with a credit unit, 10 liquidated alone but of status 5.
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname) values (3, '0003', '分公司三', '分三');
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1003, '王芳', '1', 3);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, 'M23', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, 'M23', '4');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, c_liquidate_alone, l_business_date,
    c_initializtion_flag) values (7, 'F007', '基金七', '2', '1', 20261222, '1');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, c_liquidate_alone, l_business_date,
    c_initializtion_flag) values (8, 'F008', '基金八', '2', '2', 20261224, '1');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, c_liquidate_alone, l_business_date,
    c_initializtion_flag) values (9, 'F009', '基金九', '2', '3', 20261224, '1');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, c_liquidate_alone, l_business_date,
    c_initializtion_flag) values (10, 'F010', '基金十', '5', '1', 20261224, '1');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, c_liquidate_alone, l_business_date,
    c_initializtion_flag) values (11, 'F011', '基金十一', '2', '1', 20261224, '1');
insert into tasset (l_asset_id, l_fund_id, c_credit_asset) values (91, 9, 'A');
insert into tasset (l_asset_id, l_fund_id, c_credit_asset) values (71, 7, '0');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 7, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 8, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 9, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 10, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 11, -1, -1, '1');
update tsysteminfo set c_initializtion_flag = '1';
delete from tflow;
insert into tflow (l_flow_id, vc_flow_name, c_deal_flag, c_wait_type, l_wait_seconds, c_use_flag, c_enable_autoexe)
    values (45, '日初始化', '0', '0', 0, '1', '0');
insert into tflow (l_flow_id, vc_flow_name, c_deal_flag, l_login_id, c_wait_type, l_wait_seconds, c_use_flag,
    c_enable_autoexe) values (60, '日终估值', '0', 33, '0', 0, '1', '1');
insert into tflow (l_flow_id, vc_flow_name, c_deal_flag, c_wait_type, l_wait_seconds, c_use_flag, c_enable_autoexe)
    values (70, '数据备份', '1', '0', 0, '1', '1');
insert into tflow (l_flow_id, vc_flow_name, c_deal_flag, c_wait_type, l_wait_seconds, c_use_flag, c_enable_autoexe)
    values (80, '停用步骤', '0', '0', 0, '0', '1');
delete from tfundflow;
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 6, 'T+1业务初始化', '0', '1');
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (7, 6, 'T+1业务初始化', '0', '1');
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag, l_login_id)
    values (7, 535, '现货日结处理', '0', '1', 44);
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (8, 6, 'T+1业务初始化', '0', '1');
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (9, 6, 'T+1业务初始化', '0', '1');
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (10, 6, 'T+1业务初始化', '0', '1');
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (11, 6, 'T+1业务初始化', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 505, '清算初始化', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 535, '现货日结处理', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 537, '现货同步清算数据', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 561, '业务初始化', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 565, '置清算完成', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (7, 561, '业务初始化', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (7, 6, 'T+1业务初始化', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag, l_login_id)
    values (7, 535, '现货日结处理', '0', '1', 44);
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (9, 561, '业务初始化', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (8, 561, '业务初始化', '0', '1');
insert into tmavufundflowtemplate (l_temp_id, vc_temp_name, vc_use_flow, vc_remarks, l_org_id)
    values (4, '全公司模板', '505,535', '', 0);
insert into tmavufundflowtemplate (l_temp_id, vc_temp_name, vc_use_flow, vc_remarks, l_org_id)
    values (5, '分三模板', '505,537,565', '', 3);
insert into tmavufundflowtemplate (l_temp_id, vc_temp_name, vc_use_flow, vc_remarks, l_org_id)
    values (6, '分五模板', '505', '', 5);
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no, c_liquidate_template)
    values (1, '清算组', 'c', 1001, '4');
