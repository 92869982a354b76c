insert into tsysteminfo (l_init_date, l_lastinit_date, vc_version, en_time_zone) values (20261224, 20261223, '2.1', 8);
-- Fund 1 (domestic) with unit 11 on exchange branch 1 and its combis 111 (valid) and 112 (expired); fund 5
-- (foreign). Operator 1001 holds both funds and unit 11, operator 1002 fund 1 (query only).
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, vc_currency_no, vc_collect_currency_no,
    l_business_date, c_market_type, l_org_id, l_dept_id) values (1, 'F1', '成长基金', '2', 'CNY', 'CNY', 20261224, '1', 0, 0);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, vc_currency_no, vc_collect_currency_no,
    l_business_date, c_market_type, l_org_id, l_dept_id) values (5, 'F5', '海外基金', '2', 'USD', 'USD', 20261224, '2', 0, 0);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, l_securities_branch,
    vc_capital_account, l_securities_branch_qh, c_credit_asset, c_invest_area, vc_bank_account)
    values (11, 1, 'A11', '一号单元', '1', 1, '8001', 0, 'A', '1', '6222-01');
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_ratio, en_futures_prepare)
    values (11, 'CNY', 1, 20261224, 10, 100);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, c_combi_status)
    values (111, 1, 11, 'C111', '有效组合', '2', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, c_combi_status)
    values (112, 1, 11, 'C112', '过期组合', '2', '2');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 1, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 5, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '1', 1, -1, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 1, 11, -1, '12');
-- Branch 0 stands for none; 1 a domestic securities branch, 2 a futures branch, 3 and 4 branches of foreign
-- brokers signed for funds 15 and 25, and for fund 5.
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds) values ('B0', '无', '1', 'CN', null);
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds) values ('B1', '证券', '1', 'CN', null);
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds) values ('B2', '期货', '2', 'CN', null);
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds) values ('B3', '港一', '1', 'HK', '15,25');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds) values ('B4', '港二', '1', 'HK', '5,6');
insert into tsecuritiesbranch (l_serial_no, vc_branch_name, vc_broker_no, vc_sys_branch_code, l_org_id, c_distribution)
    values (0, '交易所', 'B0', '00', 0, '0');
insert into tsecuritiesbranch (l_serial_no, vc_branch_name, vc_broker_no, vc_sys_branch_code, l_org_id, c_distribution)
    values (1, '证券营业部', 'B1', '01', 0, '1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_name, vc_broker_no, vc_sys_branch_code, l_org_id, c_distribution)
    values (2, '期货营业部', 'B2', '02', 0, '1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_name, vc_broker_no, vc_sys_branch_code, l_org_id, c_distribution)
    values (3, '港一营业部', 'B3', '03', 0, '1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_name, vc_broker_no, vc_sys_branch_code, l_org_id, c_distribution)
    values (4, '港二营业部', 'B4', '04', 0, '1');
insert into tmavucounteraccountinfo (vc_broker_no, c_account_type, l_securities_branch, vc_capital_account,
    vc_currency_no, c_stockhq_flag, l_org_id) values ('B1', '2', 1, '8001', 'CNY', '2', 0);
insert into tmavucounteraccountinfo (vc_broker_no, c_account_type, l_securities_branch, vc_capital_account,
    vc_currency_no, c_stockhq_flag, l_org_id) values ('B1', '2', 1, '8002', 'HKD', '2', 0);
insert into tmavucounteraccountinfo (vc_broker_no, c_account_type, l_securities_branch, vc_capital_account,
    vc_currency_no, c_stockhq_flag, l_org_id) values ('B2', '2', 2, '9001', 'USD', '2', 0);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40302, '1', '正常');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40302, '2', '过期');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40302, '3', '冻结');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60630, 'A', '普通资产单元');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60630, 'B', '外汇资产单元');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60630, 'C', '孖展资产单元');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60099, '1', '交易所分仓');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60099, '2', '期货分仓');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60099, '3', '其他分仓');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60099, '4', '第四分仓');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name) values ('CNY', '人民币');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name) values ('USD', '美元');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name) values ('HKD', '港币');
-- The extra rights of menu 1502: edit units, change capital accounts and passwords.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '1502', '1DE');
