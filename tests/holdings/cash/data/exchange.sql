-- Multi-currency fund 1 (rate set 1, business date 20261224, clearing date 20261223) with asset unit 11 (no
-- overdraft, cash in CNY and USD) and unit 12 (no overdraft flag); operator 1002 enters exchanges on both units,
-- operator 1001 enters and reviews them.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '李娜', '1', 0);

insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag) values ('CNY', '人民币', '1');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag) values ('USD', '美元', '1');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag) values ('HKD', '港币', '1');

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date,
    c_multi_currency, l_set_no) values (1, 'F1', '环球基金', 'CNY', 20261224, 20261223, '1', 1);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_overdraft)
    values (11, 1, 'A11', '外币一号', '0');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_overdraft)
    values (12, 1, 'A12', '外币二号', null);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash)
    values (11, 'CNY', 1, 20261224, 10000);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash)
    values (11, 'USD', 1, 20261224, 500);
insert into thisassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash)
    values (11, 'USD', 1, 20261223, 600);

insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_mid_price, l_unit_amount)
    values (20261224, 1, 'USD', 'CNY', 7.1234, 1);
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_mid_price, l_unit_amount)
    values (20261224, 1, 'HKD', 'CNY', 92.5, 100);
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_mid_price, l_unit_amount)
    values (20261224, 2, 'USD', 'CNY', 7.5, 1);

insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1002, '1', 1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 1, 11, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 1, 12, '12');

-- The exchange window's menu M: operator 1001 exchanges and reviews, operator 1002 only exchanges; 1003 holds no
-- extra right.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1003, '王芳', '1', 0);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, 'M', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, 'M', '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1003, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1003, '2', 1, 11, '123');
