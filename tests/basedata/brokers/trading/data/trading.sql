-- Trading accounts: two groups (the second's code holding a blank) with accounts mapped onto combis of funds F1 and
-- F2, templates of both kinds (one invalid), instances of both groups with holdings (the first's of quantity 0, the
-- second's above 0), the operators of departments 1 and 2, and the securities of the derived figures.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, l_dept_id)
    values (1001, '张伟', '1', 0, 1);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, l_dept_id)
    values (1002, '李娜', '1', 0, 1);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, l_dept_id)
    values (1003, '王芳', '1', 0, 2);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, l_dept_id)
    values (1004, '刘洋', '2', 0, 1);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status) values (1, 'F1', '成长基金', '2');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status) values (2, 'F2', '价值基金', '2');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (101, 1, 11, 'C101', '成长一号', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (102, 1, 11, 'C102', '成长二号', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (103, 1, 11, 'C103', '到期组合', '2');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (201, 2, 21, 'C201', '价值一号', '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 2, '12');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60360, '1', '现货');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60360, '2', '期货');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60360, '3', '期权');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (70101, '1', '期现套利');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (70101, '2', '跨市场套利');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_busin_classes) values ('a', '港交所', 'HK', '1,4');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_busin_classes) values ('b', '纽交所', 'US', '1');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_busin_classes)
    values ('8', '芝商所', 'US', '1,4,r');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, c_type) values (1, '8', 'ES', '标普', '1');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, c_type) values (2, '8', 'NQ', '纳指', '1');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, c_type) values (3, 'a', 'HSI', '恒指', '1');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, c_type) values (4, '8', 'EW', '标普期权', '2');
insert into mavuaccounttemplate (l_account_template_id, vc_account_template_code, vc_account_template_name,
    l_create_date, l_account_group_id, c_account_type, vc_market_no, vc_future_type, c_account_type_status)
    values (101, 'STK', '港美股现货', 20261201, -1, '1', 'a,b', null, '1');
insert into mavuaccounttemplate (l_account_template_id, vc_account_template_code, vc_account_template_name,
    l_create_date, l_account_group_id, c_account_type, vc_market_no, vc_future_type, c_account_type_status)
    values (102, 'OLD', '停用现货', 20261201, -1, '1', '8', null, '0');
insert into mavuaccounttemplate (l_account_template_id, vc_account_template_code, vc_account_template_name,
    l_create_date, l_account_group_id, c_account_type, vc_market_no, vc_future_type, c_account_type_status)
    values (103, 'FUT', '股指期货', 20261201, -1, '2', '8', 'ES', '1');
insert into tbroker (vc_broker_no, vc_broker_name) values ('B001', '高盛国际');
insert into tbrokerchannel (l_serial_no, vc_channel_no, vc_channel_name, vc_broker_no) values (1, 'CH01', '高盛通道', 'B001');
insert into mavuaccountgroup (l_account_group_id, vc_account_group_code, vc_account_group_name, l_create_date,
    c_account_group_status) values (11, 'G1', '第一组', 20261201, '0');
insert into mavuaccountgroup (l_account_group_id, vc_account_group_code, vc_account_group_name, l_create_date,
    c_account_group_status) values (12, 'G 2', '空格组', 20261201, '0');
insert into mavuaccount (l_account_id, vc_account_code, vc_account_name, l_account_group_id, l_account_template_id,
    c_account_status, c_default_flag, vc_origin_account, vc_origin_subaccount, vc_broker_no, vc_channel_no)
    values (21, 'A1', '交易账户', 11, 101, '0', '1', 'F1', 'C101', 'B001', 'CH01');
insert into mavuaccount (l_account_id, vc_account_code, vc_account_name, l_account_group_id, l_account_template_id,
    c_account_status, c_default_flag, vc_origin_account, vc_origin_subaccount, vc_broker_no, vc_channel_no)
    values (22, 'A2', '期货账户', 11, 103, '0', '0', 'F1', 'C102', 'B001', 'CH01');
insert into mavuaccount (l_account_id, vc_account_code, vc_account_name, l_account_group_id, l_account_template_id,
    c_account_status, c_default_flag, vc_origin_account, vc_origin_subaccount, vc_broker_no, vc_channel_no)
    values (23, 'B 1', '空格账户', 12, 101, '0', '1', 'F2', 'C201', 'B001', 'CH01');
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 11, 0);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 11, 21);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 11, 22);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 12, 0);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 12, 23);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1002, 11, 0);
insert into mavutradeinstance (l_instance_id, vc_instance_no, c_combi_type, l_account_group_id, l_add_operator)
    values (1, 'I1', '1', 11, 1001);
insert into mavutradeinstance (l_instance_id, vc_instance_no, c_combi_type, l_account_group_id, l_add_operator)
    values (2, 'I2', '2', 12, 1003);
insert into tinstancestock (l_batch_serial_no, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type,
    c_position_flag, vc_stockholder_id, vc_bind_seat, l_current_amount) values (1, 1, 101, 'S1', '1', '1', 'H1', 'T1', 0);
insert into tinstancestock (l_batch_serial_no, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type,
    c_position_flag, vc_stockholder_id, vc_bind_seat, l_current_amount) values (2, 2, 201, 'S1', '1', '1', 'H1', 'T1', 50);
insert into tstockinfo (vc_inter_code, c_market_no, vc_stock_name, c_stock_type) values ('S1', 'a', '股票一', '1');
insert into tstockinfo (vc_inter_code, c_market_no, vc_stock_name, c_stock_type) values ('SF', 'a', 'ETF一', 'F');
insert into tstockinfo (vc_inter_code, c_market_no, vc_stock_name, c_stock_type) values ('SR', '8', '期货一', 'R');
insert into tstockinfo (vc_inter_code, c_market_no, vc_stock_name, c_stock_type) values ('SO', '8', '期权一', '(');
insert into tfuturesinfo (vc_inter_code, l_multiple) values ('SR', 50);
insert into tmavuoptionproperty (vc_inter_code, l_multiplier_unit) values ('SO', 100);
