-- Operator 1001 (menu 3801 digits '147f') sees the asset units below; 1002 reviews ('24f'). Funds 1 and 2 are
-- overseas funds of different business dates, fund 3 is of market type '1', funds 4 and 5 are of status '4' and '5'.
-- Unit 12 has another credit setting, unit 13 is not 1001's, unit 22 has no day rows; unit 11's JPY row is of an
-- earlier day. Unit 11 banks with custodian 1, its fund with custodian 2.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '李娜', '1', 0);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3801', '147f');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3801', '24f');

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_business_date, c_market_type,
    vc_permit_market, l_local_custodian) values (1, 'F1', '全球基金', '2', 20261224, '2', 'a3', 2);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_business_date, c_market_type,
    vc_permit_market, l_local_custodian) values (2, 'F2', '亚太基金', '2', 20261225, '2', 'a', 1);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_business_date, c_market_type,
    vc_permit_market, l_local_custodian) values (3, 'F3', '境内基金', '2', 20261224, '1', '12', 1);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_business_date, c_market_type,
    vc_permit_market, l_local_custodian) values (4, 'F4', '清盘基金', '4', 20261224, '2', 'a', 1);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_business_date, c_market_type,
    vc_permit_market, l_local_custodian) values (5, 'F5', '终止基金', '5', 20261224, '2', 'a', 1);

insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset, l_local_custodian, vc_remarks)
    values (11, 1, 'A11', '全球一号', 'A', 1, '主账户');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset, l_local_custodian)
    values (12, 1, 'A12', '全球信用', 'C', 1);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset, l_local_custodian)
    values (13, 1, 'A13', '全球他人', 'A', 1);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset, l_local_custodian)
    values (21, 2, 'A21', '亚太一号', 'A', 2);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset, l_local_custodian)
    values (22, 2, 'A22', '亚太二号', 'A', 2);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset, l_local_custodian)
    values (31, 3, 'A31', '境内一号', 'A', 1);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset, l_local_custodian)
    values (41, 4, 'A41', '清盘一号', 'A', 1);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset, l_local_custodian)
    values (51, 5, 'A51', '终止一号', 'A', 1);

insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '1', 1, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '1', 2, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '1', 3, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '1', 4, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '1', 5, -1, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 1, 11, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 1, 12, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 2, 21, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 2, 22, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 3, 31, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 4, 41, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 5, 51, '1');

insert into tbankinfo (l_bank_no, vc_bank_name, c_custodian) values (1, '托管银行', '1');
insert into tbankinfo (l_bank_no, vc_bank_name, c_custodian) values (2, '清算银行', '1');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name) values ('CNY', '人民币');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name) values ('USD', '美元');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name) values ('JPY', '日元');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name) values ('HK1', '沪港通港币');

insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_begin_cash, en_current_cash,
    en_frozen_balance, en_unfrozen_balance, en_futures_balance, en_future_frozen_balance)
    values (11, 'CNY', 1, 20261224, 900, 1000, 100, 10, 500, 200);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_begin_cash, en_current_cash)
    values (11, 'USD', 1, 20261224, 1900, -2000);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_begin_cash, en_current_cash)
    values (11, 'HK1', 1, 20261224, 300, 300);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_begin_cash, en_current_cash)
    values (11, 'JPY', 1, 20261223, 70, 70);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_futures_balance)
    values (12, 'CNY', 1, 20261224, 120, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values (13, 'CNY', 1, 20261224, 130);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_futures_balance)
    values (21, 'CNY', 2, 20261225, 4000, 40);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values (31, 'CNY', 3, 20261224, 310);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values (41, 'CNY', 4, 20261224, 410);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values (51, 'CNY', 5, 20261224, 510);

insert into thisassetday (l_date, l_asset_id, vc_currency_no, l_fund_id, en_current_cash, en_deposit_balance)
    values (20261222, 11, 'CNY', 1, 880, 777);
insert into thisassetday (l_date, l_asset_id, vc_currency_no, l_fund_id, en_current_cash, en_deposit_balance)
    values (20261223, 11, 'CNY', 1, 990, 888);
