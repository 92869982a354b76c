-- Operator 1001 sees funds 1 to 3 and their units; fund 4 is another operator's. Fund 1's business date lies after
-- the system's (20261224) and differs from its settlement date, fund 2's two dates are equal; funds 2 to 4 hold
-- several currencies and fund 3 is of market type '1'.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '李娜', '1', 0);

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date,
    c_multi_currency, c_market_type) values (1, 'F1', '成长基金', 'CNY', 20261225, 20261222, '0', '2');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date,
    c_multi_currency, c_market_type) values (2, 'F2', '环球基金', 'USD', 20261224, 20261224, '1', '2');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date,
    c_multi_currency, c_market_type) values (3, 'F3', '境内基金', 'CNY', 20261224, 20261223, '1', '1');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date,
    c_multi_currency, c_market_type) values (4, 'F4', '他人基金', 'USD', 20261224, 20261224, '1', '2');

-- Asset numbers run against the ids in fund 2, so an order by number differs from the order by id.
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (11, 1, 'A11', '成长一号');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (12, 1, 'A12', '成长二号');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (21, 2, 'Z21', '环球一号');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (22, 2, 'B22', '环球二号');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (31, 3, 'A31', '境内一号');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (41, 4, 'A41', '他人一号');

insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 2, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 3, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 11, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 12, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 2, 21, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 2, 22, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 3, 31, '1');

-- Group types: '1' and '2' open to queries on layers 1 and 2; '3' of layer 3 and '4' closed to queries.
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_self_creatuse, c_query)
    values ('1', '产品组', '1', '0', '1');
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_self_creatuse, c_query)
    values ('2', '关注组', '2', '1', '1');
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_self_creatuse, c_query)
    values ('3', '风控组', '3', '0', '1');
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_self_creatuse, c_query)
    values ('4', '清算组', '1', '0', '0');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1001, '2', '1');

-- Group 10 holds whole funds 1 and 3, group 20 unit 21, group 30 (another's, of a type 1001 may see) unit 22,
-- group 40 (another's, of a type 1001 may not see) fund 2.
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no) values (10, '整只产品', '1', 1001);
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no) values (20, '单元产品', '1', 1001);
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no) values (30, '他人关注', '2', 1002);
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no) values (40, '他人产品', '1', 1002);
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (10, 1, -1, -1);
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (10, 3, -1, -1);
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (20, 2, 21, -1);
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (30, 2, 22, -1);
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (40, 2, -1, -1);

insert into tbankinfo (l_bank_no, vc_bank_name, c_custodian) values (1, '托管银行', '1');
insert into tbankinfo (l_bank_no, vc_bank_name, c_custodian) values (2, '清算银行', '0');

insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag) values ('CNY', '人民币', '1');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag) values ('USD', '美元', '1');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag) values ('JPY', '日元', '0');
