-- Fund 1 with asset units 11 and 12 in CNY; operator 1002 enters operations on unit 11, operator 1001 operates and
-- reviews it; unit 12 belongs to nobody.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '李娜', '1', 0);

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date,
    c_gx_cash_linked) values (1, 'F1', '境外基金', 'CNY', 20261224, 20261224, '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (11, 1, 'A11', '期货一号');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (12, 1, 'A12', '期货二号');
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_futures_balance, en_future_frozen_balance) values (11, 'CNY', 1, 20261224, 10000, 300, 2000, 40);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_futures_balance, en_future_frozen_balance) values (12, 'CNY', 1, 20261224, 7000, 0, 0, 0);

insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1002, '2', 1, 11, '12');
