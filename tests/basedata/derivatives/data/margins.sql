-- Operator 1001 with the edit right "1" on the swap-coefficient menu 3311, the rate menu 3319, the marginable
-- securities menu 3320 and the swap contract menu 3323. Fund 1 owns the credit asset unit 11 (cash in HKD and
-- USD) and the ordinary unit 12 (cash in USD only); fund 2 owns unit 21. Brokers: B01 of Hong Kong, B02 of China,
-- B03 of the US signed for fund 2 only; one bank. Two securities of market H.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3311', '33', '合约收益互换系数维护');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3319', '33', '孖展利率维护');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3320', '33', '孖展标的证券信息维护');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3323', '33', '收益互换合约维护');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3311', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3319', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3320', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3323', '1');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, l_business_date, l_org_id)
    values (1, 'F001', '全球精选', '2', 20261224, 0);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_type, l_business_date, l_org_id)
    values (2, 'F002', '亚太优势', '2', 20261224, 0);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset, vc_capital_account,
    vc_capital_account_qh) values (11, 1, 'A11', '全球精选-孖展', 'C', 'CA11', 'QH11');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset, vc_capital_account,
    vc_capital_account_qh) values (12, 1, 'A12', '全球精选-普通', '0', 'CA12', 'QH12');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset) values (21, 2, 'A21', '亚太优势-主', '0');
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date) values (11, 'HKD', 1, 20261224);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date) values (11, 'USD', 1, 20261224);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date) values (12, 'USD', 1, 20261224);
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('B01', '香港券商', '1', 'HK', '-1');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('B02', '境内券商', '1', 'CN', null);
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('B03', '美国券商', '0', 'US', '2,5');
insert into tbankinfo (l_bank_no, vc_bank_name) values (7, '汇丰银行');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '00700H', 'H', '00700', '腾讯控股', '0');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '00005H', 'H', '00005', '汇丰控股', '0');
