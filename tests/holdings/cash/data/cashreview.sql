-- The cash operations of the review page and the operations query, on top of cashmg.sql. Fund 1 was cleared
-- up to 20261223; operator 1001 may operate and 1002 review on funds 1 and 2 and units 11 and 21. Unit 11 holds
-- CNY cash 1000 (900 T+0 available), futures margin 500 of which 200 frozen.
update tfundinfo set l_liquidate_date = 20261223 where l_fund_id = 1;
update tfundinfo set l_liquidate_date = 20261225 where l_fund_id = 2;
update topfundright set vc_rights = '12' where l_operator_no = 1001;
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1002, '1', 1, -1, '13');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1002, '1', 2, -1, '13');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1002, '2', 1, 11, '13');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) values (-1, 1002, '2', 2, 21, '13');
insert into tcashfrozendetail (l_serial_no, l_date, l_cash_expire_date, vc_remarks) values (7, 20261220, 20261231, '原冻结');

insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    c_deal_flag, c_del_status, l_frozen_no)
    values (101, 101, 20261224, 93000, '108', 1, 11, 100, 'CNY', 20261224, '0', 1001, '增加', '1', '0', '0', 7);
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    c_deal_flag, c_del_status)
    values (102, 102, 20261223, 93100, '109', 1, 11, 50, 'CNY', 20261223, '0', 1001, '减少', '1', '0', '0');
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    c_deal_flag, c_del_status)
    values (103, 103, 20261222, 93200, '110', 1, 11, 30, 'CNY', 20261222, '0', 1001, '旧日', '1', '0', '0');
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    l_check_operator, c_deal_flag, c_del_status)
    values (104, 104, 20261224, 93300, '111', 1, 11, 20, 'CNY', 20261224, '0', 1001, '通过', '3', 1002, '0', '0');
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    c_deal_flag, c_del_status)
    values (105, 105, 20261224, 93400, '110', 1, 11, 10, 'CNY', 20261224, '0', 1002, '无需', '2', '0', '0');
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    c_deal_flag, c_del_status)
    values (106, 106, 20261224, 93500, '108', 1, 11, 60, 'CNY', 20261224, '0', 1001, '已删', '1', '0', '1');
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    l_check_operator, c_deal_flag, c_del_status)
    values (107, 107, 20261224, 93600, '109', 1, 11, 70, 'CNY', 20261224, '0', 1001, '拒绝', '4', 1002, '0', '0');
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    c_deal_flag, c_del_status)
    values (108, 108, 20261224, 93700, '101', 1, 11, 80, 'CNY', 20261224, '0', 1001, '现金', '1', '0', '0');
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    c_deal_flag, c_del_status)
    values (109, 109, 20261224, 93800, '108', 3, 31, 90, 'CNY', 20261224, '0', 1001, '境内', '1', '0', '0');
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    c_deal_flag, c_del_status)
    values (110, 110, 20261224, 93900, '108', 1, 13, 95, 'CNY', 20261224, '0', 1001, '他人', '1', '0', '0');
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    c_deal_flag, c_del_status)
    values (111, 111, 20261225, 94000, '108', 2, 21, 40, 'CNY', 20261225, '0', 1001, '亚太', '1', '1', '0');
insert into thiscashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    c_deal_flag, c_del_status)
    values (201, 201, 20261224, 92000, '151', 1, 11, 15, 'CNY', 20261224, '0', 1001, '历史', '1', '0', '0');
insert into thiscashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operator_no, vc_memo, c_check_flag,
    c_deal_flag, c_del_status)
    values (202, 202, 20261223, 92100, '110', 1, 11, 25, 'CNY', 20261223, '0', 1001, '昨日', '2', '0', '0');
