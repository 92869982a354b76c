-- Operators of the bond menu 3301: 1001 adds, reviews and deletes, 1002 and 1003 review only; markets 1 (Shanghai)
-- and 3 (interbank) of calendar "00", which ends on 20241231, and b (New York, calendar "02"); a bond type of each;
-- bond A (019547SH, with its security row, its issuer and a guarantor) and bond B (019999SH, without one), an
-- interbank bond (240205YH) and a dollar bond (912828US).
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '录入员', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '复核员', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1003, '查询员', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3301', '33', '债券属性维护');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3399', '33', '债券属性查询');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3301', '123');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3399', '123');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3301', '123');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, '3301', '2');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, c_use_flag, l_precision)
    values ('CNY', '人民币', '元', '1', 2);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, c_use_flag, l_precision)
    values ('USD', '美元', '元', '1', 2);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, vc_tradeday_type)
    values ('1', 'SH', '上交所', 'CN', 'CNY', '00');
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, vc_tradeday_type)
    values ('3', 'YH', '银行间', 'CN', 'CNY', null);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_country_no, vc_currency_no, vc_tradeday_type)
    values ('b', 'US', '纽交所', 'US', 'USD', '02');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('1', '7', '国债', '3');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('1', '1', '股票', '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('3', '8', '金融债', '3');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class) values ('b', '7', '美国国债', '3');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10036, '1', '股票');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no, en_face_values, l_company_id)
    values (20261224, '019547SH', '1', '019547', '16国债19', '7', '3', 'CNY', 100, 1);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no, en_face_values, l_company_id)
    values (20261224, '019600SH', '1', '019600', '26国债01', '7', '3', 'CNY', 100, 1);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no, en_face_values, l_company_id)
    values (20261224, '240205YH', '3', '240205', '24国开05', '8', '3', 'CNY', 100, 2);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no, en_face_values)
    values (20261224, '912828US', 'b', '912828', 'UST 2034', '7', '3', 'USD', 100);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values (20261224, '600000SH', '1', '600000', '浦发银行', '1', '1', 'CNY');
insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name, c_inside_appraise, c_outer_appraise)
    values (1, 'MOF', '财政部', '1', 'AAA');
insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name) values (2, 'CDB', '国家开发银行');
insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name) values (3, 'GUA', '担保公司');
insert into tbondproperty (l_date, vc_inter_code, c_market_no, l_publish_date, l_end_date, l_begincal_date,
    l_startcal_date, en_exist_limite, en_face_price, en_year_rate, en_pay_inteval, en_bond_interest, c_interest_type,
    c_pay_interest_type, c_investor_operation_type, c_publisher_operation_type, l_guarantor_id, c_net_price)
    values (20261201, '019547SH', '1', 20160818, 20360818, 20260818, 20160818, 20, 100, 0.035, 2, 1.1852054795, '1',
    '2', '0', '0', 3, '1');
insert into tbondproperty (l_date, vc_inter_code, c_market_no, l_end_date, en_year_rate, c_interest_type,
    c_pay_interest_type) values (20261201, '019999SH', '1', 20300101, 0.03, '1', '1');
insert into tbondproperty (l_date, vc_inter_code, c_market_no, l_end_date, en_year_rate, en_bond_interest,
    c_interest_type, c_pay_interest_type, c_investor_operation_type, c_publisher_operation_type)
    values (20261201, '240205YH', '3', 20340305, 0.0235, 1.878082191781, '1', '2', '0', '0');

insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240601, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240602, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240603, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240604, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240605, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240606, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240607, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240608, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240609, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240610, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240611, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240612, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240613, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240614, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240615, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240616, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240617, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240618, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240619, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240620, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240621, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240622, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240623, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240624, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240625, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240626, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240627, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240628, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240629, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240630, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240701, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240702, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240703, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240704, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240705, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240706, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240707, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240708, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240709, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240710, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240711, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240712, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240713, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240714, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240715, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240716, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240717, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240718, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240719, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240720, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240721, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240722, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240723, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240724, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240725, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240726, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240727, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240728, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240729, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240730, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240731, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240801, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240802, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240803, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240804, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240805, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240806, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240807, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240808, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240809, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240810, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240811, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240812, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240813, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240814, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240815, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240816, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240817, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240818, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240819, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240820, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240821, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240822, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240823, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240824, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240825, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240826, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240827, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240828, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240829, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240830, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240831, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240901, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240902, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240903, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240904, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240905, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240906, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240907, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240908, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240909, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240910, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240911, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240912, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240913, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240914, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240915, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240916, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240917, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240918, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240919, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240920, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240921, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240922, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240923, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240924, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240925, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240926, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240927, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240928, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240929, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20240930, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241001, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241002, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241003, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241004, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241005, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241006, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241007, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241008, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241009, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241010, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241011, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241012, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241013, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241014, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241015, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241016, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241017, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241018, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241019, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241020, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241021, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241022, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241023, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241024, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241025, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241026, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241027, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241028, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241029, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241030, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241031, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241101, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241102, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241103, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241104, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241105, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241106, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241107, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241108, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241109, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241110, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241111, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241112, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241113, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241114, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241115, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241116, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241117, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241118, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241119, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241120, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241121, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241122, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241123, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241124, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241125, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241126, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241127, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241128, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241129, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241130, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241201, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241202, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241203, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241204, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241205, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241206, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241207, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241208, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241209, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241210, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241211, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241212, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241213, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241214, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241215, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241216, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241217, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241218, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241219, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241220, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241221, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241222, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241223, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241224, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241225, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241226, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241227, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241228, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241229, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241230, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20241231, '1', 2);
-- The columns the bond dialog requires, as a bond saved by it holds them.
update tbondproperty set c_yield_ratio_type = '1' where c_yield_ratio_type is null;
update tbondproperty set c_interest_type_ex = '1' where c_interest_type_ex is null;
update tbondproperty set c_pay_capital_type = '1' where c_pay_capital_type is null;
