-- Instance holdings: group G1 with accounts A1 (F1/C101) and A2 (F1/C102) and three instances, group G2 with its own
-- A1 mapped onto fund F2, a share S1 (last price 12.5), a futures contract SR (multiple 50) and an option SO (type
-- '21', multiplier 100), the holdings of instances 1 and 2, the combi holdings of C101, the futures window flows
-- and an unfinished instruction of instance 2. Operator 1001 is of department 1, 1003 of department 2.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, l_dept_id)
    values (1001, '张伟', '1', 0, 1);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, l_dept_id)
    values (1003, '王芳', '1', 0, 2);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status) values (1, 'F1', '成长基金', '2');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status) values (2, 'F2', '价值基金', '2');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (101, 1, 11, 'C101', '成长一号', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (102, 1, 11, 'C102', '成长二号', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (201, 2, 21, 'C101', '价值一号', '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 2, '12');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60360, '1', '现货');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (60360, '2', '期货');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (70101, '1', '期现套利');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (70101, '2', '跨市场套利');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, '!', '投资类型');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, '1', '可交易');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, '2', '持有到期');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, 'a', '投机');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, 'c', '套利');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no) values ('a', '港交所', 'HK');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no) values ('8', '芝商所', 'US');
insert into tstockinfo (vc_inter_code, vc_report_code, c_market_no, vc_stock_name, c_stock_type, c_asset_class,
    en_last_price) values ('S1', '00001', 'a', '股票一', '1', '1', 12.5);
insert into tstockinfo (vc_inter_code, vc_report_code, c_market_no, vc_stock_name, c_stock_type, c_asset_class,
    en_last_price) values ('SR', 'ESH7', '8', '期货一', 'R', '2', 4000);
insert into tstockinfo (vc_inter_code, vc_report_code, c_market_no, vc_stock_name, c_stock_type, c_asset_class,
    en_last_price) values ('SO', 'EWO7', '8', '期权一', '21', '2', 3);
insert into tstockinfo (vc_inter_code, vc_report_code, c_market_no, vc_stock_name, c_stock_type, c_asset_class,
    en_last_price) values ('SN', 'NOMUL', '8', '无乘数期货', 'R', '2', 10);
insert into tfuturesinfo (vc_inter_code, l_multiple) values ('SR', 50);
insert into tmavuoptionproperty (vc_inter_code, l_multiplier_unit) values ('SO', 100);
insert into mavuaccounttemplate (l_account_template_id, vc_account_template_code, vc_account_template_name,
    l_create_date, l_account_group_id, c_account_type, vc_market_no, c_account_type_status)
    values (101, 'STK', '现货', 20261201, -1, '1', 'a,8', '1');
insert into mavuaccounttemplate (l_account_template_id, vc_account_template_code, vc_account_template_name,
    l_create_date, l_account_group_id, c_account_type, vc_market_no, c_account_type_status)
    values (103, 'FUT', '期货', 20261201, -1, '2', '8', '1');
insert into mavuaccountgroup (l_account_group_id, vc_account_group_code, vc_account_group_name, l_create_date,
    c_account_group_status) values (11, 'G1', '第一组', 20261201, '0');
insert into mavuaccountgroup (l_account_group_id, vc_account_group_code, vc_account_group_name, l_create_date,
    c_account_group_status) values (12, 'G2', '第二组', 20261201, '0');
insert into mavuaccount (l_account_id, vc_account_code, vc_account_name, l_account_group_id, l_account_template_id,
    c_account_status, c_default_flag, vc_origin_account, vc_origin_subaccount)
    values (21, 'A1', '交易账户', 11, 101, '0', '1', 'F1', 'C101');
insert into mavuaccount (l_account_id, vc_account_code, vc_account_name, l_account_group_id, l_account_template_id,
    c_account_status, c_default_flag, vc_origin_account, vc_origin_subaccount)
    values (22, 'A2', '二号账户', 11, 101, '0', '0', 'F1', 'C102');
insert into mavuaccount (l_account_id, vc_account_code, vc_account_name, l_account_group_id, l_account_template_id,
    c_account_status, c_default_flag, vc_origin_account, vc_origin_subaccount)
    values (23, 'A1', '第二组账户', 12, 101, '0', '1', 'F2', 'C101');
insert into mavuaccount (l_account_id, vc_account_code, vc_account_name, l_account_group_id, l_account_template_id,
    c_account_status, c_default_flag, vc_origin_account, vc_origin_subaccount)
    values (24, 'A9', '期货账户', 11, 103, '0', '0', 'F1', 'C101');
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 11, 0);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 11, 21);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 11, 22);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 11, 24);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 12, 0);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 12, 23);
insert into mavutradeinstance (l_instance_id, vc_instance_no, c_combi_type, l_account_group_id, l_add_operator)
    values (1, 'I1', '1', 11, 1001);
insert into mavutradeinstance (l_instance_id, vc_instance_no, c_combi_type, l_account_group_id, l_add_operator)
    values (2, 'I2', '2', 11, 1001);
insert into mavutradeinstance (l_instance_id, vc_instance_no, c_combi_type, l_account_group_id, l_add_operator)
    values (3, 'I3', '1', 12, 1001);
insert into mavutradeinstance (l_instance_id, vc_instance_no, c_combi_type, l_account_group_id, l_add_operator)
    values (4, 'a''b', '1', 11, 1003);
insert into tinstancestock (l_batch_serial_no, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code, c_invest_type,
    c_position_flag, vc_stockholder_id, vc_bind_seat, l_current_amount, l_freezed_amount, l_buy_amount, l_sale_amount,
    en_begin_invest, en_buy_balance, en_buy_fee, en_sale_balance, en_sale_fee, en_begin_total_profit)
    values (1, 1, 101, 'a', 'S1', '1', '1', 'H1', 'T1', 100, 10, 20, 100, 1800, 200, 0, 1500, 0, 0);
insert into tinstancestock (l_batch_serial_no, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code, c_invest_type,
    c_position_flag, vc_stockholder_id, vc_bind_seat, l_current_amount, en_begin_invest)
    values (1, 1, 101, '8', 'SR', 'c', '1', 'H2', 'T2', 4, 400000);
insert into tinstancestock (l_batch_serial_no, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code, c_invest_type,
    c_position_flag, vc_stockholder_id, vc_bind_seat, l_current_amount, en_begin_invest)
    values (2, 1, 101, 'a', 'S1', '1', '1', 'H1', 'T1', 30, 360);
insert into tinstancestock (l_batch_serial_no, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code, c_invest_type,
    c_position_flag, vc_stockholder_id, vc_bind_seat, l_current_amount, en_begin_invest)
    values (4, 1, 101, 'a', 'S1', '1', '1', 'H1', 'T1', 0, 0);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
    vc_bind_seat, c_position_flag, l_current_amount) values (20261224, 1, 101, 'S1', '1', 'H1', 'T1', '1', 500);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
    vc_bind_seat, c_position_flag, l_current_amount) values (20261224, 1, 101, 'SR', 'c', 'H2', 'T2', '1', 10);
insert into tflow (l_flow_id, vc_flow_name, c_deal_flag) values (5, '清算', '1');
insert into tflow (l_flow_id, vc_flow_name, c_deal_flag) values (45, '日初始化', '0');
insert into tinstruction (l_instruction_no, l_fund_id, l_combitemplate_id, c_arbi_type, c_deal_execute_status,
    c_exec_phase) values (1, 1, 2, '1', '1', '2');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, c_stockholder_type, vc_bind_seat)
    values ('H1', 'a', '港股股东', '1', 'T1');
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('T1', 'a', '港股席位');
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('T3', 'a', '港股备用席位');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id)
    values (1, -1, -1, 'a', 'H1');
