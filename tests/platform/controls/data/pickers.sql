-- Rows of the picker tests: three funds, their asset units and combis with operator rights on them, a
-- dictionary, two securities.

insert into tsysteminfo (l_init_date, l_lastinit_date, vc_version, en_time_zone) values (20240105, 20240104, '2.1', 8);

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, l_business_date)
    values (1, 'F001', 'growth fund', '1', 20240105);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, l_business_date)
    values (2, 'F002', 'bond fund', '2', 20240105);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, l_business_date)
    values (3, 'X003', 'index fund', '2', 20240105);

insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (11, 1, 'A11', 'growth main');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (12, 1, 'A12', 'growth side');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (21, 2, 'A21', 'bond main');

insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (111, 1, 11, 'C111', 'growth main combi', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (112, 1, 11, 'C112', 'growth hedge combi', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (121, 1, 12, 'C121', 'growth side combi', '2');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (211, 2, 21, 'C211', 'bond combi', '1');

insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, '2', 'available for sale');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, '1', 'trading');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40351, '!', 'invest type');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (40350, '1', 'long');

insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_busin_classes) values ('600000SH', '1', '600000', 'first bank', '1', '2', '1,2');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values ('000001SZ', '2', '000001', 'second bank', '1');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_busin_classes) values ('010107SH', '1', '010107', 'treasury 07', 'R', '5', '4');

-- Rights of operator 1001 (own rows and role 7; role 8 is not his) and of operator 1002, on each layer.
insert into toprolerights (l_operator_no, l_role_id) values (1001, 7);
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 1, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 2, -1, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (7, -1, '1', 1, -1, -1, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (7, -1, '1', 3, -1, -1, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (8, -1, '1', 2, -1, -1, '2');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 1, 11, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 2, 21, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (7, -1, '2', 1, 11, -1, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (7, -1, '2', 1, 12, -1, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 111, '125');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 112, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (7, -1, '3', 1, 12, 121, '3');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 2, 21, 211, '2');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '1', 2, -1, -1, '2');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '2', 2, 21, -1, '2');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '3', 2, 21, 211, '23');
