-- Base data of every installation: the system record, system parameters with their defaults and framework dictionaries.

insert into tsysteminfo (l_init_date, l_lastinit_date, vc_version, en_time_zone)
    values (20261224, 20261223, '1.0.0', 8);

-- System parameters read by the shared services and the framework, with their default values.
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (20401, '0', '组合批量操作按交易员处理');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (20402, '0', '不检查禁投股票池');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (20901, '0', '证券操作确认提示');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (20902, '1', '证券操作后关闭窗口');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (20907, null, '估值同义词模式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30101, '0', '复核修改时需二次录入');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30103, '0', '角色及角色权限维护需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30104, '0', '交易市场维护需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30107, '0', '后台费用维护需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30111, '0', '基金属性维护需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30116, '0', '债券属性维护需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30119, '0', '证券信息维护需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30120, '0', '币种维护需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30121, '0', '发送复核提醒消息');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30208, '0', '证券调整需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30209, '0', '证券冻结解冻需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30213, '0', '证券划转需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30214, '0', '新股内部上市需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30219, '0', '证券代码合并需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30301, '0', '允许复核自己录入的记录');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (20903, '0', '只允许录入人取消证券冻结');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40112, '3', '权限控制层级');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40301, '0', '组合投资类型控制');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40302, '0', '分仓清算模式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40303, '2', '组合投资类型控制方式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40422, '0', '启用分组估值');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40503, '0', '中债登托管账号检查');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40505, '1', '银行间债券内码生成方式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40704, '1', '历史查询交易时间检查');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40711, '1', '托管行模式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (50908, '0', '使用实际证券代码');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60025, '1', '调用存储过程刷新委托股东');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60030, '0', '使用松头寸');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60077, '基金', '基金称谓');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60107, '1', '持仓成本显示方式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60113, '1', '同步风控关联代码行情');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60158, '2', '证券成本计算方式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60167, '0', 'TDMS接口开关');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60189, '0', '证券批量划转需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60208, '0', '估值接口推送');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60213, '0', '默认期货保证金比例(%)');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60233, null, '新增基金自动赋权的角色');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60241, '30', '交易时间历史查询天数上限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60242, '50000', '交易时间历史查询行数上限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60243, '90', '非交易时间历史查询天数上限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60244, '150000', '非交易时间历史查询行数上限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60274, '0', '证券代码去除前缀B');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60301, '0', '资金联动');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60352, '0', '期货必须分仓清算');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60388, '0', '启用基准维护权限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60404, '0', '融资限额');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60410, '0', '成本调整明细显示');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60413, null, '证券导入可更新的证券类别');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60432, '0', '股指期货止损比例');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60519, '0', '上海分销额度');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60520, '0', '合约规则导入市场列(0内部编号,1市场代码,2市场ISO代码)');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60539, null, '其它评级一标题');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60540, null, '其它评级二标题');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60543, '0', '境外期货业务');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60560, '0', '商品期货业务');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60589, '0', '股票期权业务');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60591, null, '财务净值名称模式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60615, '0', '深圳分销额度');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60620, '0', '交易类别');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60673, '0', '按公司控制操作员权限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60679, '0', '银行间账户检查');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60701, '0', '批量业务复核方式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60724, '0', '银行间托管账号检查');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60764, '0', '债券外部评级下调持仓邮件提醒');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60770, null, '债券外部评级下调提醒邮件地址');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60784, '0', '预赎提前冻结');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60810, '0', '手工录入汇率优先级为10');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60817, '0', '收益调整明细显示');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60830, '1', '交易对手明细导入匹配方式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60878, '1', '修改时可改控制点');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60890, '0', '个股期权标的券锁定');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60915, '0', '期货投资类型');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60961, null, '内存表刷新服务器列表');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61020, '公司', '公司称谓');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61021, '0', '机构隔离');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61022, '0', '站点类型');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61044, '0', '证券可用划转');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61046, '0', '组合费用设置方式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61054, '0', '新增组合继承资产单元权限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61055, '0', '按账户结构维护基金');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61057, '组合', '组合称谓');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61068, '0', '基金维护所属部门');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61074, '1', '批量证券业务持仓检查方式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61083, '0', '隐藏基金份额');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61086, '1', '启用新成本收益口径');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61094, '0', '历史查询日期间隔天数');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61135, '0', '佣金模式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61155, '0', '列表分页显示');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61159, '0', '自动生成操作员编号');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61256, '0', '网上预估中签率默认值');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61257, '0', '询价预估中签率默认值');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61818, '0', '分基金流程控制');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61971, '0', '新增基金自动生成基金序号');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (62461, '0', '第三方系统基金序号');

-- Calendar types; '00' is the default calendar and cannot be changed.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10084, '!', '交易日类型', '2', 2);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10084, '00', '默认交易日', '2', 2);

-- File and date check types of the interface paths (the flow steps' import-file checks).
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (13002, '!', '文件检查模式', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (13002, '1', '文件必须存在', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (13002, '2', '文件存在则不导入', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (13002, '3', '文件不存在则跳过', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (13003, '!', '日期检查模式', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (13003, '1', '文件日期为业务日期', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (13003, '2', '文件日期为上一交易日', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (13003, '3', '不检查日期', '2');

-- Security freeze records: the kind (c_stock_back_flag) and the status (c_status) the freeze list decodes.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40202, '!', '证券冻结类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40202, '1', '冻结', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40202, '2', '解冻', '2');
-- Cash freeze records: the kind (c_cash_back_flag) the cash freeze list decodes; their status is 40203's.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40201, '!', '资金冻结类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40201, '1', '冻结', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40201, '2', '解冻', '2');
-- The business flags of manual cash freezes, unfreezes and their cancellations (kind '4' manual entry).
insert into tbusinflag (l_busin_flag, vc_busin_caption, c_busin_type) values (40241, '资金强制冻结增加', '4');
insert into tbusinflag (l_busin_flag, vc_busin_caption, c_busin_type) values (40242, '资金强制冻结减少', '4');
insert into tbusinflag (l_busin_flag, vc_busin_caption, c_busin_type) values (40243, '资金强制解冻增加', '4');
insert into tbusinflag (l_busin_flag, vc_busin_caption, c_busin_type) values (40244, '资金强制解冻减少', '4');
insert into tbusinflag (l_busin_flag, vc_busin_caption, c_busin_type) values (60101, '资金冻结', '4');
insert into tbusinflag (l_busin_flag, vc_busin_caption, c_busin_type) values (60102, '资金取消冻结', '4');
insert into tbusinflag (l_busin_flag, vc_busin_caption, c_busin_type) values (60103, '资金解冻', '4');
insert into tbusinflag (l_busin_flag, vc_busin_caption, c_busin_type) values (60104, '资金取消解冻', '4');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40203, '!', '证券冻结状态', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40203, '1', '正常', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40203, '2', '已取消', '2');

-- The valuation imports' files of the business date, relative to the host's working folder: index-provider bond
-- valuations, fund net values, depository bond valuations.
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify)
    values ('9', 'T', 'var/import/CSIBondInfo_YYYYMMDD.xls', '1');
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify)
    values ('9', 'a', 'var/import/TZJJJZ_YYYYMMDD.xls', '1');
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify)
    values ('9', 'l', 'var/import/CHINABONDINFO_YYYYMMDD.xls', '1');
-- Trade rivals and the exchange-side rival traders.
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify)
    values ('9', 'f', 'var/import/JYDSXX_YYYYMMDD.xls', '1');
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify)
    values ('9', '@', 'var/import/StockRivalTraders_YYYYMMDD.xls', '1');
-- The rival group members: one sheet per group.
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify)
    values ('9', 'A', 'var/import/TRADERIVALDETAIL_YYYYMMDD.XLS', '1');

-- The system flow of the ETF transfer file.
insert into tflow (l_flow_id, vc_flow_name, c_deal_flag, c_wait_type, l_wait_seconds, c_use_flag, c_enable_autoexe)
    values (100, '中登ETF申赎过户文件处理', '0', '0', 0, '1', '0');

-- Exchange-rate sets; '0' is the set of a new rate.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60052, '!', '汇率套号', '1', 10);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60052, '0', '默认汇率', '2');

-- Sources of exchange rates: '0' derived by the system, '1' entered by hand.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10087, '!', '汇率数据来源', '1', 8);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10087, '0', '系统生成', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10087, '1', '手工录入', '2');

-- Market stop flags.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10014, '!', '停市标志', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10014, '0', '正常', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10014, '1', '停市', '2');

-- Market kinds.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10085, '!', '交易市场类别', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10085, '1', '境内市场', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10085, '2', '境外市场', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10085, '3', '银行间市场', '2');

-- Countries and regions.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (110002, '!', '国家/地区', '2', 3);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110002, 'CN', '中国', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110002, 'HK', '中国香港', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110002, 'US', '美国', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110002, 'GB', '英国', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110002, 'JP', '日本', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110002, 'SG', '新加坡', '2');

-- Order validity types of DMA and EDA orders.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60010, '!', '委托有效类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60010, '0', '当日有效', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60010, '1', '撤销前有效', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60010, '2', '开盘集合竞价', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60010, '3', '立即成交否则撤销', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60010, '4', '全部成交否则撤销', '2');

-- Business classes a market supports.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40396, '!', '业务分类', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40396, '1', '股票', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40396, '2', '债券', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40396, '3', '基金', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40396, '4', '期货', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40396, '5', '期权', '2');

-- Fee types, split/merge flags and order-placing methods of the back-office fee settings.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10028, '!', '收费类别', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10028, '1', '印花税', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10028, '2', '过户费', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10028, '3', '佣金', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10028, '4', '经手费', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10028, '5', '证管费', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10047, '!', '分合标志', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10047, '1', '合并计算', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10047, '2', '分笔计算', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10088, '!', '委托方式', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10088, '1', '电话委托', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10088, 'A', '网上委托', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10088, 'B', '程序化委托', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10088, 'C', '柜台委托', '2');

-- Future-kind classes; the window adds the classes, the title item '!' names the tree's root.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60650, '!', '期货品种品类', '1', 32);
-- Broker margin-file types: '1' the customer margin file.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60377, '!', '文件类型', '2', 2);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60377, '0', '交易所保证金文件', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60377, '1', '客户保证金文件', '2');
-- Broker types of the broker kind map; '4' the file layout the broker margin-file import reads.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (61060, '!', '券商类型', '1', 32);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (61060, '4', '易盛期货', '2');
-- Option underlying types of the price intervals (the windows put '0', none, in front).
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60199, '!', '期权标的类型', '2', 4);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60199, '1', '股票期权', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60199, '2', 'ETF期权', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60199, '3', '股指期权', '2');
-- Option contract types (call, put) and exercise styles of the foreign options.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (11015, '!', '期权合约类别', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (11015, '1', '认购', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (11015, '2', '认沽', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (11017, '!', '期权行权方式', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (11017, '1', '欧式', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (11017, '2', '美式', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (11017, '3', '百慕大', '2');
-- Securities: asset classes, stop flags, price modes, miscellaneous classes, custom classes, transfer types,
-- buy/sell flags, fee sub-types and amount units of the security types.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10036, '!', '资产类别', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10036, '3', '债券', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10036, '4', '基金', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10036, '9', '期货', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10015, '!', '停牌标志', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10015, '1', '停牌', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10015, '2', '正常交易', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10022, '!', '价格模式', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10022, '1', '最新价', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10073, '!', '杂项分类', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10073, '7', '非公开发行', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60655, '!', '自定义分类', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60655, '1', '自定义分类一', '1');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60655, '2', '自定义分类二', '1');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60627, '!', '转让类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60652, '!', '买卖标志', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60682, '!', '证券费用子类', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40347, '!', '数量单位', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40347, '0', '股', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40347, '1', '张', '2');
-- New issues: tender types, bid targets and the offline issue kinds.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40382, '!', '招标方式', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40382, '1', '荷兰式', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40382, '2', '美国式', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40382, '3', '混合式', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60023, '!', '招标标的', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60023, '1', '利率', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60023, '2', '利差', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60023, '3', '价格', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60023, '4', '数量', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60613, '!', '网下申购类别', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60613, '1', '网下询价申购', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60613, '2', '网下定价申购', '2');
-- The new-issue file of the business date, relative to the host's working folder.
insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, c_path_modify, vc_sheet_name)
    values ('9', 'h', 'var/import/ZQFXXX_YYYYMMDD.xls', '1', null);
-- Swap categories of the swap coefficients and contracts.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60645, '!', '公司类型', '2', 4);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60645, '1', '基金管理公司', '1');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60645, '2', '资产管理公司', '1');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60726, '!', '互换类别', '1', 32);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60726, '0', '普通收益互换', '1');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60726, '1', '杠杆收益互换', '1');

-- Areas.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60065, '!', '区域', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60065, '1', '亚太', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60065, '2', '欧洲', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60065, '3', '美洲', '2');

-- Market statuses.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (70301, '!', '市场状态', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (70301, '0', '正常交易', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (70301, '1', '暂停交易', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (70301, '2', '闭市', '2');

-- Cash availability: modes, delivery types, enable flags and control scopes.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60361, '!', '可用模式', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60361, '1', '按交收日可用', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60361, '2', '按成交日可用', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60362, '!', '交收类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60362, '1', 'T+N交收', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60362, '2', '实时交收', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60363, '!', '启用标志', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60363, '0', '不启用', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60363, '1', '启用', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60364, '!', '算法控制范围', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60364, '1', '仅控制买入', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60364, '2', '控制买入和取款', '2');

-- Operator statuses.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10034, '!', '操作员状态', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10034, '1', '正常', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10034, '2', '冻结', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10034, '3', '注销', '2');

-- First-login password change.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10035, '!', '首次登录修改密码', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10035, '1', '是', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10035, '2', '否', '2');

-- Statuses of asset units and combis.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40302, '!', '状态', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40302, '1', '正常', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40302, '2', '到期', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40302, '3', '冻结', '2');

-- Combi classes, weight calculation types and target allocation types.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40301, '!', '组合类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40301, '1', '个股组合', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40301, '2', '基本组合', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40337, '!', '权重计算类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40337, '1', '总股本加权', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40337, '2', '流通股本加权', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40337, '3', '靠档股本加权', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40337, '4', '手工输入', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40337, '5', '等权重', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40337, '6', '实际权重', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40337, '7', '净值权重', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40337, '8', '指数权重', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40303, '!', '目标配置类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40303, '3', '按权重配置', '2');

-- Right digits on funds, asset units and combis.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60011, '!', '基金权限', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60011, '1', '查询', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60011, '2', '操作', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60011, '3', '复核', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60011, '4', '审批', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60011, '5', '基准维护', '2');

-- Lists of the fund dialog.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10083, '!', '账套类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10083, '1', '普通账套', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10083, '2', '分级账套', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40001, '!', '基金类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40001, '1', '封闭式', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40001, '2', '开放式', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40001, '3', '专户', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40001, '8', '组合产品', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40001, '9', '其他', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40002, '!', '基金状态', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40002, '1', '募集', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40002, '2', '正常', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40002, '3', '冻结', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40002, '5', '注销', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40003, '!', '计息类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40003, '1', '按日计息', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40003, '2', '按月计息', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40004, '!', '市值计算', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40004, '1', '收盘价', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40004, '2', '均价', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (40009, '!', '科目调整方式', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40009, '1', '自动调整', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40009, '2', '手工调整', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60025, '!', '投资方向', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60025, '0', '普通', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60025, '1', '货币市场', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60025, '2', '投资ETF基金', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60025, '3', '指数基金', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60044, '!', '债券账户类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60044, '1', '甲类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60044, '2', '乙类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60044, '3', '丙类', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60050, '!', '省份', '2', 2);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60050, '11', '北京', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60050, '31', '上海', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60050, '44', '广东', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60069, '!', '税率类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60069, '0', '免税', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60069, '1', '普通税率', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60100, '!', '估值系统同义词', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60100, '1', 'GZXT', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60100, '2', 'GZXT2', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60125, '!', '交易类别', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60125, '1', '普通交易', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60125, '2', '套利交易', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60618, '!', '融资限额类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60618, '1', '按比例', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60618, '2', '按金额', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60619, '!', '可融资项', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60619, '1', '股票', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60619, '2', '债券', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60619, '3', '基金', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60668, '!', '单位净值校验精度处理方式', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60668, '1', '四舍五入', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60668, '2', '截位', '2');

-- The processing flows every new fund copies (fund -1).
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_code, vc_flow_name, c_deal_flag, vc_depend_id, c_use_flag, l_nextid)
    values (-1, 1, 'KSCL', '开市处理', '0', null, '1', 2);
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_code, vc_flow_name, c_deal_flag, vc_depend_id, c_use_flag, l_nextid)
    values (-1, 2, 'SJDR', '数据导入', '0', '1', '1', 3);
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_code, vc_flow_name, c_deal_flag, vc_depend_id, c_use_flag, l_nextid)
    values (-1, 3, 'GZCL', '估值处理', '0', '2', '1', 4);
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_code, vc_flow_name, c_deal_flag, vc_depend_id, c_use_flag, l_nextid)
    values (-1, 4, 'CWDZ', '财务对账', '0', '3', '1', 5);
insert into tfundflow (l_fund_id, l_flow_id, vc_flow_code, vc_flow_name, c_deal_flag, vc_depend_id, c_use_flag, l_nextid)
    values (-1, 5, 'RZQS', '日终清算', '0', '4', '1', 0);

-- User types; '1' is an organisation's super administrator.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60672, '!', '用户类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60672, '1', '超级管理员', '2');

-- Depositary-receipt types.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60002, '!', '存托凭证类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60002, '1', 'ADR', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60002, '2', 'GDR', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60002, '3', 'CDR', '2');

-- Security code types: the code column a security is shown and searched by.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60020, '!', '证券代码类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60020, '0', '证券代码', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60020, '1', 'RIC', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60020, '2', 'Bloomberg', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60020, '3', 'CUSIP', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60020, '4', 'SEDOL', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60020, '5', 'ISIN', '2');

-- Lists of the bond windows: subject classes, option, pay-interest, rate and repayment types, custodians, rating
-- agencies and the ratings of the issuers and the bonds.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10025, '1', '债券投资', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10025, '2', '可供出售金融资产', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10025, '3', '持有至到期投资', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10072, '0', '无', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10072, '1', '回售', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10072, '2', '转股', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10072, '3', '其它', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10074, '0', '无', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10074, '1', '赎回', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10074, '2', '调整票面利率', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10074, '3', '其它', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10075, '1', '中央国债登记结算公司', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10075, '2', '中国证券登记结算公司', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10075, '3', '上海清算所', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10081, '1', '到期一次还本付息', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10081, '2', '周期性付息', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10081, '3', '贴现', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40359, '1', '固定利率', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40359, '2', '浮动利率', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40359, '3', '累进利率', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40361, '1', '一年期定期存款利率', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40361, '2', 'SHIBOR', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40361, '3', '七天回购利率', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40362, '1', '实际/实际', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40362, '2', '实际/365', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40362, '3', '实际/360', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60093, 'Aaa', 'Aaa', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60093, 'Aa1', 'Aa1', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60093, 'A1', 'A1', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60093, 'Baa1', 'Baa1', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60094, 'AAA', 'AAA', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60094, 'AA', 'AA', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60094, 'A', 'A', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60094, 'BBB', 'BBB', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60095, 'AAA', 'AAA', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60095, 'AA', 'AA', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60095, 'A', 'A', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60095, 'BBB', 'BBB', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60096, 'A', 'A', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60096, 'B', 'B', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60097, 'A', 'A', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60097, 'B', 'B', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60123, '1', '普通', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60123, '2', '浮动利率', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60123, '3', '含权', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60124, '1', '到期一次偿还', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60124, '2', '分期偿还', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60128, '1', '实际天数', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60128, '2', '30/360', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60128, '3', '实际/365', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60200, '1', '中诚信', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60200, '2', '大公国际', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60200, '3', '联合资信', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110000, 'AAA', 'AAA', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110000, 'AA+', 'AA+', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110000, 'AA', 'AA', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110000, 'AA-', 'AA-', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110000, 'A', 'A', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110001, '1', '一级', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110001, '2', '二级', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (110001, '3', '三级', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40388, '!', '交易对手类型', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40388, '1', '银行', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40388, '2', '券商', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40388, '3', '信托', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40388, '4', '基金', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (40388, '5', '其他', '2');
-- The order of the external grades: a greater key is a lower grade.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60153, '1', 'AAA', '1');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60153, '2', 'AA+', '1');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60153, '3', 'AA', '1');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60153, '4', 'AA-', '1');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60153, '5', 'A', '1');

-- The head organisation.
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname, c_status, c_approve_type,
    l_register_date, l_cancel_date, c_use_ip_control, l_mould_id)
    values (0, '0001', '总公司', '总公司', '1', '2', 20261224, 0, '0', 0);

-- The business operation codes and their names: c_busin_type '1' cash operations, '2' security operations.
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('101', '资金增加(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('102', '资金减少(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('103', '资金冻结(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('104', '资金解冻(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('105', '资金取消冻结(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('106', '资金取消解冻(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('107', '资金划转(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('108', '期货保证金增加(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('109', '期货保证金减少(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('110', '期货保证金调增(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('111', '期货保证金调减(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('112', '资金批量划转(同资金账号)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('121', '资金投入(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('122', '资金支取(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('123', '资金投入减少(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('124', '资金支取减少(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('131', '份额增加(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('132', '份额减少(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('141', '融券账户红利调增(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('142', '融券账户红利调减(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('143', '融券账户红利划自营(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('151', '期货保证金增加(影响现金)(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('152', '期货保证金减少(影响现金)(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('155', '质押资金划入(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('156', '质押资金划出(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('161', '增加预发行已收取保证金(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('162', '减少预发行已收取保证金(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('171', '期货保证金冻结(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('172', '期货保证金取消冻结(手工)', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('181', '资金可用划转', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('182', '资金可用划转归还', '1');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('201', '证券增加(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('202', '证券减少(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('203', '证券冻结(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('204', '证券解冻(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('205', '证券取消冻结(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('206', '证券取消解冻(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('207', '证券划转(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('208', '新股待上市数量划转(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('209', '证券成本调整(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('210', '网下新股待上市数量划转(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('211', '新股待上市数量增加(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('212', '新股待上市数量减少(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('213', '配股待上市数量增加(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('214', '配股待上市数量减少(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('215', '当日配股数量增加(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('216', '当日配股数量减少(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('217', '红股待上市数量增加(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('218', '红股待上市数量减少(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('219', '网下新股待上市数量增加(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('220', '网下新股待上市数量减少(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('221', '新股内部上市(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('222', '红股内部上市(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('223', '配股内部上市(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('224', '同资金账号下证券批量划转', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('225', '分销额度增加(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('226', '分销额度减少(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('231', '证券代码合并(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('241', '质押增加(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('242', '质押减少(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('251', '证券内部交易(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('252', '证券收益调整(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('253', '个股期权标的券锁定(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('254', '个股期权标的券解锁(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('261', '证券可用划转', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('262', '证券可用划转回溯', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('272', '证券利息成本调整(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('273', '证券利息收益调整(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('301', '科目余额增加(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('302', '科目余额减少(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('401', '新股登记(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('402', '红股登记(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('403', '红利登记(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('404', '配股登记(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('405', '配债登记(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('411', '债券兑付(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('412', '债券兑息(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('421', '新股上市(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('422', '红股上市(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('423', '红利到帐(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('424', '配股上市(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('425', '配债上市(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('426', '理财产品到期兑付(手工)', '2');
insert into tbusinopflag (vc_busin_opflag, vc_busin_name, c_busin_type) values ('501', '外币兑换(手工)', '1');

-- Security operations waiting for review (432) open the security holdings window on its review page. The verdict
-- (433) goes to its maker alone and carries no key text the filter could judge, so it is shown unfiltered.
insert into thostmsgfilter (vc_msg_type, vc_msg_subtype, vc_function_name, vc_menu_no)
    values ('432', '1', 'MsgRight_StockMg', '6426');
