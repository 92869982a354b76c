-- The transfers beside data/cashmg.sql: 1001 may operate funds 1 and 2 and their units 11, 12, 14, 15 and 21 (menu
-- 3801 digits '6', 'e' and 'a'); units 14 and 15 join fund 1 with cash, unit 12 may overdraw ('1'). The calendar
-- trades on the 24th, 25th and 28th. Units 11, 12 and 21 share an open self-held account; a closed one names 14.
-- A third open account's unit list is no list of ids. Fund 1 and its units bank with custodian 1.
update topmenurights set vc_menu_rights = '1467aef' where l_operator_no = 1001 and vc_menu_no = '3801';
update topfundright set vc_rights = '12' where l_operator_no = 1001;
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset, l_local_custodian)
    values (14, 1, 'A14', '全球四号', 'A', 1);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset, l_local_custodian)
    values (15, 1, 'A15', '全球五号', 'A', 1);
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 1, 14, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1001, '2', 1, 15, '12');
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values (14, 'CNY', 1, 20261224, 140);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) values (15, 'CNY', 1, 20261224, 150);
update tasset set c_overdraft = '1' where l_asset_id = 12;
update tasset set vc_bank_name = '托管银行上海分行', vc_bank_account = '62001' || l_asset_id,
    vc_account_name = vc_asset_name || '户', vc_intrabank_no = '1022900' || l_asset_id, vc_pay_no = '' where l_fund_id = 1;
update tfundinfo set vc_fund_caption = '全球精选证券投资基金', vc_bank_name = '清算银行营业部',
    vc_trust_account = '6300' || l_fund_id, vc_account_name = vc_fund_name || '托管户', vc_pay_no = '9001',
    vc_intrabank_no = '1033' where l_fund_id in (1, 2);
update tcurrencyinfo set vc_currency_sign = '￥', c_use_flag = '1' where vc_currency_no = 'CNY';
update tcurrencyinfo set vc_currency_sign = '$', c_use_flag = '1' where vc_currency_no = 'USD';
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261224, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261225, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261226, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261227, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261228, '1', 1);
insert into tselfbankaccount (l_account_id, vc_bank_account, vc_asset_ids, vc_fund_ids, c_status)
    values (1, '6222001', '11,12,21', '1,2', '1');
insert into tselfbankaccount (l_account_id, vc_bank_account, vc_asset_ids, vc_fund_ids, c_status)
    values (2, '6222002', '11,14', '1', '3');
insert into tselfbankaccount (l_account_id, vc_bank_account, vc_asset_ids, vc_fund_ids, c_status)
    values (3, '6222003', '11,15) or (1=1', '1', '1');
-- A transfer applied earlier with a payment order wanted and none printed yet, and one already numbered 7.
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, l_asset_id, l_target_fund,
    l_target_asset, en_occur_balance, vc_currency_no, l_operator_no, c_check_flag, c_deal_flag, c_del_status,
    c_print_payment_paper, l_paper_no) values (9001, 9001, 20261224, '107', 1, 11, 1, 12, 250.5, 'CNY', 1001, '2',
    '0', '0', '1', null);
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, l_asset_id, l_target_fund,
    l_target_asset, en_occur_balance, vc_currency_no, l_operator_no, c_check_flag, c_deal_flag, c_del_status,
    c_print_payment_paper, l_paper_no) values (9002, 9002, 20261224, '107', 1, 11, 1, 12, 100, 'CNY', 1001, '2',
    '0', '0', '1', 7);
update tfundinfo set l_paper_no = 3 where l_fund_id = 1;
