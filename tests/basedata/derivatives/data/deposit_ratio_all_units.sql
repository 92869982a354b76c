-- Settings for every asset unit (-1) beside those of unit 11 (a dated one here, the current ones in deposit_ratio.sql), and operator 1 of organisation 0
-- with the margin menu's edit right but no right on any fund or asset unit.
insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) values (1, '系统管理员', '1', 0);
insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1, '3312', '1');
insert into tmavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no, l_asset_id,
    en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no, c_position_flag, c_market_no)
    values ('ESM7', '1', 20261224, 20261224, 'F001', -1, 14000, 13000, 1, 0, -1, 'USD', '0', '8');
insert into thismavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no,
    l_asset_id, en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no,
    c_position_flag, c_market_no)
    values ('ESZ6', '1', 20261220, 20261220, 'F001', -1, 14000, 13000, 1, 0, -1, 'USD', '0', '8');
insert into thismavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, vc_broker_no,
    l_asset_id, en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, vc_currency_no,
    c_position_flag, c_market_no)
    values ('ESZ6', '1', 20261220, 20261220, 'F001', 11, 12500, 11000, 1, 0, 1, 'USD', '0', '8');
