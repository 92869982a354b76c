-- Rows of the log and status view tests: business day 20261224; operators 1001 (head office), 1003 (organisation
-- 3) and 1005 (organisation 5); menu M16 with the log rights per operator; log rows of both days, dimension
-- adjustments of both days, and logins of client types 1, 2 and 6.
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname) values (3, '0003', '分公司三', '分三');
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname) values (5, '0005', '分公司五', '分五');
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1001, '张伟', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1002, '李娜', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1003, '王芳', '1', 3);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1005, '赵强', '1', 5);
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1006, '钱进', '1', 5);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, 'M16', '123');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, 'M16', '13');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, 'M16', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1005, 'M16', '12');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name) values (2, 'F002', '基金二');
insert into tmarketinfo (c_market_no, vc_market_name, vc_tradeday_type) values ('1', '上交所', '00');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name)
    values (20261224, '600000SH', '1', '600000', '浦发银行');
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name)
    values (20261218, '600000SH', '1', '600000', '浦发银行');
insert into tdimensionclass (c_dimension_code, vc_dimension_name) values ('1', '行业分类');
insert into tdimensionlayer (l_dimlayer_id, vc_dimlayer_name) values (1, '一级行业');
insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_dimlayer_id) values (502, 'HY01', '银行', '1', 1);
insert into thistradetypes (l_date, l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_dimlayer_id)
    values (20261218, 502, 'HY01', '银行', '1', 1);
insert into tbusinflag (l_busin_flag, vc_busin_caption) values (10208, '操作员登录');
insert into tsystemlog (l_serial_no, l_date, l_operator_no, l_time, vc_opclass, vc_opcontent, vc_remarks, l_busin_flag)
    values (1, 20261224, 1001, 90000, null, null, '登录', 10208);
insert into tsystemlog (l_serial_no, l_date, l_operator_no, l_time, vc_opclass, vc_opcontent, vc_remarks)
    values (2, 20261224, 1001, 90100, '登录日志', '登录', '登录');
insert into tsystemlog (l_serial_no, l_date, l_operator_no, l_time, vc_opclass, vc_opcontent, vc_remarks)
    values (3, 20261224, 1001, 90200, '基础数据维护', '修改币种', '币种USD');
insert into tsystemlog (l_serial_no, l_date, l_operator_no, l_time, vc_opclass, vc_opcontent, vc_remarks)
    values (4, 20261224, 1005, 90300, '基础数据维护', '修改汇率', '汇率USD');
insert into tsystemlog (l_serial_no, l_date, l_operator_no, l_time, vc_opclass, vc_opcontent, vc_remarks)
    values (5, 20261224, 1006, 90400, '系统管理', '删除站点', '站点2');
insert into thissystemlog (l_serial_no, l_date, l_operator_no, l_time, vc_opclass, vc_opcontent, vc_remarks)
    values (3, 20261223, 1001, 150000, '基础数据维护', '修改基金', '基金二');
insert into ttradestockadjust (l_date, l_time, l_operator_no, l_fund_id, c_trade_type, l_serial_id, vc_inter_code,
    vc_opcontent, l_org_id) values (20261224, 100000, 1001, -1, '1', 502, '600000SH', '调入银行', 0);
insert into thistradestockadjust (l_date, l_time, l_operator_no, l_fund_id, c_trade_type, l_serial_id, vc_inter_code,
    vc_opcontent, l_org_id) values (20261218, 150000, 1001, 2, '1', 502, '600000SH', '调入银行', 0);
insert into thistradestockadjust (l_date, l_time, l_operator_no, l_fund_id, c_trade_type, l_serial_id, vc_inter_code,
    vc_opcontent, l_org_id) values (20261218, 150000, 1001, 2, '1', 502, '600000SH', '调出银行', 0);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (12010, '1', '已登录');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (12010, '2', '忙碌');
insert into tuserstate (l_login_id, l_operator_no, c_state, l_refresh_date, l_refresh_time, c_client_type)
    values (1, 1001, '1', 20261224, 100000, '1');
insert into tuserstate (l_login_id, l_operator_no, c_state, l_refresh_date, l_refresh_time, c_client_type)
    values (2, 1003, '2', 20261224, 100000, '2');
insert into tuserstate (l_login_id, l_operator_no, c_state, l_refresh_date, l_refresh_time, c_client_type)
    values (3, 1005, '1', 20261224, 100000, '6');
insert into tuserstate (l_login_id, l_operator_no, c_state, l_refresh_date, l_refresh_time, c_client_type)
    values (4, 1006, '3', 20261224, 100000, '6');
insert into tuserstate (l_login_id, l_operator_no, c_state, l_refresh_date, l_refresh_time, c_client_type)
    values (5, 1003, '1', 20261224, 100000, '7');
