-- Foreign futures and options on top of derivatives.sql: operator 1001 with the edit right on the futures menu 3303
-- and the option menu 3316; calendar 00 (markets 8 and n) from December 2026 to April 2027, weekends, Christmas
-- day and New Year's day closed. Kinds 11 (GE, rule GEMY, last Thursday) and 179 (CL) are futures of market 8,
-- kind 12 (OGE, strike digits then the month letter and the year) options of market 8 with exercise multiple 100,
-- kind 14 (OZ) options without a multiple, kind 13 (IF) futures of the domestic market n. The contract securities:
-- GEH7 (its date 20261230, three trading days after the business date, is market 8's latest), GEH27, CLH7,
-- OGE05000C7, OZ12345M7 and IF2703.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3303', '33', '境外期货信息维护');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3316', '33', '境外期权信息维护');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3303', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3316', '1');
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261201, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261202, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261203, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261204, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261205, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261206, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261207, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261208, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261209, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261210, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261211, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261212, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261213, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261214, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261215, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261216, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261217, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261218, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261219, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261220, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261221, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261222, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261223, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261224, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261225, '0', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261226, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261227, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261228, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261229, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261230, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261231, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270101, '0', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270102, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270103, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270104, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270105, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270106, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270107, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270108, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270109, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270110, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270111, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270112, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270113, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270114, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270115, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270116, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270117, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270118, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270119, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270120, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270121, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270122, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270123, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270124, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270125, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270126, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270127, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270128, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270129, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270130, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270131, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270201, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270202, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270203, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270204, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270205, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270206, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270207, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270208, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270209, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270210, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270211, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270212, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270213, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270214, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270215, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270216, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270217, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270218, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270219, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270220, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270221, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270222, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270223, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270224, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270225, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270226, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270227, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270228, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270301, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270302, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270303, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270304, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270305, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270306, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270307, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270308, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270309, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270310, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270311, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270312, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270313, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270314, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270315, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270316, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270317, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270318, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270319, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270320, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270321, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270322, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270323, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270324, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270325, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270326, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270327, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270328, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270329, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270330, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270331, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270401, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270402, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270403, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270404, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270405, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270406, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270407, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270408, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270409, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270410, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270411, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270412, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270413, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270414, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270415, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270416, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270417, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270418, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270419, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270420, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270421, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270422, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270423, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270424, '0', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270425, '0', 0);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270426, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270427, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270428, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270429, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20270430, '1', 5);
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, l_multiplicator, c_type,
    vc_contract_rule, vc_datecalc_type, c_stock_type) values (11, '8', 'GE', '欧洲美元', 25, '1', 'GEMY', 'n', 'R');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, l_multiplicator, c_type,
    vc_contract_rule, vc_datecalc_type, c_stock_type) values (179, '8', 'CL', '原油', 1000, '1', 'CLMY', 'n', 'R');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, l_multiplicator, c_type,
    vc_contract_rule, vc_datecalc_type, c_stock_type) values (12, '8', 'OGE', '欧洲美元期权', 25, '2', 'OGE99999MY',
    'n', '(');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, l_multiplicator, c_type,
    vc_contract_rule, vc_datecalc_type, c_stock_type) values (14, '8', 'OZ', '玉米期权', 50, '2', 'OZ99999MY', 'n', '(');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, l_multiplicator, c_type,
    vc_contract_rule, vc_datecalc_type, c_stock_type) values (13, 'n', 'IF', '沪深300', 300, '1', 'IFYYMM', 'n', 'R');
insert into tmavufuturekind (l_kind_no, vc_currency_no, l_contract_value) values (11, 'USD', 2);
insert into tmavufuturekind (l_kind_no, vc_currency_no, l_contract_value) values (179, 'USD', 1);
insert into tmavufuturekind (l_kind_no, vc_currency_no, l_contract_value, l_exercise_multipe) values (12, 'USD', 1, 100);
insert into tmavufuturekind (l_kind_no, vc_currency_no, l_contract_value, l_exercise_multipe) values (14, 'USD', 1, 0);
insert into tmavufuturekind (l_kind_no, vc_currency_no, l_contract_value) values (13, 'CNY', 1);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, c_asset_class,
    vc_currency_no) values (20261230, '80000011', '8', 'GEH7', '欧元2703', 'R', '9', 'CNY');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '80000012', '8', 'GEH27', '欧元长码', 'R');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '80000013', '8', 'CLH7', '原油2703', 'R');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '80000014', '8', 'OGE05000C7', '欧元期权购50', '(');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '80000016', '8', 'OZ12345M7', '玉米期权沽', '(');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '80000015', 'n', 'IF2703', '沪深2703', 'R');
-- ESH7 of derivatives.sql, a futures security of asset class 9, gets its multiple and its extension row, so that it
-- is listed; ESM7 stays without one.
update tstockinfo set c_asset_class = '9' where vc_inter_code = '80000001';
update tfuturesinfo set l_multiple = 50 where vc_inter_code = '80000001';
insert into tmavufuturesinfo (vc_inter_code, vc_trade_currency_no, vc_margin_currency_no, vc_fee_currency_no,
    l_contract_value) values ('80000001', 'USD', 'USD', 'USD', 1);
