-- Demo installation: organisations, operators and roles, currencies, markets and calendars, securities, funds.

-- Organisations and departments.
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname, c_status, c_approve_type,
    l_register_date, l_cancel_date, c_use_ip_control, l_mould_id)
    values (1, '0002', '华海国际资产管理（香港）有限公司', '华海香港', '1', '1', 20261201, 0, '0', 1);
insert into tdepartmentinfo (l_dept_id, l_org_id, l_dept_parent, vc_dept_code, vc_dept_name, vc_dept_shortname,
    vc_layer, c_status)
    values (1, 0, 0, 'TZB', '投资管理部', '投资管理部', ',1,', '1');
insert into tdepartmentinfo (l_dept_id, l_org_id, l_dept_parent, vc_dept_code, vc_dept_name, vc_dept_shortname,
    vc_layer, c_status)
    values (2, 0, 0, 'JYB', '集中交易部', '集中交易部', ',2,', '1');
insert into tdepartmentinfo (l_dept_id, l_org_id, l_dept_parent, vc_dept_code, vc_dept_name, vc_dept_shortname,
    vc_layer, c_status)
    values (3, 0, 0, 'YYB', '运营保障部', '运营保障部', ',3,', '1');
insert into tdepartmentinfo (l_dept_id, l_org_id, l_dept_parent, vc_dept_code, vc_dept_name, vc_dept_shortname,
    vc_layer, c_status)
    values (4, 0, 0, 'FKB', '风险管理部', '风险管理部', ',4,', '1');
insert into tdepartmentinfo (l_dept_id, l_org_id, l_dept_parent, vc_dept_code, vc_dept_name, vc_dept_shortname,
    vc_layer, c_status)
    values (5, 1, 0, 'HKTZ', '香港投资部', '香港投资部', ',5,', '1');

-- Roles and operators. Every demo operator (the administrator 1, and 1001-1004) has the demo password "demo",
-- stored as its hash, each with a salt of its own. The administrator and 1001 work in the investment department.
insert into trole (l_role_id, l_org_id, vc_role_name, c_right_flag) values (1, -1, '系统管理员', '1');
insert into trole (l_role_id, l_org_id, vc_role_name, c_right_flag) values (2, -1, '基金经理', '1');
insert into trole (l_role_id, l_org_id, vc_role_name, c_right_flag) values (3, -1, '交易员', '1');
insert into trole (l_role_id, l_org_id, vc_role_name, c_right_flag) values (4, -1, '复核员', '1');
insert into toperator (l_operator_no, vc_operator_name, vc_password, vc_operator_no, c_operator_status,
    l_register_date, l_cancel_date, l_modi_password, l_expire_days, c_force_chg_password, l_org_id, l_dept_id,
    c_isadmin, vc_fund_def_rights, c_login_type)
    values (1, '系统管理员',
    '$argon2id$v=19$m=65536,t=2,p=1$2ygv/pWAtNIywjLO39kC0Q$jh+3SWq00J1cACgxKKoxycDZwHdpbYM2WoQz7fu0eTg',
    '1', '1', 20261201, 0, 20261201, 0, '2', 0, 1, '1', '123', '2');
insert into toperator (l_operator_no, vc_operator_name, vc_password, vc_operator_no, c_operator_status,
    l_register_date, l_cancel_date, l_modi_password, l_expire_days, c_force_chg_password, l_org_id, l_dept_id,
    c_isadmin, vc_fund_def_rights, c_login_type)
    values (1001, '张伟',
    '$argon2id$v=19$m=65536,t=2,p=1$3SDet/W+GBVB/kZqPorYPA$lteWwQfGs70ZMw9bngCJEG4a7NN6NhKINOfknJI+27k',
    '1001', '1', 20261201, 0, 20261201, 0, '2', 0, 1, '0', '123', '2');
insert into toperator (l_operator_no, vc_operator_name, vc_password, vc_operator_no, c_operator_status,
    l_register_date, l_cancel_date, l_modi_password, l_expire_days, c_force_chg_password, l_org_id, l_dept_id,
    c_isadmin, vc_fund_def_rights, c_login_type)
    values (1002, '李娜',
    '$argon2id$v=19$m=65536,t=2,p=1$TU3Fty7OsrJO88zTG3E3DA$0EJb1qnKMb+9K+tkstVKCQRZmAKvcDuthb0yFLuSpcA',
    '1002', '1', 20261201, 0, 20261201, 0, '2', 0, 2, '0', '123', '2');
insert into toperator (l_operator_no, vc_operator_name, vc_password, vc_operator_no, c_operator_status,
    l_register_date, l_cancel_date, l_modi_password, l_expire_days, c_force_chg_password, l_org_id, l_dept_id,
    c_isadmin, vc_fund_def_rights, c_login_type)
    values (1003, '王芳',
    '$argon2id$v=19$m=65536,t=2,p=1$ZCk81MXDqglqyWIbu+XAyg$+Kip15vydpCcETZ3xzY0pz+ZpfIi6QvipA8e1wgHIJY',
    '1003', '1', 20261201, 0, 20261201, 0, '2', 0, 3, '0', '123', '2');
insert into toperator (l_operator_no, vc_operator_name, vc_password, vc_operator_no, c_operator_status,
    l_register_date, l_cancel_date, l_modi_password, l_expire_days, c_force_chg_password, l_org_id, l_dept_id,
    c_isadmin, vc_fund_def_rights, c_login_type)
    values (1004, '刘洋',
    '$argon2id$v=19$m=65536,t=2,p=1$F7omoMsJIFNxTE9BdKOEQg$vCsfYIe14++CD4zKop/zzMbxiom/DTsLKsLMXA+mm0k',
    '1004', '1', 20261201, 0, 20261201, 0, '2', 0, 4, '0', '123', '2');
insert into toprolerights (l_operator_no, l_role_id) values (1, 1);
insert into toprolerights (l_operator_no, l_role_id) values (1001, 2);
insert into toprolerights (l_operator_no, l_role_id) values (1002, 3);
insert into toprolerights (l_operator_no, l_role_id) values (1003, 4);
insert into toprolerights (l_operator_no, l_role_id) values (1004, 4);

-- Currencies, a week of exchange rates of the default rate set and the exchange codes of the pairs.
-- USD rates and their reverses are entered by hand (priority 10) or imported (3); the others are derived
-- through USD (0). 30120 puts changes of currencies under double-entry review.
update tsysparameter set vc_value = '1' where l_serial_no = 30120;
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, vc_currency_sign, vc_currency_no2,
    c_exchange_free, c_use_flag, l_precision, c_ismain_currency, vc_main_currency, en_exchange_unit)
    values ('CNY', '人民币', '元', '¥', '156', '1', '1', 2, '1', 'CNY', 1);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, vc_currency_sign, vc_currency_no2,
    c_exchange_free, c_use_flag, l_precision, c_ismain_currency, vc_main_currency, en_exchange_unit)
    values ('HKD', '港币', '港元', 'HK$', '344', '1', '1', 2, '1', 'HKD', 1);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, vc_currency_sign, vc_currency_no2,
    c_exchange_free, c_use_flag, l_precision, c_ismain_currency, vc_main_currency, en_exchange_unit)
    values ('USD', '美元', '美元', '$', '840', '1', '1', 2, '1', 'USD', 1);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, vc_currency_sign, vc_currency_no2,
    c_exchange_free, c_use_flag, l_precision, c_ismain_currency, vc_main_currency, en_exchange_unit)
    values ('EUR', '欧元', '欧元', '€', '978', '1', '1', 2, '1', 'EUR', 1);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, vc_currency_sign, vc_currency_no2,
    c_exchange_free, c_use_flag, l_precision, c_ismain_currency, vc_main_currency, en_exchange_unit)
    values ('JPY', '日元', '日元', 'J¥', '392', '1', '1', 2, '1', 'JPY', 1);
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit, vc_currency_sign, vc_currency_no2,
    c_exchange_free, c_use_flag, l_precision, c_ismain_currency, vc_main_currency, en_exchange_unit)
    values ('GBP', '英镑', '英镑', '£', '826', '1', '1', 2, '1', 'GBP', 1);
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'USD', 'CNY', 7.0379, 7.0661, 7.0520, 7.0520, 1, 10, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'CNY', 'USD', 0.1415, 0.1421, 0.1418, 0.1418, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'USD', 'HKD', 7.7654, 7.7966, 7.7810, 7.7810, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'HKD', 'USD', 0.1283, 0.1288, 0.1285, 0.1285, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'USD', 'JPY', 155.8876, 156.5124, 156.2000, 156.2000, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'JPY', 'USD', 0.0064, 0.0064, 0.0064, 0.0064, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'EUR', 'USD', 1.0389, 1.0431, 1.0410, 1.0410, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'USD', 'EUR', 0.9587, 0.9625, 0.9606, 0.9606, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'GBP', 'USD', 1.2505, 1.2555, 1.2530, 1.2530, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'USD', 'GBP', 0.7965, 0.7997, 0.7981, 0.7981, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'HKD', 'CNY', 0.9045, 0.9081, 0.9063, 0.9063, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'EUR', 'CNY', 7.3264, 7.3558, 7.3411, 7.3411, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'GBP', 'CNY', 8.8185, 8.8538, 8.8362, 8.8362, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261218, 0, 'JPY', 'CNY', 4.5057, 4.5238, 4.5147, 4.5147, 100, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'USD', 'CNY', 7.0407, 7.0689, 7.0548, 7.0548, 1, 10, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'CNY', 'USD', 0.1415, 0.1420, 0.1417, 0.1417, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'USD', 'HKD', 7.7685, 7.7997, 7.7841, 7.7841, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'HKD', 'USD', 0.1282, 0.1287, 0.1285, 0.1285, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'USD', 'JPY', 155.9500, 156.5750, 156.2625, 156.2625, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'JPY', 'USD', 0.0064, 0.0064, 0.0064, 0.0064, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'EUR', 'USD', 1.0393, 1.0435, 1.0414, 1.0414, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'USD', 'EUR', 0.9583, 0.9622, 0.9602, 0.9602, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'GBP', 'USD', 1.2510, 1.2560, 1.2535, 1.2535, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'USD', 'GBP', 0.7962, 0.7994, 0.7978, 0.7978, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'HKD', 'CNY', 0.9045, 0.9081, 0.9063, 0.9063, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'EUR', 'CNY', 7.3323, 7.3617, 7.3470, 7.3470, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'GBP', 'CNY', 8.8255, 8.8609, 8.8432, 8.8432, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261219, 0, 'JPY', 'CNY', 4.5057, 4.5238, 4.5147, 4.5147, 100, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'USD', 'CNY', 7.0435, 7.0718, 7.0576, 7.0576, 1, 10, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'CNY', 'USD', 0.1414, 0.1420, 0.1417, 0.1417, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'USD', 'HKD', 7.7717, 7.8028, 7.7872, 7.7872, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'HKD', 'USD', 0.1282, 0.1287, 0.1284, 0.1284, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'USD', 'JPY', 156.0123, 156.6376, 156.3250, 156.3250, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'JPY', 'USD', 0.0064, 0.0064, 0.0064, 0.0064, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'EUR', 'USD', 1.0397, 1.0439, 1.0418, 1.0418, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'USD', 'EUR', 0.9579, 0.9618, 0.9598, 0.9598, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'GBP', 'USD', 1.2515, 1.2565, 1.2540, 1.2540, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'USD', 'GBP', 0.7959, 0.7990, 0.7974, 0.7974, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'HKD', 'CNY', 0.9045, 0.9081, 0.9063, 0.9063, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'EUR', 'CNY', 7.3382, 7.3676, 7.3529, 7.3529, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'GBP', 'CNY', 8.8326, 8.8680, 8.8503, 8.8503, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261220, 0, 'JPY', 'CNY', 4.5057, 4.5238, 4.5147, 4.5147, 100, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'USD', 'CNY', 7.0393, 7.0675, 7.0534, 7.0534, 1, 10, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'CNY', 'USD', 0.1415, 0.1421, 0.1418, 0.1418, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'USD', 'HKD', 7.7670, 7.7981, 7.7826, 7.7826, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'HKD', 'USD', 0.1282, 0.1287, 0.1285, 0.1285, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'USD', 'JPY', 155.9187, 156.5437, 156.2312, 156.2312, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'JPY', 'USD', 0.0064, 0.0064, 0.0064, 0.0064, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'EUR', 'USD', 1.0391, 1.0433, 1.0412, 1.0412, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'USD', 'EUR', 0.9585, 0.9623, 0.9604, 0.9604, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'GBP', 'USD', 1.2507, 1.2558, 1.2533, 1.2533, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'USD', 'GBP', 0.7963, 0.7995, 0.7979, 0.7979, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'HKD', 'CNY', 0.9045, 0.9081, 0.9063, 0.9063, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'EUR', 'CNY', 7.3294, 7.3588, 7.3441, 7.3441, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'GBP', 'CNY', 8.8220, 8.8574, 8.8397, 8.8397, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261221, 0, 'JPY', 'CNY', 4.5057, 4.5238, 4.5147, 4.5147, 100, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'USD', 'CNY', 7.0463, 7.0746, 7.0605, 7.0605, 1, 10, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'CNY', 'USD', 0.1414, 0.1419, 0.1416, 0.1416, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'USD', 'HKD', 7.7748, 7.8059, 7.7903, 7.7903, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'HKD', 'USD', 0.1281, 0.1286, 0.1284, 0.1284, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'USD', 'JPY', 156.0746, 156.7002, 156.3874, 156.3874, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'JPY', 'USD', 0.0064, 0.0064, 0.0064, 0.0064, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'EUR', 'USD', 1.0402, 1.0443, 1.0422, 1.0422, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'USD', 'EUR', 0.9575, 0.9614, 0.9595, 0.9595, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'GBP', 'USD', 1.2520, 1.2570, 1.2545, 1.2545, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'USD', 'GBP', 0.7955, 0.7987, 0.7971, 0.7971, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'HKD', 'CNY', 0.9045, 0.9081, 0.9063, 0.9063, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'EUR', 'CNY', 7.3440, 7.3735, 7.3588, 7.3588, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'GBP', 'CNY', 8.8397, 8.8751, 8.8574, 8.8574, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261222, 0, 'JPY', 'CNY', 4.5057, 4.5238, 4.5147, 4.5147, 100, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'USD', 'CNY', 7.0477, 7.0760, 7.0619, 7.0619, 1, 10, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'CNY', 'USD', 0.1413, 0.1419, 0.1416, 0.1416, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'USD', 'HKD', 7.7763, 7.8075, 7.7919, 7.7919, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'HKD', 'USD', 0.1281, 0.1286, 0.1283, 0.1283, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'USD', 'JPY', 156.1059, 156.7315, 156.4187, 156.4187, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'JPY', 'USD', 0.0064, 0.0064, 0.0064, 0.0064, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'EUR', 'USD', 1.0404, 1.0445, 1.0425, 1.0425, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'USD', 'EUR', 0.9574, 0.9612, 0.9593, 0.9593, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'GBP', 'USD', 1.2522, 1.2573, 1.2548, 1.2548, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'USD', 'GBP', 0.7954, 0.7986, 0.7970, 0.7970, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'HKD', 'CNY', 0.9045, 0.9081, 0.9063, 0.9063, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'EUR', 'CNY', 7.3470, 7.3764, 7.3617, 7.3617, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'GBP', 'CNY', 8.8432, 8.8786, 8.8609, 8.8609, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261223, 0, 'JPY', 'CNY', 4.5057, 4.5238, 4.5147, 4.5147, 100, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'USD', 'CNY', 7.0456, 7.0739, 7.0598, 7.0598, 1, 10, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'CNY', 'USD', 0.1414, 0.1419, 0.1416, 0.1416, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'USD', 'HKD', 7.7740, 7.8051, 7.7896, 7.7896, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'HKD', 'USD', 0.1281, 0.1286, 0.1284, 0.1284, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'USD', 'JPY', 156.0590, 156.6845, 156.3718, 156.3718, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'JPY', 'USD', 0.0064, 0.0064, 0.0064, 0.0064, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'EUR', 'USD', 1.0401, 1.0442, 1.0421, 1.0421, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'USD', 'EUR', 0.9576, 0.9615, 0.9596, 0.9596, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'GBP', 'USD', 1.2519, 1.2569, 1.2544, 1.2544, 1, 3, '1', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'USD', 'GBP', 0.7956, 0.7988, 0.7972, 0.7972, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'HKD', 'CNY', 0.9045, 0.9081, 0.9063, 0.9063, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'EUR', 'CNY', 7.3426, 7.3720, 7.3573, 7.3573, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'GBP', 'CNY', 8.8379, 8.8733, 8.8556, 8.8556, 1, 0, '0', '1');
insert into tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, en_bid_price, en_ask_price,
    en_mid_price, en_direct_price, l_unit_amount, l_priority_level, vc_origin, c_updated)
    values (20261224, 0, 'JPY', 'CNY', 4.5057, 4.5238, 4.5147, 4.5147, 100, 0, '0', '1');
insert into tcurrencyexchangecode (vc_exchange_code, c_code_type, vc_currency_source, vc_currency_target,
    l_unit_amount) values ('USDCNY', '1', 'USD', 'CNY', 1);
insert into tcurrencyexchangecode (vc_exchange_code, c_code_type, vc_currency_source, vc_currency_target,
    l_unit_amount) values ('CNY=', '2', 'USD', 'CNY', 1);
insert into tcurrencyexchangecode (vc_exchange_code, c_code_type, vc_currency_source, vc_currency_target,
    l_unit_amount) values ('USDCNY Curncy', '3', 'USD', 'CNY', 1);
insert into tcurrencyexchangecode (vc_exchange_code, c_code_type, vc_currency_source, vc_currency_target,
    l_unit_amount) values ('HKDCNY', '1', 'HKD', 'CNY', 1);
insert into tcurrencyexchangecode (vc_exchange_code, c_code_type, vc_currency_source, vc_currency_target,
    l_unit_amount) values ('HKD=', '2', 'USD', 'HKD', 1);
insert into tcurrencyexchangecode (vc_exchange_code, c_code_type, vc_currency_source, vc_currency_target,
    l_unit_amount) values ('JPY=', '2', 'USD', 'JPY', 1);
insert into tcurrencyexchangecode (vc_exchange_code, c_code_type, vc_currency_source, vc_currency_target,
    l_unit_amount) values ('EURUSD', '1', 'EUR', 'USD', 1);
insert into tcurrencyexchangecode (vc_exchange_code, c_code_type, vc_currency_source, vc_currency_target,
    l_unit_amount) values ('GBPUSD Curncy', '3', 'GBP', 'USD', 1);
-- The rate file of the business date, relative to the host's working folder: the demo's own under make demo.
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, vc_sheet_name)
    values ('9', 'E', 'schema/seed/demo-files/import/FXRateYYYYMMDD.xls', '1', null);
-- The futures margin-ratio file of the business date.
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, vc_sheet_name)
    values ('9', 'Y', 'var/import/JWQHBZJ_YYYYMMDD.XLS', '1', null);
-- The bond-information file of the business date; securities it names that are missing are added.
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, vc_sheet_name, c_sync_type)
    values ('9', '5', 'var/import/ZQXX_YYYYMMDD.XLS', '1', null, '1');
-- The security-data imports of the security list: share capital (subtype 3, securities added when missing) and
-- interbank net prices (j).
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, vc_sheet_name, c_sync_type)
    values ('9', '3', 'var/import/GBXX_YYYYMMDD.XLS', '1', null, '1');
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, vc_sheet_name, c_sync_type)
    values ('9', 'j', 'var/import/YHJJJ_YYYYMMDD.xls', '1', null, '0');
-- The back-office fee file of the business date.
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, vc_sheet_name)
    values ('9', 'z', 'var/import/FeeInfo_YYYYMMDD.XLS', '1', null);

-- Calendar types of the foreign markets.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10084, '01', '香港交易日', '1', 2);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10084, '02', '美国交易日', '1', 2);

-- Markets.
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_market_caption, c_stop, l_morning_open_time,
    l_morning_close_time, l_afternoon_open_time, l_afternoon_close_time, vc_country_no, vc_currency_no,
    vc_exchange_code, c_stop_trade, l_length_min, l_length_max, c_currency_single, vc_tradeday_type, en_time_zone,
    c_marketinfo_type, vc_iso_market_code, l_last_trade_date, l_next_trade_date)
    values ('1', 'SH', '上交所', '上海证券交易所', '0', 93000, 113000, 130000, 150000, 'CN', 'CNY', 'XSHG', '0', 6, 6, '1', '00',
    8, '1', 'XSHG', 20261223, 20261225);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_market_caption, c_stop, l_morning_open_time,
    l_morning_close_time, l_afternoon_open_time, l_afternoon_close_time, vc_country_no, vc_currency_no,
    vc_exchange_code, c_stop_trade, l_length_min, l_length_max, c_currency_single, vc_tradeday_type, en_time_zone,
    c_marketinfo_type, vc_iso_market_code, l_last_trade_date, l_next_trade_date)
    values ('2', 'SZ', '深交所', '深圳证券交易所', '0', 93000, 113000, 130000, 150000, 'CN', 'CNY', 'XSHE', '0', 6, 6, '1', '00',
    8, '1', 'XSHE', 20261223, 20261225);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_market_caption, c_stop, l_morning_open_time,
    l_morning_close_time, l_afternoon_open_time, l_afternoon_close_time, vc_country_no, vc_currency_no,
    vc_exchange_code, c_stop_trade, l_length_min, l_length_max, c_currency_single, vc_tradeday_type, en_time_zone,
    c_marketinfo_type, vc_iso_market_code, l_last_trade_date, l_next_trade_date)
    values ('a', 'HK', '港交所', '香港联合交易所', '0', 93000, 120000, 130000, 160000, 'HK', 'HKD', 'XHKG', '0', 1, 5, '1', '01',
    8, '1', 'XHKG', 20261223, 20261228);
-- The Hong Kong stock connect market, the default market of a new back-office fee setting.
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_market_caption, c_stop, l_morning_open_time,
    l_morning_close_time, l_afternoon_open_time, l_afternoon_close_time, vc_country_no, vc_currency_no,
    vc_exchange_code, c_stop_trade, l_length_min, l_length_max, c_currency_single, vc_tradeday_type, en_time_zone,
    c_marketinfo_type, vc_iso_market_code, vc_busin_classes, l_last_trade_date, l_next_trade_date)
    values ('H', 'HG', '港股通', '港股通', '0', 93000, 120000, 130000, 160000, 'HK', 'HKD', 'XHKG', '0', 1, 5, '1', '01',
    8, '1', 'XHKG', '1', 20261223, 20261228);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_market_caption, c_stop, l_morning_open_time,
    l_morning_close_time, l_afternoon_open_time, l_afternoon_close_time, vc_country_no, vc_currency_no,
    vc_exchange_code, c_stop_trade, l_length_min, l_length_max, c_currency_single, vc_tradeday_type, en_time_zone,
    c_marketinfo_type, vc_iso_market_code, l_last_trade_date, l_next_trade_date)
    values ('b', 'US', '纽交所', '纽约证券交易所', '0', 93000, 120000, 120000, 160000, 'US', 'USD', 'XNYS', '0', 1, 6, '1', '02',
    -5, '1', 'XNYS', 20261223, 20261228);
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_market_caption, c_stop, l_morning_open_time,
    l_morning_close_time, l_afternoon_open_time, l_afternoon_close_time, vc_country_no, vc_currency_no,
    vc_exchange_code, c_stop_trade, l_length_min, l_length_max, c_currency_single, vc_tradeday_type, en_time_zone,
    c_marketinfo_type, vc_iso_market_code, l_last_trade_date, l_next_trade_date)
    values ('8', 'CM', '芝商所', '芝加哥商业交易所', '0', 83000, 120000, 120000, 151500, 'US', 'USD', 'XCME', '0', 1, 8, '1', '02',
    -6, '1', 'XCME', 20261223, 20261228);
-- The interbank market: its securities carry their share amounts in hundreds.
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_market_caption, c_stop, l_morning_open_time,
    l_morning_close_time, l_afternoon_open_time, l_afternoon_close_time, vc_country_no, vc_currency_no,
    vc_exchange_code, c_stop_trade, l_length_min, l_length_max, c_currency_single, vc_tradeday_type, en_time_zone,
    c_marketinfo_type, vc_iso_market_code, l_last_trade_date, l_next_trade_date)
    values ('5', 'YH', '银行间', '全国银行间同业拆借市场', '0', 90000, 120000, 133000, 170000, 'CN', 'CNY', 'XCFE', '0', 6, 10, '1', '00',
    8, '3', 'XCFE', 20261223, 20261225);
-- The over-the-counter market: the national-debt issues, and the open-end funds whose net values come in through
-- the fund net-value import; no trading times of its own.
insert into tmarketinfo (c_market_no, vc_market_char, vc_market_name, vc_market_caption, c_stop, vc_country_no,
    vc_currency_no, c_stop_trade, l_length_min, l_length_max, c_currency_single, vc_tradeday_type, en_time_zone,
    c_marketinfo_type, l_last_trade_date, l_next_trade_date)
    values ('6', 'CW', '场外', '场外市场', '0', 'CN', 'CNY', '0', 6, 6, '1', '00', 8, '3', 20261223, 20261225);

-- The columns the market dialog requires: the market class, both multi-day flags and the business classes, kept
-- as the business-class picker keeps them (codes joined by ","); "r" is the class of the foreign options.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40396, 'r', '境外期权', '2');
update tmarketinfo set c_market_type = '1' where c_market_no in ('1', '2', '6');
update tmarketinfo set c_market_type = '3' where c_market_no = '5';
update tmarketinfo set c_market_type = '2' where c_market_type is null;
update tmarketinfo set c_instruction_multiday = '0', c_entrust_multiday = '0';
update tmarketinfo set vc_busin_classes = '1,2,3' where c_market_no in ('1', '2');
update tmarketinfo set vc_busin_classes = '2' where c_market_no = '5';
update tmarketinfo set vc_busin_classes = '2,3' where c_market_no = '6';
update tmarketinfo set vc_busin_classes = '1' where c_market_no in ('b', 'H');

-- A future kind of market 8, its weekly trading times with those of the ordinary securities (the reference kind
-- 0), and the business date each kind has reached.
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name) values (3, '8', 'ES', '标普500指数期货');
-- The futures business of the foreign markets, the kinds of market 8 with their overseas extension and hours, a
-- class, a broker's kind codes, price bands and contract rules.
update tmarketinfo set vc_busin_classes = '1,4,r' where c_market_no = '8';
update tmarketinfo set vc_busin_classes = '1,4' where c_market_no = 'a';
update tfuturekind set l_buy_max = 200 where l_kind_no = 3;
update tfuturekind set l_sale_max = 200 where l_kind_no = 3;
update tfuturekind set l_market_buy_max = 50 where l_kind_no = 3;
update tfuturekind set l_market_sale_max = 50 where l_kind_no = 3;
update tfuturekind set l_multiplicator = 50 where l_kind_no = 3;
update tfuturekind set vc_contract_rule = 'ESMY' where l_kind_no = 3;
update tfuturekind set vc_datecalc_type = '3' where l_kind_no = 3;
update tfuturekind set c_stock_type = 'R' where l_kind_no = 3;
update tfuturekind set vc_kind_class = 'IDX' where l_kind_no = 3;
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, l_buy_max, l_sale_max, l_market_buy_max,
    l_market_sale_max, l_multiplicator, vc_kind_class, c_isopentoday, c_kind_status, c_type, vc_contract_rule,
    vc_datecalc_type, c_stock_type)
    values (4, '8', 'NQ', '纳斯达克100指数期货', 200, 200, 50, 50, 20, 'IDX', '0', '1', '1', 'NQMY', '3', 'R');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, l_buy_max, l_sale_max, l_market_buy_max,
    l_market_sale_max, l_multiplicator, c_isopentoday, c_kind_status, c_type, vc_contract_rule, vc_datecalc_type,
    c_stock_type)
    values (5, '8', 'GC', '黄金期货', 100, 100, 20, 20, 100, '0', '1', '1', 'GCMY', '4', 'R');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name, l_buy_max, l_sale_max, l_market_buy_max,
    l_market_sale_max, l_multiplicator, c_isopentoday, c_kind_status, c_type, vc_contract_rule, vc_datecalc_type,
    c_stock_type)
    values (6, '8', 'EW', '标普500期权', 100, 100, 20, 20, 50, '0', '1', '2', 'EWMY', '3', '(');
insert into tmavufuturekind (l_kind_no, vc_currency_no, vc_remark, vc_foreign_future_type, l_contract_value)
    values (3, 'USD', '迷你合约', '股指期货', 1);
insert into tmavufuturekind (l_kind_no, vc_currency_no, vc_remark, vc_foreign_future_type, l_contract_value)
    values (4, 'USD', null, '股指期货', 1);
insert into tmavufuturekind (l_kind_no, vc_currency_no, vc_remark, vc_foreign_future_type, l_contract_value)
    values (5, 'USD', null, '贵金属期货', 100);
insert into tmavufuturekind (l_kind_no, vc_currency_no, vc_remark, vc_foreign_future_type, l_contract_value)
    values (6, 'USD', null, '股指期权', 1);
update tmavufuturekind set l_exercise_multipe = 1 where l_kind_no = 6;
insert into tmavumarketkindinfo (l_kind_no, c_market_no, vc_dst_trade_time, vc_utc_trade_time, vc_dst_close_time,
    vc_utc_close_time) values (3, '8', '06:00-05:00', '07:00-06:00', '05:00-06:00', '06:00-07:00');
insert into tmavumarketkindinfo (l_kind_no, c_market_no, vc_dst_trade_time, vc_utc_trade_time, vc_dst_close_time,
    vc_utc_close_time) values (4, '8', '06:00-05:00', '07:00-06:00', '05:00-06:00', '06:00-07:00');
insert into tmavumarketkindinfo (l_kind_no, c_market_no, vc_dst_trade_time, vc_utc_trade_time, vc_dst_close_time,
    vc_utc_close_time) values (5, '8', '06:00-05:00', '07:00-06:00', '05:00-06:00', '06:00-07:00');
insert into tmavumarketkindinfo (l_kind_no, c_market_no, vc_dst_trade_time, vc_utc_trade_time, vc_dst_close_time,
    vc_utc_close_time) values (6, '8', '06:00-05:00', '07:00-06:00', '05:00-06:00', '06:00-07:00');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60650, 'IDX', '股指', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (61060, 'GS', '高盛', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (61060, 'MS', '摩根士丹利', '2');
insert into tmavubrokerfuturekind (c_file_type, vc_broker, vc_broker_kindcode, c_market_no, l_kind_no, vc_remark)
    values ('1', 'GS', 'ESM', '8', 3, null);
insert into tmavubrokerfuturekind (c_file_type, vc_broker, vc_broker_kindcode, c_market_no, l_kind_no, vc_remark)
    values ('1', 'GS', 'NQM', '8', 4, null);
-- The broker layout '4' (易盛期货) names the kinds by their own codes; its client margin file is found by the path
-- entry below and read through its six-field mapping: sheet 1 from row 2, the fields in columns 1 to 6.
insert into tmavubrokerfuturekind (c_file_type, vc_broker, vc_broker_kindcode, c_market_no, l_kind_no, vc_remark)
    values ('1', '4', 'ES', '8', 3, null);
insert into tmavubrokerfuturekind (c_file_type, vc_broker, vc_broker_kindcode, c_market_no, l_kind_no, vc_remark)
    values ('1', '4', 'NQ', '8', 4, null);
insert into tmavubrokerfilepath (c_interface_type, c_file_type, vc_broker, vc_brokerids, vc_fundids, vc_output_path,
    vc_import_path, c_use_flag, c_up_margin, vc_remark, d_lastupdate, l_org_id)
    values ('2', '1', '4', 'B003', '-1', 'C:\', 'schema/seed/demo-files/broker/YYYYMMDD/*.xlsx', '1', '1',
    '演示券商保证金文件', '2026/12/24 09:00:00', 0);
insert into tbrokerexcelmapping values ('2', '1', '4', 1, 2, 0, null, null, 0, 2);
insert into tbrokerexcelmapping values ('2', '1', '4', 1, 2, 2, '品种代码', null, 1, 1);
insert into tbrokerexcelmapping values ('2', '1', '4', 1, 2, 2, '客户基本保证金', null, 2, 2);
insert into tbrokerexcelmapping values ('2', '1', '4', 1, 2, 2, '客户维持保证金', null, 3, 3);
insert into tbrokerexcelmapping values ('2', '1', '4', 1, 2, 2, '交易所基本保证金', null, 4, 4);
insert into tbrokerexcelmapping values ('2', '1', '4', 1, 2, 2, '交易所维持保证金', null, 5, 5);
insert into tbrokerexcelmapping values ('2', '1', '4', 1, 2, 2, '上调比例', null, 6, 6);
insert into tpriceinterval (c_market_no, c_stock_type, en_price_min, en_price_max, vc_currency_no, l_kind_no,
    vc_option_type, en_price_interval) values ('8', 'R', 0, 10000, 'USD', 3, '0', 0.25);
insert into tpriceinterval (c_market_no, c_stock_type, en_price_min, en_price_max, vc_currency_no, l_kind_no,
    vc_option_type, en_price_interval) values ('8', 'R', 10000, 99999, 'USD', 3, '0', 0.5);
insert into tmavucontractrule (l_kind_no, vc_contract_year, vc_contract_months, en_exercise_price_min,
    en_exercise_price_max) values (3, '2', '03,06,09,12', 0, 0);
insert into tmavucontractrule (l_kind_no, vc_contract_year, vc_contract_months, en_exercise_price_min,
    en_exercise_price_max) values (6, '1', '01,02,03,06,09,12', 3000, 8000);
-- Foreign futures and options, contract-rule details and a spread: ES and NQ contracts of CME with their
-- extension rows, an EW option, the details of ES and EW, and the ES March-June calendar spread.
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type,
    vc_currency_no, vc_trade_currency_no) values (20261224, '00ESH7CM', '8', 'ESH7', '标普2703', 'R', 'USD', 'USD');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type,
    vc_currency_no, vc_trade_currency_no) values (20261224, '00ESM7CM', '8', 'ESM7', '标普2706', 'R', 'USD', 'USD');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type,
    vc_currency_no, vc_trade_currency_no) values (20261224, '00NQH7CM', '8', 'NQH7', '纳指2703', 'R', 'USD', 'USD');
-- The market rows of the ES and NQ contracts, by which the broker margin-file import finds them.
insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '00ESH7CM', '8', 'ESH7', '标普2703', 'R');
insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '00ESM7CM', '8', 'ESM7', '标普2706', 'R');
insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type)
    values (20261224, '00NQH7CM', '8', 'NQH7', '纳指2703', 'R');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type,
    vc_currency_no, vc_trade_currency_no) values (20261224, 'EWH75000', '8', 'EWH7C5000', '标普期权2703购5000', '(',
    'USD', 'USD');
insert into tfuturesinfo (vc_inter_code, l_date, vc_settlement_group, vc_product_group, vc_product, vc_month,
    l_multiple, l_last_trade_date, l_last_settlement_date, l_last_trade_time, en_price, en_pre_price, c_status,
    c_market_price, l_kind_no) values ('00ESH7CM', 20261224, 'CME', 'IDX', 'ES', '202703', 50, 20270319, 20270319, 160000,
    6050.25, 6041.5, '1', '1', 3);
insert into tfuturesinfo (vc_inter_code, l_date, vc_settlement_group, vc_product_group, vc_product, vc_month,
    l_multiple, l_last_trade_date, l_last_settlement_date, l_last_trade_time, en_price, en_pre_price, c_status,
    c_market_price, l_kind_no) values ('00ESM7CM', 20261224, 'CME', 'IDX', 'ES', '202706', 50, 20270618, 20270618, 160000,
    6102.75, 6095, '1', '1', 3);
insert into tfuturesinfo (vc_inter_code, l_date, vc_settlement_group, vc_product_group, vc_product, vc_month,
    l_multiple, l_last_trade_date, l_last_settlement_date, l_last_trade_time, en_price, en_pre_price, c_status,
    c_market_price, l_kind_no) values ('00NQH7CM', 20261224, 'CME', 'IDX', 'NQ', '202703', 20, 20270319, 20270319, 160000,
    21480.5, 21422, '1', '1', 4);
insert into tmavufuturesinfo (vc_inter_code, vc_trade_currency_no, vc_margin_currency_no, vc_fee_currency_no,
    en_price_interval, l_first_notice_date, l_last_notice_date, l_begin_trade_time, l_end_trade_time,
    en_mintrade_amount, l_market_buy_max, l_market_sale_max, l_buy_max, l_sale_max, en_position_amount,
    l_tier_level, vc_last_change_date, en_basic_margin, en_maintain_margin, l_contract_value)
    values ('00ESH7CM', 'USD', 'USD', 'USD', 0.25, 20270319, 20270319, 93000, 160000, 1, 50, 50, 200, 200, 10000, 1,
    '20261224093000000000', 12650, 11500, 1);
insert into tmavufuturesinfo (vc_inter_code, vc_trade_currency_no, vc_margin_currency_no, vc_fee_currency_no,
    en_price_interval, l_first_notice_date, l_last_notice_date, l_begin_trade_time, l_end_trade_time,
    en_mintrade_amount, l_market_buy_max, l_market_sale_max, l_buy_max, l_sale_max, en_position_amount,
    l_tier_level, vc_last_change_date, en_basic_margin, en_maintain_margin, l_contract_value)
    values ('00ESM7CM', 'USD', 'USD', 'USD', 0.25, 20270618, 20270618, 93000, 160000, 1, 50, 50, 200, 200, 10000, 1,
    '20261224093000000000', 12650, 11500, 1);
insert into tmavufuturesinfo (vc_inter_code, vc_trade_currency_no, vc_margin_currency_no, vc_fee_currency_no,
    en_price_interval, l_first_notice_date, l_last_notice_date, l_begin_trade_time, l_end_trade_time,
    en_mintrade_amount, l_market_buy_max, l_market_sale_max, l_buy_max, l_sale_max, en_position_amount,
    l_tier_level, vc_last_change_date, en_basic_margin, en_maintain_margin, l_contract_value)
    values ('00NQH7CM', 'USD', 'USD', 'USD', 0.25, 20270319, 20270319, 93000, 160000, 1, 50, 50, 200, 200, 10000, 1,
    '20261224093000000000', 18700, 17000, 1);
insert into tmavuoptionproperty (vc_inter_code, l_date, vc_target_code, vc_target_type, c_option_type, l_kind_no,
    vc_month, c_warrant_type, l_multiplier_unit, en_exercise_price, l_start_date, l_end_date, l_exercise_date,
    l_expire_date, l_begin_trade_time, l_end_trade_time, en_yesterday_close_price, en_yesterday_settle_price,
    en_settle_price, en_price_interval, vc_currency_no, vc_margin_currency_no, vc_fee_currency_no,
    en_mintrade_amount, l_market_buy_max, l_market_sale_max, l_buy_max, l_sale_max)
    values ('EWH75000', 20261224, '00ESH7CM', 'R', '2', 6, '202703', '1', 50, 5000, 20260320, 20270319, 20270319,
    20270319, 93000, 160000, 1062.5, 1060, 1071.25, 0.05, 'USD', 'USD', 'USD', 1, 20, 20, 100, 100);
insert into tmavucontractruledetail (l_kind_no, c_type, vc_contract_months, en_exercise_price, c_warrant_type)
    values (3, '1', '202703', 0, '0');
insert into tmavucontractruledetail (l_kind_no, c_type, vc_contract_months, en_exercise_price, c_warrant_type)
    values (3, '1', '202706', 0, '0');
insert into tmavucontractruledetail (l_kind_no, c_type, vc_contract_months, en_exercise_price, c_warrant_type)
    values (6, '2', '202703', 5000, '1');
insert into tmavucontractruledetail (l_kind_no, c_type, vc_contract_months, en_exercise_price, c_warrant_type)
    values (6, '2', '202703', 5000, '2');
insert into tkrelfuturesspread (vc_spread_code, vc_spread_name, l_kind_no, vc_firstleg_code, vc_secondleg_code,
    en_combi_ratio, en_firstleg_ratio, en_secondleg_ratio, c_status)
    values ('ES-H7M7', '标普3月-6月跨期', 3, '00ESH7CM', '00ESM7CM', 1, 1, 1, '1');
-- Margin financing and swaps: a financing rate of the credit unit 13, a marginable security of Goldman Sachs,
-- two swap categories and a broker-side swap contract with its investor-side contract; the rate and the contract
-- are numbered 0, so that the first numbers of their sequences stay free.
insert into tkrelmargininterestrate (l_rate_no, l_date, vc_currency_no, l_fund_id, l_asset_id, l_rate_type,
    c_rate_status, en_margin_ratio_up, en_margin_ratio_down, vc_rate_name, en_year_rate, en_floating_rate, l_days,
    en_day_rate, en_rate_tax_rate) values (0, 20261224, 'HKD', 1, 13, 2, '1', 0.5, 0, '港币融资利率', 0.036, 0, 360,
    0.0001, 0);
insert into tkrelmarginstock (c_source_type, vc_source_no, vc_inter_code, l_date, en_margin_rate, d_datetime)
    values ('1', 'B001', '000001HK', 20261224, 0.6, null);
insert into tkrelswapratio (vc_swapratio_type, vc_swapratio_name, vc_leverage_ratio, en_withdraw_line, en_safe_line,
    en_maintain_line, en_sell_line, en_sell_line_daytime) values ('0', '普通收益互换', '1:1', 0.3, 0.35, 0.25, 0.2, 0.15);
insert into tkrelswapratio (vc_swapratio_type, vc_swapratio_name, vc_leverage_ratio, en_withdraw_line, en_safe_line,
    en_maintain_line, en_sell_line, en_sell_line_daytime) values ('1', '杠杆收益互换', '2:1', 0.4, 0.45, 0.3, 0.25, 0.2);
insert into tkrelbrokercontract (l_contract_id, l_date, l_fund_id, l_asset_id, c_type, vc_source_no, vc_currency_no,
    vc_capital_account, en_begin_magin, vc_swapratio_type, en_current_magin, c_begin_margin_status, en_credit_balance,
    en_transfer_margin, en_transfer_credit, en_integral, l_lastaccrue_date, en_interest_paid, en_withdraw_profit,
    en_base_rate, en_extened_rate, en_loan_rate, l_rate_days, l_adjust_date, l_begin_date, l_end_date,
    l_end_date_real, c_contract_status, vc_remak) values (0, 20261224, 1, 13, '1', 'B001', 'HKD', '990013', 0, '0',
    0, '0', 20000000, 0, 0, 0, 0, 0, 0, 0.035, 0.01, 0.045, 360, 0, 20261224, 20271224, 0, '1', '港股收益互换');
insert into tkrelinvestcontract (l_contract_id, l_asset_id, l_date, vc_currency_no, en_begin_magin, vc_swapratio_type,
    en_current_magin, c_begin_margin_status, en_credit_balance, en_transfer_margin, en_transfer_credit, en_integral,
    l_lastaccrue_date, en_interest_paid, en_withdraw_profit, en_base_rate, en_extened_rate, en_loan_rate, l_rate_days,
    c_interest_cal_type, c_interest_impact_cash, c_interest_pay_type, l_pay_date, l_adjust_date, l_begin_date,
    l_end_date, l_end_date_real, c_contract_status, vc_remak) values (0, 13, 20261224, 'HKD', 0, '0', 0, '0', 10000000,
    0, 0, 0, 0, 0, 0, 0.035, 0.01, 0.045, 360, '1', '1', '1', 20261224, 0, 20261224, 20271224, 0, '1', null);
insert into tmavumarkettradedate (c_market_no, l_kind_no, l_current_business_date) values ('8', 0, 20261224);
insert into tmavumarkettradedate (c_market_no, l_kind_no, l_current_business_date) values ('8', 3, 20261224);
insert into tmavumarkettradedate (c_market_no, l_kind_no, l_current_business_date) values ('8', 4, 20261224);
insert into tmavumarkettradedate (c_market_no, l_kind_no, l_current_business_date) values ('a', 0, 20261224);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (0, '8', 1, 93000, 160000, 160000, 93000, '1', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (0, '8', 2, 93000, 160000, 160000, 93000, '1', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (0, '8', 3, 93000, 160000, 160000, 93000, '1', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (0, '8', 4, 93000, 160000, 160000, 93000, '1', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (0, '8', 5, 93000, 160000, 160000, 93000, '1', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (3, '8', 1, 170000, 160000, 160000, 170000, '0', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (3, '8', 2, 170000, 160000, 160000, 170000, '0', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (3, '8', 3, 170000, 160000, 160000, 170000, '0', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (3, '8', 4, 170000, 160000, 160000, 170000, '0', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (3, '8', 5, 170000, 160000, 160000, 170000, '0', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (0, 'a', 1, 93000, 160000, 160000, 93000, '1', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (0, 'a', 2, 93000, 160000, 160000, 93000, '1', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (0, 'a', 3, 93000, 160000, 160000, 93000, '1', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (0, 'a', 4, 93000, 160000, 160000, 93000, '1', null);
insert into tmavuweektimetemplate (l_kind_no, c_market_no, l_weekday_no, l_begin_open_time, l_end_open_time,
    l_begin_close_time, l_end_close_time, c_marketinit_kind, vc_remark)
    values (0, 'a', 5, 93000, 160000, 160000, 93000, '1', null);

-- Cash availability of the foreign markets, the business deal speeds they align, and the algorithms of two units.
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name) values ('a', '!', '1', '买入');
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name) values ('a', '!', '2', '卖出');
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name) values ('b', '!', '1', '买入');
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name) values ('b', '!', '2', '卖出');
insert into tmavucashenableconfig (c_market_no, c_stock_type, c_entrust_direction, c_delivery_type, l_delivery_speed,
    l_delivery_time) values ('a', '1', '1', '1', 2, 180000);
insert into tmavucashenableconfig (c_market_no, c_stock_type, c_entrust_direction, c_delivery_type, l_delivery_speed,
    l_delivery_time) values ('b', '1', '2', '1', -1, 180000);
insert into tbusinessdealconfig (c_market_no, c_stock_type, c_entrust_direction, c_clear_speed) values ('a', '1', '1', '2');
insert into tmavucashenablealgorithm (l_fund_id, l_asset_id, vc_currency_no, c_enable_flag, vc_algorithm_type,
    c_cashenable) values (1, 11, 'USD', '1', '1', '1');
insert into tmavucashenablealgorithm (l_fund_id, l_asset_id, vc_currency_no, c_enable_flag, vc_algorithm_type,
    c_cashenable) values (1, 12, 'HKD', '1', '2', '2');

-- Interface relations: market texts of the foreign futures statements.
insert into tmavuinterfacerelation (c_relation_type, vc_interface, vc_system, vc_summary) values ('0', 'CME', '8', '芝商所');
insert into tmavuinterfacerelation (c_relation_type, vc_interface, vc_system, vc_summary) values ('0', 'HKEX', 'a', '港交所');

-- Foreign brokers and the extra FIX tags of their orders.
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('B001', '高盛国际', '1', 'US', '-1');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('B002', '摩根士丹利', '1', 'US', '2');
-- Futures brokers abroad, with margins for the ES contracts, every NQ contract and the long EW option, a dated
-- margin of the day before, all on unit 11.
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('F001', '盈透证券', '2', 'US', '-1');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('F002', '辉立期货', '2', 'HK', '1');
insert into tmavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no, l_asset_id,
    en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no, c_position_flag, c_market_no)
    values ('00ESH7CM', '1', 20261224, 20261224, 'F001', 11, 12650, 11500, 3, 0, 1, 'USD', '0', '8');
insert into tmavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no, l_asset_id,
    en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no, c_position_flag, c_market_no)
    values ('-1', '1', 20261224, 20261224, 'F001', 11, 13000, 12000, 3, 0, -1, 'USD', '0', '8');
insert into tmavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no, l_asset_id,
    en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no, c_position_flag, c_market_no)
    values ('-1', '1', 20261224, 20261224, 'F002', 11, 18700, 17000, 4, 0, -1, 'USD', '0', '8');
insert into tmavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no, l_asset_id,
    en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no, c_position_flag, c_market_no)
    values ('EWH75000', '1', 20261224, 20261224, 'F001', 11, 8000, 8000, 6, 0, 1, 'USD', '1', '8');
insert into thismavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no,
    l_asset_id, en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no, c_position_flag,
    c_market_no)
    values ('00ESH7CM', '1', 20261223, 20261223, 'F001', 11, 12500, 11400, 3, 0, 1, 'USD', '0', '8');
-- A futures broker abroad, for the broker margin files.
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('B003', '盈透期货', '2', 'US', '-1');
insert into tspecialtag (vc_broker_no, vc_area, c_market_no, l_order, l_tag, l_fund_id, l_asset_id, c_value_type,
    c_send_cancel, c_can_modify, vc_value, vc_remark, c_repeatgroup_mode)
    values ('-1', '-1', '0', 1, 1, -1, -1, '2', '1', '1', '$ACCOUNT', '账户', '1');
insert into tspecialtag (vc_broker_no, vc_area, c_market_no, l_order, l_tag, l_fund_id, l_asset_id, c_value_type,
    c_send_cancel, c_can_modify, vc_value, vc_remark, c_repeatgroup_mode)
    values ('B001', '1', 'a', 2, 6001, 1, 11, '1', '0', '0', 'HK-DMA', '港股通道', '2');

-- Trading calendars of December 2026: weekends and the Christmas holiday abroad are closed.
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261201, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261202, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261203, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261204, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261205, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261206, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261207, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261208, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261209, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261210, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261211, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261212, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261213, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261214, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261215, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261216, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261217, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261218, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261219, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261220, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261221, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261222, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261223, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261224, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261225, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261226, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261227, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261228, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261229, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261230, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('00', 20261231, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261201, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261202, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261203, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261204, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261205, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261206, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261207, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261208, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261209, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261210, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261211, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261212, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261213, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261214, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261215, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261216, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261217, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261218, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261219, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261220, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261221, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261222, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261223, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261224, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261225, '2', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261226, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261227, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261228, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261229, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261230, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('01', 20261231, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261201, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261202, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261203, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261204, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261205, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261206, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261207, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261208, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261209, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261210, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261211, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261212, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261213, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261214, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261215, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261216, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261217, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261218, '1', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261219, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261220, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261221, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261222, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261223, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261224, '1', 4);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261225, '2', 5);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261226, '2', 6);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261227, '2', 7);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261228, '1', 1);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261229, '1', 2);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261230, '1', 3);
insert into tmarkettradeday (vc_tradeday_type, l_date, c_trade_flag, l_week) values ('02', 20261231, '1', 4);

-- Security types.
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('1', '1', '股票', '1', 100, 1, 100, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('1', '3', '基金', '1', 100, 1, 100, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('H', 'G', '港股通股票', '1', 100, 1, 100, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('2', '1', '股票', '1', 100, 1, 100, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('a', '1', '港股', '1', 100, 1, 100, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('a', '3', '港股基金', '1', 100, 1, 100, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('b', '1', '美股', '1', 1, 1, 1, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('8', 'R', '境外期货', '6', 1, 1, 1, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('8', '(', '境外期权', '6', 1, 1, 1, '1');
-- The shares listed on market 8 (a new listing that still trades under its subscription code).
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('8', '1', '境外股票', '2', 1, 1, 1, '1');

-- Bond types of the exchange and the interbank market, and the asset classes they belong to.
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('1', '7', '国债', '3', 10, 1, 10, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('5', '7', '银行间债券', '3', 1, 1, 1, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('6', 'F', '开放式基金', '4', 1, 1, 1, '1');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10036, '1', '股票', '2');
-- Bond types of markets 1 and 5 (face value 100, amounts in 张), a future of market 8 and its security models.
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price, en_face_values, c_unit_item)
    values ('1', 'C', '国债', '3', 10, 10, 10, '1', 100, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price, en_face_values, c_unit_item)
    values ('5', 'C', '银行间国债', '3', 100000, 100000, 100000, '1', 100, '1');
-- New-issue types: IPO subscriptions (a), additional issues (d) and bond subscriptions (k) of the exchanges, the
-- tendered national debt of the interbank market and the OTC national debt (3).
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price, en_face_values, c_unit_item)
    values ('1', 'a', '申购', '1', 500, 1, 500, '1', null, '0');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price, en_face_values, c_unit_item)
    values ('1', 'd', '增发', '1', 100, 1, 100, '1', null, '0');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price, en_face_values, c_unit_item)
    values ('1', 'k', '债券申购', '1', 10, 1, 10, '1', 100, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price, en_face_values, c_unit_item)
    values ('2', 'a', '申购', '1', 500, 1, 500, '1', null, '0');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price, en_face_values, c_unit_item)
    values ('2', 'd', '增发', '1', 100, 1, 100, '1', null, '0');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price, en_face_values, c_unit_item)
    values ('2', 'k', '债券申购', '1', 10, 1, 10, '1', 100, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price, en_face_values, c_unit_item)
    values ('5', '3', '银行间国债', '3', 100000, 100000, 100000, '1', 100, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price, en_face_values, c_unit_item)
    values ('6', '3', '国债', '3', 100, 100, 100, '1', 100, '1');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, c_asset_class, l_buy_unit, l_sale_unit,
    l_amount_per_hand, c_default_price)
    values ('8', 'k', '股指期货', '9', 1, 1, 1, '1');
insert into tstockmodel (c_market_no, vc_stockcode_mask, vc_stock_name_mask, vc_entrust_frozen_mask,
    vc_entrustrela_frozen_mask, vc_assign_mask, vc_asset_relative_mask, vc_match_relative1_mask, vc_match_relative2_mask,
    en_uplimited_ratio, en_downlimited_ratio, vc_mixed_types, vc_busin_classes)
    values ('1', '6*****', '*', '******', '******', '******', '******', '******', '******', 0.1, 0.1, '', '1');
insert into tstockmodel (c_market_no, vc_stockcode_mask, vc_stock_name_mask, vc_entrust_frozen_mask,
    vc_entrustrela_frozen_mask, vc_assign_mask, vc_asset_relative_mask, vc_match_relative1_mask, vc_match_relative2_mask,
    en_uplimited_ratio, en_downlimited_ratio, vc_mixed_types, vc_busin_classes)
    values ('2', '00****', '*', '******', '******', '******', '******', '******', '******', 0.1, 0.1, '', '1');

-- Securities.
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '600000SH', '1', '600000', '浦发银行', '上海浦东发展银行股份有限公司', '1', '1', '0', '0', '600000SH', '600000SH',
    '600000SH', '600000SH', '600000SH', '600000SH', 0, 0, '1', 20261201, 'CNE0000011B7', 'CNY', 'CNY', 1, 100, 100, 1,
    8.05, 8.12);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '600036SH', '1', '600036', '招商银行', '招商银行股份有限公司', '1', '1', '0', '0', '600036SH', '600036SH',
    '600036SH', '600036SH', '600036SH', '600036SH', 0, 0, '1', 20261201, 'CNE000001B33', 'CNY', 'CNY', 1, 100, 100, 1,
    41.02, 41.36);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '601318SH', '1', '601318', '中国平安', '中国平安保险（集团）股份有限公司', '1', '1', '0', '0', '600000SH', '601318SH',
    '601318SH', '601318SH', '601318SH', '601318SH', 0, 0, '1', 20261201, 'CNE000001R84', 'CNY', 'CNY', 1, 100, 100, 1,
    52.33, 52.8);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '510300SH', '1', '510300', '沪深300ETF', '华泰柏瑞沪深300交易型开放式指数证券投资基金', '3', '1', '0', '0', '510300SH',
    '510300SH', '510300SH', '510300SH', '510300SH', '510300SH', 0, 0, '1', 20261201, 'CNE100000YL9', 'CNY', 'CNY', 1,
    100, 100, 1, 3.998, 4.012);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '000001SZ', '2', '000001', '平安银行', '平安银行股份有限公司', '1', '1', '0', '0', '000001SZ', '000001SZ',
    '000001SZ', '000001SZ', '000001SZ', '000001SZ', 0, 0, '1', 20261201, 'CNE000000040', 'CNY', 'CNY', 1, 100, 100, 1,
    11.38, 11.45);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '000333SZ', '2', '000333', '美的集团', '美的集团股份有限公司', '1', '1', '0', '0', '000333SZ', '000333SZ',
    '000333SZ', '000333SZ', '000333SZ', '000333SZ', 0, 0, '1', 20261201, 'CNE100001QQ5', 'CNY', 'CNY', 1, 100, 100, 1,
    71.55, 72.1);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '300750SZ', '2', '300750', '宁德时代', '宁德时代新能源科技股份有限公司', '1', '1', '0', '0', '300750SZ', '300750SZ',
    '300750SZ', '300750SZ', '300750SZ', '300750SZ', 0, 0, '1', 20261201, 'CNE100003662', 'CNY', 'CNY', 1, 100, 100, 1,
    262.18, 265.3);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '000001HK', 'a', '00700', '腾讯控股', '腾讯控股有限公司', '1', '1', '0', '0', '000001HK', '000001HK',
    '000001HK', '000001HK', '000001HK', '000001HK', 0, 0, '1', 20261201, 'KYG875721634', 'HKD', 'HKD', 1, 100, 100, 1,
    415.2, 418.6);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '000002HK', 'a', '00005', '汇丰控股', '汇丰控股有限公司', '1', '1', '0', '0', '000002HK', '000002HK',
    '000002HK', '000002HK', '000002HK', '000002HK', 0, 0, '1', 20261201, 'GB0005405286', 'HKD', 'HKD', 1, 100, 100, 1,
    85.9, 86.35);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '000003HK', 'a', '09988', '阿里巴巴-W', '阿里巴巴集团控股有限公司', '1', '1', '0', '0', '000003HK', '000003HK',
    '000003HK', '000003HK', '000003HK', '000003HK', 0, 0, '1', 20261201, 'KYG017191142', 'HKD', 'HKD', 1, 100, 100, 1,
    97.6, 98.75);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '000004HK', 'a', '02800', '盈富基金', '盈富基金', '3', '1', '0', '0', '000004HK', '000004HK', '000004HK',
    '000004HK', '000004HK', '000004HK', 0, 0, '1', 20261201, 'HK2800008867', 'HKD', 'HKD', 1, 100, 100, 1, 24.02,
    24.16);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '000005US', 'b', 'AAPL', '苹果', 'Apple Inc.', '1', '1', '0', '0', '000005US', '000005US',
    '000005US', '000005US', '000005US', '000005US', 0, 0, '1', 20261201, 'US0378331005', 'USD', 'USD', 1, 1, 1, 1,
    250.86, 252.2);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '000006US', 'b', 'MSFT', '微软', 'Microsoft Corporation', '1', '1', '0', '0', '000006US',
    '000006US', '000006US', '000006US', '000006US', '000006US', 0, 0, '1', 20261201, 'US5949181045', 'USD', 'USD', 1, 1,
    1, 1, 433.92, 436.6);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '000007US', 'b', 'NVDA', '英伟达', 'NVIDIA Corporation', '1', '1', '0', '0', '000007US', '000007US',
    '000007US', '000007US', '000007US', '000007US', 0, 0, '1', 20261201, 'US67066G1040', 'USD', 'USD', 1, 1, 1, 1,
    137.01, 138.85);
-- A depositary receipt: the ADR of Alibaba's Hong Kong share, its assigned code the underlying share.
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '000008US', 'b', 'BABA', '阿里巴巴ADR', 'Alibaba Group Holding Limited ADR', '1', '1', '0', '0',
    '000008US', '000008US', '000003HK', '000008US', '000008US', '000008US', 0, 0, '1', 20261201, 'US01609W1027', 'USD',
    'USD', 1, 1, 1, 1, 83.12, 84.05);
-- Security history: the week up to the business date of the two bank shares, each day a little cheaper.
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_currency_no, vc_trade_currency_no, c_default_price,
    vc_international_code, l_add_date, en_face_values, en_yesterday_close_price, en_last_price)
    select 20261218, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname, c_stock_type,
    c_asset_class, c_long_stop_flag, c_stop_flag, vc_currency_no, vc_trade_currency_no, c_default_price,
    vc_international_code, l_add_date, en_face_values, en_yesterday_close_price - 0.20, en_last_price - 0.20
    from tstockinfo where vc_inter_code in ('600000SH', '600036SH');
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_currency_no, vc_trade_currency_no, c_default_price,
    vc_international_code, l_add_date, en_face_values, en_yesterday_close_price, en_last_price)
    select 20261221, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname, c_stock_type,
    c_asset_class, c_long_stop_flag, c_stop_flag, vc_currency_no, vc_trade_currency_no, c_default_price,
    vc_international_code, l_add_date, en_face_values, en_yesterday_close_price - 0.15, en_last_price - 0.15
    from tstockinfo where vc_inter_code in ('600000SH', '600036SH');
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_currency_no, vc_trade_currency_no, c_default_price,
    vc_international_code, l_add_date, en_face_values, en_yesterday_close_price, en_last_price)
    select 20261222, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname, c_stock_type,
    c_asset_class, c_long_stop_flag, c_stop_flag, vc_currency_no, vc_trade_currency_no, c_default_price,
    vc_international_code, l_add_date, en_face_values, en_yesterday_close_price - 0.10, en_last_price - 0.10
    from tstockinfo where vc_inter_code in ('600000SH', '600036SH');
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_currency_no, vc_trade_currency_no, c_default_price,
    vc_international_code, l_add_date, en_face_values, en_yesterday_close_price, en_last_price)
    select 20261223, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname, c_stock_type,
    c_asset_class, c_long_stop_flag, c_stop_flag, vc_currency_no, vc_trade_currency_no, c_default_price,
    vc_international_code, l_add_date, en_face_values, en_yesterday_close_price - 0.05, en_last_price - 0.05
    from tstockinfo where vc_inter_code in ('600000SH', '600036SH');
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_currency_no, vc_trade_currency_no, c_default_price,
    vc_international_code, l_add_date, en_face_values, en_yesterday_close_price, en_last_price)
    select 20261224, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname, c_stock_type,
    c_asset_class, c_long_stop_flag, c_stop_flag, vc_currency_no, vc_trade_currency_no, c_default_price,
    vc_international_code, l_add_date, en_face_values, en_yesterday_close_price - 0.00, en_last_price - 0.00
    from tstockinfo where vc_inter_code in ('600000SH', '600036SH');
-- Securities under review (30119 on): 1001 entered a new share and a rename, 1002 a price correction and the
-- deletion of a share; each operator can approve the other's entries, alone or ticked together.
update tsysparameter set vc_value = '1' where l_serial_no = 30119;
insert into tcheckstockinfo (l_input_no, l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name,
    vc_stock_fullname, c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code,
    vc_relative_frozen_code, vc_assign_code, vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code,
    l_uplimited_amount, l_downlimited_amount, c_default_price, l_add_date, vc_international_code, vc_currency_no,
    vc_trade_currency_no, en_face_values, l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price,
    en_last_price)
    values (9001, 20261224, '601988SH', '1', '601988', '中国银行', '中国银行股份有限公司', '1', '1', '0', '0',
    '601988SH', '601988SH', '601988SH', '601988SH', '601988SH', '601988SH', 0, 0, '1', 20261224, 'CNE1000001Z5', 'CNY',
    'CNY', 1, 100, 100, 1, 5.61, 5.66);
insert into tcheckstockinfo (l_input_no, l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name,
    vc_stock_fullname, c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code,
    vc_relative_frozen_code, vc_assign_code, vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code,
    l_uplimited_amount, l_downlimited_amount, c_default_price, l_add_date, vc_international_code, vc_currency_no,
    vc_trade_currency_no, en_face_values, l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price,
    en_last_price)
    select 9002, l_date, vc_inter_code, c_market_no, vc_report_code, '招商银行A', vc_stock_fullname, c_stock_type,
    c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price
    from tstockinfo where vc_inter_code = '600036SH';
insert into tcheckstockinfo (l_input_no, l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name,
    vc_stock_fullname, c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code,
    vc_relative_frozen_code, vc_assign_code, vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code,
    l_uplimited_amount, l_downlimited_amount, c_default_price, l_add_date, vc_international_code, vc_currency_no,
    vc_trade_currency_no, en_face_values, l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price,
    en_last_price)
    select 9003, l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname, c_stock_type,
    c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, 8.2
    from tstockinfo where vc_inter_code = '600000SH';
insert into tcheckstockinfo (l_input_no, l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name,
    vc_stock_fullname, c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code,
    vc_relative_frozen_code, vc_assign_code, vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code,
    l_uplimited_amount, l_downlimited_amount, c_default_price, l_add_date, vc_international_code, vc_currency_no,
    vc_trade_currency_no, en_face_values, l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price,
    en_last_price)
    select 9004, l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname, c_stock_type,
    c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price
    from tstockinfo where vc_inter_code = '000007US';
insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag, vc_keys)
    values (9001, 20261224, 93000, 1001, '1', '1', '');
insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag, vc_keys)
    values (9002, 20261224, 93500, 1001, '3', '1', 'L_DATE:20261224|VC_INTER_CODE:600036SH|C_MARKET_NO:1');
insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag, vc_keys)
    values (9003, 20261224, 100000, 1002, '3', '1', 'L_DATE:20261224|VC_INTER_CODE:600000SH|C_MARKET_NO:1');
insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag, vc_keys)
    values (9004, 20261224, 101500, 1002, '2', '1', 'L_DATE:20261224|VC_INTER_CODE:000007US|C_MARKET_NO:b');
-- History corrections are saved and the fill-in is offered.
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60307, '1', '允许修改证券历史行情');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60508, '1', '允许补全证券历史行情');

-- Bonds: a treasury bond of the exchange, two interbank bonds (one of them floating) with their issuer and
-- guarantor, and a bond property whose security was removed (it is not listed).
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, c_default_price, l_add_date, vc_international_code,
    vc_currency_no, vc_trade_currency_no, en_face_values, l_amount_per_hand, l_buy_unit, l_sale_unit, l_company_id)
    values (20261224, '019547SH', '1', '019547', '16国债19', '2016年记账式附息(十九期)国债', '7', '3', '0', '0', '1', 20261201,
    'CND100007SV9', 'CNY', 'CNY', 100, 10, 10, 1, 1);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, c_default_price, l_add_date, vc_international_code,
    vc_currency_no, vc_trade_currency_no, en_face_values, l_amount_per_hand, l_buy_unit, l_sale_unit, l_company_id)
    values (20261224, '240205YH', '5', '240205', '24国开05', '国家开发银行2024年第五期金融债券', '7', '3', '0', '0', '1', 20261201,
    'CND10007AB12', 'CNY', 'CNY', 100, 1, 1, 1, 2);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, c_default_price, l_add_date, vc_international_code,
    vc_currency_no, vc_trade_currency_no, en_face_values, l_amount_per_hand, l_buy_unit, l_sale_unit, l_company_id)
    values (20261224, '250318YH', '5', '250318', '25农发18', '中国农业发展银行2025年第十八期浮息债券', '7', '3', '0', '0', '1',
    20261201, 'CND10008CD34', 'CNY', 'CNY', 100, 1, 1, 1, 2);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, c_default_price, l_add_date, vc_currency_no,
    vc_trade_currency_no, l_amount_per_hand, l_buy_unit, l_sale_unit, en_last_price, en_avg_price)
    values (20261224, '110011OF', '6', '110011', '示例成长混合', '示例成长混合型证券投资基金', 'F', '4', '0', '0', '1', 20261201,
    'CNY', 'CNY', 1, 1, 1, 1.5, 1.5);
insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name, c_inside_appraise, c_outer_appraise)
    values (1, 'MOF', '中华人民共和国财政部', '1', 'AAA');
insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name, c_inside_appraise, c_outer_appraise)
    values (2, 'CDB', '国家开发银行', '1', 'AAA');
insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name) values (3, 'CJC', '中国建设投资担保公司');
-- The depositary bank of the demo ADR (issuer type '2').
insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name, c_issuer_type) values (4, 'CITI', '花旗银行', '2');
-- New issues: an IPO under inquiry in Shanghai, an interbank national-debt tender and an OTC national debt.
insert into tissuer (l_issuer_id, vc_issuer_code, vc_issuer_name) values (5, 'GXKJ', '国芯科技股份有限公司');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_spell, c_stock_type,
    c_asset_class, vc_currency_no, vc_trade_currency_no, l_company_id, vc_assign_code, vc_asset_relative_code)
    values (20261224, '688999SH', '1', '688999', '国芯科技', 'tolv', 'a', '1', 'CNY', 'CNY', 5, '688999SH', '688999SH');
insert into tstockissueinfo (vc_inter_code, en_earnest_ratio, en_lower_price, en_upper_price, vc_issue_term,
    l_pay_limit_date, l_lot_date, c_assure_type, c_attach_warrant, en_lower_applyamount, en_upper_applyamount,
    l_unit_amount, en_issue_rate, l_repay_day, l_end_bid_date, l_end_bid_time, l_price_count_lj, l_issue_amount,
    c_apply_type, l_date, l_begin_bid_date, l_begin_bid_time, c_apply_must, c_amountcontrol_mode)
    values ('688999SH', 0, 0, 0, '0', 20261230, 20261231, '0', '0', 1000, 5000000, 1000, 0, 0, 20261228, 150000, 3,
    40000000, '1', 20261224, 20261228, 93000, '0', '1');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_spell, c_stock_type,
    c_asset_class, vc_currency_no, vc_trade_currency_no, l_company_id, en_face_values, vc_assign_code,
    vc_asset_relative_code) values (20261224, '260012YH', '5', '260012', '26附息国债12', 'tolv', '3', '3', 'CNY',
    'CNY', 1, 100, '260012YH', '260012YH');
insert into tstockissueinfo (vc_inter_code, en_earnest_ratio, en_lower_price, en_upper_price, vc_issue_term,
    l_pay_limit_date, l_lot_date, c_assure_type, c_attach_warrant, en_lower_applyamount, en_upper_applyamount,
    l_unit_amount, en_issue_rate, l_repay_day, c_bid_type, c_bid_target, l_end_bid_date, l_price_count_lj,
    en_price_unit_lj, l_issue_amount, l_date, l_begin_bid_date, en_tbbwc, l_tbbwljsl, en_lower_tbamount,
    en_upper_tbamount, c_amountcontrol_mode)
    values ('260012YH', 0, 0.015, 0.03, '0', 20261229, 20261224, '0', '0', 0, 0, 0, 0.0005, 3, '1', '1', 20261225, 30,
    0.0001, 28000000, 20261224, 20261225, 0.0001, 100000, 50000, 5000000, '1');
insert into tbondproperty (l_date, vc_inter_code, c_market_no, l_publish_date, l_end_date, l_begincal_date,
    en_exist_limite, en_face_price, en_year_rate, l_rate_days, en_pay_inteval, c_interest_type, c_pay_interest_type,
    l_startcal_date) values (20261224, '260012YH', '5', 20261224, 99991231, 20261225, 7, 100, 0.025, 365, 1, '1', '2',
    20261225);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_spell, c_stock_type,
    c_asset_class, vc_currency_no, vc_trade_currency_no, l_company_id, en_face_values, vc_assign_code,
    vc_asset_relative_code) values (20261224, '261001CW', '6', '261001', '26储蓄国债01', 'tolv', '3', '3', 'CNY',
    'CNY', 1, 100, '261001CW', '261001CW');
insert into tstockissueinfo (vc_inter_code, en_earnest_ratio, en_lower_price, en_upper_price, vc_issue_term,
    l_pay_limit_date, l_lot_date, c_assure_type, c_attach_warrant, en_lower_applyamount, en_upper_applyamount,
    l_unit_amount, en_issue_rate, l_repay_day, l_end_bid_date, l_price_count_lj, l_issue_amount, l_date,
    l_begin_bid_date, c_amountcontrol_mode)
    values ('261001CW', 1, 100, 100, '0', 20261231, 20261224, '0', '0', 100, 1000000, 100, 0, 0, 20261231, 1, 50000000,
    20261224, 20261224, '1');
insert into tbondproperty (l_date, vc_inter_code, c_market_no, l_publish_date, l_end_date, l_begincal_date,
    en_exist_limite, en_face_price, en_year_rate, l_rate_days, en_pay_inteval, c_interest_type, c_pay_interest_type,
    l_startcal_date, l_year, l_times) values (20261224, '261001CW', '6', 20261224, 99991231, 20261231, 3, 100, 0.0238,
    365, 1, '1', '2', 20261231, 2026, 1);
insert into tdrinfo (vc_inter_code, vc_dr_type, vc_relative_inter_code, en_deposit_ratio, vc_deposit_bank,
    c_participate_type, c_dr_rate, c_valid) values ('000008US', '1', '000003HK', 8, '4', '1', '0', '1');
insert into tbondproperty (l_date, vc_inter_code, c_market_no, l_publish_date, l_end_date, l_begincal_date,
    l_market_date, l_startcal_date, en_exist_limite, en_publish_price, en_face_price, en_curr_face_price, en_year_rate,
    l_rate_days, en_pay_inteval, en_bond_interest, en_real_interest, en_next_bond_interest, en_today_interest,
    c_subject_type, l_modify_date, l_next_modify_date, c_inside_appraise, c_outer_appraise, vc_appraise_organ,
    c_investor_operation_type, c_publisher_operation_type, c_trustee, c_interest_type, c_pay_interest_type,
    l_left_term, c_net_price, l_trade_deadline, en_fair_yield_ratio, c_yield_ratio_type, c_interest_type_ex,
    c_pay_capital_type, l_nextpayment_date, c_drawbenchmrk, l_issuebalance)
    values (20261201, '019547SH', '1', 20160818, 20360818, 20260818, 20160822, 20160818, 20, 100, 100, 100, 0.0327, 365, 2,
    1.18520547, 1.1852, 1.19416438, 0.00895890411, '1', 20261201, 20261201, '1', 'AAA', '1', '0', '0', '2', '1', '2', 3524,
    '1', 20360813, 0.0215, '1', '1', '1', 20270218, '2', 30000000000);
insert into tbondproperty (l_date, vc_inter_code, c_market_no, l_publish_date, l_end_date, l_begincal_date,
    l_market_date, l_startcal_date, en_exist_limite, en_publish_price, en_face_price, en_curr_face_price, en_year_rate,
    l_rate_days, en_pay_inteval, en_bond_interest, en_real_interest, en_next_bond_interest, en_today_interest,
    c_subject_type, l_modify_date, l_next_modify_date, c_inside_appraise, c_outer_appraise, vc_appraise_organ,
    c_investor_operation_type, c_publisher_operation_type, c_trustee, c_interest_type, c_pay_interest_type,
    l_left_term, c_net_price, l_trade_deadline, en_fair_yield_ratio, c_yield_ratio_type, c_interest_type_ex,
    c_pay_capital_type, l_guarantor_id, c_drawbenchmrk, l_issuebalance)
    values (20261201, '240205YH', '5', 20240305, 20340305, 20260305, 20240307, 20240305, 10, 100, 100, 100, 0.0235, 365, 1,
    1.87808219178, 1.878082191781, 1.884520547945, 0.006438356164, '1', 20261201, 20261201, '1', 'AAA', '2', '0', '0',
    '1', '1', '2', 2625, '1', 20340228, 0.0198, '1', '1', '1', 3, '1', 5000000000);
insert into tbondproperty (l_date, vc_inter_code, c_market_no, l_publish_date, l_end_date, l_begincal_date,
    l_market_date, l_startcal_date, en_exist_limite, en_publish_price, en_face_price, en_curr_face_price, en_year_rate,
    l_rate_days, en_pay_inteval, en_bond_interest, c_subject_type, l_modify_date, l_next_modify_date,
    c_investor_operation_type, c_publisher_operation_type, c_trustee, c_interest_type, c_pay_interest_type,
    l_left_term, c_net_price, l_trade_deadline, c_yield_ratio_type, c_interest_type_ex, c_pay_capital_type,
    c_basic_rate_type, en_basic_rate, l_next_ratechange_date, c_drawbenchmrk)
    values (20261201, '250318YH', '5', 20250610, 20300610, 20261210, 20250612, 20250610, 5, 100, 100, 100, 0.0189, 365, 4,
    0.072493150685, '1', 20261201, 20261201, '0', '0', '1', '2', '2', 1264, '1', 20300605, '1', '2', '1', '2',
    0.0045, 20270310, '1');
insert into tbondproperty (l_date, vc_inter_code, c_market_no, l_end_date, en_year_rate, c_interest_type,
    c_pay_interest_type, c_investor_operation_type, c_publisher_operation_type)
    values (20261201, '190210YH', '5', 20290101, 0.03, '1', '1', '0', '0');
-- The columns the bond dialog requires, as a bond saved by it holds them.
update tbondproperty set c_yield_ratio_type = '1' where c_yield_ratio_type is null;
update tbondproperty set c_interest_type_ex = '1' where c_interest_type_ex is null;
update tbondproperty set c_pay_capital_type = '1' where c_pay_capital_type is null;
update tbondproperty set c_interest_type = '1' where c_interest_type is null;
update tbondproperty set c_pay_interest_type = '1' where c_pay_interest_type is null;
update tbondproperty set c_investor_operation_type = '0' where c_investor_operation_type is null;
update tbondproperty set c_publisher_operation_type = '0' where c_publisher_operation_type is null;
insert into tbondrate (vc_inter_code, l_rate_begin_date, l_rate_end_date, en_year_rate)
    values ('250318YH', 20260910, 20261209, 0.0192);
insert into tbondrate (vc_inter_code, l_rate_begin_date, l_rate_end_date, en_year_rate)
    values ('250318YH', 20261224, null, 0.0195);
insert into tbondinterestday (vc_inter_code, l_value_date, l_interest_date) values ('019547SH', 20260218, 20260817);
insert into tbondinterestday (vc_inter_code, l_value_date, l_interest_date) values ('019547SH', 20260818, 20270217);
insert into tbondpayratio (vc_inter_code, l_pay_date, en_pay_ratio, en_pay_amount, l_end_date)
    values ('250318YH', 20270610, 0.2, 20, 20300610);
-- The vendor files of the rating, floating-rate, interest-period and repayment imports, relative to the host's
-- working folder.
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, vc_sheet_name)
    values ('9', '6', 'var/import/ZQPJ_YYYYMMDD.XLS', '1', null);
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, vc_sheet_name)
    values ('9', '7', 'var/import/ZQLL_YYYYMMDD.XLS', '1', null);
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, vc_sheet_name)
    values ('9', 'w', 'var/import/ZQFXZQ_YYYYMMDD.XLS', '1', null);
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, vc_sheet_name)
    values ('9', 'x', 'var/import/ZQBLDF_YYYYMMDD.XLS', '1', null);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, '200006YH', '5', '200006', '20附息国债06', '2020年记账式附息(六期)国债', 'C', '3', '0', '2', '200006YH',
    '200006YH', '200006YH', '200006YH', '200006YH', '200006YH', 0, 0, '1', 20261201, 'CND100036YH2', 'CNY', 'CNY', 100,
    100000, 100000, 100000, 99.85, 99.9);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261224, 'IF2701CM', '8', 'IF2701', '沪深300指数2701', '沪深300股指期货2701合约', 'k', '9', '0', '2', 'IF2701CM',
    'IF2701CM', 'IF2701CM', 'IF2701CM', 'IF2701CM', 'IF2701CM', 0, 0, '1', 20261201, '', 'USD', 'USD', 1, 1, 1, 1,
    3980.2, 3991.4);
-- A new overseas share of market 8 still under its temporary subscription code: dealt at a fixed price on Monday
-- 20261221, with history rows on the three trading days before; the report-code adjustment lists it.
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_stock_fullname,
    c_stock_type, c_asset_class, c_long_stop_flag, c_stop_flag, vc_frozen_code, vc_relative_frozen_code, vc_assign_code,
    vc_asset_relative_code, vc_match_relative1_code, vc_match_relative2_code, l_uplimited_amount, l_downlimited_amount,
    c_default_price, l_add_date, vc_international_code, vc_currency_no, vc_trade_currency_no, en_face_values,
    l_amount_per_hand, l_buy_unit, l_sale_unit, en_yesterday_close_price, en_last_price)
    values (20261221, '000011CM', '8', 'SUB001', '环球新股', 'Global New Listing Inc.', '1', '2', '0', '0', '000011CM',
    '000011CM', '000011CM', '000011CM', '000011CM', '000011CM', 0, 0, '1', 20261216, 'US37959E1029', 'USD', 'USD', 1, 1,
    1, 1, 20, 20.5);
insert into tstockmarketinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_international_code)
    values (20261221, '000011CM', '8', 'SUB001', 'US37959E1029');
insert into twzfixedrealdeal (l_date, vc_inter_code) values (20261221, '000011CM');
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_international_code,
    c_stock_type, c_asset_class, en_last_price) values (20261218, '000011CM', '8', 'SUB001', '环球新股', 'US37959E1029', '1', '2', 20);
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_international_code,
    c_stock_type, c_asset_class, en_last_price) values (20261217, '000011CM', '8', 'SUB001', '环球新股', 'US37959E1029', '1', '2', 20);
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, vc_international_code,
    c_stock_type, c_asset_class, en_last_price) values (20261216, '000011CM', '8', 'SUB001', '环球新股', 'US37959E1029', '1', '2', 20);
-- Rows that hold a security back from deletion: 600036SH is held by a combi, 600000SH is the entrust-frozen code of
-- 601318SH, IF2701CM has futures rows.
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount)
    values (20261224, 1, 111, '600036SH', '1', 10000);
insert into tfuturesinfo (vc_inter_code, l_date) values ('IF2701CM', 20261224);

-- Custodian banks, transfer agents and their processing modes, for the fund dialog's lists.
insert into tbankinfo (l_bank_no, vc_bank_no, vc_bank_name, c_custodian, vc_country_no) values (1, 'ICBC', '中国工商银行', '1', 'CN');
insert into tbankinfo (l_bank_no, vc_bank_no, vc_bank_name, c_custodian, vc_country_no) values (2, 'BOC', '中国银行', '1', 'CN');
insert into tbankinfo (l_bank_no, vc_bank_no, vc_bank_name, c_custodian, vc_country_no) values (3, 'BNYM', '纽约梅隆银行', '1', 'US');
insert into tbankinfo (l_bank_no, vc_bank_no, vc_bank_name, c_custodian, vc_country_no) values (4, 'HSBC', '汇丰银行', '1', 'HK');
insert into ttainfo (vc_ta_code, vc_ta_name) values ('98', '中登TA');
insert into ttainfo (vc_ta_code, vc_ta_name) values ('HH', '华海自建TA');
insert into ttadealconfig (l_tadeal_serialno, vc_config_caption) values (1, '按确认数据处理');
insert into ttadealconfig (l_tadeal_serialno, vc_config_caption) values (2, '按申请数据处理');
insert into tfinancechangemethod (c_method_code, vc_method_name) values ('1', '按申报代码转换');

-- Investment types of funds and combis ('a' to 'c' are the futures types).
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40351, '!', '投资类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, '1', '交易类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, '2', '可供出售类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, '3', '持有到期类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, 'a', '套期保值', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, 'b', '套利', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, 'c', '投机', '2');

-- Long and short positions of the holdings.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40350, '!', '多空标志', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40350, '1', '多仓', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40350, '2', '空仓', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40350, 'b', '备兑空仓', '2');

-- The market-code types of import files (system parameter 60520).
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (61083, '!', '市场代码类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (61083, '0', '市场内部编号', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (61083, '1', '市场代码', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (61083, '2', '市场ISO代码', '2');

-- Foreign securities delivered by the data vendors, not yet added to the security master.
insert into treutersstockinfo (c_source, vc_stock_code, l_trade_date, vc_exchange_code, vc_ticker_code, vc_ric_code,
    vc_bloomberg_code, vc_isin_code, vc_stock_name, vc_stock_fullname, vc_country_no, vc_currency_no, vc_company_name, en_open_price,
    en_last_price, en_yesterday_close_price, l_total_amount, l_turnover_amount, l_lot_size, en_face_values)
    values ('1', 'MSFT.O', 20261223, 'XNYS', 'MSFT', 'MSFT.O', 'MSFT US Equity', 'US5949181045', 'Microsoft',
    'Microsoft Corporation', 'US', 'USD', 'Microsoft Corporation', 480.1, 482.3, 479.5, 7430000000, 7430000000, 1, 1);
insert into treutersstockinfo (c_source, vc_stock_code, l_trade_date, vc_exchange_code, vc_ticker_code, vc_ric_code,
    vc_bloomberg_code, vc_isin_code, vc_stock_name, vc_stock_fullname, vc_country_no, vc_currency_no, vc_company_name, en_open_price,
    en_last_price, en_yesterday_close_price, l_total_amount, l_turnover_amount, l_lot_size, en_face_values)
    values ('2', 'KO US', 20261223, 'XNYS', 'KO', 'KO.N', 'KO US Equity', 'US1912161007', 'Coca-Cola',
    'The Coca-Cola Company', 'US', 'USD', 'The Coca-Cola Company', 69.2, 69.8, 69.1, 4300000000, 4300000000, 1, 0.25);

-- The columns the security dialog requires, as a security saved by it holds them: linked codes of its own, the
-- long-stop, price-mode, trading and fee-subclass choices, a stop flag of the dictionary, on the two exchanges the
-- round-trip flag, and trading units of at least one.
update tstockinfo set vc_frozen_code = vc_inter_code where vc_frozen_code is null;
update tstockinfo set vc_relative_frozen_code = vc_inter_code where vc_relative_frozen_code is null;
update tstockinfo set vc_assign_code = vc_inter_code where vc_assign_code is null;
update tstockinfo set vc_asset_relative_code = vc_inter_code where vc_asset_relative_code is null;
update tstockinfo set vc_match_relative1_code = vc_inter_code where vc_match_relative1_code is null;
update tstockinfo set vc_match_relative2_code = vc_inter_code where vc_match_relative2_code is null;
update tstockinfo set c_long_stop_flag = '0' where c_long_stop_flag is null;
update tstockinfo set c_default_price = '1' where c_default_price is null;
update tstockinfo set c_trade_active = '1' where c_trade_active is null;
update tstockinfo set c_stock_fee_type = '!' where c_stock_fee_type is null;
update tstockinfo set c_stop_flag = '2' where c_stop_flag is null or c_stop_flag not in ('1', '2');
update tstockinfo set c_hzjy_flag = '2' where c_hzjy_flag is null and c_market_no in ('1', '2');
update tstockinfo set l_buy_unit = 1 where nvl(l_buy_unit, 0) = 0;
update tstockinfo set l_sale_unit = 1 where nvl(l_sale_unit, 0) = 0;
-- The interbank market counts its share amounts in hundreds: a security there holds at least one hundred.
update tstockinfo set l_total_amount = 100000000 where c_market_no = '5' and nvl(l_total_amount, 0) = 0;
update tstockinfo set l_turnover_amount = 100000000 where c_market_no = '5' and nvl(l_turnover_amount, 0) = 0;
update tstockinfo set l_near_amount = 100000000 where c_market_no = '5' and nvl(l_near_amount, 0) = 0;
-- The pending entries as their dialog shows them.
update tcheckstockinfo set vc_frozen_code = vc_inter_code where vc_frozen_code is null;
update tcheckstockinfo set vc_relative_frozen_code = vc_inter_code where vc_relative_frozen_code is null;
update tcheckstockinfo set vc_assign_code = vc_inter_code where vc_assign_code is null;
update tcheckstockinfo set vc_asset_relative_code = vc_inter_code where vc_asset_relative_code is null;
update tcheckstockinfo set vc_match_relative1_code = vc_inter_code where vc_match_relative1_code is null;
update tcheckstockinfo set vc_match_relative2_code = vc_inter_code where vc_match_relative2_code is null;
update tcheckstockinfo set c_long_stop_flag = '0' where c_long_stop_flag is null;
update tcheckstockinfo set c_default_price = '1' where c_default_price is null;
update tcheckstockinfo set c_trade_active = '1' where c_trade_active is null;
update tcheckstockinfo set c_stock_fee_type = '!' where c_stock_fee_type is null;
update tcheckstockinfo set c_stop_flag = '2' where c_stop_flag is null or c_stop_flag not in ('1', '2');
update tcheckstockinfo set c_hzjy_flag = '2' where c_hzjy_flag is null and c_market_no in ('1', '2');
update tcheckstockinfo set l_buy_unit = 1 where nvl(l_buy_unit, 0) = 0;
update tcheckstockinfo set l_sale_unit = 1 where nvl(l_sale_unit, 0) = 0;

-- Funds with their asset units, combis and daily cash figures.
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_fund_caption, en_fund_share, c_fund_type,
    c_fund_status, l_default_asset, l_default_combi, l_open_date, l_end_date, l_business_date, l_org_id, l_dept_id,
    c_multi_currency, vc_currency_no, vc_collect_currency_no, c_market_type, vc_permit_market, c_zzd_type,
    en_fund_facevalue)
    values (1, 'QD0001', '华海全球精选', '华海全球精选股票型证券投资基金（QDII）', 1500000000.0, '2', '2', 11, 111, 20260105, 0, 20261224, 0,
    1, '1', 'CNY', 'CNY', '2', 'ab', '1', 1);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_fund_caption, en_fund_share, c_fund_type,
    c_fund_status, l_default_asset, l_default_combi, l_open_date, l_end_date, l_business_date, l_org_id, l_dept_id,
    c_multi_currency, vc_currency_no, vc_collect_currency_no, c_market_type, vc_permit_market, c_zzd_type,
    en_fund_facevalue)
    values (2, 'QD0002', '华海亚太优势', '华海亚太优势混合型证券投资基金（QDII）', 800000000.0, '2', '2', 21, 211, 20260105, 0, 20261224, 0, 1,
    '1', 'CNY', 'CNY', '2', 'a', '1', 1);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_fund_caption, en_fund_share, c_fund_type,
    c_fund_status, l_default_asset, l_default_combi, l_open_date, l_end_date, l_business_date, l_org_id, l_dept_id,
    c_multi_currency, vc_currency_no, vc_collect_currency_no, c_market_type, vc_permit_market, c_zzd_type,
    en_fund_facevalue)
    values (3, 'HS0003', '华海沪港深成长', '华海沪港深成长灵活配置混合型证券投资基金', 2000000000.0, '2', '2', 31, 311, 20260105, 0, 20261224, 0,
    1, '0', 'CNY', 'CNY', '1', '12a', '1', 1);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_fund_caption, en_fund_share, c_fund_type,
    c_fund_status, l_default_asset, l_default_combi, l_open_date, l_end_date, l_business_date, l_org_id, l_dept_id,
    c_multi_currency, vc_currency_no, vc_collect_currency_no, c_market_type, vc_permit_market, c_zzd_type,
    en_fund_facevalue)
    values (4, 'ZH0004', '华海稳健一号', '华海稳健一号集合资产管理计划', 300000000.0, '2', '2', 41, 411, 20260105, 0, 20261224, 0, 1, '0',
    'CNY', 'CNY', '1', '12', '1', 1);
-- A fund of the Hong Kong company, a terminated fund (listed in red) and a fund of type 9 (never listed).
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_fund_caption, en_fund_share, c_fund_type,
    c_fund_status, l_default_asset, l_default_combi, l_open_date, l_end_date, l_business_date, l_org_id, l_dept_id,
    c_multi_currency, vc_currency_no, vc_collect_currency_no, c_market_type, vc_permit_market, c_zzd_type,
    en_fund_facevalue)
    values (5, 'HK0005', '华海香港美元债', '华海国际美元债券基金', 50000000.0, '2', '2', 0, 0, 20260301, 0, 20261224, 1, 1,
    '0', 'CNY', 'CNY', '2', 'a', '1', 1);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_fund_caption, en_fund_share, c_fund_type,
    c_fund_status, l_default_asset, l_default_combi, l_open_date, l_end_date, l_business_date, l_org_id, l_dept_id,
    c_multi_currency, vc_currency_no, vc_collect_currency_no, c_market_type, vc_permit_market, c_zzd_type,
    en_fund_facevalue)
    values (6, 'QD0006', '华海海外收益', '华海海外收益债券型证券投资基金（QDII）', 0, '2', '5', 0, 0, 20250105, 20261130, 20261224, 0,
    1, '0', 'CNY', 'CNY', '2', 'ab', '1', 1);
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_fund_caption, en_fund_share, c_fund_type,
    c_fund_status, l_default_asset, l_default_combi, l_open_date, l_end_date, l_business_date, l_org_id, l_dept_id,
    c_multi_currency, vc_currency_no, vc_collect_currency_no, c_market_type, vc_permit_market, c_zzd_type,
    en_fund_facevalue)
    values (7, 'NJ0007', '华海年金计划', '华海企业年金计划', 0, '9', '2', 0, 0, 20260105, 0, 20261224, 0, 1, '0', 'CNY', 'CNY',
    '1', '12', '1', 1);
-- The columns the fund dialog requires, as a fund saved by it holds them.
update tfundinfo set c_need_fa = '0', c_need_brokerfa = '0', c_invest_direction = '0', c_tasettle_type = '0',
    c_tax_type = '1', c_liquidate_alone = '1', c_groupfa = '0', l_asset_ref_time = 10, c_accountant_type = '2',
    c_interest_class = '1', c_value_class = '1', c_check_type = '2', l_net_price_digits = 4, c_fa_precision_mode = '2',
    c_long_stop_type = '0', c_account_type = '1', c_bond_risk_value = '0', c_bond_risk_cost = '1',
    c_tn_liquidate = '0', c_cash_addup = '0', l_set_no = 0;
update tfundinfo set l_foreign_custodian = 3 where c_market_type in ('2', '3');
-- Fund 1 holds cash and a day's instruction (it cannot be terminated) and is listed at a seat (it cannot be deleted).
insert into tfundasset (l_date, l_fund_id, vc_currency_no, en_begin_cash, en_current_cash, en_fund_share)
    values (20261224, 1, 'CNY', 800000000.0, 800000000.0, 1500000000.0);
insert into tinstruction (l_instruction_no, l_fund_id) values (1, 1);
insert into tseat (vc_seat_id, c_market_no, vc_seat_name, vc_fund_ids) values ('SEAT01', '1', '上交所交易席位', '1,3');
insert into tseat (vc_seat_id, c_market_no, vc_seat_name, vc_fund_ids) values ('SEAT08', '8', '芝商所交易席位', '1,2');
-- Back-office fees of funds 1 and 2: a commission on the futures of market 8 per seat, and a market-H stock duty.
-- Market 8 lists the ordinary securities first among its calendar kinds, so its fees carry the kind 0 "无" that
-- the fee dialog offers there.
insert into tfee (l_org_id, l_fund_id, l_combi_id, vc_seat_id, vc_stockholder_id, c_fee_type, vc_inter_code, c_stock_type,
    c_market_no, c_busin_class, c_entrust_direction, c_close_direction, c_stock_count, l_kind_no, vc_broker_no,
    c_launch_flag, c_dma, vc_target_type, en_min, en_max, en_balance_ratio, en_face_value_ratio, en_amount_ratio,
    en_maximum_fee, en_minimum_fee, c_share_flag, c_calc_mode, c_fee_precision_type, l_modify_date)
    values (0, 1, -1, 'SEAT08', 'tolva', '3', 'tolva', 'R', '8', '4', '!', '0', '1', 0, '0', '0', '0', '0', 0,
    999999999999.99, 0, 0, 2.5, 0, 0, '1', '0', '1', 20261224);
insert into tfee (l_org_id, l_fund_id, l_combi_id, vc_seat_id, vc_stockholder_id, c_fee_type, vc_inter_code, c_stock_type,
    c_market_no, c_busin_class, c_entrust_direction, c_close_direction, c_stock_count, l_kind_no, vc_broker_no,
    c_launch_flag, c_dma, vc_target_type, en_min, en_max, en_balance_ratio, en_face_value_ratio, en_amount_ratio,
    en_maximum_fee, en_minimum_fee, c_share_flag, c_calc_mode, c_fee_precision_type, l_modify_date)
    values (0, 2, -1, 'SEAT08', 'tolva', '3', 'tolva', 'R', '8', '4', '!', '0', '1', 0, '0', '0', '0', '0', 0,
    999999999999.99, 0, 0, 3, 0, 0, '1', '0', '2', 20261224);
insert into tfee (l_org_id, l_fund_id, l_combi_id, vc_seat_id, vc_stockholder_id, c_fee_type, vc_inter_code, c_stock_type,
    c_market_no, c_busin_class, c_entrust_direction, c_close_direction, c_stock_count, l_kind_no, vc_broker_no,
    c_launch_flag, c_dma, vc_target_type, en_min, en_max, en_balance_ratio, en_face_value_ratio, en_amount_ratio,
    en_maximum_fee, en_minimum_fee, c_share_flag, c_calc_mode, c_fee_precision_type, l_modify_date)
    values (0, 1, -1, 'tolva', 'tolva', '1', 'tolva', 'G', 'H', '1', '!', '0', '1', 0, '0', '0', '0', '0', 0,
    999999999999.99, 0.0013, 0, 0, 0, 0, '1', '0', '1', 20261224);
-- Account groups: the product group of the QDII funds.
insert into taccountgrouptype (c_group_type, vc_type_name) values ('1', '产品组');
insert into taccountgrouptype (c_group_type, vc_type_name) values ('f', '主账户组');
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no, l_setup_date, l_parent_id)
    values (1, 'QDII产品', '1', 1, 20261201, -1);
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (1, 1, -1, -1);
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (1, 2, -1, -1);
-- The account-group window: the types its rules act on (a shared and a personal type, the annuity and
-- special-account products of asset units, the risk-control, liquidation, currency and other groups), the type
-- rights of the administrator and the two demo operators, a flow template, a directed product, groups with members
-- and a pending member add entered by 1002, with the review on (60614).
update taccountgroup set l_org_id = 0 where l_group_id = 1;
update taccountgrouptype set c_layer = '1' where c_group_type = '1';
update taccountgrouptype set vc_fund_types = '123456789' where c_group_type = '1';
update taccountgrouptype set c_layer = '1' where c_group_type = 'f';
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_single_own, c_self_creatuse, c_combi_param,
    vc_fund_types) values ('2', '个人关注组', '1', '0', '1', '0', '123456789');
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_single_own, c_self_creatuse, c_combi_param,
    vc_fund_types) values ('4', '年金产品', '2', '1', '0', '1', '123456789');
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_single_own, c_self_creatuse, c_combi_param,
    vc_fund_types) values ('5', '专户产品', '2', '1', '0', '1', '123456789');
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_single_own, c_self_creatuse, c_combi_param,
    vc_fund_types, c_risk, c_risk_layer) values ('6', '风控组', '3', '0', '0', '0', '123456789', '1', '6');
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_single_own, c_self_creatuse, c_combi_param,
    vc_fund_types) values ('c', '清算组', '1', '1', '0', '0', '123456789');
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_single_own, c_self_creatuse, c_combi_param,
    vc_fund_types) values ('y', '币种组', '1', '0', '0', '0', '123456789');
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_single_own, c_self_creatuse, c_combi_param,
    vc_fund_types) values ('e', '组合分组', '3', '0', '0', '0', '123456789');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1, '1', '123');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1, '2', '123');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1, '4', '123');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1, '5', '123');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1, '6', '123');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1, 'c', '123');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1, 'y', '123');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1, 'e', '123');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1, 'f', '1');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1001, '1', '12');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1001, '2', '12');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1001, '4', '12');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1001, '6', '12');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1002, '1', '12');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1002, '4', '12');
insert into topgrouptyperight (l_role_id, l_operator_no, c_group_type, vc_rights) values (-1, 1002, '6', '1');
insert into tmavufundflowtemplate (l_temp_id, vc_temp_name) values (1, '标准清算流程');
insert into torientedproducts (vc_product_no, vc_product_name) values ('DX001', '华海定向一号');
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no, l_setup_date, l_parent_id, l_org_id,
    c_liquidate_template) values (2, '我的关注', '2', 1001, 20261201, -1, 0, '0');
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no, l_setup_date, l_parent_id, l_org_id,
    c_liquidate_template, vc_product_no) values (3, '华海年金一号', '4', 1001, 20261201, -1, 0, '0', 'DX001');
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no, l_setup_date, l_parent_id, l_org_id,
    c_liquidate_template) values (4, '风控一组', '6', 1, 20261201, -1, 0, '0');
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no, l_setup_date, l_parent_id, l_org_id,
    c_liquidate_template) values (5, '单独清算组', 'c', 1, 20261201, -1, 0, '1');
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (2, 3, -1, -1);
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (3, 3, 31, -1);
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (4, 1, 11, 111);
insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) values (4, 2, 21, 211);
insert into tcheckgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id, l_input_no)
    values (1, 3, -1, -1, 9101);
insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag)
    values (9101, 20261224, 93000, 1002, '1', '1');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60614, '1', '账户分组复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60765, '1', '启用组合复用');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft, l_securities_branch,
    l_securities_branch_qh, c_trust)
    values (11, 1, 'A0011', '华海全球精选-美股', '1', '2', 0, 0, '1');
-- Unit 11 trades foreign futures on margin (credit-asset setting 'A').
update tasset set c_credit_asset = 'A' where l_asset_id = 11;
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft, l_securities_branch,
    l_securities_branch_qh, c_trust)
    values (12, 1, 'A0012', '华海全球精选-港股', '1', '2', 0, 0, '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft, l_securities_branch,
    l_securities_branch_qh, c_trust)
    values (21, 2, 'A0021', '华海亚太优势-主账户', '1', '2', 0, 0, '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft, l_securities_branch,
    l_securities_branch_qh, c_trust)
    values (31, 3, 'A0031', '华海沪港深成长-A股', '1', '2', 0, 0, '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft, l_securities_branch,
    l_securities_branch_qh, c_trust)
    values (32, 3, 'A0032', '华海沪港深成长-港股通', '1', '2', 0, 0, '1');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft, l_securities_branch,
    l_securities_branch_qh, c_trust)
    values (41, 4, 'A0041', '华海稳健一号-主账户', '1', '2', 0, 0, '1');
-- The credit asset unit of fund 1 (margin financing and swaps), with its ordinary and futures capital accounts.
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft, l_securities_branch,
    l_securities_branch_qh, c_trust, c_credit_asset, vc_capital_account, vc_capital_account_qh)
    values (13, 1, 'A0013', '华海全球精选-孖展', '1', '2', 0, 0, '1', 'C', '880013', '990013');
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance)
    values (11, 'CNY', 1, 20261224, 620000000.0, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance)
    values (12, 'CNY', 1, 20261224, 180000000.0, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance)
    values (21, 'CNY', 2, 20261224, 95000000.0, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance)
    values (31, 'CNY', 3, 20261224, 310000000.0, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance)
    values (32, 'CNY', 3, 20261224, 120000000.0, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance)
    values (41, 'CNY', 4, 20261224, 45000000.0, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance)
    values (13, 'HKD', 1, 20261224, 50000000.0, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, en_frozen_balance,
    en_unfrozen_balance)
    values (13, 'USD', 1, 20261224, 8000000.0, 0, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (111, 1, 11, 'C001101', '美股股票投资', '1', '1', 0, 20260105, 0, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (112, 1, 11, 'C001102', '美股现金管理', '1', '1', 0, 20260105, 0, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (121, 1, 12, 'C001201', '港股股票投资', '1', '1', 0, 20260105, 0, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (122, 1, 12, 'C001202', '港股现金管理', '1', '1', 0, 20260105, 0, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (211, 2, 21, 'C002101', '主账户股票投资', '1', '1', 0, 20260105, 0, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (212, 2, 21, 'C002102', '主账户现金管理', '1', '1', 0, 20260105, 0, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (311, 3, 31, 'C003101', 'A股股票投资', '1', '1', 0, 20260105, 0, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (312, 3, 31, 'C003102', 'A股现金管理', '1', '1', 0, 20260105, 0, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (321, 3, 32, 'C003201', '港股通股票投资', '1', '1', 0, 20260105, 0, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (322, 3, 32, 'C003202', '港股通现金管理', '1', '1', 0, 20260105, 0, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (411, 4, 41, 'C004101', '主账户股票投资', '1', '1', 0, 20260105, 0, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (412, 4, 41, 'C004102', '主账户现金管理', '1', '1', 0, 20260105, 0, 0);

-- A basic combi of fund 1 on its own weight template of weights typed by hand, with holdings, and an expired and a
-- frozen combi.
insert into tcombibaseparam (l_param_id, l_fund_id, c_cal_type, c_coeficient_class, c_combi_class)
    values (1, 1, '4', '3', '2');
insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) values (1, '000011CM', 0.6);
insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) values (1, '110011OF', 0.4);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark, en_fund_value_ratio)
    values (110, 1, 11, 'C001100', '美股指数增强', '1', '2', 1, 20260105, 0, 0, 0.3);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (123, 1, 12, 'C001203', '港股到期组合', '2', '1', 0, 20250105, 20261130, 0);
insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_status, c_combi_class,
    l_param_id, l_setup_date, l_end_date, en_remark)
    values (124, 1, 12, 'C001204', '港股冻结组合', '3', '1', 0, 20260105, 0, 0);
-- Combis saved by the combi dialog speculate unless told otherwise.
update tcombi set c_futures_invest_type = 'a' where c_futures_invest_type is null;
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount,
    en_untransfered_invest) values (20261224, 1, 110, '000011CM', '1', 1000, 19800);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, l_current_amount,
    en_untransfered_invest) values (20261224, 1, 110, '110011OF', '1', 2000, 2900);

-- The broker window's dictionaries: broker types, profit modes, report-code types, DMA control, counter
-- interfaces, order types and special businesses.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60632, '!', '券商类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60632, '1', '证券公司', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60632, '2', '期货公司', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60026, '!', '盈亏计入可用方式', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60026, '1', '盈亏不计入可用', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60026, '2', '盈利不计入可用', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60026, '3', '盈亏计入可用', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60063, '!', '申报代码类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60063, '1', '交易所代码', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60063, '2', 'RIC代码', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60063, '3', '彭博代码', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60365, '!', 'DMA委托时间控制方式', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60365, '0', '未设置', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60365, '1', '交易时间外拒绝DMA委托', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60365, '2', '不控制', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60038, '!', '期货柜台接口类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60038, '1', 'CTP接口', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60038, '4', '上期接口', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60038, '7', '易盛接口', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60177, '!', '现货柜台接口类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60177, '1', 'FIX接口', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60177, '2', '恒生接口', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60061, '!', '委托方式', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60061, '1', 'FIX委托', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60061, '4', '柜台委托', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60651, '!', '需要特殊处理的业务', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60651, '1', '融资融券', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60651, '2', '港股通', '2');

-- The broker window's data: a domestic broker the list never shows, the foreign brokers' edition rows, the shared
-- branch 0 (listed under every broker, kept with the first foreign broker, as the list shows only branches of
-- foreign brokers), branches of a securities and a futures broker with a capital account, future kinds of a domestic and
-- a foreign market with the futures broker's templates, and the price types of the order directions.
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('C001', '中信证券', '1', 'CN', '-1');
update tbroker set vc_bic_code = 'GOLDUS33', c_fix_allocation = '1', c_right_confirm = '1', c_accountcheck_type = '1',
    c_entrusts_combi = '1', c_modifyorder_flag = '1', vc_reportcode_type = '2', vc_client_id = 'GS0001'
    where vc_broker_no = 'B001';
update tbroker set c_right_confirm = '0', c_accountcheck_type = '2', vc_reportcode_type = '1'
    where vc_broker_no = 'B002';
update tbroker set c_profit_available = '3', vc_trade_member = '0101', c_entrusts_combi = '0',
    c_modifyorder_flag = '1' where vc_broker_no = 'F001';
insert into tmavubroker (vc_broker_no, c_dma_time_control, vc_broker_alias) values ('B001', '1', 'GS,GSI');
insert into tmavubroker (vc_broker_no, c_dma_time_control, vc_broker_alias) values ('F001', '2', 'IB');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no,
    l_org_id, vc_entrusts, c_realdeal_type, c_end_type, c_distribution, c_report_unit, c_net_value, c_entrust_type)
    values (0, '0', '公共营业部', '0', 'B001', 0, '1,2', '1', '1', '0', '1', '1', '1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no,
    l_org_id, c_stock_interface, vc_ipaddress, l_port, vc_entrusts, c_realdeal_type, c_cancel_type, c_end_type,
    c_distribution, c_import_liquidate_file, c_report_unit, c_net_value, c_entrust_type, vc_address, vc_phone_no)
    values (1, '101', '高盛纽约营业部', '101', 'B001', 0, '1', '10.1.1.10', 9001, '1,2', '2', '1', '1', '1', '1', '1',
    '1', '4', '纽约第五大道200号', '12125550100');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no,
    l_org_id, c_futures_interface, c_js_interface, vc_ipaddress, l_port, vc_entrusts, c_realdeal_type, c_cancel_type,
    c_end_type, c_distribution, c_import_liquidate_file, c_report_unit, c_net_value, c_entrust_type)
    values (2, '201', '盈透芝加哥营业部', '201', 'F001', 0, '1', '1', '10.1.2.10', 9101, '1,2', '3', '2', '2', '0',
    '0', '1', '1', '1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no,
    l_org_id, vc_entrusts, c_realdeal_type, c_end_type, c_distribution, c_report_unit, c_net_value, c_entrust_type)
    values (3, '301', '中信上海营业部', '301', 'C001', 0, '1,2', '1', '1', '0', '1', '1', '1');
insert into tyybzjzhxx (l_branch_no, vc_capital_account, vc_sys_branch_code, c_fc_type, l_org_id)
    values (1, '880001', '101', '1', 0);
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name) values (201, '7', 'IF', '沪深300股指期货');
insert into tfutureratiotemplet (vc_broker_no, vc_stockholder_id, l_kind_no, en_jy_ratio, en_xy_ratio, en_jj_ratio,
    en_xj_ratio, en_yj_ratio) values ('F001', '-1', 201, 0.12, 0.12, 0.12, 0.12, 0.12);
insert into tentrustdirectiondetail (c_market_no, c_entrust_direction, c_price_type, vc_price_name)
    values ('0', '1', '0', '限价');
insert into tentrustdirectiondetail (c_market_no, c_entrust_direction, c_price_type, vc_price_name)
    values ('8', '1', '1', '市价');
update tsysparameter set vc_value = '10' where l_serial_no = 60213;

-- Fund rights: the administrator on every fund, asset unit and combi, the fund manager on funds 1 to 4, the
-- trader and the reviewer on the QDII funds.
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '1', 1, -1, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '1', 2, -1, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '1', 3, -1, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '1', 4, -1, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '1', 5, -1, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '1', 6, -1, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '1', 7, -1, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '2', 1, 11, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 1, 11, 111, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 1, 11, 112, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 1, 11, 110, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 1, 12, 123, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 1, 12, 124, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '2', 1, 12, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 1, 12, 121, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 1, 12, 122, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '2', 1, 13, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '2', 2, 21, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 2, 21, 211, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 2, 21, 212, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '2', 3, 31, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 3, 31, 311, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 3, 31, 312, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '2', 3, 32, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 3, 32, 321, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 3, 32, 322, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '2', 4, 41, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 4, 41, 411, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '3', 4, 41, 412, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 1, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 2, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 3, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 4, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '1', 1, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 1, 11, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 1, 12, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '2', 1, 11, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '1', 2, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1003, '1', 1, -1, -1, '13');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1003, '1', 2, -1, -1, '13');

-- The ETF transfer file of flow 100: beside the host, skipped (and the flow marked done) while it is missing.
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_filecheck_type, c_datecheck_type,
    vc_target_table) values ('f', '2', 'zdetf/ZDETFGH_YYYYMMDD.dbf', '3', '3', 'tzhongdengfundhb');

-- Menu catalogue of the demo: top menus are their own parent; '-' is a separator. Every entry reaches a window or
-- a flow step of the module; a window not built yet has no entry. Menus 6131 (the settle-day window of the
-- pending-business library) and 6576 (the fund quotas) belong to other libraries and exist only as rights.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10002, '!', '子系统', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10002, '1', '系统管理', '2');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('15', '15', '基金结构', '1', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('1502', '15', '组合管理', '1', '1', 2);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('1505', '15', '账户分组管理', '1', '1', 5);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('1531', '15', '风控账户分组', '1', '1', 31);
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1505', '1', '维护账户分组');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1505', '2', '复核账户分组');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1531', '1', '维护风控账户分组');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1531', '2', '复核风控账户分组');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('17', '17', '券商管理', '1', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('1701', '17', '券商信息维护', '1', '1', 1);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('1702', '17', '邮件参数设置', '1', '1', 2);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('30', '30', '系统管理', '1', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3002', '30', '人员维护', '1', '1', 2);
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '1', '功能菜单权限');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '2', '增加和注销人员');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '3', '冻结人员');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '4', '解冻人员');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '5', '重置密码');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '6', '权限等同');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '7', '操作基金权限');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '8', '用户角色');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', '9', '证券池权限');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', 'A', '非投资类业务权限');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3002', 'B', '项目投资合同类型权限');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('31', '31', '基础数据', '1', '1', 1);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3101', '31', '基金属性维护', '1', '1', 1);
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1701', '1', '维护券商和营业部');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1701', '2', '维护券商清算配置');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1701', '3', '维护券商交易通道');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1701', '4', '维护资金账号');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1701', '5', '券商柜台账号登录');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1701', '6', '查询资金账号');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6576', 'a', '维护净购汇额度');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6576', 'b', '维护净汇出额度');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3106', '1', '新增修改证券');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3106', '2', '复核证券');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3106', '3', '导入证券数据');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3106', '4', '删除证券');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3324', '1', '新增修改删除发行证券');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3102', '31', '币种信息维护', '1', '1', 2);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3103', '31', '汇率信息维护', '1', '1', 3);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3104', '31', '-', '1', '1', 4);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3105', '31', '交易市场维护', '1', '1', 5);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3106', '31', '证券资料维护', '1', '1', 6);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3107', '31', '市场交易日维护', '1', '1', 7);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3108', '31', '查找证券', '1', '1', 9);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('32', '32', '流程管理', '1', '1', 2);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3202', '32', '估值基础信息接口导出', '1', '1', 2);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3203', '32', '中登ETF申赎过户文件处理', '1', '1', 3);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3204', '32', '跨市场ETF现金申购冻结', '1', '1', 4);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3205', '32', '红利税补缴结算', '1', '1', 5);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3206', '32', '转融通出借人端处理', '1', '1', 6);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3207', '32', '跨市场ETF发行端资金证券划转', '1', '1', 7);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3208', '32', '浮动利率初始化', '1', '1', 8);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('33', '33', '境外业务设置', '1', '1', 4);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3301', '33', '债券属性维护', '1', '1', 1);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3302', '33', '证券历史行情', '1', '1', 2);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3303', '33', '境外期货信息维护', '1', '1', 3);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3304', '33', '境外品种维护', '1', '1', 4);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3308', '33', '境外资金可用业务配置', '1', '1', 8);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3309', '33', '境外申购代码调整', '1', '1', 9);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3310', '33', '境外接口字段关系设置', '1', '1', 10);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3311', '33', '合约收益互换系数维护', '1', '1', 11);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3312', '33', '境外衍生品保证金设置', '1', '1', 12);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3390', '33', '境外期货保证金信息导入', '1', '1', 90);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3313', '33', 'MAVU动态Tag配置', '1', '1', 13);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3314', '33', '最小价差信息维护', '1', '1', 14);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3315', '33', '存托凭证信息维护', '1', '1', 15);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3316', '33', '境外期权信息维护', '1', '1', 16);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3317', '33', '境外期货期权合约规则维护', '1', '1', 17);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3318', '33', '后台费用维护', '1', '1', 18);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3319', '33', '孖展利率维护', '1', '1', 19);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3320', '33', '孖展标的证券信息维护', '1', '1', 20);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3322', '33', '价差组合代码维护', '1', '1', 22);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3323', '33', '收益互换合约维护', '1', '1', 23);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3324', '33', '证券发行信息维护', '1', '1', 24);

-- Trading accounts (menus 3601 rights, 3602 groups and templates): a securities and a futures template common to
-- every group, two groups with accounts mapped onto the combis of funds 1 and 2, trade instances of two arbitrage
-- types with their holdings, and the administrator's and the fund manager's rights on them. The ids lie above those
-- the sequences give the rows added on the demo.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60360, '!', '账户类型', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60360, '1', '现货', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60360, '2', '期货', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60360, '3', '期权', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (70101, '!', '实例类型', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (70101, '1', '期现套利', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (70101, '2', '跨市场套利', '2');
insert into mavuaccounttemplate (l_account_template_id, vc_account_template_code, vc_account_template_name,
    l_create_date, l_account_group_id, c_account_type, vc_market_no, vc_future_type, vc_option_type,
    c_account_type_status)
    values (901, 'STK01', '港美股现货', 20261201, -1, '1', 'a,8', null, null, '1');
insert into mavuaccounttemplate (l_account_template_id, vc_account_template_code, vc_account_template_name,
    l_create_date, l_account_group_id, c_account_type, vc_market_no, vc_future_type, vc_option_type,
    c_account_type_status)
    values (902, 'FUT01', '芝商所股指期货', 20261201, -1, '2', '8', 'ES,NQ', null, '1');
-- The brokers' trading channels: a direct FIX line of the securities broker to the Hong Kong and US markets with
-- a default algorithm, and a network channel of the futures broker, which has no interface type.
insert into tbrokerstrategy (l_strategy_no, vc_strategy_name) values (1, 'TWAP');
insert into tbrokerstrategy (l_strategy_no, vc_strategy_name) values (2, 'VWAP');
insert into tbrokerchannel (l_serial_no, c_network_type, vc_channel_no, vc_channel_name, vc_broker_no, vc_market_no,
    vc_stock_type, vc_launch_flag, vc_dma, c_enable, vc_allocation_channel_no, vc_memo, c_listorder_sendtype,
    c_interface_type, vc_remv_prefix_zero, c_default_report_type, l_default_strategy_no, c_gtd_flag, c_text_flag)
    values (1, '0', 'CH01', '高盛FIX通道', 'B001', 'a,b', '1', '1,A', '1', '1', 'CH01', '港美股直连', '1', '1', 'a', '1',
    1, '0', '0');
insert into tbrokerchannel (l_serial_no, c_network_type, vc_channel_no, vc_channel_name, vc_broker_no, vc_market_no,
    vc_stock_type, vc_launch_flag, vc_dma, c_enable, vc_allocation_channel_no, vc_memo, c_listorder_sendtype,
    c_interface_type, vc_remv_prefix_zero, c_default_report_type, l_default_strategy_no, c_gtd_flag, c_text_flag)
    values (2, '1', 'CH02', '盈透API通道', 'F001', '8', 'R', 'B', '1,2', '0', 'CH02A', null, '3', null, null, '2', 0,
    '1', '1');
insert into mavuaccountgroup (l_account_group_id, vc_account_group_code, vc_account_group_name, l_create_date,
    c_account_group_status)
    values (901, 'G01', '全球精选交易组', 20261201, '0');
insert into mavuaccountgroup (l_account_group_id, vc_account_group_code, vc_account_group_name, l_create_date,
    c_account_group_status)
    values (902, 'G02', '亚太优势交易组', 20261201, '0');
insert into mavuaccount (l_account_id, vc_account_code, vc_account_name, l_account_group_id, l_account_template_id,
    c_account_status, c_default_flag, vc_origin_account, vc_origin_subaccount, vc_broker_no, vc_channel_no)
    values (901, 'A0101', '美股股票账户', 901, 901, '0', '1', 'QD0001', 'C001101', 'B001', 'CH01');
insert into mavuaccount (l_account_id, vc_account_code, vc_account_name, l_account_group_id, l_account_template_id,
    c_account_status, c_default_flag, vc_origin_account, vc_origin_subaccount, vc_broker_no, vc_channel_no)
    values (902, 'A0102', '股指期货账户', 901, 902, '0', '0', 'QD0001', 'C001201', 'F001', 'CH02');
insert into mavuaccount (l_account_id, vc_account_code, vc_account_name, l_account_group_id, l_account_template_id,
    c_account_status, c_default_flag, vc_origin_account, vc_origin_subaccount, vc_broker_no, vc_channel_no)
    values (903, 'A0201', '亚太股票账户', 902, 901, '0', '1', 'QD0002', 'C002101', 'B001', 'CH01');
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1, 901, 0);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1, 901, 901);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1, 901, 902);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1, 902, 0);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1, 902, 903);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 901, 0);
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1001, 901, 901);
insert into mavutradeinstance (l_instance_id, vc_instance_no, c_combi_type, l_account_group_id, l_add_operator)
    values (1, 'INS001', '1', 901, 1);
insert into mavutradeinstance (l_instance_id, vc_instance_no, c_combi_type, l_account_group_id, l_add_operator)
    values (2, 'INS002', '2', 901, 1001);
insert into mavutradeinstance (l_instance_id, vc_instance_no, c_combi_type, l_account_group_id, l_add_operator)
    values (3, 'INS003', '1', 902, 1);
insert into tinstancestock (l_batch_serial_no, l_date, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code,
    c_invest_type, c_position_flag, vc_stockholder_id, vc_bind_seat, l_begin_amount, l_current_amount, l_buy_amount,
    l_sale_amount, en_begin_invest, en_buy_balance, en_buy_fee, en_sale_balance, en_sale_fee, en_begin_total_profit)
    values (1, 20261224, 1, 111, 'a', '000001HK', '1', '1', 'HK0001', '001', 1000, 1200, 200, 100, 380000, 78000, 120,
    41000, 60, 1500);
insert into tinstancestock (l_batch_serial_no, l_date, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code,
    c_invest_type, c_position_flag, vc_stockholder_id, vc_bind_seat, l_begin_amount, l_current_amount, l_buy_amount,
    l_sale_amount, en_begin_invest, en_buy_balance, en_buy_fee, en_sale_balance, en_sale_fee, en_begin_total_profit)
    values (2, 20261224, 1, 121, '8', '00ESH7CM', 'c', '1', 'CME001', '002', 10, 12, 2, 0, 7600000, 1520000, 40, 0, 0, 0);

-- Instance holdings (menu 3603): instance 2 holds the share of instance 1 in the same combi, group G02 holds an
-- account of the same code A0101 mapped onto fund 2 with a holding of instance 3, instance 1 a short position of a
-- type '21' option (multiplier 50), the combi holdings beside them, the futures window's flows 5 (settled) and 45
-- (not yet initialised), an unfinished instruction of instance 2, and the stockholders and seats of the holdings.
insert into mavuaccount (l_account_id, vc_account_code, vc_account_name, l_account_group_id, l_account_template_id,
    c_account_status, c_default_flag, vc_origin_account, vc_origin_subaccount, vc_broker_no, vc_channel_no)
    values (904, 'A0101', '亚太同码股票账户', 902, 901, '0', '0', 'QD0002', 'C002101', 'B001', 'CH01');
insert into mavuaccountrights (l_operator_no, l_account_group_id, l_account_id) values (1, 902, 904);
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type,
    c_asset_class, vc_currency_no, vc_trade_currency_no, en_last_price)
    values (20261224, 'EWH75100', '8', 'EWH7C5100', '标普期权2703购5100', '21', '2', 'USD', 'USD', 45);
insert into tmavuoptionproperty (vc_inter_code, l_date, vc_target_code, l_multiplier_unit)
    values ('EWH75100', 20261224, '00ESH7CM', 50);
update tstockinfo set en_last_price = 380 where vc_inter_code = '000001HK';
update tstockinfo set en_last_price = 6050.25 where vc_inter_code = '00ESH7CM';
insert into tinstancestock (l_batch_serial_no, l_date, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code,
    c_invest_type, c_position_flag, vc_stockholder_id, vc_bind_seat, l_begin_amount, l_current_amount, l_buy_amount,
    l_sale_amount, en_begin_invest, en_buy_balance, en_buy_fee, en_sale_balance, en_sale_fee, en_begin_total_profit)
    values (2, 20261224, 1, 111, 'a', '000001HK', '1', '1', 'HK0001', '001', 300, 300, 0, 0, 112500, 0, 0, 0, 0, 0);
insert into tinstancestock (l_batch_serial_no, l_date, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code,
    c_invest_type, c_position_flag, vc_stockholder_id, vc_bind_seat, l_begin_amount, l_current_amount, l_buy_amount,
    l_sale_amount, en_begin_invest, en_buy_balance, en_buy_fee, en_sale_balance, en_sale_fee, en_begin_total_profit)
    values (1, 20261224, 1, 121, '8', 'EWH75100', 'c', '2', 'CME001', '002', 10, 10, 0, 0, 22500, 0, 0, 0, 0, 0);
insert into tinstancestock (l_batch_serial_no, l_date, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code,
    c_invest_type, c_position_flag, vc_stockholder_id, vc_bind_seat, l_begin_amount, l_current_amount, l_buy_amount,
    l_sale_amount, en_begin_invest, en_buy_balance, en_buy_fee, en_sale_balance, en_sale_fee, en_begin_total_profit)
    values (3, 20261224, 2, 211, 'a', '000001HK', '1', '1', 'HK0002', '001', 500, 500, 0, 0, 185000, 0, 0, 0, 0, 800);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
    vc_bind_seat, c_position_flag, l_current_amount) values (20261224, 1, 111, '000001HK', '1', 'HK0001', '001', '1', 2000);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, vc_stockholder_id,
    vc_bind_seat, c_position_flag, l_current_amount) values (20261224, 1, 121, '00ESH7CM', 'c', 'CME001', '002', '1', 20);
insert into tflow (l_flow_id, vc_flow_name, c_deal_flag) values (5, '日终清算', '1');
insert into tflow (l_flow_id, vc_flow_name, c_deal_flag) values (45, '日初始化', '0');
insert into tinstruction (l_instruction_no, l_fund_id, l_combitemplate_id, c_arbi_type, c_deal_execute_status,
    c_exec_phase) values (2, 1, 2, '1', '1', '2');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, c_stockholder_type, vc_bind_seat)
    values ('HK0001', 'a', '港股股东一', '1', '001');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, c_stockholder_type, vc_bind_seat)
    values ('CME001', '8', '芝商所股东', '5', '002');
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('001', 'a', '港股交易席位');
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('002', '8', '芝商所期货席位');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id)
    values (1, -1, -1, 'a', 'HK0001');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id)
    values (1, -1, -1, '8', 'CME001');

-- The frame openers behind the menus (kind 1 of the host's function table) and the flow steps (kind 3) with their
-- parameter texts: the securities-lending step reads its run number from field 11.
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('1502', 'SetCombi', '2');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3002', 'cr_Tfr_UserManager', '2');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('1505', 'SetGroupManage', '2');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params)
    values ('1531', 'SetGroupManageRiskMgnt', '6', '6');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('1701', 'SetBroker', '2');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('1702', 'SetEmail', '2');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3101', 'SetFundInfo', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3102', 'SetCurrency', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3103', 'SetCurrencyRate', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3105', 'SetMarketInfo', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3106', 'SetStockInfo', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3107', 'SetMarketTradeDate', '2');
-- The security finder (kind 5: a dialog handing back the chosen inter code), opened with an empty parameter text.
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3108', 'FindStock', '5');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params) values ('3202', 'GuZhi_BaseExport', '3', null);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params) values ('3203', 'DealZDETFGH', '3', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params) values ('3204', 'Ex_sp_fundhb_CshSbFrzn_ETFServer', '3', null);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params) values ('3205', 'ex_DealHLSData', '3', null);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params) values ('3206', 'ex_DealZRTCJR', '3', '|||||||||||1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params) values ('3207', 'ex_DealRTGSEtfData', '3', null);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params) values ('3208', 'BondRateInitial', '3', '20261224');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3301', 'SetBondProperty', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3302', 'QueryStockInfoHis', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3303', 'SetIndexFutureInfo', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3304', 'SetFutureKind', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3308', 'SetCashEnableconfig', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3309', 'SetReportCode', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3310', 'SetInterfaceRelation', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3311', 'SetSwapCoefficient', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3312', 'SetFutureDepositRatio', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params) values ('3390', 'RunImportParser', '4', 'TFutureDepositRatioImport');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3313', 'SetSpecialTag', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3314', 'SetPriceInterval', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3315', 'SetDRInfo', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3316', 'SetIndexOptionInfo', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3317', 'SetContractRuleInfo', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3318', 'MAVUSetBackFee', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3319', 'SetMarginInterest', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3320', 'SetMarginStock', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3322', 'SetFuturesSpread', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3323', 'SetSwapContract', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3324', 'IssueStockInfos', '2');

-- The administrator's role holds every extra right the windows read on each menu: 1 enter and edit, 2 review,
-- 3 and 4 import, delete and the further pages; and both quota rights of the fund dialog (menu 6576).
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3101', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3102', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3103', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3105', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3106', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3107', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3108', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3301', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3302', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3303', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3304', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3308', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3309', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3310', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3311', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3312', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3390', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3313', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3314', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3315', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3316', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3317', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3318', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3319', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3320', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3322', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3323', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3324', '1234');
-- The fund structure window's extra rights: 1 asset units, 3 fund accounts, 6 merge, 9 asset-unit edit, A combis,
-- B constituents, C weights, D capital accounts, E asset-unit modify.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '1502', '123456789ABCDEF');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3002', '123456789AB');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '1505', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '1531', '12');
-- The broker window's extra rights: 1 brokers and branches, 2 clearing configurations, 3 trading channels, 4 and 6
-- capital accounts, 5 the counter log-in.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '1701', '123456');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '1702', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '6576', 'ab');
-- Menu rights of the other roles: fund managers the base data, traders the currencies and rates, reviewers the
-- fund, currency, rate, security and bond entries.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3101', '12');
-- The quota rights of the fund dialog: the fund manager 1001 holds both, the trader 1002 none.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '6576', 'ab');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3102', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3103', '13');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3105', '1');
-- Securities: fund managers enter, import and delete (1234), reviewers review (2).
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3106', '1234');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (4, -1, '3106', '2');
-- Security history: fund managers add, correct and delete history rows.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3302', '13');
-- The report-code adjustment of overseas subscriptions.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3309', '');
-- Depositary receipts: fund managers maintain them.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3315', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3108', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (3, -1, '3102', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (3, -1, '3103', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (4, -1, '3101', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (4, -1, '3102', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (4, -1, '3103', '');
-- Bond properties: fund managers add and delete, reviewers review; 30116 puts the changes under review.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3301', '13');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (4, -1, '3301', '2');
update tsysparameter set vc_value = '1' where l_serial_no = 30116;
-- Markets and their rules: 1001 holds the settle-day menu 6131 and both cash-availability tabs, 1002 neither the
-- menu nor the configuration tab.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3107', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '6131', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3308', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3310', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3313', '1');
-- Derivatives: 1001 adjusts the future kinds, price intervals and contract rules.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3304', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3314', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3317', '1');
-- The margin settings with the broker margin files: 1001 keeps the paths and imports the files.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3312', '1');
-- Back-office fees: 1001 edits and reviews them.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3318', '12');
-- Foreign futures and options and futures spreads.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3303', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3316', '12');
-- New issues: 1001 enters, imports and deletes them (menu 3324, and the import right '1' of menu 3316).
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3324', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3322', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3390', '');
-- Margin financing and swaps: 1001 keeps the swap coefficients, rates, marginable securities and swap contracts.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3311', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3319', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3320', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3323', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3105', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '1502', 'AB34578F');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '1505', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '1505', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '1531', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '1531', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '1701', '123');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '1702', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3107', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3308', '2');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('36', '36', '交易账户', '1', '1', 6);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3601', '36', '境外账户组权限管理', '1', '1', 1);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3602', '36', '境外账户组维护', '1', '1', 2);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3601', 'MenuAccountGroupRightMngr', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3602', 'MenuAccountGroupMngr', '1');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3603', '36', '境外实例持仓管理', '1', '1', 3);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3603', 'AccountHoldingMngMenu', '1');
-- Kinds 25 and 26 read no extra-right digit; the rows grant the menus.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3601', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3602', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3602', '1');

-- Counter capital accounts of the broker window: a market-data account at each demo branch, trading accounts at
-- the securities branch and at a futures branch with interface 'w' (used by units 12 and 11 as sub-accounts), a
-- trading account of the Hong Kong company at its own branch, and spot quote subscriptions. The passwords are
-- entered in the account dialog (each installation enciphers with a secret of its own). The counter behind the R7 functions holds
-- the trading accounts (password trade123, and fut789 with the second-factor code 8888).
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no,
    l_org_id, c_futures_interface, vc_ipaddress, l_port, vc_entrusts, c_realdeal_type, c_end_type, c_distribution,
    c_report_unit, c_net_value, c_entrust_type)
    values (4, '401', '盈透香港营业部', '401', 'F001', 0, 'w', '10.1.4.10', 9401, '1,2', '1', '1', '1', '1', '1', '1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no,
    l_org_id, vc_ipaddress, l_port, vc_entrusts, c_realdeal_type, c_end_type, c_distribution, c_report_unit,
    c_net_value, c_entrust_type)
    values (5, '501', '高盛香港营业部', '501', 'B001', 1, '10.1.5.10', 9501, '1,2', '1', '1', '1', '1', '1', '1');
update tasset set l_securities_branch = 1, vc_capital_account = '880001' where l_asset_id = 12;
update tasset set l_securities_branch_qh = 4, vc_capital_account_qh = '990011' where l_asset_id = 11;
insert into tmavucounteraccountinfo (vc_broker_no, l_securities_branch, c_account_type, vc_capital_account,
    vc_basic_kind_code, vc_realtime_kind_code, c_stockhq_flag, l_default_asset, l_append_combi, l_append_combi_ysp,
    l_append_operator, vc_reamarks, l_org_id)
    values ('B001', 1, '1', 'HQ101', null, null, '1', 0, 0, 0, 0, '港美股实时行情', 0);
insert into tmavucounteraccountinfo (vc_broker_no, l_securities_branch, c_account_type, vc_capital_account,
    vc_basic_kind_code, vc_realtime_kind_code, c_stockhq_flag, l_default_asset, l_append_combi, l_append_combi_ysp,
    l_append_operator, vc_reamarks, l_org_id)
    values ('F001', 2, '1', 'HQ201', 'ES,NQ', 'ES', '0', 0, 0, 0, 0, '芝商所期货行情', 0);
insert into tmavucounteraccountinfo (vc_broker_no, l_securities_branch, c_account_type, vc_capital_account,
    c_stockhq_flag, l_default_asset, l_append_combi, l_append_combi_ysp, l_append_operator, vc_append_mac,
    vc_append_ip, vc_append_vol, vc_reamarks, l_org_id)
    values ('B001', 1, '2', '880001', '2', 12, 121, 0, 1001, '00-1A-2B-3C-4D-5E', '10.2.1.21', 'VOL-7A21',
    '港股补委托', 0);
insert into tmavucounteraccountinfo (vc_broker_no, l_securities_branch, c_account_type, vc_capital_account,
    c_stockhq_flag, l_default_asset, l_append_combi, l_append_combi_ysp, l_append_operator, vc_reamarks, l_org_id)
    values ('F001', 4, '2', '990011', '2', 11, 0, 111, 1001, '美股期货补委托', 0);
insert into tmavucounteraccountinfo (vc_broker_no, l_securities_branch, c_account_type, vc_capital_account,
    c_stockhq_flag, l_default_asset, l_append_combi, l_append_combi_ysp, l_append_operator, vc_reamarks, l_org_id)
    values ('B001', 5, '2', '550001', '2', 0, 0, 0, 0, '香港公司账号', 1);
insert into tmavustockhqsubscribe (vc_broker_no, l_securities_branch, vc_capital_account, vc_inter_code,
    c_stock_code_flag, c_status) values ('B001', 1, 'HQ101', '000001HK', '0', '1');
insert into tmavustockhqsubscribe (vc_broker_no, l_securities_branch, vc_capital_account, vc_inter_code,
    c_stock_code_flag, c_status) values ('B001', 1, 'HQ101', '000005US', '1', '1');
insert into tmavustockhqsubscribe (vc_broker_no, l_securities_branch, vc_capital_account, vc_inter_code,
    c_stock_code_flag, c_status) values ('B001', 1, 'HQ101', '000003HK', '5', '0');
-- The counter's accounts: the trading account 880001 (password trade880001) and the futures account 990011
-- (password future990011, second-factor code 135790). The asset units keep no password until one is entered in
-- the capital-account dialog, which enciphers it with the installation's key.
insert into tr7counteraccount (vc_sys_branch_code, vc_fund_account, vc_password_hash, c_second_factor,
    vc_verify_code_hash, c_login_status)
    values ('101', '880001', '$argon2id$v=19$m=65536,t=2,p=1$h6PvNZDp08kuw5On+NpPVw$GksU296VgMuzB3/g94RBz/gZAxPMpPtCfe1gGdWZc24',
    '0', null, '0');
insert into tr7counteraccount (vc_sys_branch_code, vc_fund_account, vc_password_hash, c_second_factor,
    vc_verify_code_hash, c_login_status)
    values ('401', '990011', '$argon2id$v=19$m=65536,t=2,p=1$kk1cDb4CNNEV5Y7zNmm3tA$wORHpN4tNJGHn6M5jdaC5rcOMaVSrdhge4vVpurp4wI',
    '1', '$argon2id$v=19$m=65536,t=2,p=1$uOQj+nOlxhP3iYAaMMQt/w$T5w/ebn3bQTUadnVyR6VQXzW20lA+bGX3JXbY1DcqIA', '0');
-- The demo operator 1001 keeps the capital accounts and logs them in (extra rights 4, 5 and 6 of the broker menu).
update topmenurights set vc_menu_rights = '1456' where l_role_id = -1 and l_operator_no = 1001 and vc_menu_no = '1701';
-- Asset-unit sub-accounts: the counter capital accounts of the brokers' branches 1 and 2 and the margin terms of
-- the credit unit 13.
insert into tmavucounteraccountinfo (vc_broker_no, c_account_type, l_securities_branch, vc_capital_account,
    vc_currency_no, c_stockhq_flag, l_org_id) values ('B001', '2', 1, '880011', 'USD', '2', 0);
insert into tmavucounteraccountinfo (vc_broker_no, c_account_type, l_securities_branch, vc_capital_account,
    vc_currency_no, c_stockhq_flag, l_org_id) values ('B001', '2', 1, '880012', 'HKD', '2', 0);
insert into tmavucounteraccountinfo (vc_broker_no, c_account_type, l_securities_branch, vc_capital_account,
    vc_currency_no, c_stockhq_flag, l_org_id) values ('F001', '2', 2, '990011', 'USD', '2', 0);
update tasset set l_securities_branch = 1 where l_asset_id = 11;
update tasset set vc_capital_account = '880011' where l_asset_id = 11;
insert into tkrelasset (l_asset_id, vc_currency_no, c_type, vc_source_no, en_asset_margin_rate, en_credit_balance,
    en_trade_quota, l_margin_end_date, c_interest_cal_type, c_interest_impact_cash, c_interest_pay_type, l_pay_date,
    c_stock_mortgage_type, c_mortgage_cal_type)
    values (13, 'USD', '1', 'B001', 0.125, 5000000, 8000000, 20271231, '1', '1', '1', 20, '1', '1');
-- The asset unit dialog's dictionaries: unit attributes, sub-account types, instruction and trade entry modes.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60630, 'A', '普通资产单元', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60630, 'B', '外汇衍生品资产单元', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60630, 'C', '孖展资产单元', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60099, '1', '交易所分仓', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60099, '2', '衍生品分仓', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60099, '3', '其他分仓', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60204, '!', '指令接入模式', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60204, '0', '投资建议', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60204, '1', '投资建议自动通过', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60204, '3', '直接指令', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60203, '!', '交易接入模式', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60203, '0', '直接委托', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60203, '1', '委托补投资建议', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60203, '2', '委托补指令', '2');
-- Kind 27 reads no extra-right digit either.
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3603', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3603', '1');
-- Clearing configurations of the demo brokers: Hong Kong stocks and funds of the securities broker cleared through
-- CCASS, foreign futures of the futures broker; the dictionaries of networks, clearing agents and OMGEO amounts.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60366, '!', '网络类型', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60366, '0', '单点直连', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60366, '1', 'Nyfix网络', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60366, '2', 'Reuters网络', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60366, '3', '彭博POSX平台', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60029, '!', '清算机构', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60029, '1', 'CCASS', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60029, '2', 'DTC', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60698, '!', 'OMGEO对账成交总金额计算模式', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60698, '1', '成交金额', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60698, '2', '成交金额+费用', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60698, '3', '成交均价×数量', '2');
insert into tbrokerclearconfig (vc_broker_no, c_market_no, vc_stock_type, vc_clear_broker_no, vc_clear_place,
    vc_clear_place_market_no, vc_clear_agent_code, vc_clear_broker_account, c_clear_type, c_clear_price_type,
    vc_clear_bic_code, vc_clear_broker_name, c_clear_balance_type, c_send_flag, vc_omgeo_broker_type,
    vc_omgeo_broker_code, vc_omgeo_brmg)
    values ('B001', 'a', '1,3', 'GSHK', 'CCASS', 'XHKG', '1', 'B01234', '1', '1', 'GOLDHKHH', '高盛亚洲', '3', '1',
    'BIC', 'GOLDHKHH', 'GSAP');
insert into tbrokerclearconfig (vc_broker_no, c_market_no, vc_stock_type, vc_clear_broker_no, vc_clear_place,
    vc_clear_place_market_no, vc_clear_agent_code, vc_clear_broker_account, c_clear_type, c_clear_price_type,
    vc_clear_bic_code, vc_clear_broker_name, c_clear_balance_type, c_send_flag, vc_omgeo_broker_type,
    vc_omgeo_broker_code, vc_omgeo_brmg)
    values ('F001', '8', 'R', 'IBLLC', 'CME', 'XCME', '2', 'IB7788', '2', '0', 'IBKRUS33', '盈透清算', '1', '0', 'OG',
    'IBKR01', null);

-- The mail settings of the administrator (1) and the fund manager (1001): private and public members, a private
-- and a public group, the fields of the mail bodies, a template and processing rules, one for every broker.
insert into tmailmember (l_member_id, vc_member_name, vc_member_mail_address, vc_member_remark, l_operator_no,
    c_private, l_update_date) values (1, '高盛交易台', 'desk@gs.example.com', '港美股交易', 1, '2', 20261201);
insert into tmailmember (l_member_id, vc_member_name, vc_member_mail_address, vc_member_remark, l_operator_no,
    c_private, l_update_date) values (2, '盈透客服', 'support@ib.example.com', null, 1, '1', 20261201);
insert into tmailmember (l_member_id, vc_member_name, vc_member_mail_address, vc_member_remark, l_operator_no,
    c_private, l_update_date) values (3, '清算组', 'clearing@fund.example.com', '清算通知', 1001, '2', 20261202);
insert into tmailmember (l_member_id, vc_member_name, vc_member_mail_address, vc_member_remark, l_operator_no,
    c_private, l_update_date) values (4, '张伟私人', 'zhangwei@fund.example.com', null, 1001, '1', 20261202);
insert into tmailcontactgroup (l_serial_no, vc_group_name, l_operator_no, c_private, l_update_date, vc_remark)
    values (1, '交易通知组', 1, '2', 20261201, '券商交易通知');
insert into tmailcontactgroup (l_serial_no, vc_group_name, l_operator_no, c_private, l_update_date, vc_remark)
    values (2, '清算联系人', 1001, '1', 20261202, null);
insert into tmailcontactgroupmember (l_serial_no, l_member_id) values (1, 1);
insert into tmailcontactgroupmember (l_serial_no, l_member_id) values (1, 3);
insert into tmailcontactgroupmember (l_serial_no, l_member_id) values (2, 3);
insert into tmailcontactgroupmember (l_serial_no, l_member_id) values (2, 4);
insert into tmailfielddefine (l_field_no, vc_field_name) values (1, 'ORDER_ID');
insert into tmailfielddefine (l_field_no, vc_field_name) values (2, 'STOCK_CODE');
insert into tmailfielddefine (l_field_no, vc_field_name) values (3, 'ENTRUST_AMOUNT');
insert into tmailfielddefine (l_field_no, vc_field_name) values (4, 'ENTRUST_PRICE');
insert into tmailsendtemplate (l_template_id, vc_template_name, vc_broker_no, c_mail_type, vc_mail_title, vc_mail_text,
    vc_addressee_operator, vc_cc_operator, l_operator, d_datetime, vc_remark)
    values (1, '高盛FIX订单通知', 'B001', '1', 'FIX订单[ORDER_ID]', '证券[STOCK_CODE]委托数量[ENTRUST_AMOUNT]，价格[ENTRUST_PRICE]',
    'desk@gs.example.com;', 'clearing@fund.example.com;', 1, to_date('2026-12-01 09:30:00', 'yyyy-mm-dd hh24:mi:ss'),
    null);
insert into tmaildealrule (l_field_no, vc_broker_no, l_rule_serial_no, vc_filter_regular_expression,
    c_abstract_regular_type, vc_abstract_regular_expression, vc_replace_regular_expression, vc_remark)
    values (2, '-1', 1, '^[0-9A-Z]+$', '1', '[0-9A-Z]+', null, '取证券代码');
insert into tmaildealrule (l_field_no, vc_broker_no, l_rule_serial_no, vc_filter_regular_expression,
    c_abstract_regular_type, vc_abstract_regular_expression, vc_replace_regular_expression, vc_remark)
    values (2, 'B001', 1, '\.HK$', '2', '\.HK$', '', '去掉港股后缀');
insert into tmaildealrule (l_field_no, vc_broker_no, l_rule_serial_no, vc_filter_regular_expression,
    c_abstract_regular_type, vc_abstract_regular_expression, vc_replace_regular_expression, vc_remark)
    values (4, 'F001', 1, null, '1', '[0-9]+(\.[0-9]+)?', null, '取价格数字');

-- The combi dialog's lists: a public weight template, a dimension class with a two-level tree whose items hold
-- members, a subscription dimension (type '0') and an index (type '3') with its constituents' weights.
insert into tcombibaseparam (l_param_id, vc_model_code, vc_model_name, l_fund_id, c_cal_type, c_coeficient_class,
    c_combi_class) values (2, 'GG01', '公共蓝筹模板', -1, '1', '3', '2');
insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) values (2, '600000SH', 0.5);
insert into tcombidetailparam (l_param_id, vc_inter_code, en_ratio) values (2, '600036SH', 0.5);
insert into tdimensionclass (c_dimension_code, vc_dimension_name) values ('1', '行业分类');
insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_fund_id)
    values (501, 'HY01', '金融行业', '1', 0, -1);
insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_fund_id)
    values (502, 'HY0101', '银行', '1', 501, -1);
insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_fund_id)
    values (503, 'HY0102', '保险', '1', 501, -1);
insert into ttradestock (l_serial_id, vc_inter_code, en_stock_power) values (502, '600000SH', 1);
insert into ttradestock (l_serial_id, vc_inter_code, en_stock_power) values (502, '600036SH', 1);
insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_fund_id)
    values (511, 'WS01', '大盘股', '0', 0, -1);
insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id)
    values (601, 'ZS300', '沪深300指数', '3', 0);
insert into ttradestock (l_serial_id, vc_inter_code, en_stock_power) values (601, '600000SH', 0.6);
insert into ttradestock (l_serial_id, vc_inter_code, en_stock_power) values (601, '600036SH', 0.4);
-- The two fund accounts of fund 1 (its US and Hong Kong units), the stockholders of an account, and a margin trade of
-- the credit unit 13, which keeps that unit from being deleted.
insert into taccount (l_account_id, l_fund_id, vc_account_name, c_account_status, vc_remarks, c_distribution,
    l_securities_branch, vc_capital_account, vc_permit_market)
    values (1, 1, '全球精选美股账户', '1', '美股交易', '1', 3, '880101', 'ab');
insert into taccount (l_account_id, l_fund_id, vc_account_name, c_account_status, vc_remarks, c_distribution,
    l_securities_branch, vc_capital_account)
    values (2, 1, '全球精选港股账户', '2', '已注销', '3', 3, '880102');
update tasset set l_account_id = 1 where l_asset_id = 11;
update tasset set l_account_id = 2 where l_asset_id = 12;
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, c_stockholder_type)
    values ('A100000001', '1', '华海全球精选沪市股东', '1');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, c_stockholder_type)
    values ('0100000001', '2', '华海全球精选深市股东', '1');
insert into taccountholderinfo (l_account_id, c_market_no, vc_stockholder_id) values (1, '1', 'A100000001');
insert into taccountholderinfo (l_account_id, c_market_no, vc_stockholder_id) values (1, '2', '0100000001');
insert into tkrelcreditdetail (l_serial_no, l_asset_id, l_date, vc_currency_no, en_occur_balance)
    values (1, 13, 20261224, 'HKD', 250000);

-- The flow windows (menu 3201, frame kind 23): the system flows with a running step, the per-fund flows of funds 2 and
-- 3 (fund 1 keeps a credit unit and is not listed), the liquidation flows of fund 2 with their step catalogue and
-- two liquidation flow templates, one of the head office and one of the Hong Kong company.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3201', '32', '流程控制维护', '1', '1', 1);
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3201', '1', '修改系统流程');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3201', '2', '分基金流程控制');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3201', '3', '境外基金清算流程');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3201', '4', '境外基金清算流程模板');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3201', 'SetFlow', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3201', '1234');
insert into tflow (l_flow_id, vc_flow_name, c_deal_flag, l_login_id, c_wait_type, l_wait_seconds, c_use_flag,
    c_enable_autoexe) values (60, '日终估值', '0', 3, '2', 30, '1', '1');
update tflow set c_enable_autoexe = '1' where l_flow_id = 5;
update tflow set l_next_flowid = 5 where l_flow_id = 45;
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_code, vc_flow_name, c_deal_flag, c_use_flag)
    values (-1, 6, 'T1CSH', 'T+1业务初始化', '0', '1');
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_code, vc_flow_name, c_deal_flag, c_use_flag)
    values (2, 1, 'KSCL', '开市处理', '1', '1');
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_code, vc_flow_name, c_deal_flag, c_use_flag)
    values (2, 6, 'T1CSH', 'T+1业务初始化', '0', '1');
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_code, vc_flow_name, c_deal_flag, c_use_flag, l_login_id)
    values (3, 2, 'SJDR', '数据导入', '0', '1', 5);
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 505, '清算初始化', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 531, '现货成交分配数据导入', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 535, '现货日结处理', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 537, '现货同步清算数据', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 541, '衍生品文件导入', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 543, '衍生品清算处理', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 545, '衍生品对账', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 547, '衍生品同步清算数据', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 561, '业务初始化', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (-1, 565, '置清算完成', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (2, 505, '清算初始化', '1', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag) values (2, 561, '业务初始化', '0', '1');
insert into tmavufundflow (l_fund_id, l_flow_id, vc_flow_name, c_deal_flag, c_use_flag, l_login_id)
    values (2, 535, '现货日结处理', '0', '1', 3);
update tmavufundflowtemplate set vc_use_flow = '505,535,537,561,565', vc_remarks = '现货清算', l_org_id = 0
    where l_temp_id = 1;
insert into tmavufundflowtemplate (l_temp_id, vc_temp_name, vc_use_flow, vc_remarks, l_org_id)
    values (2, '香港衍生品清算', '541,505,535,537,561,543,547,545,565', '衍生品与现货', 1);

-- The log views (menu 3010, frame kind 16) and the operator status view (menu 3011, frame kind 230): log rows of the
-- business day and the day before, dimension adjustments of both days, and four logins of three client types.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3010', '30', '操作日志查询', '1', '1', 10);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3011', '30', '操作员状态信息查询', '1', '1', 11);
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3010', '1', '查询所有人员日志');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3010', '2', '操作日志查询');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3010', '3', '维度调整日志查询');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3010', 'SetSystemLog', '1');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3011', 'QueryOperatorStatusInfo', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3010', '123');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3011', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3010', '2');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40105, '1', '允许删除操作日志');
insert into tbusinflag (l_busin_flag, vc_busin_caption) values (10208, '操作员登录');
insert into tbusinflagmenu (l_busin_flag, vc_menu_code) values (10208, '3010');
insert into tsystemlog (l_serial_no, l_date, l_operator_no, vc_computer_name, vc_mac, l_time, vc_remarks, vc_opclass,
    vc_opcontent, vc_ipaddress, vc_sysname, vc_menu_code, l_cancel_flag, c_client_type, l_busin_flag, en_time)
    values (9001, 20261224, 1, 'WS-ADMIN', '00-1A-2B-3C-4D-5E', 91502, '登录成功', '登录日志', null, '10.0.0.11',
    'MAVU', null, 0, '1', 10208, '2026-12-24 09:15:02');
insert into tsystemlog (l_serial_no, l_date, l_operator_no, vc_computer_name, vc_mac, l_time, vc_remarks, vc_opclass,
    vc_opcontent, vc_ipaddress, vc_sysname, vc_menu_code, l_cancel_flag, c_client_type, en_time)
    values (9002, 20261224, 1, 'WS-ADMIN', '00-1A-2B-3C-4D-5E', 93011, '币种USD:换算单位 1->100', '基础数据维护',
    '修改币种信息维护', '10.0.0.11', 'MAVU', '3102', 0, '1', '2026-12-24 09:30:11');
insert into tsystemlog (l_serial_no, l_date, l_operator_no, vc_computer_name, vc_mac, l_time, vc_remarks, vc_opclass,
    vc_opcontent, vc_ipaddress, vc_sysname, vc_menu_code, l_cancel_flag, c_client_type, en_time)
    values (9003, 20261224, 1001, 'WS-ZHANG', '00-1A-2B-3C-4D-6F', 101544, '日初始化 处理标志更新:未处理 -> 已处理',
    '流程操作', '修改流程控制', '10.0.0.21', 'MAVU', '3201', 0, '1', '2026-12-24 10:15:44');
insert into thissystemlog (l_serial_no, l_date, l_operator_no, vc_computer_name, vc_mac, l_time, vc_remarks,
    vc_opclass, vc_opcontent, vc_ipaddress, vc_sysname, vc_menu_code, l_cancel_flag, c_client_type, en_time)
    values (8001, 20261223, 1002, 'WS-LI', '00-1A-2B-3C-4D-70', 143005, '汇率USD/CNY 7.1->7.2', '基础数据维护',
    '修改汇率信息维护', '10.0.0.22', 'MAVU', '3103', 1, '2', '2026-12-23 14:30:05');
insert into ttradestockadjust (l_date, l_time, l_operator_no, l_fund_id, c_trade_type, l_serial_id, vc_inter_code,
    vc_opcontent, l_org_id) values (20261224, 100510, 1, -1, '1', 502, '600000SH', '浦发银行调入银行', 0);
insert into ttradestockadjust (l_date, l_time, l_operator_no, l_fund_id, c_trade_type, l_serial_id, vc_inter_code,
    vc_opcontent, l_org_id) values (20261224, 101020, 1001, 1, '1', 503, '600000SH', '浦发银行调入保险', 0);
insert into thistradetypes (l_date, l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_fund_id)
    values (20261218, 502, 'HY0101', '银行', '1', 501, -1);
insert into thistradestockadjust (l_date, l_time, l_operator_no, l_fund_id, c_trade_type, l_serial_id, vc_inter_code,
    vc_opcontent, l_org_id) values (20261218, 150000, 1, 2, '1', 502, '000011CM', '环球新股调入银行', 0);
insert into tworkstation (vc_station_no, vc_station_name, vc_mac, vc_ip) values ('1', 'WS-ADMIN', '00-1A-2B-3C-4D-5E', '10.0.0.11');
insert into tworkstation (vc_station_no, vc_station_name, vc_mac, vc_ip) values ('2', 'WS-ZHANG', '00-1A-2B-3C-4D-6F', '10.0.0.21');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (12010, '!', '用户状态', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (12010, '1', '已登录', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (12010, '2', '忙碌', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (12010, '3', '已退出', '2');
insert into tuserstate (l_login_id, l_operator_no, l_login_date, l_login_time, c_state, vc_ip_address, l_refresh_date,
    l_refresh_time, c_connect_type, c_client_type, vc_computer_name, vc_mac)
    values (1, 1, 20261224, 90000, '1', '10.0.0.11', 20261224, 90000, '1', '1', 'WS-ADMIN', '00-1A-2B-3C-4D-5E');
insert into tuserstate (l_login_id, l_operator_no, l_login_date, l_login_time, c_state, vc_ip_address, l_refresh_date,
    l_refresh_time, c_connect_type, c_client_type, vc_computer_name, vc_mac)
    values (2, 1001, 20261224, 91000, '1', '10.0.0.21', 20261224, 91500, '1', '1', 'WS-ZHANG', '00-1A-2B-3C-4D-6F');
insert into tuserstate (l_login_id, l_operator_no, l_login_date, l_login_time, c_state, vc_ip_address, l_refresh_date,
    l_refresh_time, c_connect_type, c_client_type, vc_computer_name, vc_mac)
    values (3, 1002, 20261224, 92000, '2', '10.0.0.22', 20261224, 92000, '2', '2', 'WS-LI', '00-1A-2B-3C-4D-70');
insert into tuserstate (l_login_id, l_operator_no, l_login_date, l_login_time, c_state, vc_ip_address, l_refresh_date,
    l_refresh_time, c_connect_type, c_client_type, vc_computer_name, vc_mac)
    values (4, 1003, 20261224, 80000, '1', '10.0.0.30', 20261224, 80000, '1', '6', 'AUTO-01', '00-1A-2B-3C-4D-80');

-- Counterparties: the trade rival list (menu 1604, its rights the menu's extra-right digits) under double-entry
-- review, with the synchronisation of the internal rivals; the administrator enters, operator 1002 reviews.
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60041, '1', '交易对手复核');
update tsysparameter set vc_value = '1' where l_serial_no = 60620;
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('16', '16', '交易对手', '1', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('1604', '16', '交易对手维护', '1', '1', 4);
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1604', '0', '交易对手基础信息');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1604', '1', '新增交易对手');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1604', '2', '复核交易对手');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1604', '3', '修改交易对手');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1604', '4', '删除交易对手');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1604', '5', '注销和恢复交易对手');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1604', '6', '导入交易对手');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1604', '7', '交易对手分类');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1604', '8', '维护交易对手分类');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1604', '9', '交易对手使用设置');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1604', 'a', '维护交易对手使用设置');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('1604', 'b', '债券排券偏好设置');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('1604', 'SetTradeRival', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '1604', '0123456789ab');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '1604', '02');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, c_rival_type, c_outer_appraise,
    c_inside_appraise, c_appraise, l_bank_id, vc_market_types, c_status, en_capital, en_total_asset, en_net_asset,
    l_bankhead_id, c_trade_class, c_chinabond_dvp, c_shclearing_dvp, vc_bank_account, l_issuer_id, vc_linkman)
    values (1, 'ICBC01', '工商银行', '中国工商银行股份有限公司', '1', 'AAA', '1', 'AAA', 102001, '12', '1',
    35640000000000, 99999999999999, 3000000000000, 1, '1', '1', '1', 'A0001', 4, '张经理');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, c_rival_type, c_outer_appraise,
    c_inside_appraise, c_appraise, l_bank_id, vc_market_types, c_status, en_capital, en_total_asset, en_net_asset,
    l_bankhead_id, c_trade_class, c_chinabond_dvp, c_shclearing_dvp)
    values (2, 'BOC01', '中国银行', '中国银行股份有限公司', '1', 'AAA', '1', 'AA+', 102002, '125', '1',
    29440000000000, 30000000000000, 2500000000000, 2, '1', '1', '0');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, c_rival_type, c_outer_appraise,
    c_inside_appraise, c_appraise, l_bank_id, vc_market_types, c_status, en_capital, en_total_asset, en_net_asset,
    c_trade_class, c_chinabond_dvp, c_shclearing_dvp, vc_phone)
    values (3, 'ZXZQ', '中信证券', '中信证券股份有限公司', '2', 'AA+', '2', 'AA', 203001, '235', '1',
    14820000000, 1400000000000, 260000000000, '1', '0', '0', '010-60838888');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, c_rival_type, c_outer_appraise,
    c_inside_appraise, c_appraise, l_bank_id, vc_market_types, c_status, en_capital, en_total_asset, en_net_asset,
    c_trade_class, c_chinabond_dvp, c_shclearing_dvp)
    values (4, 'HXXT', '华信信托', '华信信托股份有限公司', '3', 'A', '3', 'A', 304001, '5', '2',
    6600000000, 20000000000, 15000000000, '1', '0', '0');
insert into ttraderival (l_rival_id, vc_rival_code, vc_name, vc_all_name, c_rival_type, l_bank_id, vc_market_types,
    c_status, en_capital, en_total_asset, en_net_asset, c_trade_class, c_chinabond_dvp, c_shclearing_dvp)
    values (-1, '-1', '全部对手', '全部交易对手', '5', -999999, '123456', '1', 0, 0, 0, '1', '0', '0');

-- Counterparties: the rival groups of the classification page with their members; rival 3 awaits review as an
-- addition to the bank group (parameter 60725), entered by the administrator for operator 1002 to review. The ids lie
-- above those the sequences give the rows added on the demo.
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60725, '1', '交易对手分类明细复核');
update topmenurights set vc_menu_rights = '0278a' where l_operator_no = 1002 and vc_menu_no = '1604';
insert into ttraderivalgroup (l_group_id, vc_group_no, vc_group_name, vc_remark, l_org_id, l_dept_id)
    values (901, 'YH', '银行类对手', '国有大型商业银行', 0, 0);
insert into ttraderivalgroup (l_group_id, vc_group_no, vc_group_name, vc_remark, l_org_id, l_dept_id)
    values (902, 'QS', '券商类对手', null, 0, 0);
insert into ttraderivalgroup (l_group_id, vc_group_no, vc_group_name, vc_remark, l_org_id, l_dept_id)
    values (903, 'QT', '其他对手', '信托及其他机构', 1, 0);
insert into ttraderivalgroupdetail (l_group_id, l_rival_id, l_add_operator_no, l_add_date) values (901, 1, 1, 20261201);
insert into ttraderivalgroupdetail (l_group_id, l_rival_id, l_add_operator_no, l_add_date) values (901, 2, 1, 20261201);
insert into ttraderivalgroupdetail (l_group_id, l_rival_id, l_add_operator_no, l_add_date) values (902, 3, 1, 20261202);
insert into ttraderivalgroupdetail (l_group_id, l_rival_id, l_add_operator_no, l_add_date) values (903, 4, 1, 20261202);
insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag)
    values (9601, 20261224, 100000, 1, '1', '1');
insert into tchecktraderivalgroupdetail (l_input_no, l_group_id, l_rival_id, l_add_operator_no, l_add_date)
    values (9601, 901, 3, 1, 20261224);

-- Counterparties: the rival group templates of the usage page (review on, 60648): fund 1 trades with the bank group,
-- every fund type with all rivals, and the interbank account group with the bank and broker groups, for the
-- interbank directions of the order list; a template of broker rivals awaits review. The account-group type 'b'
-- offers the account-group layer; operator 1002 reviews it (digit 'a').
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60648, '1', '交易对手模板复核');
insert into taccountgrouptype (c_group_type, vc_type_name, c_layer, c_single_own, c_self_creatuse, c_combi_param)
    values ('b', '交易对手分组', '1', '0', '0', '0');
insert into taccountgroup (l_group_id, vc_group_name, c_group_type, l_operator_no, l_setup_date, l_parent_id, l_org_id)
    values (911, '银行间交易组', 'b', 1, 20261201, -1, 0);
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, l_list_order,
    vc_busin_class) values ('5', '!', '3', '融资回购', 1, '2');
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, l_list_order,
    vc_busin_class) values ('5', '!', '4', '融券回购', 2, '2');
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, l_list_order,
    vc_busin_class) values ('5', '!', '5', '现券买入', 3, 'C');
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name, l_list_order,
    vc_busin_class) values ('5', '!', '6', '现券卖出', 4, 'C');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40334, '!', '结算方式', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40334, '1', '见券付款', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40334, '2', '券款对付', '2');
insert into trivalgrouptemplate (l_serial_id, c_layer_type, vc_layer_id, vc_group_ids, vc_entrusts, c_buy_settlement,
    c_sale_settlement, vc_control_rights, vc_remark, l_org_id, l_dept_id)
    values (921, '1', '1', '901', '3,4', '2', '1', '3', '只与银行做回购', 0, 0);
insert into trivalgrouptemplate (l_serial_id, c_layer_type, vc_layer_id, vc_group_ids, vc_entrusts, c_buy_settlement,
    c_sale_settlement, vc_control_rights, vc_remark, l_org_id, l_dept_id)
    values (922, '3', '-1', '-1', '5,6', '2', '1', '3', null, 0, 0);
insert into trivalgrouptemplate (l_serial_id, c_layer_type, vc_layer_id, vc_group_ids, vc_entrusts, c_buy_settlement,
    c_sale_settlement, vc_control_rights, vc_remark, l_org_id, l_dept_id)
    values (923, '2', '911', '901,902', '3,4,5,6', '2', '1', '3', null, 0, 0);
insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag)
    values (9602, 20261224, 101500, 1, '1', '1');
insert into tcheckrivalgrouptemplate (l_input_no, l_serial_id, c_layer_type, vc_layer_id, vc_group_ids, vc_entrusts,
    c_buy_settlement, c_sale_settlement, vc_control_rights, vc_remark, l_org_id, l_dept_id)
    values (9602, 924, '1', '2', '902', '5,6', '2', '1', '3', '券商现券', 0, 0);

-- Counterparties: the traders of the rivals under the rival list (both pages, parameter 61230), and the
-- bond allocation preferences of the counterparty window's page 债券排券偏好设置.
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61230, '1', '交易员信息');
insert into trivaltrader (l_rival_id, vc_trader_id, l_org_id, vc_trader_name, vc_phone, vc_email, vc_address,
    vc_postcode) values (1, 'ICBC-T01', 0, '李明', '010-66106114', 'liming@icbc.cn', '北京市西城区复兴门内大街55号', '100140');
insert into trivaltrader (l_rival_id, vc_trader_id, l_org_id, vc_trader_name, vc_phone)
    values (1, 'ICBC-T02', 0, '王芳', '010-66106115');
insert into trivaltrader (l_rival_id, vc_trader_id, l_org_id, vc_trader_name, vc_phone)
    values (2, 'BOC-T01', 0, '陈刚', '010-66596688');
insert into tstockrivaltrader (l_rival_id, vc_trader_id, l_org_id, vc_trader_name, vc_phone, vc_fax)
    values (1, 'SH10001', 0, '赵强', '021-68808888', '021-68808889');
insert into tstockrivaltrader (l_rival_id, vc_trader_id, l_org_id, vc_trader_name, vc_phone)
    values (3, 'SZ20001', 0, '孙丽', '0755-23835888');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60701, '!', '比较方向', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60701, '1', '大于', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60701, '2', '小于', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10090, '!', '发行人分类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10090, '1', '中央企业', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10090, '2', '地方国企', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10090, '3', '民营企业', '2');
insert into trivalbondprefer (l_rival_id, vc_bond_appraise, vc_outer_appraise, vc_stock_type, vc_trustee,
    c_compare_direction, vc_rest_days, vc_fxfl) values (1, 'AAA,AA+', 'AAA', '3,7', '1,2', '2', '365', '1,2');
insert into trivalbondprefer (l_rival_id, vc_bond_appraise, vc_outer_appraise, vc_stock_type, vc_trustee,
    c_compare_direction, vc_rest_days, vc_fxfl) values (2, 'AAA', 'AAA,AA+', null, '1', null, null, '1');

-- The holdings windows' shared dialogs: the administrator keeps a saved review reason and two remarks of cancelled
-- freezes.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('39', '39', '持仓管理公共', '1', '1', 9);
-- The batch stock and futures screens (menu 3902), which the holdings windows embed: one opener shows each in turn.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3902', '39', '批量证券期货业务', '1', '1', 2);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3902', 'ShowBatchOpScreens', '8');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3902', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3902', '');
insert into topconfigure (l_role_id, l_operator_no, vc_key_no1, vc_key_no2, vc_key_value, c_key_status)
    values (-1, 1, 'FinanceFrozen_Check', 'CheckReasonCount', '1', '1');
insert into topconfigure (l_role_id, l_operator_no, vc_key_no1, vc_key_no2, vc_key_value, c_key_status)
    values (-1, 1, 'FinanceFrozen_Check', 'CheckReason_1', '资料齐全,同意', '1');
insert into topconfigure (l_role_id, l_operator_no, vc_key_no1, vc_key_no2, vc_key_value, c_key_status)
    values (-1, 1, 'Frozen_Cancel', 'CancelFrozenReason1', '1|客户申请撤销冻结', '1');
insert into topconfigure (l_role_id, l_operator_no, vc_key_no1, vc_key_no2, vc_key_value, c_key_status)
    values (-1, 1, 'Frozen_Cancel', 'CancelFrozenReason2', '2|冻结金额录入有误', '1');
-- The administrator's security holdings window queries its operation page when the page is shown.
insert into topconfigure (l_role_id, l_operator_no, vc_key_no1, vc_key_no2, vc_key_value, c_key_status)
    values (-1, 1, 'StcokMg', 'mavuSysMgr.dll', '<stockzop>1</stockzop>', '1');
-- The operator dialog's choices (menu 3002): identity documents, password strengths, stock-pool types,
-- project-investment contract types, positions, the ordinary user type, two connection-count templates and two
-- login workstations named by network card and volume serial, one of the head office and one shared.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10032, '!', '证件类别', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10032, '0', '身份证', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10032, '1', '护照', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10032, '2', '港澳通行证', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10033, '!', '密码强度', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10033, '1', '不限制', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10033, '2', '两类字符', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10033, '3', '三类字符', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10038, '!', '证券池类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10038, '1', '投资池', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10038, '2', '禁投池', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40401, '!', '项目投资合同类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40401, '1', '股权投资', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40401, '2', '债权投资', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40401, '3', '信托计划', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60686, '!', '操作员岗位', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60686, '1', '投资经理', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60686, '2', '交易员', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60686, '3', '风控专员', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60672, '0', '普通用户', '2');
insert into tconnectmould (l_mould_id, vc_mould_name, l_rc_connect_count, l_pwq_connect_count, l_plx_connect_count)
    values (1, '标准连接', 5, 2, 2);
insert into tconnectmould (l_mould_id, vc_mould_name, l_rc_connect_count, l_pwq_connect_count, l_plx_connect_count)
    values (2, '交易员连接', 10, 4, 4);
insert into tworkstation (vc_station_no, vc_station_name, vc_mac, vc_volserial_no, l_login_date, l_org_id, vc_ip)
    values ('001A2B3C4D5E7C2D-11AF', '投资部工作站', '001A2B3C4D5E', '7C2D-11AF', 20261225, 0, '10.0.0.31');
insert into tworkstation (vc_station_no, vc_station_name, vc_mac, vc_volserial_no, l_login_date, l_org_id, vc_ip)
    values ('001A2B3C4D6F3E88-90B1', '交易室共享工作站', '001A2B3C4D6F', '3E88-90B1', 20261224, -1, '10.0.0.32');
insert into topstation (l_role_id, l_operator_no, vc_station_no, vc_ip) values (-1, 1001, '001A2B3C4D5E7C2D-11AF', '');
insert into toptimecontrol (l_role_id, l_operator_no, c_subsystem_no, vc_menu_no, l_begin_date, l_begin_time,
    l_end_date, l_end_time) values (-1, 1001, '0', '-1', 0, 83000, 0, 180000);
-- The automatic cash check (menu 3209, a flow step) on the business day: the valuation table's cash of fund 3
-- agrees with its asset units', that of fund 4 is 10000 short.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3209', '32', '资金自动核对', '1', '1', 9);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params)
    values ('3209', 'AutoFinanceCheck', '3', '20261224|3,4');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3209', '1');
-- The security holdings window (menu 6426): every extra right for the administrators, review and transfers for
-- 1002; positions of funds 1 and 2 in US and Hong Kong shares, one sold out, one partly frozen with bonus shares.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('64', '64', '持仓管理', '1', '1', 0);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('6426', '64', '证券管理', '1', '1', 26);
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', '1', '调整证券');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', '2', '复核证券');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', '3', '复核勾选');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', '4', '批量业务处理');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', '5', '划转证券');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', '6', '删除和修改证券操作');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', '7', '调整证券收益');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', '8', '期货调整');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', '9', '批量证券划转');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', 'a', '同资金账号下证券批量划转');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', 'c', '新股申购权益管理');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', 'd', '新股申购权益维护');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('6426', 'StockManage', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '6426', '123456789abcd');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '6426', '2356');
-- The usable-quantity transfer buttons show; the clearing files of Shanghai (flow 40) and Shenzhen (flow 80) are not
-- received yet. IPO entitlements of a Shanghai and a Shenzhen account of fund 1 for registration date 20261223
-- (the Shenzhen row dated the next trading day).
update tsysparameter set vc_value = '1' where l_serial_no = 61044;
insert into tflow (l_flow_id, vc_flow_name, c_deal_flag) values (40, '上交所清算文件接收', '0');
insert into tflow (l_flow_id, vc_flow_name, c_deal_flag) values (80, '深交所清算文件接收', '0');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, c_bind_status,
    vc_bind_seat) values ('A880001', '1', '华海成长沪A账户', '1', '1', '38801');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, c_bind_status,
    vc_bind_seat) values ('0880001', '2', '华海成长深A账户', '1,2', '1', '078801');
insert into tshangjszqy (l_date, gddm, zqye, qysl, gsdm, djrq, clbz, vc_source_file, l_securities_branch, zhxh)
    values (20261224, 'A880001', '', 12000, '38801', '20261223', '', '', 0, '');
insert into tsjsks (l_date, ksxwdm, ksgddm, ksywlb, ksksge, ksfsrq, ksbyzd, clbz, vc_source_file,
    l_securities_branch) values (20261224, '078801', '0880001', 'A9', 8500, to_date('20261224', 'yyyymmdd'), '', '',
    '', 0);
insert into thisshangjszqy (l_date, gddm, zqye, qysl, gsdm, djrq, clbz, vc_source_file, l_securities_branch, zhxh)
    values (20261223, 'A880001', '', 10000, '38801', '20261222', '', '', 0, '');
-- The New York account of fund 1's US shares on its seat, through which the adjust and freeze dialogs reach them.
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('NY01', 'b', '纽约交易席位');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, c_bind_status,
    vc_bind_seat) values ('NY0001', 'b', '华海全球精选美股账户', '1', '1', 'NY01');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, -1, -1, 'b', 'NY0001', '1');
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_begin_amount, l_current_amount, l_buy_amount,
    en_untransfered_invest, en_buy_balance, en_buy_fee, en_accumulate_profit, en_current_cost, en_real_cost,
    en_real_buy_fee, l_unit_id, l_asset_id)
    values (20261224, 1, 111, '000005US', 'b', '1', 'NY0001', 'NY01', '1', 4800, 5000, 200, 850000, 36000, 120,
    12000, 886120, 850000, 150, 76001, 11);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_begin_amount, l_current_amount, en_untransfered_invest,
    en_accumulate_profit, en_current_cost, en_real_cost, l_unit_id, l_asset_id)
    values (20261224, 1, 111, '000007US', 'b', '1', 'NY0001', 'NY01', '1', 3000, 3000, 420000, 5500, 420000, 420000,
    76002, 11);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_begin_amount, l_current_amount, l_frozen_amount,
    en_untransfered_invest, en_current_cost, en_real_cost, l_unit_id, l_asset_id)
    values (20261224, 1, 121, '000002HK', 'a', '1', 'HK0001', '001', '1', 8000, 8000, 1000, 520000, 520000, 520000,
    76003, 12);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_begin_amount, l_current_amount, l_sale_amount,
    en_untransfered_invest, en_sale_balance, en_sale_fee, en_real_cost, l_unit_id, l_asset_id)
    values (20261224, 1, 121, '000003HK', 'a', '1', 'HK0001', '001', '1', 2000, 0, 2000, 160000, 171000, 180,
    160000, 76004, 12);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_begin_amount, l_current_amount, en_untransfered_invest,
    en_current_cost, en_real_cost, l_unit_id, l_asset_id)
    values (20261224, 2, 211, '000006US', 'b', '1', 'NY0002', 'NY01', '1', 1200, 1200, 480000, 480000, 480000,
    76005, 21);
insert into tspecstock (l_unit_id, l_date, l_dividend_right_amount) values (76003, 20261224, 400);
-- The review and operation pages list futures contracts outside the domestic futures markets: a gold contract
-- of CME held by combi 111; operations on it wait for review (30208 '1'): an increase of holding detail 9201 by
-- 1002, a decrease of detail 9202 by the administrator, a two-row batch transfer within the capital account by 1002, a passed and a refused cost
-- adjustment, and one applied without review. Two freeze records of 000002HK, the freeze with a cancellation
-- waiting for review.
update tsysparameter set vc_value = '1' where l_serial_no = 30208;
-- 1002 reviews the administrator's operations of combi 111, as the administrator reviews his.
update topfundright set vc_rights = '123' where l_operator_no = 1002 and c_layer = '1' and l_fund_id = 1;
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1002, '3', 1, 11, 111, '123');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type,
    c_asset_class, vc_currency_no, vc_trade_currency_no)
    values (20261224, '00GCH7CM', '8', 'GCH7', '黄金2703', 'R', '9', 'USD', 'USD');
insert into tfuturesinfo (vc_inter_code, l_date, vc_settlement_group, vc_product_group, vc_product, vc_month,
    l_multiple, l_last_trade_date, l_last_settlement_date, en_price, en_pre_price, c_status, c_market_price, l_kind_no)
    values ('00GCH7CM', 20261224, 'CME', 'MTL', 'GC', '202703', 100, 20270326, 20270326, 2650.5, 2641.2, '1', '1', 3);
insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_market_no, c_invest_type,
    vc_stockholder_id, vc_bind_seat, c_position_flag, l_begin_amount, l_current_amount, en_current_cost,
    l_unit_id, l_asset_id)
    values (20261224, 1, 111, '00GCH7CM', '8', 'c', 'NY0001', 'NY01', '1', 20, 20, 5282400, 76006, 11);
insert into tstockbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_basecombi_id,
    vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, l_target_fund, l_target_combi,
    c_target_invest_type, en_occur_amount, en_price, vc_adjust_invest, en_occur_cost, en_occur_profit,
    l_operate_enable_date, l_operate_disable_date, l_operator_no, vc_memo, l_check_date, l_check_time,
    l_check_operator, c_check_flag, vc_check_memo, c_deal_flag, l_frozen_no, c_position_flag, l_detail_id,
    c_del_status)
    select 9001, 9001, 20261224, 93015, '201', 1, 111, 'NY0001', 'NY01', 'c', '00GCH7CM', 0, 0, 'c', 2, 2650.5, '0',
        530100, 0, 20261224, 0, 1002, '证券增加(手工):补录成交', 0, 0, 0, '1', null, '0', 0, '1', 9201, '0' from dual
    union all select 9002, 9002, 20261224, 94020, '202', 1, 111, 'NY0001', 'NY01', 'c', '00GCH7CM', 0, 0, 'c', 5,
        2648, '0', 1320600, 0, 20261224, 0, 1, '证券减少(手工):平仓补录', 0, 0, 0, '1', null, '0', 0, '1', 9202, '0'
        from dual
    union all select 9003, 9003, 20261224, 100510, '224', 1, 111, 'NY0001', 'NY01', 'c', '00GCH7CM', 1, 121, 'c', 3,
        0, '0', 792360, 0, 20261224, 0, 1002, '同资金账号下证券批量划转', 0, 0, 0, '1', null, '0', 0, '1', 0, '0'
        from dual
    union all select 9004, 9003, 20261224, 100510, '224', 1, 111, 'NY0001', 'NY01', 'c', '00GCH7CM', 1, 121, 'c', 2,
        0, '0', 528240, 0, 20261224, 0, 1002, '同资金账号下证券批量划转', 0, 0, 0, '1', null, '0', 0, '1', 0, '0'
        from dual
    union all select 9005, 9005, 20261224, 90210, '209', 1, 111, 'NY0001', 'NY01', 'c', '00GCH7CM', 0, 0, 'c', 0, 0,
        '1', 1200, 0, 20261224, 0, 1002, '证券成本调整(手工):手续费', 20261224, 91030, 1, '3', '核对无误', '1', 0,
        '1', -1, '0' from dual
    union all select 9006, 9006, 20261224, 90540, '209', 1, 111, 'NY0001', 'NY01', 'c', '00GCH7CM', 0, 0, 'c', 0, 0,
        '1', -800, 0, 20261224, 0, 1002, '证券成本调整(手工):冲销', 20261224, 91100, 1, '4', '金额有误', '0', 0, '1',
        -1, '0' from dual
    union all select 9007, 9007, 20261224, 85930, '201', 1, 111, 'NY0001', 'NY01', 'c', '00GCH7CM', 0, 0, 'c', 1,
        2640, '0', 264000, 0, 20261224, 0, 1, '证券增加(手工):期初导入', 0, 0, 0, '2', null, '1', 0, '1', 0, '0'
        from dual;
-- The futures holdings window (menu 6427, beside the security window; its batch button follows right 'b' of 6426):
-- the gold position of combi 111 as two holding details, one opened today and one opened a week ago, partly closed,
-- its copy of yesterday in the history, and a short silver detail on a contract that has ended.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('6427', '64', '期货持仓管理', '1', '1', 27);
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6426', 'b', '期货批量调整');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('6427', 'FutureManage', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '6427', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '6427', '1');
update tcombi set c_futures_invest_type = 'c' where l_combi_id = 111;
insert into tseat (vc_seat_id, c_market_no, vc_seat_name) values ('NY01', '8', '芝商所期货席位');
insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, c_bind_status,
    vc_bind_seat) values ('NY0001', '8', '华海全球精选期货账户', '1', '1', 'NY01');
insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, vc_stockholder_id,
    c_default_status) values (1, -1, -1, '8', 'NY0001', '1');
insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type,
    c_asset_class, vc_currency_no, vc_trade_currency_no)
    values (20261224, '00SIZ6CM', '8', 'SIZ6', '白银2612', 'R', '9', 'USD', 'USD');
-- The futures contracts trade in business class 4 (foreign futures).
update tstockinfo set vc_busin_classes = '4' where vc_inter_code in ('IF2701CM', '00GCH7CM', '00SIZ6CM');
insert into tfuturesinfo (vc_inter_code, l_date, vc_settlement_group, vc_product_group, vc_product, vc_month,
    l_multiple, l_last_trade_date, l_last_settlement_date, en_price, en_pre_price, c_status, c_market_price, l_kind_no)
    values ('00SIZ6CM', 20261224, 'CME', 'MTL', 'SI', '202612', 5000, 20261222, 20261222, 30.1, 30.4, '3', '1', 3);
insert into thisstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type,
    c_asset_class, vc_currency_no)
    values (20261223, '00GCH7CM', '8', 'GCH7', '黄金2703', 'R', '9', 'USD');
insert into tmavuholdingdetail (l_detail_id, l_date, l_fund_id, l_asset_id, l_basecombi_id, l_unit_id,
    vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, c_market_no, c_position_flag, c_status,
    l_open_date, l_open_time, l_business_open_date, en_open_price, l_open_amount, l_holding_amount, en_closed_profit,
    vc_deal_no)
    select 9201, 20261224, 1, 11, 111, 76006, 'NY0001', 'NY01', 'c', '00GCH7CM', '8', '1', '1', 20261217, 100530,
        20261217, 2612.4, 10, 8, 5120, 'CME-GC-1217-07' from dual
    union all select 9202, 20261224, 1, 11, 111, 76006, 'NY0001', 'NY01', 'c', '00GCH7CM', '8', '1', '1', 20261224,
        93015, 20261224, 2650.5, 12, 12, 0, null from dual
    union all select 9203, 20261224, 1, 11, 112, null, 'NY0001', 'NY01', 'c', '00SIZ6CM', '8', '2', '1', 20261210,
        140000, 20261210, 30.85, 3, 3, 0, 'CME-SI-1210-02' from dual;
insert into thismavuholdingdetail (l_date, l_detail_id, l_fund_id, l_asset_id, l_basecombi_id, l_unit_id,
    vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, c_market_no, c_position_flag, c_status,
    l_open_date, l_open_time, l_business_open_date, en_open_price, l_open_amount, l_holding_amount, en_closed_profit,
    vc_deal_no)
    values (20261223, 9201, 1, 11, 111, 76006, 'NY0001', 'NY01', 'c', '00GCH7CM', '8', '1', '1', 20261217, 100530,
    20261217, 2612.4, 10, 10, 0, 'CME-GC-1217-07');
insert into tstockfrozendetail (l_serial_no, l_date, l_fund_id, l_basecombi_id, vc_stockholder_id, vc_bind_seat,
    c_invest_type, vc_inter_code, c_position_flag, c_stock_back_flag, c_status, l_bail_amount, l_stock_expire_date,
    l_stock_cancel_date, l_operator_no, l_busin_no, vc_remarks)
    select 9101, 20261224, 1, 121, 'HK0001', '001', '1', '000002HK', '1', '1', '1', 1000, 20261231, 0, 1, 0,
        '质押冻结' from dual
    union all select 9102, 20261224, 1, 121, 'HK0001', '001', '1', '000002HK', '1', '2', '1', 200, 20261231, 0,
        1002, 0, null from dual;
insert into tstockbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_basecombi_id,
    vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, l_target_fund, l_target_combi, en_occur_amount,
    l_operate_enable_date, l_operator_no, vc_memo, c_check_flag, c_deal_flag, l_frozen_no, c_position_flag,
    l_detail_id, c_del_status)
    values (9008, 9008, 20261224, 101500, '205', 1, 121, 'HK0001', '001', '1', '000002HK', 0, 0, 1000, 20261224,
    1002, '证券取消冻结(手工)', '1', '0', 9101, '1', 0, '0');
insert into tfadata (l_date, c_layer, l_layer_id, vc_finance_subject, vc_subject_name, en_fa_value, c_direction,
    c_asset_class, c_valid_flag) values (20261224, '1', 3, '1002', '银行存款', 430000000.0, '1', '1', '1');
insert into tfadata (l_date, c_layer, l_layer_id, vc_finance_subject, vc_subject_name, en_fa_value, c_direction,
    c_asset_class, c_valid_flag) values (20261224, '1', 3, '实收基金', '实收基金', 2000000000.0, '2', '6', '1');
insert into tfadata (l_date, c_layer, l_layer_id, vc_finance_subject, vc_subject_name, en_fa_value, c_direction,
    c_asset_class, c_valid_flag) values (20261224, '1', 4, '1002', '银行存款', 44990000.0, '1', '1', '1');
insert into tfadata (l_date, c_layer, l_layer_id, vc_finance_subject, vc_subject_name, en_fa_value, c_direction,
    c_asset_class, c_valid_flag) values (20261224, '1', 4, '实收基金', '实收基金', 300000000.0, '2', '6', '1');
-- The ETF quantity move (menu 3210, a flow step) for flow run 9001 of funds 1, 3 and 4: funds 3 and 4 move the ETF
-- holdings of their stock combis; fund 1's only ETF combi has expired and is passed over.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3210', '32', 'ETF主动组合证券划转', '1', '1', 10);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params)
    values ('3210', 'StockQuantityMove', '3', '20261224|1,3,4||||||||||9001');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3210', '1');
insert into tflowfundinfo (l_session_no, l_fund_id) values (9001, 1);
insert into tflowfundinfo (l_session_no, l_fund_id) values (9001, 3);
insert into tflowfundinfo (l_session_no, l_fund_id) values (9001, 4);
insert into tetfbasicinfoserver (l_fund_id, vc_inter_code2, c_market_no, c_etf_type, c_exec_type, vc_stockholder_id,
    vc_liquidateseat_id, l_basecombi_id, l_fillstock_combi_id)
    values (3, '510300SH', '1', '1', '1', null, null, 311, 312);
insert into tetfbasicinfoserver (l_fund_id, vc_inter_code2, c_market_no, c_etf_type, c_exec_type, vc_stockholder_id,
    vc_liquidateseat_id, l_basecombi_id, l_fillstock_combi_id)
    values (4, '510300SH', '1', '1', '1', null, null, 411, 412);
insert into tetfbasicinfoserver (l_fund_id, vc_inter_code2, c_market_no, c_etf_type, c_exec_type, vc_stockholder_id,
    vc_liquidateseat_id, l_basecombi_id, l_fillstock_combi_id)
    values (1, '510300SH', '1', '1', '1', null, null, 123, 124);

-- The cash management window (menu 3801): the first operator enters cash operations (digits 1, 4, 7, f), the third
-- reviews them (2, 4, f); every one may transfer to units sharing a self-held bank account (6) and to the others (e)
-- and print payment orders (a); 30206 keeps the review page. Fund 8, an overseas futures fund, holds two margin asset units
-- with positions in several currencies and one earlier day in the history table.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('38', '38', '资金管理', '1', '1', 8);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3801', '38', '境外资金管理', '1', '1', 1);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3801', 'CashManage', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3801', '1246789abef');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3801', '14678abef');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, '3801', '2468abef');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30206, '1', '资金复核方式');
insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, vc_fund_caption, en_fund_share, c_fund_type,
    c_fund_status, l_default_asset, l_default_combi, l_open_date, l_end_date, l_business_date, l_org_id, l_dept_id,
    c_multi_currency, vc_currency_no, vc_collect_currency_no, c_market_type, vc_permit_market, c_zzd_type,
    en_fund_facevalue, c_need_fa, l_local_custodian)
    values (8, 'QD0008', '华海全球期货', '华海全球商品期货证券投资基金（QDII）', 600000000.0, '2', '2', 81, 0, 20260105, 0,
    20261224, 0, 1, '1', 'CNY', 'CNY', '2', 'a3', '1', 1, '0', 1);
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft, l_securities_branch,
    l_securities_branch_qh, c_trust, c_credit_asset, l_local_custodian, vc_remarks)
    values (81, 8, 'A0081', '华海全球期货-保证金', '1', '2', 0, 0, '1', 'A', 1, '境外期货保证金账户');
insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status, c_overdraft, l_securities_branch,
    l_securities_branch_qh, c_trust, c_credit_asset, l_local_custodian)
    values (82, 8, 'A0082', '华海全球期货-期权', '1', '2', 0, 0, '1', 'A', 1);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_begin_cash, en_current_cash,
    en_frozen_balance, en_unfrozen_balance, en_basic_frozen_balance, en_futures_balance, en_future_frozen_balance,
    en_buy_balance, en_sale_balance, en_payin_balance, en_payin_total)
    values (81, 'CNY', 8, 20261224, 120000000.0, 118500000.0, 500000.0, 0, 2000000.0, 30000000.0, 12000000.0,
    1500000.0, 0, 0, 120000000.0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_begin_cash, en_current_cash,
    en_frozen_balance, en_unfrozen_balance, en_futures_balance, en_future_frozen_balance, en_sale_balance)
    values (81, 'USD', 8, 20261224, 15000000.0, 15800000.0, 0, 0, 6000000.0, 2500000.0, 800000.0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_begin_cash, en_current_cash,
    en_frozen_balance, en_unfrozen_balance, en_futures_balance)
    values (81, 'HKD', 8, 20261224, 40000000.0, 39200000.0, 200000.0, 0, 0);
insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_begin_cash, en_current_cash,
    en_frozen_balance, en_unfrozen_balance)
    values (82, 'USD', 8, 20261224, 3000000.0, 2950000.0, 0, 0);
insert into thisassetday (l_date, l_asset_id, vc_currency_no, l_fund_id, en_begin_cash, en_current_cash,
    en_futures_balance, en_deposit_balance)
    values (20261223, 81, 'CNY', 8, 121000000.0, 120000000.0, 29000000.0, 119000000.0);
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '1', 8, -1, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '2', 8, 81, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1, '2', 8, 82, -1, '12345');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '1', 8, -1, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 8, 81, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1001, '2', 8, 82, -1, '12');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1003, '1', 8, -1, -1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1003, '2', 8, 81, -1, '123');
insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights)
    values (-1, 1003, '2', 8, 82, -1, '123');

-- The cash window's hidden features, reached from menus of their own with the extra rights of menu 3801 (digits 8
-- and b cancel freezes and unfreezes): the freeze list, the freeze and unfreeze dialogs, the share change dialog
-- and the batch cash and share screens. Unit 81 holds a freeze in force and a cancelled unfreeze; fund 8's share.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3821', '38', '资金冻结解冻查询', '1', '1', 21);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3822', '38', '资金冻结', '1', '1', 22);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3823', '38', '资金解冻', '1', '1', 23);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3824', '38', '份额调整', '1', '1', 24);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3825', '38', '资金类业务批量处理', '1', '1', 25);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3826', '38', '份额调整批量处理', '1', '1', 26);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3821', 'ShowCashFrozenList', '2');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params)
    values ('3822', 'ShowCashFrozenDlg', '5', '103');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params)
    values ('3823', 'ShowCashFrozenDlg', '5', '104');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3824', 'ShowFundShareChangeDlg', '5');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3825', 'CashOpInput', '2');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3826', 'ShareOpInput', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3821', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3822', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3823', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3824', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3825', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3826', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3821', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3822', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3823', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3824', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3825', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3826', '1');
insert into tcashfrozendetail (l_serial_no, l_date, l_busin_no, l_fund_id, l_asset_id, vc_currency_no,
    c_cash_back_flag, en_bail_balance, l_cash_expire_date, c_enable_flag, c_status, l_cash_cancel_date, l_operator_no,
    l_busin_flag, c_busin_type, vc_remarks)
    values (800001, 20261224, 0, 8, 81, 'CNY', '1', 500000.0, 20261231, '1', '1', 0, 1001, 60101, '4',
    '资金冻结(手工):保证金冻结');
insert into tcashfrozendetail (l_serial_no, l_date, l_busin_no, l_fund_id, l_asset_id, vc_currency_no,
    c_cash_back_flag, en_bail_balance, l_cash_expire_date, c_enable_flag, c_status, l_cash_cancel_date, l_operator_no,
    l_busin_flag, c_busin_type, vc_remarks)
    values (800002, 20261223, 0, 8, 81, 'USD', '2', 20000.0, 20261230, '0', '2', 20261224, 1001, 60103, '4',
    '资金解冻(手工):已取消');
insert into tcashfrozendetail (l_serial_no, l_date, l_busin_no, l_fund_id, l_asset_id, vc_currency_no,
    c_cash_back_flag, en_bail_balance, l_cash_expire_date, c_enable_flag, c_status, l_cash_cancel_date, l_operator_no,
    l_busin_flag, c_busin_type, vc_remarks)
    values (800003, 20261224, 0, 8, 81, 'HKD', '1', 200000.0, 20270115, '0', '1', 0, 1001, 60101, '4',
    '资金冻结(手工):押金');
insert into tfundasset (l_date, l_fund_id, vc_currency_no, en_current_cash, en_fund_share, en_fund_value)
    values (20261224, 8, 'CNY', 118500000.0, 600000000.0, 612000000.0);

-- The foreign-currency exchange window (menu 3802) on fund 8's rate set 0: the first operator exchanges (extra right
-- 1), the third reviews (2); 30220 keeps the review page, where a pass asks for a reason.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3802', '38', '外币兑换', '1', '1', 2);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3802', 'ExchangeBusiness', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3802', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3802', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, '3802', '2');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30220, '1', '外币兑换复核方式');
update tfundinfo set l_set_no = 0 where l_fund_id = 8;
-- A purchase of CNY waiting for review and a passed sale of HKD, both of unit 81.
insert into texchangebusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    vc_currency_source, vc_currency_target, en_exchange_price, l_unit_amount, en_source_balance, en_target_balance,
    en_fee, l_operator_no, vc_memo, l_check_date, l_check_time, l_check_operator, c_check_flag, vc_check_memo,
    c_deal_flag)
    values (900101, 0, 20261224, 94500, '501', 8, 81, 'USD', 'CNY', 7.0598, 1, 2000.0, 14119.6, 0, 1001,
    '外币兑换(手工):购汇', 0, 0, 0, '1', '', '0');
insert into texchangebusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    vc_currency_source, vc_currency_target, en_exchange_price, l_unit_amount, en_source_balance, en_target_balance,
    en_fee, l_operator_no, vc_memo, l_check_date, l_check_time, l_check_operator, c_check_flag, vc_check_memo,
    c_deal_flag)
    values (900102, 0, 20261224, 91000, '501', 8, 81, 'HKD', 'CNY', 0.9063, 1, 10000.0, 9063.0, 5.0, 1001,
    '外币兑换(手工):结汇', 20261224, 101500, 1003, '3', '外币兑换(手工):同意', '0');

-- The cash transfers (menus 3831 and 3832, kind 1 and the batch by ratios, both under the rights of menu 3801) and
-- their payment orders: the demo template with every field of the bill, the funds' and units' custodian accounts,
-- and the self-held bank accounts whose fund and unit lists limit the targets of a transfer (the third is closed).
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3831', '38', '资金划转', '1', '1', 31);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params)
    values ('3831', 'CashExchange', '5', '1|3801');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3832', '38', '资金按比例批量划转', '1', '1', 32);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params)
    values ('3832', 'CashExchange', '5', '2|3801');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3831', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3831', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3832', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3832', '1');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60080, '1', '打印划款单');
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, vc_sheet_name)
    values ('8', '5', 'schema/seed/demo-files/templates/payment-order.docx', '1', null);
update tfundinfo set l_local_custodian = 1, vc_bank_name = '中国工商银行上海分行营业部', vc_trust_account = '1001200009000' || l_fund_id,
    vc_account_name = vc_fund_name || '托管户', vc_intrabank_no = '102290020001', vc_pay_no = '102290000011'
    where l_fund_id in (1, 2, 3, 4, 8);
update tasset set l_local_custodian = 1, vc_bank_name = '中国工商银行上海分行营业部', vc_bank_account = '1001200019000' || l_asset_id,
    vc_account_name = vc_asset_name, vc_intrabank_no = '102290020001', vc_pay_no = '102290000011'
    where l_asset_id in (11, 12, 13, 21, 31, 32, 41, 81, 82);
insert into tselfbankaccount (l_account_id, vc_bank_account, vc_account_name, vc_bank_name, l_bank_no, vc_asset_ids,
    vc_fund_ids, c_status) values (1, '6222000010001', '华海基金自有户一', '中国工商银行上海分行', 1, '11,12,21', '1,2', '1');
insert into tselfbankaccount (l_account_id, vc_bank_account, vc_account_name, vc_bank_name, l_bank_no, vc_asset_ids,
    vc_fund_ids, c_status) values (2, '6222000010002', '华海基金自有户二', '中国银行上海分行', 2, '31,32,41', '3,4', '1');
insert into tselfbankaccount (l_account_id, vc_bank_account, vc_account_name, vc_bank_name, l_bank_no, vc_asset_ids,
    vc_fund_ids, c_status) values (3, '6222000010003', '华海基金已销户', '中国工商银行上海分行', 1, '11,81', '1,8', '3');

-- The organisation and department window (menu 3003): without organisation isolation it keeps the head office's
-- departments; digit '3' allows changes.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3003', '30', '公司信息维护', '1', '1', 3);
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3003', '3', '修改公司信息');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3003', 'SetOrganizationInfo', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3003', '3');
-- Role management (menu 3001) under double-entry review (30103): digit '1' changes roles, their menu rights and
-- operators, digit '2' reviews; the administrator enters, the reviewers of role 4 approve. Roles 2 and 3 exclude
-- each other; role 5 belongs to the Hong Kong company.
update tsysparameter set vc_value = '1' where l_serial_no = 30103;
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3001', '30', '角色维护', '1', '1', 1);
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3001', '1', '维护角色');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3001', '2', '复核角色');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3001', 'cr_Tfr_RoleMgr', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3001', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (4, -1, '30', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (4, -1, '3001', '2');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '30', '');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (2, -1, '3010', '');
update trole set exclusive_roles = '3', vc_remarks = '管理基金投资' where l_role_id = 2;
update trole set exclusive_roles = '2', vc_remarks = '执行交易指令' where l_role_id = 3;
insert into trole (l_role_id, l_org_id, vc_role_name, c_right_flag, vc_remarks) values (5, 1, '香港投资', '1', '香港子公司投资');
-- The operator dialog's right tabs: the broker menus as a second subsystem, an own menu right of the
-- administrator beside his role's; stock pools of the company, of funds 1 and 2 and of an industry dimension
-- with the rights of dictionary 12009; non-investment business rights (the account-group-type rights are
-- above).
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10002, '2', '券商管理', '2');
update tmenuitem set c_subsystem_no = '2' where vc_menu_no in ('17', '1701', '1702');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1, '3002', '12');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (12009, '!', '证券池权限', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (12009, '1', '增删改', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (12009, '2', '查询', '2');
insert into tdimensionlayer (l_dimlayer_id, vc_dimlayer_name, l_org_id) values (1, '行业维度', 0);
insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_dimlayer_id, l_fund_id,
    c_stockpool_type) values (701, 'GC01', '公司核心池', '5', -1, 0, -1, '1');
insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_dimlayer_id, l_fund_id,
    c_stockpool_type) values (702, 'GC0101', '公司备选池', '5', 701, 0, -1, '1');
insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_dimlayer_id, l_fund_id,
    c_stockpool_type) values (711, 'JJ01', '一号基金股票池', '5', -1, 0, 1, '1');
insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_dimlayer_id, l_fund_id,
    c_stockpool_type) values (712, 'JJ02', '二号基金股票池', '5', -1, 0, 2, '1');
insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_dimlayer_id, l_fund_id,
    c_stockpool_type) values (721, 'WD01', '金融行业池', '5', -1, 1, -999, '2');
insert into toptradetype (l_role_id, l_operator_no, l_serial_id, vc_right) values (-1, 1, 701, '12');
insert into toptradetype (l_role_id, l_operator_no, l_serial_id, vc_right) values (-1, 1, 711, '2');
insert into toptradetype (l_role_id, l_operator_no, l_serial_id, vc_right) values (-1, 1001, 711, '12');
insert into tbusinflag (l_busin_flag, vc_busin_caption) values (50101, '费用支付');
insert into tbusinflag (l_busin_flag, vc_busin_caption) values (50102, '资金划拨');
insert into tbusinflag (l_busin_flag, vc_busin_caption) values (50103, '银行间资金清算');
insert into toutbusinessconfig (l_busin_flag, c_busin_class) values (50101, 'M');
insert into toutbusinessconfig (l_busin_flag, c_busin_class) values (50102, 'M');
insert into toutbusinessconfig (l_busin_flag, c_busin_class) values (50103, 'M');
insert into topbusinessright (l_role_id, l_operator_no, l_busin_flag, vc_rights) values (-1, 1, 50101, '123');
insert into topbusinessright (l_role_id, l_operator_no, l_busin_flag, vc_rights) values (-1, 1, 50102, '12');
insert into topbusinessright (l_role_id, l_operator_no, l_busin_flag, vc_rights) values (-1, 1001, 50101, '1');
-- Futures margin may be adjusted (60543). The first operator's margin increase waits on the review page; the
-- operations page lists the day's adjustment that the reviewer passed and one that needed no review.
update tsysparameter set vc_value = '1' where l_serial_no = 60543;
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operate_disable_date, l_operator_no,
    vc_memo, c_check_flag, l_check_date, l_check_time, l_check_operator, c_deal_flag, c_del_status)
    values (900001, 900001, 20261224, 93015, '108', 8, 81, 500000.0, 'CNY', 20261224, '0', 0, 1001,
    '期货保证金增加(手工):追加保证金', '1', 0, 0, 0, '0', '0');
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operate_disable_date, l_operator_no,
    vc_memo, c_check_flag, l_check_date, l_check_time, l_check_operator, vc_check_memo, c_deal_flag, c_del_status)
    values (900002, 900002, 20261224, 91000, '109', 8, 81, 200000.0, 'USD', 20261224, '0', 0, 1001,
    '期货保证金减少(手工):释放保证金', '3', 20261224, 92000, 1003, '期货保证金减少(手工):同意', '0', '0');
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operate_disable_date, l_operator_no,
    vc_memo, c_check_flag, l_check_date, l_check_time, l_check_operator, c_deal_flag, c_del_status)
    values (900003, 900003, 20261224, 90500, '110', 8, 81, 100000.0, 'CNY', 20261224, '0', 0, 1001,
    '期货保证金调增(手工):盘前调整', '2', 0, 0, 0, '0', '0');
-- A pending decrease the administrator entered himself, which he may modify on the review page.
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point, l_operate_disable_date, l_operator_no,
    vc_memo, c_check_flag, l_check_date, l_check_time, l_check_operator, c_deal_flag, c_del_status)
    values (900006, 900006, 20261224, 95500, '109', 8, 81, 100000.0, 'CNY', 20261224, '0', 0, 1,
    '期货保证金减少(手工):调低保证金', '1', 0, 0, 0, '0', '0');
-- The batch cash transfer within one capital account (menu 3803), its review by re-entry (3804) and the move of
-- available cash (3805) under the cash management menu: the first operator transfers, the third reviews. Fund 8's
-- two units share one capital account; a batch of the first operator (half of unit 82's USD) waits for review, and
-- a transfer group moves 60 % of the option unit's USD into the margin unit.
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3803', '38', '资金批量划转', '1', '1', 3);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3804', '38', '资金批量划转复核', '1', '1', 4);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('3805', '38', '资金可用划转', '1', '1', 5);
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3803', 'BatchCashMove', '2');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3804', 'BatchCashMoveCheck', '5');
insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('3805', 'MoveEnableAsset', '5');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3803', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3804', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (1, -1, '3805', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3803', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3805', '1');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, '3804', '1');
update tasset set vc_capital_account = '990081' where l_asset_id in (81, 82);
insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id,
    l_target_fund, l_target_asset, en_occur_balance, vc_currency_no, l_operate_enable_date, c_enable_point,
    l_operate_disable_date, l_operator_no, vc_memo, c_check_flag, l_check_date, l_check_time, l_check_operator,
    c_deal_flag, c_del_status, c_return_deal_flag, c_batch_move)
    values (900004, 900004, 20261224, 94000, '112', 8, 82, 8, 81, 1475000.0, 'USD', 20261224, '0', 20261224, 1001,
    '资金批量划转', '1', 0, 0, 0, '0', '0', '0', '1');
insert into tmovegroups (l_group_id, vc_group_name, l_date, vc_fund_ids, vc_moveout_assetids, l_target_fund,
    vc_movein_assetid, vc_currency_no, en_move_rate, c_status)
    values (1, '期权可用归集保证金', 20261224, '8', '82', 8, '81', 'USD', 60, '1');
