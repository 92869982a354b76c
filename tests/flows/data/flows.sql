-- Rows of the flow-step tests: business day 20241105 (set by the fixture), the trading days before it, three
-- funds, the base rows of the valuation refill and an ETF fund with its combis, holdings and cash details.

insert into tmarketinfo (c_market_no, vc_market_name, vc_tradeday_type) values ('1', '上交所', '00');
insert into tmarketinfo (c_market_no, vc_market_name, vc_tradeday_type) values ('2', '深交所', '00');
insert into tmarketinfo (c_market_no, vc_market_name, vc_tradeday_type) values ('7', '境外期货', '00');
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241101, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241102, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241103, '0', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241104, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241105, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20241105, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20241105, '0', 2);

insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, l_business_date, vc_permit_market, vc_currency_no)
    values (3, 'F003', '基金3', 20241105, '12', 'CNY');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, l_business_date, vc_permit_market, vc_currency_no)
    values (5, 'F005', '基金5', 20241104, '1', 'CNY');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, l_business_date, vc_permit_market, vc_currency_no)
    values (12, 'F012', '基金12', 20241105, '7', 'USD');

insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, c_rival_type, l_bank_id) values (1, 'R1', '对手1', '对手一', '2', 1);
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, c_rival_type, l_bank_id) values (2, 'R2', '对手2', null, null, 2);
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, c_rival_type, l_bank_id) values (-1, 'RX', '全部', '全部', '1', -1);

insert into tbroker (vc_broker_no, vc_broker_name, vc_trade_member) values ('B1', '经纪商1', 'M01');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids) values ('H7', '7', '期货账户', '12');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids) values ('H1', '1', '上海账户', '3,5');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids) values ('H0', '1', '空账户', null);
insert into tbankinfo (l_bank_no, vc_bank_name) values (1, '银行1');
insert into tissuer (l_issuer_id, vc_issuer_name, vc_linkman, vc_phone, vc_summary) values (1, '发行人1', '李', '123', '摘要');
insert into tinvestfundinfo (vc_inter_code) values ('INV1');
insert into tfundaccount (l_issuer_id, vc_fund_account, vc_trade_account) values (1, 'FA1', 'TA1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_mid_price, l_unit_amount)
    values (20241105, 1, 'USD', 'CNY', 7.1, 1);
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_mid_price, l_unit_amount)
    values (20241104, 1, 'USD', 'CNY', 7.0, 1);

insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class, l_date,
    vc_currency_no) values ('FUT1', '7', 'CLZ4', '原油期货', 'R', '9', 20241105, 'USD');
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_mixed_type, vc_currency_no, en_face_values, l_company_id) values ('BOND1', '1', '019001', '国债01', '3', '3', 'T',
    'CNY', 100, 1);
insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    l_company_id) values ('INV1', '1', '500001', '基金A', '2', '4', 1);
insert into tfuturedepositratio (vc_broker_no, vc_stockholder_id, vc_inter_code, l_asset_id, en_ratio, l_date)
    values ('B1', '-1', 'FUT1', -1, 0.15, 20241105);
insert into tbondproperty (l_date, vc_inter_code, c_market_no, en_publish_price, l_startcal_date, l_end_date,
    en_year_rate, c_investor_operation_type) values (20241105, 'BOND1', '1', 100, 20240101, 20340101, 2.5, '1');
insert into tbondrate (vc_inter_code, l_rate_begin_date, en_year_rate) values ('BOND1', 20240101, 2.5);
insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_report_code) values (20241105, 'FUT1', '7', 'CL2412');

insert into tetfbasicinfoserver (l_fund_id, vc_inter_code2, c_market_no, c_etf_type, c_exec_type, vc_stockholder_id,
    vc_liquidateseat_id, l_basecombi_id, l_fillstock_combi_id) values (3, '159001SZ', '2', '5', '1', 'A001', 'S01', 31, 32);
insert into tetfbasicinfoserver (l_fund_id, vc_inter_code2, c_market_no, c_etf_type, c_exec_type, vc_stockholder_id,
    vc_liquidateseat_id, l_basecombi_id, l_fillstock_combi_id) values (5, '159002SZ', '2', '5', '1', 'A002', 'S02', 51, 52);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id) values (31, 3, 301);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id) values (32, 3, 302);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id) values (51, 5, 501);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id) values (52, 5, 502);
insert into tgzbdzjjsmx (jjdm, ywlx, zjje) values ('159001', '01', 100.5);
insert into tgzbdzjjsmx (jjdm, ywlx, zjje) values ('159001', '02', 50);
insert into tgzbdzjjsmx (jjdm, ywlx, zjje) values ('159002', '03', 7);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
    vc_bind_seat, l_current_amount, en_untransfered_invest) values (20241105, 3, 32, '600000', '1', 'A001', 'S01', 1000, 12.5);
insert into tzhongdengfundhb (hbdfzh, hbdfxw, l_date) values ('A002', 'S02', 20241104);

insert into terrormessage (vc_procedure_no, l_error_code, vc_error_message)
    values ('sp_ETFfundhb_getdataserver', 7, '数据未准备好');
insert into terrormessage (vc_procedure_no, l_error_code, vc_error_message)
    values ('sp_end_fundhb_ETFSvrCashSub', 9, '冻结资金不足');
