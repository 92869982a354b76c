-- Brokers of the broker window's tests: a securities and a futures broker abroad, a domestic broker the list never
-- shows, the shared branch 0 and a branch of each foreign broker, the securities branch with a capital account;
-- a foreign and a domestic future kind; operator 1001 may edit brokers and branches.
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_busin_classes) values ('8', '芝商所', 'US', '1,4');
insert into tmarketinfo (c_market_no, vc_market_name, vc_country_no, vc_busin_classes) values ('7', '中金所', 'CN', '4');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name) values (1, '8', 'ES', '标普');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name) values (2, '7', 'IF', '沪深300');
insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_kind_name) values (3, '7', 'IC', '中证500');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds, c_accountcheck_type)
    values ('B1', '高盛', '1', 'US', '-1', '1');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('F1', '盈透', '2', 'US', '-1');
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('C1', '中信', '1', 'CN', '-1');
insert into tmavubroker (vc_broker_no, c_dma_time_control, vc_broker_alias) values ('F1', '1', 'IB');
insert into tfutureratiotemplet (vc_broker_no, vc_stockholder_id, l_kind_no, en_jy_ratio) values ('F1', '-1', 2, 0.1);
insert into tfutureratiotemplet (vc_broker_no, vc_stockholder_id, l_kind_no, en_jy_ratio) values ('B1', '-1', 2, 0.1);
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no)
    values (0, '0', '公共', '0', '0');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no)
    values (5, '105', '高盛纽约', '105', 'B1');
insert into tsecuritiesbranch (l_serial_no, vc_branch_code, vc_branch_name, vc_sys_branch_code, vc_broker_no)
    values (7, '207', '盈透芝加哥', '207', 'F1');
insert into tyybzjzhxx (l_branch_no, vc_capital_account, vc_sys_branch_code) values (5, 'ACC5', '105');
insert into tyybzjzhxx (l_branch_no, vc_capital_account, vc_sys_branch_code) values (7, 'ACC7', '207');
insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, l_show_order)
    values ('1701', '17', '券商信息维护', '1', '1', 1);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '1701', '1');
-- The shared branch 0 belongs to the shared broker 0, which the list shows with the foreign brokers.
insert into tbroker (vc_broker_no, vc_broker_name, c_type, vc_country_no, vc_sign_funds)
    values ('0', '公共券商', '1', 'HK', '-1');
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name)
    values ('8', '!', '1', '买入');
insert into tentrustdirection (c_market_no, c_stock_type, c_entrust_direction, vc_direction_name)
    values ('8', '!', '2', '卖出');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60632, '!', '券商类型', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60632, '1', '证券公司', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60632, '2', '期货公司', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60026, '3', '盈亏计入可用', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60365, '0', '未设置', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60365, '2', '不控制', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60038, '1', 'CTP接口', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60038, '4', '上期接口', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60061, '1', 'FIX委托', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60061, '4', '柜台委托', '2');
