-- Operator 1001 of organisation 0 with the edit right on the margin menu 3312, operator 1003 of organisation 1.
-- Market 8 abroad with futures kind 1 (ES: ESH7, ESM7; ESZ6 only in the history) and option kind 3 (OES: OESH7);
-- kind 2 (NQ) without contracts. Brokers F001 (every fund) and F002 (fund 2) of type 2 abroad, D001 at home.
-- Funds 1 and 3 (organisation 0) and 2 (organisation 1) with their units 11, 31 and 21 (credit setting 'A');
-- 1001 holds the rights on funds 1 and 2, 1003 on fund 2, 1002 on funds 1 and 3.
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname, c_status)
    values (1, '0002', '香港公司', '香港', '1');
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '录入员', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '他人', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1003, '香港', '1', 1);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3312', '33', '境外衍生品保证金设置');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3312', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, '3312', '1');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag, l_precision) values ('USD', '美元', '1', 2);
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_currency_no, c_currency_single,
    vc_busin_classes) values ('8', '芝商所', 'US', 'USD', '1', '4r');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, c_type) values (1, '8', 'ES', '标普500', '1');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, c_type) values (2, '8', 'NQ', '纳指100', '1');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, c_type) values (3, '8', 'OES', '标普期权', '2');
insert into tmavufuturekind (l_kind_no, vc_currency_no) values (1, 'USD');
insert into tmavufuturekind (l_kind_no, vc_currency_no) values (3, 'USD');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, 'ESH7', '8', 'ESH7', '标普2703', 'R');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, 'ESM7', '8', 'ESM7', '标普2706', 'R');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, 'OESH7', '8', 'OESH7', '标普期权2703', '(');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, 'OESM7', '8', 'OESM7', '标普期权2706', '(');
insert into tfuturesinfo (vc_inter_code, l_date, l_kind_no) values ('ESH7', 20261224, 1);
insert into tfuturesinfo (vc_inter_code, l_date, l_kind_no) values ('ESM7', 20261224, 1);
insert into thisfuturesinfo (vc_inter_code, l_date, l_kind_no) values ('ESZ6', 20261218, 1);
insert into tmavufuturesinfo (vc_inter_code) values ('ESH7');
insert into tmavufuturesinfo (vc_inter_code) values ('ESM7');
insert into tmavuoptionproperty (vc_inter_code, l_date, l_kind_no) values ('OESH7', 20261224, 3);
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('F001', '盈透证券', '2', 'US', '-1');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('F002', '辉立期货', '2', 'HK', '2');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('D001', '国内期货', '2', 'CN', '-1');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_business_date, l_org_id)
    values (1, 'J001', '全球精选', '2', 20261224, 0);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_business_date, l_org_id)
    values (2, 'J002', '香港成长', '2', 20261224, 1);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, l_business_date, l_org_id)
    values (3, 'J003', '他人基金', '2', 20261224, 0);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_credit_asset)
    values (31, 3, 'A0031', '他人基金-期货', '1', 'A');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_credit_asset)
    values (11, 1, 'A0011', '全球精选-期货', '1', 'A');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_credit_asset)
    values (21, 2, 'A0021', '香港成长-期货', '1', 'A');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 1, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 2, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 1, 11, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 2, 21, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '1', 1, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '1', 3, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1003, '1', 2, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1003, '2', 2, 11, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1003, '2', 2, 21, -1, '12');
-- Current margins: ESH7 and every ES contract at F001 for unit 11 (organisation 0), ESH7 at F002 for unit 11,
-- ESH7 at F001 for unit 21 (organisation 1), the long OESH7 option at F001.
insert into tmavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no, l_asset_id,
    en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no, c_position_flag, c_market_no)
    values ('ESH7', '1', 20261224, 20261224, 'F001', 11, 12650, 11500, 1, 0, 1, 'USD', '0', '8');
insert into tmavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no, l_asset_id,
    en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no, c_position_flag, c_market_no)
    values ('-1', '1', 20261224, 20261224, 'F001', 11, 13000, 12000, 1, 0, -1, 'USD', '0', '8');
insert into tmavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no, l_asset_id,
    en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no, c_position_flag, c_market_no)
    values ('ESH7', '1', 20261224, 20261224, 'F002', 11, 12700, 11600, 1, 0, 1, 'USD', '0', '8');
insert into tmavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no, l_asset_id,
    en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no, c_position_flag, c_market_no)
    values ('ESH7', '1', 20261224, 20261224, 'F001', 21, 12800, 11700, 1, 1, 2, 'USD', '0', '8');
insert into tmavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no, l_asset_id,
    en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no, c_position_flag, c_market_no)
    values ('OESH7', '1', 20261224, 20261224, 'F001', 11, 800, 800, 3, 0, 1, 'USD', '1', '8');
-- History: ESZ6 at F001 for unit 11 on two days.
insert into thismavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no,
    l_asset_id, en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no,
    c_position_flag, c_market_no)
    values ('ESZ6', '1', 20261218, 20261218, 'F001', 11, 12000, 11000, 1, 0, 1, 'USD', '0', '8');
insert into thismavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no,
    l_asset_id, en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no,
    c_position_flag, c_market_no)
    values ('ESZ6', '1', 20261221, 20261221, 'F001', 11, 12100, 11100, 1, 0, 1, 'USD', '0', '8');
