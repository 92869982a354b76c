-- Operator 1001 (organisation 0) with the edit right "1" on the margin menu 3312, operator 1002 without it, and
-- operator 1003 of organisation 7 with it. Broker layout "4" maps ES and NQ to the futures kinds 1 and 2 and OES
-- to the option kind 3; the contract ES2409 exists. Brokers B1 and B2 abroad, B3 at home; fund 1 holds a credit
-- unit and operator 1001 rights on it, fund 2 has no credit unit.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1003, '分公司', '1', 7);
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname, c_status)
    values (7, '0007', '分公司七', '分公司七', '1');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3312', '33', '境外衍生品保证金设置');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3312', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3312', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, '3312', '1');
insert into tmavubrokerfuturekind (c_file_type, vc_broker, vc_broker_kindcode, c_market_no, l_kind_no)
    values ('1', '4', 'ES', '8', 1);
insert into tmavubrokerfuturekind (c_file_type, vc_broker, vc_broker_kindcode, c_market_no, l_kind_no)
    values ('1', '4', 'NQ', '8', 2);
insert into tmavubrokerfuturekind (c_file_type, vc_broker, vc_broker_kindcode, c_market_no, l_kind_no)
    values ('1', '4', 'OES', '8', 3);
insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '80000010', '8', 'ES2409', '标普2409', 'R');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('B1', '香港期货', '2', 'HK', '-1');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('B2', '美国期货', '2', 'US', '1');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('B3', '境内期货', '2', 'CN', '-1');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, c_fund_status, c_market_type, l_org_id)
    values (1, 'F001', '全球精选', '2', '2', '2', 0);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, c_fund_status, c_market_type, l_org_id)
    values (2, 'F002', '亚太优势', '2', '2', '2', 0);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset) values (11, 1, 'A11', '全球精选-信用', 'A');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset) values (21, 2, 'A21', '亚太优势-主', '0');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 2, '12');
