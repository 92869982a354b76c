-- The review, operation and freeze lists' world on top of stockmg.sql: the futures contract ESH7CM of market 8
-- and its row of the day before, a contract of market 3 (a domestic futures market the lists leave out), the
-- deleting operator 1003 and the freeze records of combi 11.
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type,
    c_asset_class) values (20261223, 'ESH7CM', '8', 'ESH7', '标普2703', 'R', '9');
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type,
    c_asset_class) values (20261222, 'ESH7CM', '8', 'ESH7', '标普2703', 'R', '9');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('IF2703', '3', 'IF2703', '沪深300股指2703', 'R', '9', 'CNY');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values ('NQH7CM', '8', 'NQH7', '纳指2703', 'R', '9', 'USD');
insert into tbusinflag (l_busin_flag, vc_busin_caption) values (50301, '质押登记');
insert into tstockfrozendetail (l_serial_no, l_date, l_fund_id, l_basecombi_id, vc_stockholder_id, vc_bind_seat,
    c_invest_type, vc_inter_code, c_position_flag, c_stock_back_flag, c_status, l_bail_amount, l_stock_expire_date,
    l_stock_cancel_date, l_operator_no, l_busin_no, vc_remarks, l_busin_flag)
    values (501, 20261224, 1, 11, 'A001', 'S01', '1', '600000SH', '1', '1', '1', 300, 20261231, 0, 1001, 0, '质押',
    50301);
insert into tstockfrozendetail (l_serial_no, l_date, l_fund_id, l_basecombi_id, vc_stockholder_id, vc_bind_seat,
    c_invest_type, vc_inter_code, c_position_flag, c_stock_back_flag, c_status, l_bail_amount, l_stock_expire_date,
    l_stock_cancel_date, l_operator_no, l_busin_no) values (502, 20261220, 1, 11, 'A001', 'S01', '1', '600001SH',
    '1', '2', '2', 100, 20261230, 20261222, 1001, 0);
