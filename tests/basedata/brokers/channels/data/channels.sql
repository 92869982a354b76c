-- The channel and clearing pages' data on top of the brokers' fixture: stock types 1 to 3 of the foreign market and
-- type 1 of the domestic one, the networks, clearing agents and OMGEO amount modes, one algorithm; operator 1001
-- holds extra rights 2 and 3.
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name) values ('8', '1', '股票');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name) values ('8', '2', '基金');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name) values ('8', '3', '债券');
insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name) values ('7', '1', '期货');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60366, '0', '单点直连', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60366, '1', 'Nyfix网络', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60029, '1', 'CCASS', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60698, '3', '成交均价', '2');
insert into tbrokerstrategy (l_strategy_no, vc_strategy_name) values (4, 'TWAP');
update topmenurights set vc_menu_rights = '123' where vc_menu_no = '1701' and l_operator_no = 1001;
