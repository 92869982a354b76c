-- Base data of every installation: the system record, system parameters with their defaults and framework dictionaries.

insert into tsysteminfo (l_init_date, l_lastinit_date, vc_version, en_time_zone)
    values (20261224, 20261223, '1.0.0', 8);

-- System parameters read by the shared services and the framework, with their default values.
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (20401, '0', '组合批量操作按交易员处理');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (20402, '0', '不检查禁投股票池');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30101, '0', '复核修改时需二次录入');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30104, '0', '交易市场维护需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30111, '0', '基金属性维护需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30119, '0', '证券信息维护需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30120, '0', '币种维护需复核');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30121, '0', '发送复核提醒消息');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (30301, '0', '允许复核自己录入的记录');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40112, '3', '权限控制层级');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40301, '0', '组合投资类型控制');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40303, '2', '组合投资类型控制方式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40505, '1', '银行间债券内码生成方式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40704, '1', '历史查询交易时间检查');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (40711, '1', '托管行模式');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (50908, '0', '使用实际证券代码');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60025, '1', '调用存储过程刷新委托股东');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60077, '基金', '基金称谓');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60113, '1', '同步风控关联代码行情');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60208, '0', '估值接口推送');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60213, '0', '默认期货保证金比例(%)');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60233, null, '新增基金自动赋权的角色');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60241, '30', '交易时间历史查询天数上限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60242, '50000', '交易时间历史查询行数上限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60243, '90', '非交易时间历史查询天数上限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60244, '150000', '非交易时间历史查询行数上限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60274, '0', '证券代码去除前缀B');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60388, '0', '启用基准维护权限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60413, null, '证券导入可更新的证券类别');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60673, '0', '按公司控制操作员权限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (60961, null, '内存表刷新服务器列表');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61020, '公司', '公司称谓');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61021, '0', '机构隔离');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61022, '0', '站点类型');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61054, '0', '新增组合继承资产单元权限');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61055, '0', '按账户结构维护基金');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61057, '组合', '组合称谓');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61094, '0', '历史查询日期间隔天数');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61155, '0', '列表分页显示');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61159, '0', '自动生成操作员编号');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61256, '0', '网上预估中签率默认值');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61257, '0', '询价预估中签率默认值');
insert into tsysparameter (l_serial_no, vc_value, vc_describe) values (61818, '0', '分基金流程控制');

-- Calendar types; '00' is the default calendar and cannot be changed.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10084, '!', '交易日类型', '2', 2);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10084, '00', '默认交易日', '2', 2);

-- Operator statuses.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (10034, '!', '操作员状态', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (10034, '1', '正常', '2');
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

-- Right digits on funds, asset units and combis.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60011, '!', '基金权限', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60011, '1', '查询', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60011, '2', '操作', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60011, '3', '复核', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60011, '4', '审批', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60011, '5', '基准维护', '2');

-- User types; '1' is an organisation's super administrator.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60672, '!', '用户类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60672, '1', '超级管理员', '2');

-- Security code types: the code column a security is shown and searched by.
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length)
    values (60020, '!', '证券代码类型', '2', 1);
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60020, '0', '证券代码', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60020, '1', 'RIC', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60020, '2', 'Bloomberg', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60020, '3', 'CUSIP', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60020, '4', 'SEDOL', '2');
insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) values (60020, '5', 'ISIN', '2');

-- The head organisation.
insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname, c_status, c_approve_type,
    l_register_date, l_cancel_date, c_use_ip_control, l_mould_id)
    values (0, '0001', '总公司', '总公司', '1', '2', 20261224, 0, '0', 0);
