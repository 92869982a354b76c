-- Fund 1 (business date 20261224) with combis 11, 12 and 13 of asset unit 1; fund 2 with combi 21. Operators 1001
-- and 1002 may operate and review fund 1 and its combis 11 and 12; combi 13 only 1001 may review. Operator 1003
-- holds no right.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '李娜', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1003, '王芳', '1', 0);

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date)
    values (1, 'F1', '成长基金', 'CNY', 20261224, 20261225);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_currency_no, l_business_date, l_liquidate_date)
    values (2, 'F2', '价值基金', 'CNY', 20261223, 20261223);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (1, 1, 'A1', '股票单元');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name) values (2, 2, 'A2', '债券单元');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_invest_type,
    vc_stocktype_right, vc_permit_market) values (11, 1, 1, 'C11', '主动组合', '1', '1', 'a,b', '12');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (12, 1, 1, 'C12', '被动组合', '1');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (13, 1, 1, 'C13', '备用组合', '3');
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status)
    values (21, 2, 2, 'C21', '债券组合', '1');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no, vc_asset_relative_code, l_sale_unit) values ('600000SH', '1', '600000', '浦发银行', 'a', '1', 'CNY',
    '600001SH', 100);
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('600001SH', '1', '600001', '邯郸钢铁', 'a', '1', 'CNY');

insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1001, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) values (-1, 1002, '1', 1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 1, 12, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '3', 1, 1, 13, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '3', 1, 1, 11, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '3', 1, 1, 12, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '3', 1, 1, 13, '12');

-- Combi 11 holds 1000 of 600000SH at a cost of 5000 and 300 of 600001SH; combi 12 holds 40 of 600000SH.
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, l_current_amount, en_untransfered_invest, en_current_cost, en_accumulate_profit,
    l_unit_id, l_asset_id) values (20261224, 1, 11, '600000SH', '1', '1', 'A001', 'S01', 1000, 5000, 5000, 70, 1, 1);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, l_current_amount, en_untransfered_invest, en_current_cost, l_unit_id, l_asset_id)
    values (20261224, 1, 11, '600001SH', '1', '1', 'A001', 'S01', 300, 900, 900, 2, 1);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, l_current_amount, en_untransfered_invest, en_current_cost, l_unit_id, l_asset_id)
    values (20261224, 1, 12, '600000SH', '1', '1', 'A001', 'S01', 40, 200, 200, 3, 1);
insert into tspecstock (l_unit_id, l_date, l_uncirculated_amount, l_yjuncirculated_amount)
    values (1, 20261224, 60, 25);

-- Stockholder A001 of market 1 on seat S01 belongs to fund 1 and is combi 11's default account; A002 its other.
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('S01', '1', '上海一号席位');
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('S02', '1', '上海二号席位');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, c_bind_status,
    vc_bind_seat) values ('A001', '1', '成长基金沪A', '1', '1', 'S01');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, c_bind_status,
    vc_bind_seat) values ('A002', '1', '成长基金沪A二', '1', '1', 'S02');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 1, 11, '1', 'A001', '1');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, 1, 11, '1', 'A002', '0');
-- Prices of market 1, type a move by 0.01 below 10 and by 0.05 from 10.
insert into tpriceinterval (c_market_no, c_stock_type, en_price_min, en_price_max, vc_currency_no, l_kind_no,
    vc_option_type, en_price_interval) values ('1', 'a', 0, 10, 'CNY', 0, ' ', 0.01);
insert into tpriceinterval (c_market_no, c_stock_type, en_price_min, en_price_max, vc_currency_no, l_kind_no,
    vc_option_type, en_price_interval) values ('1', 'a', 10, 1000, 'CNY', 0, ' ', 0.05);
