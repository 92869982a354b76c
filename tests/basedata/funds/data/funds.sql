-- Besides the templates' rows: company 12, the fund menu 3101 with its review right, the quota menu 6576, markets,
-- CNY, custodian banks and the investment types. 1001 (company 0) enters and holds both quota rights and default
-- fund rights, 1002 (company 0) reviews, 1003 belongs to company 12 and holds role 7.
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname, c_status)
    values (12, '0012', '华海十二', '华海十二', '1');
insert into tdepartmentinfo (l_dept_id, l_org_id, vc_dept_code, vc_dept_name, vc_dept_shortname, c_status)
    values (1, 0, 'TZB', '投资管理部', '投资管理部', '1');
update toperator set vc_fund_def_rights = '123', c_carightaddbyf = '1' where l_operator_no = 1001;
update toperator set l_org_id = 12 where l_operator_no = 1003;
insert into toprolerights (l_operator_no, l_role_id) values (1003, 7);
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('3101', '31', '基金属性维护');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('3101', '2', '复核');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name) values ('6576', '31', '外汇额度维护');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6576', 'a', '净购汇额度');
insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks) values ('6576', 'b', '净汇出额度');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '3101', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1002, '3101', '12');
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '6576', 'ab');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no) values ('1', '上交所', 'CN');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no) values ('2', '深交所', 'CN');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no) values ('5', '银行间', 'CN');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no) values ('6', '场外', 'CN');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no) values ('a', '港股', 'HK');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no) values ('b', '美股', 'US');
insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag) values ('CNY', '人民币', '1');
insert into tbankinfo (l_bank_no, vc_bank_no, vc_bank_name, c_custodian, vc_country_no) values (1, 'ICBC', '工商银行', '1', 'CN');
insert into tbankinfo (l_bank_no, vc_bank_no, vc_bank_name, c_custodian, vc_country_no) values (3, 'BNYM', '纽约梅隆', '1', 'US');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40351, '!', '投资类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, '1', '交易类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, '2', '可供出售类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, '3', '持有到期类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, 'a', '套期保值', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, 'b', '套利', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40351, 'c', '投机', '2');
