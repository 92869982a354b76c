insert into tsysteminfo (l_init_date, l_lastinit_date, vc_version, en_time_zone) values (20261224, 20261223, '2.1', 8);
-- Fund 1 with asset unit 11 (attribute '2') and unit 12; combi 111 of class '2' on its own template 7 (two
-- constituents), combi 112 of class '2' on the public template 9, combi 113 with a trading seat, combi 114
-- holding nothing (its position rows add up to 0) and combi 115 still holding 100 shares. Operator 1001 holds
-- the units and combis; operator 1002 takes combi rights from asset units, operator 1003 does not.
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, vc_permit_market, l_business_date,
    l_org_id, l_dept_id) values (1, 'F1', '成长基金', '2', '12', 20261224, 1, 0);
insert into torganizationinfo (l_org_id, vc_org_name, vc_busin_classes, vc_permit_market) values (1, '总部', 'x,u,1', '12');
insert into toperator (l_operator_no, vc_operator_name, c_combi_asset_rights) values (1001, 'first', '0');
insert into toperator (l_operator_no, vc_operator_name, c_combi_asset_rights) values (1002, 'second', '1');
insert into toperator (l_operator_no, vc_operator_name, c_combi_asset_rights) values (1003, 'third', '0');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_credit_asset, c_invest_area)
    values (11, 1, 'A11', '一号单元', '1', '2', '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_credit_asset, c_invest_area)
    values (12, 1, 'A12', '二号单元', '1', '4', '1');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no) values ('1', '上交所', 'CN');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no) values ('2', '深交所', 'CN');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no) values ('3', '港股', 'HK');
insert into tcombibaseparam (l_param_id, vc_model_code, vc_model_name, l_fund_id) values (7, 'M7', '自有模板', 1);
insert into tcombibaseparam (l_param_id, vc_model_code, vc_model_name, l_fund_id) values (9, 'P9', '公共模板', -1);
insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) values (7, '000001', 0.5);
insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) values (7, '000002', 0.5);
insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) values (9, '000001', 1);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, c_combi_status,
    l_param_id, en_fund_value_ratio) values (111, 1, 11, 'C111', '自有模板组合', '2', '1', 7, 0.25);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, c_combi_status,
    l_param_id) values (112, 1, 11, 'C112', '公共模板组合', '2', '1', 9);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, c_combi_status,
    l_param_id) values (113, 1, 11, 'C113', '有席位组合', '1', '1', 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, c_combi_status,
    l_param_id) values (114, 1, 12, 'C114', '空仓组合', '1', '1', 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, c_combi_status,
    l_param_id) values (115, 1, 12, 'C115', '持仓组合', '1', '1', 0);
insert into ttradeseat (l_fund_id, l_basecombi_id, vc_seat_id, c_market_no) values (1, 113, '10001', '1');
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount)
    values (20261224, 1, 114, '000001', '1', 100);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, vc_bind_seat, l_current_amount)
    values (20261224, 1, 114, '000001', '1', 'S2', -100);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount)
    values (20261224, 1, 115, '000001', '1', 100);
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 11, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 12, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 1, 11, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1003, '2', 1, 11, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 111, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 112, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 113, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 12, 114, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 12, 115, '12');
-- The dictionaries the combi dialog lists.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40301, '1', '单一组合');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40301, '2', '基本组合');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40302, '1', '正常');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40302, '2', '过期');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40302, '3', '冻结');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, '1', '可供出售');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, 'a', '投机');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, 'b', '保值');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, 'c', '套利');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40396, 'x', '信用');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40396, 'u', '转融通');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40396, '1', '普通');
update tcombi set vc_permit_busin_class = 'u' where l_asset_id = 11;
