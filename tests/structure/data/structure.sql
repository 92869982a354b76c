-- Combis with and without a weight template, one on a public template, and the operate rights of operator 1001
-- (his own on 101 and 103, through role 5 on 102, the query right only on 104).
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, l_param_id)
    values (101, 1, 11, 'C101', '基本组合一', '2', 7);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, l_param_id)
    values (102, 1, 11, 'C102', '无模板组合', '2', 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, l_param_id)
    values (103, 1, 11, 'C103', '公共模板组合', '2', 9);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, l_param_id)
    values (104, 1, 11, 'C104', '只读组合', '2', 8);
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
