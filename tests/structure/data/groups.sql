insert into tsysteminfo (l_init_date, l_lastinit_date, vc_version, en_time_zone) values (20261224, 20261223, '2.1', 8);
insert into toperator (l_operator_no, vc_operator_name) values (1001, 'first');
insert into toperator (l_operator_no, vc_operator_name) values (1002, 'second');
-- Fund 1 with two asset units (11 holds the default combi 101), fund 2 with one.
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, c_fund_type, l_default_asset,
    l_default_combi) values (1, 'F1', '成长基金', '2', '2', 11, 101);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, c_fund_type) values (2, 'F2', '价值基金',
    '2', '2');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name) values (11, 1, '一号单元');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name) values (12, 1, '二号单元');
insert into tasset (l_asset_id, l_fund_id, vc_asset_name) values (21, 2, '价值单元');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_name) values (101, 1, 11, '基本组合一');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_name) values (102, 1, 11, '基本组合二');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_name) values (121, 1, 12, '二号组合');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_name) values (201, 2, 21, '价值组合');
-- A shared single-ownership type at combi level, a personal type, and the annuity product type.
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_single_own, c_self_creatuse, c_combi_param)
    values ('1', '产品组', '3', '1', '0', '0');
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_single_own, c_self_creatuse, c_combi_param)
    values ('3', '客户组', '1', '0', '1', '0');
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_single_own, c_self_creatuse, c_combi_param)
    values ('4', '年金产品', '2', '1', '0', '1');
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no, l_setup_date)
    values (1, '甲组', '1', 1002, 20261201);
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no, l_setup_date)
    values (2, '乙组', '1', 1001, 20261201);
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no, l_setup_date)
    values (3, '我的组', '3', 1001, 20261201);
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no, l_setup_date)
    values (4, '年金一号', '4', 1001, 20261201);
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (1, 2, 21, 201);
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (4, 1, 11, -1);
-- The annuity product's combi template gives a member asset unit its default combi.
insert into tcombibaseparam (l_param_id, vc_model_code, vc_model_name, l_fund_id, l_product_id, c_combi_class)
    values (40, 'M1', '默认', -1, 4, '2');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1001, '1', '12');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1001, '3', '12');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1001, '4', '12');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1002, '1', '123');
-- No refresh notices: the fixture has no message service.
insert into tsysparameter (l_serial_no, vc_value) values (60276, '0');
