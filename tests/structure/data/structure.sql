insert into tsysteminfo (l_init_date, l_lastinit_date, vc_version, en_time_zone) values (20261224, 20261223, '2.1', 8);
-- Three funds (one being liquidated), their asset units and account; combis with and without a weight template,
-- one on a public template, one expired; the rights of operator 1001 (on combis: his own on 101, 103 and 201,
-- through role 5 the operate right alone on 102, the query right alone on 104).
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status) values (1, 'F1', '成长基金', '2');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status) values (2, 'F2', '价值基金', '2');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status) values (5, 'F5', '清算基金', '5');
insert into taccount (l_account_id, l_fund_id, vc_account_name, c_account_status) values (5, 1, '主账户', '1');
insert into tasset (l_asset_id, l_fund_id, l_account_id, vc_asset_name) values (11, 1, 5, '一号单元');
insert into tasset (l_asset_id, l_fund_id, l_account_id, vc_asset_name) values (21, 2, null, 'O''Neil单元');
insert into tasset (l_asset_id, l_fund_id, l_account_id, vc_asset_name) values (51, 5, null, '清算单元');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, c_combi_status)
    values (201, 2, 21, 'C201', '价值组合', '2', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, c_combi_status)
    values (501, 5, 51, 'C501', '清算组合', '2', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, l_param_id)
    values (101, 1, 11, 'C101', '基本组合一', '2', 7);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, l_param_id)
    values (102, 1, 11, 'C102', '无模板组合', '2', 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, l_param_id)
    values (103, 1, 11, 'C103', '公共模板组合', '2', 9);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, l_param_id)
    values (104, 1, 11, 'C104', '只读组合', '2', 8);
update tcombi set c_combi_status = '2' where l_combi_id = 104;
insert into tcombibaseparam (l_param_id, l_fund_id, c_cal_type, c_coeficient_class) values (7, 1, '5', '3');
insert into tcombibaseparam (l_param_id, l_fund_id, c_cal_type, c_coeficient_class) values (8, 1, '5', '3');
insert into tcombibaseparam (l_param_id, l_fund_id, c_cal_type, c_coeficient_class) values (9, -1, '1', '3');
insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) values (7, '000001', 0.5);
insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) values (7, '000002', 0.5);
insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) values (8, '000001', 1);
insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) values (9, '000001', 1);
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 101, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (5, -1, '3', 1, 11, 102, '2');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 103, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 104, '1');
insert into toprolerights (l_operator_no, l_role_id) values (1001, 5);
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 2, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 5, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 11, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 2, 21, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 5, 51, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 2, 21, 201, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 5, 51, 501, '12');
-- Two groups of type 3 (one of another operator): A组 holds fund 1 and the liquidated fund 5, B组 fund 2.
insert into taccountgrouptype (c_group_type, vc_type_name, c_self_creatuse) values ('3', '客户组', '1');
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no) values (1, 'A组', '3', 1001);
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no) values (2, 'B组', '3', 1002);
insert into tgroupfundcombi (l_group_id, l_fund_id) values (1, 1);
insert into tgroupfundcombi (l_group_id, l_fund_id) values (1, 5);
insert into tgroupfundcombi (l_group_id, l_fund_id) values (2, 2);
-- The holdings of combi 101 (100 of 000001 at 10, 10 of 000003 at 20 USD), of the individual-stock combi 105 (50 of
-- 000001; no right of the operator, so no window lists it), fund 1's cash of 1600 and combi 101's open instruction:
-- buying 50 of 000002 (no price), selling 20 of 000001.
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no, en_avg_price, en_last_price, l_date) values ('000001', '1', '600000', '浦发银行', '1', '2', 'CNY', 10, 10,
    20261224);
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no, en_last_price, l_date) values ('000002', '1', '600001', '无价证券', '1', '2', 'CNY', 0, 20261224);
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no, en_last_price, l_date) values ('000003', 'A', 'IBM', 'IBM', '1', '2', 'USD', 20, 20261224);
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_mid_price, l_unit_amount)
    values (20261224, 1, 'USD', 'CNY', 7, 1);
insert into tfundasset (l_date, l_fund_id, vc_currency_no, en_current_cash) values (20261224, 1, 'CNY', 1600);
update tcombi set en_fund_value_ratio = 0.5 where l_combi_id = 101;
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, c_combi_status,
    en_fund_value_ratio) values (105, 1, 11, 'C105', '个股组合', '1', '1', 1);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount)
    values (20261224, 1, 101, '000001', '1', 100);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount)
    values (20261224, 1, 101, '000003', '1', 10);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount)
    values (20261224, 1, 105, '000001', '1', 50);
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, c_stock_direction)
    values ('1', '1', '1', '买入', '1');
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, c_stock_direction)
    values ('1', '1', '2', '卖出', '2');
insert into tinstruction (l_instruction_no, l_fund_id, l_daily_instruction_no, l_index_daily_modify, l_basecombi_id,
    c_instruction_status) values (1, 1, 7, 0, 101, '1');
insert into tinstructionstock (l_daily_instruction_no, l_index_daily_modify, vc_inter_code, c_entrust_direction,
    l_amount) values (7, 0, '000002', '1', 50);
insert into tinstructionstock (l_daily_instruction_no, l_index_daily_modify, vc_inter_code, c_entrust_direction,
    l_amount) values (7, 0, '000001', '2', 20);
-- The combi classes and weight types.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40301, '1', '个股组合');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40301, '2', '基本组合');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40337, '1', '总股本');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40337, '5', '等权重');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40337, '6', '实际权重');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40337, '8', '指数权重');
