-- Three funds of operator 1001 (fund 1 to operate and review, fund 2 only to see), their asset units and combis,
-- securities of types A and B, stockholders, seats and pending security operations.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, vc_manage_right)
    values (1001, '张伟', '1', 0, 'AB,B');
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, vc_manage_right)
    values (1002, '李娜', '1', 0, null);

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date)
    values (1, 'F1', '成长基金', 'CNY', 20261224, 20261222);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date)
    values (2, 'F2', '平衡基金', 'USD', 20261224, 20261224);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date)
    values (3, 'F3', '他人基金', 'CNY', 20261224, 20261223);

insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (11, 1, 'A11', '成长一号');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (12, 1, 'A12', '成长二号');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (21, 2, 'A21', '平衡一号');

-- Combi 101 is of class 2 with constituent 600000 (parameter set 7), 102 of class 1 without constituents, 201 of
-- fund 2 limited to type B.
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, l_param_id,
    vc_stocktype_right, c_invest_type) values (101, 1, 11, 'C101', '成长组合', '2', 7, null, '2');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, l_param_id,
    vc_stocktype_right, c_invest_type) values (102, 1, 12, 'C102', '自由组合', '1', 0, null, null);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, l_param_id,
    vc_stocktype_right, c_invest_type) values (201, 2, 21, 'C201', '平衡组合', '2', 8, 'B', '1');
insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) values (7, '600000', 0.5);

insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 2, '1');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights)
    values (-1, 1001, '2', 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 11, 101, '12');

insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, vc_currency_no)
    values ('600000', '1', '600000', '浦发银行', 'A', 'CNY');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, vc_currency_no)
    values ('600001', '1', '600001', '邯郸钢铁', 'B', 'CNY');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, vc_invest_types) values ('7', 'R', '期货', 'abc');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, vc_invest_types) values ('1', 'A', '股票', null);

-- Stockholders: S1 and S2 of fund 1 in market 1, S3 of fund 2 in market 2, S4 of any fund in market 4, S5 of
-- fund 1 in market 4 (not entrusted), and their entrusted rows by combi.
insert into tstockholder (vc_stockholder_id, c_market_no, vc_fund_ids, c_bind_status, vc_bind_seat,
    vc_permit_stock_types) values ('S1', '1', '1', '1', 'T1', null);
insert into tstockholder (vc_stockholder_id, c_market_no, vc_fund_ids, c_bind_status, vc_bind_seat,
    vc_permit_stock_types) values ('S2', '1', '1,3', '1', 'T2', 'B');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_fund_ids, c_bind_status, vc_bind_seat)
    values ('S3', '2', '2', '5', 'T3');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_fund_ids, c_bind_status, vc_bind_seat)
    values ('S4', '4', null, '1', 'T4');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_fund_ids, c_bind_status, vc_bind_seat)
    values ('S5', '4', '3,1', '1', 'T5');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 11, 101, '1', 'S1', '1');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 11, 102, '1', 'S2', '0');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, -1, -1, '1', 'S2', '1');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (2, 21, 201, '2', 'S3', '1');

insert into tseat (vc_seat_id, c_market_no, vc_seat_name, vc_main_seat) values ('T1', '1', '上海席位一', null);
insert into tseat (vc_seat_id, c_market_no, vc_seat_name, vc_main_seat) values ('T2', '1', '上海席位二', null);
insert into tseat (vc_seat_id, c_market_no, vc_seat_name, vc_main_seat) values ('T3', '2', '深圳席位', null);
insert into tseat (vc_seat_id, c_market_no, vc_seat_name, vc_main_seat) values ('T4', '4', '香港席位', null);
insert into tseat (vc_seat_id, c_market_no, vc_seat_name, vc_main_seat) values ('T5', '4', '香港席位二', null);
insert into tseat (vc_seat_id, c_market_no, vc_seat_name, vc_main_seat) values ('M2', '2', '深圳主席位', null);
insert into tseat (vc_seat_id, c_market_no, vc_seat_name, vc_main_seat) values ('T6', '2', '深圳交易席位', 'M2');
insert into ttradeseat (l_fund_id, l_basecombi_id, vc_seat_id, c_market_no) values (2, -1, 'T6', '2');

-- Pending security operations 501 (pending) and 502 (passed).
insert into tstockbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, vc_inter_code,
    en_occur_amount, l_operator_no, c_check_flag, vc_memo) values (501, 501, 20261224, '201', 1, '600000', 100, 1001,
    '1', '原操作');
insert into tstockbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, vc_inter_code,
    en_occur_amount, l_operator_no, c_check_flag, vc_memo) values (502, 502, 20261224, '201', 1, '600000', 100, 1001,
    '3', '已复核');

-- Shares of type A in market 1 move by 0.01 up to 1000.
insert into tpriceinterval (c_market_no, c_stock_type, en_price_min, en_price_max, vc_currency_no, l_kind_no,
    vc_option_type, en_price_interval) values ('1', 'A', 0, 1000, 'CNY', 0, '0', 0.01);
