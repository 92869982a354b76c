-- Market 8 on calendar 05 with the ordinary securities (kind 0, the reference kind) and future kind 3, their
-- weekly templates for Monday to Friday, the business dates they reached and trading times generated before.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '录入员', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3105', '31', '交易市场维护');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3105', '12');
insert into tmarketinfo (c_market_no, vc_market_name, vc_tradeday_type) values ('8', '芝商所', '05');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name) values (3, '8', 'ES', '标普期货');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name) values (4, '8', 'NQ', '纳指期货');
insert into tmavumarkettradedate (c_market_no, l_kind_no, l_current_business_date) values ('8', 0, 20261224);
insert into tmavumarkettradedate (c_market_no, l_kind_no, l_current_business_date) values ('8', 3, 20261228);
insert into tmavumarkettradedate (c_market_no, l_kind_no, l_current_business_date) values ('8', 4, 20261224);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (0, '8', 1, 93000, 160000, 160000, 93000, '1');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (0, '8', 2, 93000, 160000, 160000, 93000, '1');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (0, '8', 3, 93000, 160000, 160000, 93000, '1');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (0, '8', 4, 93000, 160000, 160000, 93000, '1');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (0, '8', 5, 93000, 160000, 160000, 93000, '1');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (3, '8', 1, 93000, 160000, 160000, 93000, '0');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (3, '8', 2, 93000, 160000, 160000, 93000, '0');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (3, '8', 3, 93000, 160000, 160000, 93000, '0');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (3, '8', 4, 93000, 160000, 160000, 93000, '0');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (3, '8', 5, 93000, 160000, 160000, 93000, '0');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (4, '8', 1, 93000, 160000, 160000, 93000, '0');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (4, '8', 2, 93000, 160000, 160000, 93000, '0');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (4, '8', 3, 93000, 160000, 160000, 93000, '0');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (4, '8', 4, 93000, 160000, 160000, 93000, '0');
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind) values (4, '8', 5, 93000, 160000, 160000, 93000, '0');
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261224, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261225, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261228, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('05', 20261229, '1', 2);
insert into tmavuweektradetime (l_business_date, l_kind_no, c_market_no, l_weekday_no, l_begin_open_time,
    l_end_open_time, l_begin_close_time, l_end_close_time) values (20261225, 3, '8', 5, 1, 1, 1, 1);
insert into tmavuweektradetime (l_business_date, l_kind_no, c_market_no, l_weekday_no, l_begin_open_time,
    l_end_open_time, l_begin_close_time, l_end_close_time) values (20261228, 3, '8', 1, 1, 1, 1, 1);
insert into tmavuweektradetime (l_business_date, l_kind_no, c_market_no, l_weekday_no, l_begin_open_time,
    l_end_open_time, l_begin_close_time, l_end_close_time) values (20261229, 3, '8', 2, 1, 1, 1, 1);
insert into tmavuweektradetime (l_business_date, l_kind_no, c_market_no, l_weekday_no, l_begin_open_time,
    l_end_open_time, l_begin_close_time, l_end_close_time) values (20261225, 4, '8', 5, 1, 1, 1, 1);
insert into tmavuweektradetime (l_business_date, l_kind_no, c_market_no, l_weekday_no, l_begin_open_time,
    l_end_open_time, l_begin_close_time, l_end_close_time) values (20261228, 4, '8', 1, 1, 1, 1, 1);
insert into tmavuweektradetime (l_business_date, l_kind_no, c_market_no, l_weekday_no, l_begin_open_time,
    l_end_open_time, l_begin_close_time, l_end_close_time) values (20261229, 4, '8', 2, 1, 1, 1, 1);
insert into tmavuweektradetime (l_business_date, l_kind_no, c_market_no, l_weekday_no, l_begin_open_time,
    l_end_open_time, l_begin_close_time, l_end_close_time) values (20261224, 4, '8', 4, 1, 1, 1, 1);
insert into tmavuweektradetime (l_business_date, l_kind_no, c_market_no, l_weekday_no, l_begin_open_time,
    l_end_open_time, l_begin_close_time, l_end_close_time) values (20261224, 0, '8', 4, 1, 1, 1, 1);
