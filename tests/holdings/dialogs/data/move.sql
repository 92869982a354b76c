-- Fund 1 (market type '2', business date 20261224) holds units 11 to 14 on capital account ZJ01 and unit 15 on
-- another; 11 has 1234.57 CNY available, 12 none, 13 5000 CNY and 500 USD, 14 no day row. Operator 1001 enters
-- transfers, 1002 reviews them; both may use every unit. Fund 2 is of market type '1'.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '李娜', '1', 0);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag) values ('CNY', '人民币', '1');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag) values ('USD', '美元', '1');

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date,
    c_market_type) values (1, 'F1', '成长基金', 'CNY', 20261224, 20261224, '2');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date,
    c_market_type) values (2, 'F2', '境内基金', 'CNY', 20261224, 20261224, '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, vc_capital_account)
    values (11, 1, 'A11', '成长一号', '1', 'ZJ01');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, vc_capital_account)
    values (12, 1, 'A12', '成长二号', '1', 'ZJ01');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, vc_capital_account)
    values (13, 1, 'A13', '成长三号', '3', 'ZJ01');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, vc_capital_account)
    values (14, 1, 'A14', '成长四号', '1', 'ZJ01');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, vc_capital_account)
    values (15, 1, 'A15', '成长五号', '1', 'ZJ02');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status)
    values (21, 2, 'A21', '境内一号', '1');
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash)
    values (11, 'CNY', 1, 20261224, 1234.57);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash)
    values (12, 'CNY', 1, 20261224, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash)
    values (13, 'CNY', 1, 20261224, 5000);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash)
    values (13, 'USD', 1, 20261224, 500);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash)
    values (15, 'CNY', 1, 20261224, 800);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash)
    values (21, 'CNY', 2, 20261224, 900);

insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1002, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 12, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 13, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 14, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 15, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 1, 12, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 1, 13, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 1, 14, '123');
-- Unit 16 joins ZJ01 with 300 CNY.
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, vc_capital_account)
    values (16, 1, 'A16', '成长六号', '1', 'ZJ01');
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash)
    values (16, 'CNY', 1, 20261224, 300);
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 16, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 1, 16, '123');
