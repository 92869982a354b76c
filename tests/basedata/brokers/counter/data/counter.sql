-- Counter capital accounts of the tests: a company (0) and its Hong Kong branch office (1); a securities broker
-- and a futures broker signed for every fund, a broker signed for fund 2 only and a domestic one; branches of
-- the securities broker (one with a counter code that is no number, one of organisation 1) and of the futures
-- broker (interfaces 'w' and 'v'); asset units 11 and 12 of fund 1 (operator 1001 operates 12 only) and 21 of
-- fund 2; market-data and trading accounts, two of them at two branches under one number; subscriptions.
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname, c_status)
    values (1, '0002', '香港分公司', '港分', '1');
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '李娜', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1003, '陈港', '1', 1);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('1701', '17', '券商信息维护', '1', '1', 1);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '1701', '456');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, '1701', '456');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds) values ('B1', '高盛', '1', 'US', '-1');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds) values ('F1', '盈透', '2', 'US', '-1');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds) values ('B2', '摩根', '1', 'US', '2');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds) values ('C1', '中信', '1', 'CN', '-1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no, l_org_id,
    c_distribution) values (5, '105', '高盛纽约', '105', 'B1', 0, '1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no, l_org_id,
    c_distribution) values (6, '106', '高盛伦敦', 'L6', 'B1', 0, '1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no, l_org_id,
    c_futures_interface, c_distribution) values (7, '207', '盈透芝加哥', '207', 'F1', 0, 'w', '1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no, l_org_id,
    c_futures_interface, c_distribution) values (8, '208', '盈透纽约', '208', 'F1', 0, 'v', '1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no, l_org_id,
    c_distribution) values (9, '109', '摩根纽约', '109', 'B2', 0, '1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no, l_org_id,
    c_distribution) values (10, '110', '高盛香港', '110', 'B1', 1, '1');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_org_id) values (1, 'F0001', '环球精选', '2', 0);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_org_id) values (2, 'F0002', '亚太优势', '2', 0);
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_asset_status, c_credit_asset, l_securities_branch,
    vc_capital_account, l_securities_branch_qh, vc_capital_account_qh)
    values (11, 1, '精选美股', '1', 'A', 0, null, 7, 'FUT7');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_asset_status, c_credit_asset, l_securities_branch,
    vc_capital_account, l_securities_branch_qh, vc_capital_account_qh)
    values (12, 1, '精选港股', '1', 'B', 5, 'TRD5', 8, 'FUT8');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name, c_asset_status, c_credit_asset, l_securities_branch,
    vc_capital_account, l_securities_branch_qh, vc_capital_account_qh)
    values (21, 2, '亚太主账户', '1', 'B', 5, 'TRD5', 0, null);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_name, c_combi_status) values (121, 1, 12, '港股投资', '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 1, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 1, 11, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 1, 12, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 12, 121, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1003, '1', 1, -1, -1, '12');
insert into tmavucounteraccountinfo (vc_broker_no, l_securities_branch, c_account_type, vc_capital_account,
    c_stockhq_flag, l_default_asset, l_append_combi, l_append_combi_ysp, l_append_operator, l_org_id)
    values ('B1', 5, '1', 'HQ5', '1', 0, 0, 0, 0, 0);
insert into tmavucounteraccountinfo (vc_broker_no, l_securities_branch, c_account_type, vc_capital_account,
    c_stockhq_flag, l_default_asset, l_append_combi, l_append_combi_ysp, l_append_operator, l_org_id)
    values ('B1', 6, '1', 'HQ5', '0', 0, 0, 0, 0, 0);
insert into tmavucounteraccountinfo (vc_broker_no, l_securities_branch, c_account_type, vc_capital_account,
    c_stockhq_flag, l_default_asset, l_append_combi, l_append_combi_ysp, l_append_operator, l_org_id)
    values ('B1', 5, '2', 'TRD5', '2', 12, 121, 0, 1001, 0);
insert into tmavucounteraccountinfo (vc_broker_no, l_securities_branch, c_account_type, vc_capital_account,
    c_stockhq_flag, l_default_asset, l_append_combi, l_append_combi_ysp, l_append_operator, l_org_id)
    values ('F1', 7, '2', 'FUT7', '2', 11, 0, 0, 0, 0);
insert into tmavucounteraccountinfo (vc_broker_no, l_securities_branch, c_account_type, vc_capital_account,
    c_stockhq_flag, l_default_asset, l_append_combi, l_append_combi_ysp, l_append_operator, l_org_id)
    values ('B2', 9, '2', 'MS9', '2', 21, 0, 0, 0, 0);
insert into tmavucounteraccountinfo (vc_broker_no, l_securities_branch, c_account_type, vc_capital_account,
    c_stockhq_flag, l_default_asset, l_append_combi, l_append_combi_ysp, l_append_operator, l_org_id)
    values ('B1', 10, '2', 'HK10', '2', 12, 0, 0, 0, 1);
insert into tmavustockhqsubscribe (vc_broker_no, l_securities_branch, vc_capital_account, vc_inter_code,
    c_stock_code_flag, c_status) values ('B1', 5, 'HQ5', '000001HK', '0', '1');
insert into tmavustockhqsubscribe (vc_broker_no, l_securities_branch, vc_capital_account, vc_inter_code,
    c_stock_code_flag, c_status) values ('B2', 9, 'MS9', '000002HK', '0', '1');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '000001HK', 'a', '00700', '腾讯控股', '1');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '000002HK', 'a', '00005', '汇丰控股', '1');
