-- Shared-services tables: system record, parameters, organisations, operators, rights, funds, markets, securities.

-- The one system record: business date, previous business date and initialisation state.
create table tsysteminfo (
    l_init_date              number(10) not null,
    l_lastinit_date          number(10),
    c_initializtion_flag     char(1) default '0',
    vc_version               varchar2(64),
    en_time_zone             number(4,1) default 8
);

-- System parameters, one value text per parameter number; c_org_flag '1' allows a value per organisation.
create table tsysparameter (
    l_serial_no              number(10) not null,
    vc_value                 varchar2(2000),
    vc_describe              varchar2(256),
    c_org_flag               char(1) default '0',
    constraint pk_tsysparameter primary key (l_serial_no)
);

-- Organisation-level values of the system parameters.
create table tsysparameter_d (
    l_serial_no              number(10) not null,
    l_org_id                 number(10) not null,
    vc_value                 varchar2(2000),
    constraint pk_tsysparameter_d primary key (l_serial_no, l_org_id)
);

-- Organisations; 0 is the head organisation.
create table torganizationinfo (
    l_org_id                 number(10) not null,
    vc_org_code              varchar2(64),
    vc_org_name              varchar2(256),
    vc_org_shortname         varchar2(256),
    vc_org_type              varchar2(32),
    vc_org_address           varchar2(1024),
    vc_contacts_name1        varchar2(32),
    vc_cellphone1            varchar2(32),
    vc_phone1                varchar2(32),
    vc_email1                varchar2(128),
    vc_qq1                   varchar2(32),
    vc_contacts_name2        varchar2(32),
    vc_cellphone2            varchar2(32),
    vc_phone2                varchar2(32),
    vc_email2                varchar2(128),
    vc_qq2                   varchar2(32),
    c_status                 char(1) default '1',
    l_rc_connect_count       number(10) default 0,
    l_pwq_connect_count      number(10) default 0,
    l_plax_connect_count     number(10) default 0,
    l_entrust_pur_seconds    number(10) default 0,
    l_query_pur_seconds      number(10) default 0,
    l_total_entrust_daily    number(10) default 0,
    vc_remarks               varchar2(256),
    vc_invest_types          varchar2(128),
    vc_futures_invest_types  varchar2(32),
    vc_busin_classes         varchar2(512),
    vc_stocktype_right       varchar2(512),
    vc_entrdire_right        varchar2(512),
    vc_permit_market         varchar2(128),
    vc_kj_customer_acco      varchar2(10),
    vc_kj_password           varchar2(128),
    c_approve_type           char(1) default '1',
    l_register_date          number(10),
    l_cancel_date            number(10) default 0,
    c_use_ip_control         char(1) default '0',
    l_mould_id               number(10),
    constraint pk_torganizationinfo primary key (l_org_id)
);
-- The organisation import finds each row's organisation by its code.
create index idx_torganizationinfo_code on torganizationinfo (vc_org_code);

-- Departments of the organisations; vc_layer is the comma-enclosed path of department numbers.
create table tdepartmentinfo (
    l_dept_id                number(10) not null,
    l_org_id                 number(10) not null,
    l_dept_parent            number(10) default 0 not null,
    vc_dept_code             varchar2(64),
    vc_dept_name             varchar2(256),
    vc_dept_shortname        varchar2(256),
    vc_contacts_name1        varchar2(32),
    vc_cellphone1            varchar2(32),
    vc_phone1                varchar2(32),
    vc_email1                varchar2(128),
    vc_qq1                   varchar2(32),
    vc_contacts_name2        varchar2(32),
    vc_cellphone2            varchar2(32),
    vc_phone2                varchar2(32),
    vc_email2                varchar2(128),
    vc_qq2                   varchar2(32),
    vc_layer                 varchar2(4000),
    c_status                 char(1) default '1',
    vc_remarks               varchar2(256),
    constraint pk_tdepartmentinfo primary key (l_dept_id)
);
create index idx_tdepartmentinfo_org on tdepartmentinfo (l_org_id);
create unique index idx_tdepartmentinfo_code on tdepartmentinfo (vc_dept_code);

-- Operators; numbers of 0 and below are not operators. vc_password holds a password hash.
create table toperator (
    l_operator_no            number(10) not null,
    vc_operator_name         varchar2(16),
    vc_password              varchar2(256),
    vc_address               varchar2(60),
    vc_email                 varchar2(200),
    vc_tel_no                varchar2(20),
    c_card_type              char(1),
    vc_card_no               varchar2(18),
    c_password_type          char(1),
    l_modi_password          number(10),
    l_expire_days            number(10) default 0,
    c_operator_status        char(1) default '1',
    vc_manage_right          varchar2(256),
    l_register_date          number(10),
    l_cancel_date            number(10) default 0,
    c_force_chg_password     char(1) default '1',
    vc_domain_name           varchar2(32),
    vc_operator_no           varchar2(40),
    c_connect_type           char(1),
    vc_busin_classes         varchar2(64),
    l_password_minlength     number(10),
    c_stockcode_type         char(1),
    vc_fax                   varchar2(32),
    vc_stamp                 varchar2(128),
    vc_pre_stamp             varchar2(128),
    l_fund_validity          number(10) default 0,
    l_transactor_no          number(10),
    c_ref_shm                char(1) default '0',
    vc_teller_code           varchar2(10),
    c_login_type             char(1) default '0',
    vc_fund_def_rights       varchar2(16),
    l_org_id                 number(10) default 0,
    l_dept_id                number(10),
    c_combi_asset_rights     char(1) default '0',
    vc_add_stockpool_rights  varchar2(8),
    vc_add_stockpool_type    varchar2(64),
    c_carightaddbyf          char(1) default '0',
    c_allow_sendinmsg        char(1) default '0',
    vc_operaptor_postion     varchar2(32),
    c_isadmin                char(1) default '0',
    l_mould_id               number(10),
    l_last_login_date        number(10),
    constraint pk_toperator primary key (l_operator_no)
);
create unique index idx_toperator_login on toperator (vc_operator_no);

-- Roles; l_org_id -1 means all organisations.
create table trole (
    l_role_id                number(10) not null,
    l_org_id                 number(10) default -1,
    vc_role_name             varchar2(16),
    vc_remarks               varchar2(128),
    c_right_flag             char(1) default '1',
    exclusive_roles          varchar2(500),
    constraint pk_trole primary key (l_role_id)
);

-- Roles held by operators.
create table toprolerights (
    l_operator_no            number(10) not null,
    l_role_id                number(10) not null,
    constraint pk_toprolerights primary key (l_operator_no, l_role_id)
);

-- Menu items; items named '-' are separators.
create table tmenuitem (
    vc_menu_no               varchar2(32) not null,
    vc_parentmenu_no         varchar2(32),
    vc_menu_name             varchar2(64),
    c_menu_type              char(1),
    c_subsystem_no           char(1),
    l_show_order             number(10),
    c_menubelong             char(1) default '2',
    constraint pk_tmenuitem primary key (vc_menu_no)
);

-- Extra rights of a menu, one right letter each.
create table tmenurights (
    vc_menu_no               varchar2(32) not null,
    c_rights_id              char(1) not null,
    vc_remarks               varchar2(64),
    c_menubelong             char(1) default '2',
    constraint pk_tmenurights primary key (vc_menu_no, c_rights_id)
);

-- Menu rights of operators (l_role_id -1) and roles (l_operator_no -1) with the granted right letters.
create table topmenurights (
    l_role_id                number(10) default -1 not null,
    l_operator_no            number(10) default -1 not null,
    vc_menu_no               varchar2(32) not null,
    vc_menu_rights           varchar2(32),
    constraint pk_topmenurights primary key (l_role_id, l_operator_no, vc_menu_no)
);

-- Fund, asset-unit and combi rights; layer '1' fund, '2' asset unit, '3' combi, unused levels -1.
create table topfundright (
    l_role_id                number(10) default -1 not null,
    l_operator_no            number(10) default -1 not null,
    c_layer                  char(1) not null,
    l_fund_id                number(10) not null,
    l_asset_id               number(10) default -1 not null,
    l_basecombi_id           number(10) default -1 not null,
    vc_rights                varchar2(16),
    constraint pk_topfundright primary key (l_role_id, l_operator_no, l_fund_id, l_asset_id, l_basecombi_id)
);
create index idx_topfundright_fund on topfundright (l_fund_id);

-- Per-operator settings stored under two keys.
create table topconfigure (
    l_role_id                number(10) default -1 not null,
    l_operator_no            number(10) not null,
    vc_key_no1               varchar2(64) not null,
    vc_key_name1             varchar2(128),
    vc_key_no2               varchar2(64) not null,
    vc_key_name2             varchar2(128),
    vc_key_value             varchar2(2000),
    c_key_status             char(1) default '1',
    constraint pk_topconfigure primary key (l_role_id, l_operator_no, vc_key_no1, vc_key_no2)
);

-- Trading preferences of an operator.
create table toptradeinfo (
    l_operator_no            number(10) not null,
    l_fund_id                number(10),
    l_asset_id               number(10),
    l_combi_id               number(10),
    constraint pk_toptradeinfo primary key (l_operator_no)
);

-- Operation log; l_date is the business date, rows move to the history table at day end.
create table tsystemlog (
    l_serial_no              number(12) not null,
    l_date                   number(10) not null,
    l_operator_no            number(10),
    vc_computer_name         varchar2(64),
    vc_mac                   varchar2(64),
    vc_volserial_no          varchar2(64),
    l_time                   number(10),
    vc_remarks               varchar2(4000),
    vc_opclass               varchar2(32),
    vc_opcontent             varchar2(2000),
    vc_ipaddress             varchar2(64),
    vc_sysname               varchar2(16),
    vc_menu_code             varchar2(32),
    l_cancel_flag            number(10) default 0,
    c_client_type            char(1) default '1',
    l_check_operator         number(10),
    l_busin_flag             number(10),
    vc_connection_id         varchar2(64),
    en_time                  varchar2(32),
    constraint pk_tsystemlog primary key (l_serial_no)
);
create index idx_tsystemlog_date on tsystemlog (l_date, l_operator_no);
create index idx_tsystemlog_operator on tsystemlog (l_operator_no);

-- Data dictionary; per category a header row with item '!' and one row per item.
create table tdictionary (
    l_dictionary_no          number(10) not null,
    c_lemma_item             varchar2(32) not null,
    vc_item_name             varchar2(128),
    c_allow_edit             char(1) default '1',
    l_code_length            number(10),
    constraint pk_tdictionary primary key (l_dictionary_no, c_lemma_item)
);

-- Currencies.
create table tcurrencyinfo (
    vc_currency_no           varchar2(3) not null,
    vc_currency_name         varchar2(20),
    vc_currency_unit         varchar2(20),
    vc_currency_sign         varchar2(10),
    vc_currency_no2          varchar2(10),
    c_exchange_free          char(1) default '1',
    c_use_flag               char(1) default '1',
    l_precision              number(1) default 2,
    vc_direct_target_currency varchar2(256),
    c_ismain_currency        char(1) default '1',
    vc_main_currency         varchar2(3),
    en_exchange_unit         number(18,4) default 1,
    constraint pk_tcurrencyinfo primary key (vc_currency_no)
);

-- Exchange rates per date, rate set, source and target currency.
create table tcurrencyrate (
    l_date                   number(10) not null,
    l_set_no                 number(10) not null,
    vc_currency_source       varchar2(3) not null,
    vc_currency_target       varchar2(3) not null,
    en_bid_price             number(24,12),
    en_ask_price             number(24,12),
    en_mid_price             number(24,12),
    en_direct_price          number(24,12),
    l_unit_amount            number(10) default 1,
    l_priority_level         number(10),
    vc_origin                varchar2(8),
    c_updated                char(1) default '0',
    constraint pk_tcurrencyrate primary key (l_date, l_set_no, vc_currency_source, vc_currency_target)
);

-- Markets with their trading hours, country, default currency and trading calendar.
create table tmarketinfo (
    c_market_no              char(1) not null,
    vc_market_char           varchar2(2),
    vc_market_name           varchar2(16),
    vc_market_caption        varchar2(64),
    c_stop                   char(1) default '0',
    l_morning_open_time      number(10),
    l_morning_close_time     number(10),
    l_afternoon_open_time    number(10),
    l_afternoon_close_time   number(10),
    l_night_open_time        number(10),
    l_night_close_time       number(10),
    vc_country_no            varchar2(3) default 'CN',
    vc_currency_no           varchar2(3) default 'CNY',
    vc_exchange_code         varchar2(6),
    c_stop_trade             char(1) default '0',
    l_length_min             number(10),
    l_length_max             number(10),
    c_currency_single        char(1) default '1',
    c_instruction_multiday   char(1) default '0',
    c_entrust_multiday       char(1) default '0',
    vc_tradeday_type         varchar2(2) default '00',
    en_time_zone             number(4,1) default 8,
    c_marketinfo_type        char(1),
    c_market_type            char(1),
    c_entrusts_combi         char(1) default '0',
    c_dma                    char(1) default '1',
    vc_dma_entrust           varchar2(16),
    vc_eda_entrust           varchar2(16),
    c_signed_mou             char(1) default '0',
    vc_busin_classes         varchar2(16),
    vc_iso_market_code       varchar2(4),
    vc_same_markets          varchar2(100),
    l_laststore_date         number(10),
    vc_area                  varchar2(8),
    l_dzjy_close_time        number(10),
    l_gdsy_close_time        number(10),
    l_last_trade_date        number(10),
    l_next_trade_date        number(10),
    vc_market_status         varchar2(10),
    vc_yesterday_close_price varchar2(64),
    vc_open_price            varchar2(64),
    vc_uplimited_price       varchar2(64),
    vc_downlimited_price     varchar2(64),
    vc_last_price            varchar2(64),
    vc_avg_price             varchar2(64),
    vc_max_price             varchar2(64),
    vc_min_price             varchar2(64),
    vc_market_deal_amount    varchar2(64),
    vc_market_deal_balance   varchar2(64),
    vc_price_earning_ratio   varchar2(64),
    vc_buy_price1            varchar2(64),
    vc_buy_amount1           varchar2(64),
    vc_buy_price2            varchar2(64),
    vc_buy_amount2           varchar2(64),
    vc_buy_price3            varchar2(64),
    vc_buy_amount3           varchar2(64),
    vc_buy_price4            varchar2(64),
    vc_buy_amount4           varchar2(64),
    vc_buy_price5            varchar2(64),
    vc_buy_amount5           varchar2(64),
    vc_sale_price1           varchar2(64),
    vc_sale_amount1          varchar2(64),
    vc_sale_price2           varchar2(64),
    vc_sale_amount2          varchar2(64),
    vc_sale_price3           varchar2(64),
    vc_sale_amount3          varchar2(64),
    vc_sale_price4           varchar2(64),
    vc_sale_amount4          varchar2(64),
    vc_sale_price5           varchar2(64),
    vc_sale_amount5          varchar2(64),
    constraint pk_tmarketinfo primary key (c_market_no)
);

-- Trading calendars: flag '1' trading and settlement day, '2' neither, '3' trading only; l_week 1 Monday .. 7 Sunday.
create table tmarkettradeday (
    vc_tradeday_type         varchar2(2) not null,
    l_date                   number(10) not null,
    c_trade_flag             char(1) not null,
    l_week                   number(1),
    constraint pk_tmarkettradeday primary key (vc_tradeday_type, l_date)
);

-- Security types of each market.
create table tstocktype (
    c_market_no              char(1) not null,
    c_stock_type             char(1) not null,
    vc_stocktype_name        varchar2(32),
    c_asset_class            char(1),
    l_buy_unit               number(10),
    l_sale_unit              number(10),
    l_amount_per_hand        number(10),
    c_hand_flag              char(1),
    c_unit_rule              char(1),
    en_unit_value            number(18,4),
    en_face_values           number(18,4),
    c_default_price          char(1),
    vc_invest_types          varchar2(32),
    c_unit_item              char(1),
    c_tax_type               char(1),
    en_interest_tax          number(20,8),
    c_delivery_type          char(1),
    l_delivery_speed         number(10),
    l_delivery_time          number(10),
    vc_entrust_right         varchar2(64),
    constraint pk_tstocktype primary key (c_market_no, c_stock_type)
);

-- Security master: one row per security, keyed by its inter code.
create table tstockinfo (
    l_date                   number(10),
    vc_inter_code            varchar2(8) not null,
    c_market_no              char(1) not null,
    vc_report_code           varchar2(32),
    vc_actual_code           varchar2(20),
    vc_contractid_id         varchar2(20),
    vc_stock_name            varchar2(100),
    vc_stock_fullname        varchar2(256),
    vc_stock_spell           varchar2(4),
    c_stock_type             varchar2(2),
    c_asset_class            char(1),
    c_long_stop_flag         char(1) default '0',
    c_stop_flag              char(1),
    vc_frozen_code           varchar2(8),
    vc_relative_frozen_code  varchar2(8),
    vc_assign_code           varchar2(8),
    vc_asset_relative_code   varchar2(8),
    vc_match_relative1_code  varchar2(8),
    vc_match_relative2_code  varchar2(8),
    vc_reference_fa_code     varchar2(8),
    vc_price_relative_code   varchar2(8),
    l_total_lock_days        number(10),
    l_left_lock_days         number(10),
    l_uplimited_amount       number(12) default 0,
    l_downlimited_amount     number(12) default 0,
    c_default_price          char(1),
    vc_mixed_type            varchar2(64),
    l_mother_company_id      number(10),
    l_company_id             number(10),
    l_underwriter_id         varchar2(256),
    l_issuer_id              number(10),
    l_publish_date           number(10),
    l_listing_date           number(10),
    l_wx_listing_date        number(10),
    l_turnover_date          number(10),
    l_add_date               number(10),
    vc_accountant_stock_code varchar2(6),
    c_interest_mode          char(1),
    vc_fund_shr_class        varchar2(8),
    vc_busin_classes         varchar2(64),
    vc_custom_class          varchar2(256),
    l_market_deal_amount     number(18),
    en_market_deal_balance   number(20,5),
    vc_ric_code              varchar2(32),
    vc_bloomberg_code        varchar2(32),
    vc_cusip_code            varchar2(32),
    vc_sedol_code            varchar2(32),
    vc_international_code    varchar2(32),
    vc_country_no            varchar2(3),
    vc_currency_no           varchar2(3),
    vc_trade_currency_no     varchar2(3),
    en_uplimited_ratio       number(20,8),
    en_downlimited_ratio     number(20,8),
    l_total_amount           number(18),
    l_turnover_amount        number(18),
    l_near_amount            number(18),
    en_fair_price2           number(20,8),
    en_face_values           number(18,4),
    l_amount_per_hand        number(10),
    l_buy_unit               number(10),
    l_sale_unit              number(10),
    en_repay_year            number(20,8),
    en_yield_ratio           number(20,8),
    en_fair_yield_ratio      number(20,8),
    en_venueestimate_prob    number(20,8),
    en_initestimate_prob     number(20,8),
    en_estimate_prob         number(20,8),
    vc_issue_country         varchar2(3),
    vc_risk_country          varchar2(3),
    en_right_price           number(20,8),
    c_ipo_marketcap          char(1),
    c_attorn_type            char(1),
    c_zrzt                   char(1),
    c_cqcx                   char(1),
    l_zsssl                  number(10),
    c_trade_active           char(1),
    c_bs_flag                char(1),
    c_hzjy_flag              char(1),
    c_stock_fee_type         char(1),
    en_yesterday_close_price number(20,8),
    en_open_price            number(20,8),
    en_last_price            number(20,8),
    en_max_price             number(20,8),
    en_min_price             number(20,8),
    en_avg_price             number(20,8),
    en_reference_price       number(20,8),
    en_uplimited_price       number(20,8),
    en_downlimited_price     number(20,8),
    en_zz_price              number(20,8),
    en_zzd_price             number(20,8),
    en_zzd_price2            number(20,8),
    en_zz_price2             number(20,8),
    constraint pk_tstockinfo primary key (vc_inter_code)
);
create index idx_tstockinfo_report on tstockinfo (c_market_no, vc_report_code);

-- Security history: the master row as it stood on each date.
create table thisstockinfo (
    l_date                   number(10) not null,
    vc_inter_code            varchar2(8) not null,
    c_market_no              char(1) not null,
    vc_report_code           varchar2(32),
    vc_actual_code           varchar2(20),
    vc_contractid_id         varchar2(20),
    vc_stock_name            varchar2(100),
    vc_stock_fullname        varchar2(256),
    vc_stock_spell           varchar2(4),
    c_stock_type             char(1),
    c_asset_class            char(1),
    c_long_stop_flag         char(1) default '0',
    c_stop_flag              char(1),
    vc_frozen_code           varchar2(8),
    vc_relative_frozen_code  varchar2(8),
    vc_assign_code           varchar2(8),
    vc_asset_relative_code   varchar2(8),
    vc_match_relative1_code  varchar2(8),
    vc_match_relative2_code  varchar2(8),
    vc_reference_fa_code     varchar2(8),
    vc_price_relative_code   varchar2(8),
    l_total_lock_days        number(10),
    l_left_lock_days         number(10),
    l_uplimited_amount       number(12) default 0,
    l_downlimited_amount     number(12) default 0,
    c_default_price          char(1),
    vc_mixed_type            varchar2(64),
    l_mother_company_id      number(10),
    l_company_id             number(10),
    l_underwriter_id         varchar2(256),
    l_issuer_id              number(10),
    l_publish_date           number(10),
    l_listing_date           number(10),
    l_wx_listing_date        number(10),
    l_turnover_date          number(10),
    l_add_date               number(10),
    vc_accountant_stock_code varchar2(6),
    c_interest_mode          char(1),
    vc_fund_shr_class        varchar2(8),
    vc_busin_classes         varchar2(64),
    vc_custom_class          varchar2(256),
    l_market_deal_amount     number(18),
    en_market_deal_balance   number(20,5),
    vc_ric_code              varchar2(32),
    vc_bloomberg_code        varchar2(32),
    vc_cusip_code            varchar2(32),
    vc_sedol_code            varchar2(32),
    vc_international_code    varchar2(32),
    vc_country_no            varchar2(3),
    vc_currency_no           varchar2(3),
    vc_trade_currency_no     varchar2(3),
    en_uplimited_ratio       number(20,8),
    en_downlimited_ratio     number(20,8),
    l_total_amount           number(18),
    l_turnover_amount        number(18),
    l_near_amount            number(18),
    en_fair_price2           number(20,8),
    en_face_values           number(18,4),
    l_amount_per_hand        number(10),
    l_buy_unit               number(10),
    l_sale_unit              number(10),
    en_repay_year            number(20,8),
    en_yield_ratio           number(20,8),
    en_fair_yield_ratio      number(20,8),
    en_venueestimate_prob    number(20,8),
    en_initestimate_prob     number(20,8),
    en_estimate_prob         number(20,8),
    vc_issue_country         varchar2(3),
    vc_risk_country          varchar2(3),
    en_right_price           number(20,8),
    c_ipo_marketcap          char(1),
    c_attorn_type            char(1),
    c_zrzt                   char(1),
    c_cqcx                   char(1),
    l_zsssl                  number(10),
    c_trade_active           char(1),
    c_bs_flag                char(1),
    c_hzjy_flag              char(1),
    c_stock_fee_type         char(1),
    en_yesterday_close_price number(20,8),
    en_open_price            number(20,8),
    en_last_price            number(20,8),
    en_max_price             number(20,8),
    en_min_price             number(20,8),
    en_avg_price             number(20,8),
    en_reference_price       number(20,8),
    en_uplimited_price       number(20,8),
    en_downlimited_price     number(20,8),
    en_zz_price              number(20,8),
    en_zzd_price             number(20,8),
    en_zzd_price2            number(20,8),
    en_zz_price2             number(20,8),
    constraint pk_thisstockinfo primary key (l_date, vc_inter_code)
);

-- Per-date market copy of the security master (same columns as tstockinfo).
create table tstockmarketinfo (
    l_date                   number(10) not null,
    vc_inter_code            varchar2(8) not null,
    c_market_no              char(1) not null,
    vc_report_code           varchar2(32),
    vc_actual_code           varchar2(20),
    vc_contractid_id         varchar2(20),
    vc_stock_name            varchar2(100),
    vc_stock_fullname        varchar2(256),
    vc_stock_spell           varchar2(4),
    c_stock_type             char(1),
    c_asset_class            char(1),
    c_long_stop_flag         char(1) default '0',
    c_stop_flag              char(1),
    vc_frozen_code           varchar2(8),
    vc_relative_frozen_code  varchar2(8),
    vc_assign_code           varchar2(8),
    vc_asset_relative_code   varchar2(8),
    vc_match_relative1_code  varchar2(8),
    vc_match_relative2_code  varchar2(8),
    vc_reference_fa_code     varchar2(8),
    vc_price_relative_code   varchar2(8),
    l_total_lock_days        number(10),
    l_left_lock_days         number(10),
    l_uplimited_amount       number(12) default 0,
    l_downlimited_amount     number(12) default 0,
    c_default_price          char(1),
    vc_mixed_type            varchar2(64),
    l_mother_company_id      number(10),
    l_company_id             number(10),
    l_underwriter_id         varchar2(256),
    l_issuer_id              number(10),
    l_publish_date           number(10),
    l_listing_date           number(10),
    l_wx_listing_date        number(10),
    l_turnover_date          number(10),
    l_add_date               number(10),
    vc_accountant_stock_code varchar2(6),
    c_interest_mode          char(1),
    vc_fund_shr_class        varchar2(8),
    vc_busin_classes         varchar2(64),
    vc_custom_class          varchar2(256),
    l_market_deal_amount     number(18),
    en_market_deal_balance   number(20,5),
    vc_ric_code              varchar2(32),
    vc_bloomberg_code        varchar2(32),
    vc_cusip_code            varchar2(32),
    vc_sedol_code            varchar2(32),
    vc_international_code    varchar2(32),
    vc_country_no            varchar2(3),
    vc_currency_no           varchar2(3),
    vc_trade_currency_no     varchar2(3),
    en_uplimited_ratio       number(20,8),
    en_downlimited_ratio     number(20,8),
    l_total_amount           number(18),
    l_turnover_amount        number(18),
    l_near_amount            number(18),
    en_fair_price2           number(20,8),
    en_face_values           number(18,4),
    l_amount_per_hand        number(10),
    l_buy_unit               number(10),
    l_sale_unit              number(10),
    en_repay_year            number(20,8),
    en_yield_ratio           number(20,8),
    en_fair_yield_ratio      number(20,8),
    en_venueestimate_prob    number(20,8),
    en_initestimate_prob     number(20,8),
    en_estimate_prob         number(20,8),
    vc_issue_country         varchar2(3),
    vc_risk_country          varchar2(3),
    en_right_price           number(20,8),
    c_ipo_marketcap          char(1),
    c_attorn_type            char(1),
    c_zrzt                   char(1),
    c_cqcx                   char(1),
    l_zsssl                  number(10),
    c_trade_active           char(1),
    c_bs_flag                char(1),
    c_hzjy_flag              char(1),
    c_stock_fee_type         char(1),
    en_yesterday_close_price number(20,8),
    en_open_price            number(20,8),
    en_last_price            number(20,8),
    en_max_price             number(20,8),
    en_min_price             number(20,8),
    en_avg_price             number(20,8),
    en_reference_price       number(20,8),
    en_uplimited_price       number(20,8),
    en_downlimited_price     number(20,8),
    en_zz_price              number(20,8),
    en_zzd_price             number(20,8),
    en_zzd_price2            number(20,8),
    en_zz_price2             number(20,8),
    constraint pk_tstockmarketinfo primary key (l_date, vc_inter_code)
);

-- Code models that derive a new security's related codes and price limits; '*' in a mask matches any character.
create table tstockmodel (
    c_market_no              char(1) not null,
    vc_stockcode_mask        varchar2(32),
    vc_stock_name_mask       varchar2(100),
    vc_contractid_id_mask    varchar2(32),
    c_stock_type             char(1),
    vc_entrust_frozen_mask   varchar2(8),
    vc_entrustrela_frozen_mask varchar2(8),
    vc_assign_mask           varchar2(8),
    vc_asset_relative_mask   varchar2(8),
    vc_match_relative1_mask  varchar2(8),
    vc_match_relative2_mask  varchar2(8),
    en_uplimited_ratio       number(20,8),
    en_downlimited_ratio     number(20,8),
    vc_mixed_types           varchar2(64),
    vc_busin_classes         varchar2(64),
    c_allow_edit             char(1) default '1'
);
create index idx_tstockmodel_market on tstockmodel (c_market_no);

-- Funds and products.
create table tfundinfo (
    l_fund_id                number(10) not null,
    vc_fund_code             varchar2(16),
    vc_fund_name             varchar2(32),
    vc_fund_caption          varchar2(128),
    en_fund_share            number(18,2) default 0,
    c_fund_type              char(1) default '2',
    c_fund_status            char(1) default '2',
    l_default_asset          number(10),
    l_default_combi          number(10),
    l_open_date              number(10),
    l_end_date               number(10),
    l_business_date          number(10),
    vc_sequare_code          varchar2(128),
    c_need_fa                char(1),
    c_invest_direction       char(1),
    en_fund_facevalue        number(18,4),
    vc_permit_etfs           varchar2(2000),
    vc_ta_code               varchar2(32),
    l_tadeal_serialno        number(10),
    l_beentrust_no           number(10),
    c_tasettle_type          char(1),
    l_org_id                 number(10) default 0,
    l_dept_id                number(10),
    c_invest_type            char(1),
    c_futures_invest_type    char(1),
    c_bondaccount_type       char(1),
    c_multi_currency         char(1) default '0',
    vc_currency_no           varchar2(3) default 'CNY',
    vc_collect_currency_no   varchar2(3),
    c_tax_type               char(1),
    c_trade_type             char(1),
    vc_remarks               varchar2(2000),
    c_commision_mode         char(1),
    vc_fund_id               varchar2(32),
    c_hgzcfkjs_mode          char(1),
    vc_fund_value_upseat     varchar2(6),
    c_faload_state           char(1) default '0',
    c_market_type            char(1),
    vc_permit_market         varchar2(128),
    c_zzd_type               char(1) default '1',
    vc_bank_account          varchar2(30),
    l_bank_id                number(10),
    l_foreign_custodian      number(10),
    vc_foreign_trust_account varchar2(30),
    l_local_custodian        number(10),
    vc_city                  varchar2(32),
    vc_bank_name             varchar2(200),
    vc_trust_account         varchar2(30),
    vc_account_name          varchar2(200),
    vc_bank_linkman          varchar2(16),
    vc_bank_phone            varchar2(32),
    vc_bank_fax              varchar2(32),
    vc_intrabank_no          varchar2(30),
    vc_pay_no                varchar2(30),
    l_frozen_start_days      number(10) default 1,
    c_frozen_day_type        char(1),
    l_frozen_days            number(10) default 0,
    vc_faimp_source          varchar2(128),
    c_accountant_type        char(1),
    c_interest_class         char(1),
    c_value_class            char(1),
    c_check_type             char(1),
    l_net_price_digits       number(1),
    c_fa_precision_mode      char(1),
    c_out_bond_type          char(1),
    c_long_stop_type         char(1),
    c_class_bond_type        char(1),
    c_exchange_abs_type      char(1),
    c_bank_abs_type          char(1),
    c_exchange_net_type      char(1),
    c_calculate_type         char(1),
    c_account_type           char(1),
    c_tax_flag               char(1),
    vc_object_code           varchar2(16),
    c_bond_risk_value        char(1),
    c_bond_risk_cost         char(1),
    c_etf_value_type         char(1),
    c_future_liquidate_alone char(1),
    c_groupfa                char(1) default '0',
    c_liquidate_alone        char(1),
    c_tn_liquidate           char(1),
    l_liquidate_time         number(10),
    c_cash_addup             char(1),
    c_change_method          char(1),
    l_set_no                 number(10),
    c_use_loose_balance      char(1),
    c_inactive_type          char(1),
    l_sjsgzj_ws              number(10),
    l_sjskzzgzj_wz           number(10),
    l_paper_no               number(10),
    l_thirdparty_fundid      number(10),
    c_initializtion_flag     char(1) default '0',
    c_fadeal_state           char(1) default '0',
    c_synonym_flag           char(1) default '0',
    vc_cash_control_point    varchar2(8) default '123',
    vc_stock_control_point   varchar2(8) default '123',
    vc_provincecode          varchar2(8),
    c_bond_stop_type         char(1) default '0',
    c_gx_cash_linked         char(1) default '0',
    vc_shclearing_account    varchar2(30),
    vc_shclearing_account_name varchar2(200),
    vc_bank_account_name     varchar2(200),
    c_rz_type                char(1),
    en_rz_limit              number(18,4),
    vc_rz_items              varchar2(64),
    en_future_stoploss_ratio number(18,8),
    c_frozen_byasset         char(1),
    vc_fa_net_name           varchar2(64),
    l_yysh_cash_frozen       number(10),
    l_yysh_stock_frozen      number(10),
    en_navtosub_ratio        number(18,8),
    l_asset_ref_time         number(10) default 10,
    l_approval_operator_no   number(10),
    c_zq_gzms                char(1) default '1',
    c_yhjzq_price_source     char(1),
    c_jyszq_price_source     char(1),
    c_ggtgzjgxs_mode         char(1) default '1',
    c_need_brokerfa          char(1),
    l_liquidate_date         number(10),
    l_branch_date            number(10),
    c_asset_share            char(1) default '0',
    c_net_adjust             char(1) default '0',
    constraint pk_tfundinfo primary key (l_fund_id)
);
-- Imports find a fund by its name.
create index idx_tfundinfo_name on tfundinfo (vc_fund_name);

-- Asset units of a fund.
create table tasset (
    l_asset_id               number(10) not null,
    l_fund_id                number(10) not null,
    l_account_id             number(10),
    vc_asset_no              varchar2(24),
    vc_asset_name            varchar2(64),
    c_asset_status           char(1) default '1',
    c_overdraft              char(1) default '2',
    vc_invest_overdraft      varchar2(64),
    c_asset_type             char(1),
    l_securities_branch      number(10) default 0,
    vc_capital_account       varchar2(20),
    vc_capital_password      varchar2(256),
    c_branch_adjust_flag     char(1) default '0',
    l_securities_branch_qh   number(10) default 0,
    vc_capital_account_qh    varchar2(20),
    vc_capital_password_qh   varchar2(256),
    c_branch_adjust_flag_qh  char(1) default '0',
    vc_broker_no             varchar2(16),
    l_local_custodian        number(10),
    vc_bank_name             varchar2(200),
    vc_account_name          varchar2(200),
    vc_bank_account          varchar2(30),
    vc_intrabank_no          varchar2(30),
    vc_pay_no                varchar2(30),
    vc_bank_linkman          varchar2(16),
    vc_bank_phone            varchar2(32),
    vc_bank_fax              varchar2(32),
    vc_provincecode          varchar2(8),
    vc_city                  varchar2(32),
    c_trust                  char(1) default '1',
    vc_fa_account_no         varchar2(10),
    c_cash_pool              char(1) default '0',
    vc_instr_branch_organ    varchar2(32),
    c_futuer_liquidation     char(1) default '0',
    c_invest_area            char(1),
    c_third_party_custody    char(1) default '0',
    c_credit_asset           char(1),
    c_rqn_trade              char(1) default '0',
    c_instr_auto             char(1),
    c_entrust_auto           char(1),
    c_future_instr_auto      char(1),
    c_future_entrust_auto    char(1),
    vc_remarks               varchar2(128),
    l_transfer_order         number(10),
    c_cash_available_type    char(1),
    en_cash_available_value  number(18,4),
    constraint pk_tasset primary key (l_asset_id)
);
create index idx_tasset_fund on tasset (l_fund_id);

-- Daily cash figures of an asset unit per currency.
create table tassetday (
    l_asset_id               number(10) not null,
    vc_currency_no           varchar2(3) default 'CNY' not null,
    l_fund_id                number(10),
    l_date                   number(10),
    en_begin_cash            number(18,4) default 0,
    en_current_cash          number(18,4) default 0,
    en_frozen_balance        number(18,4) default 0,
    en_unfrozen_balance      number(18,4) default 0,
    en_basic_frozen_balance  number(18,4) default 0,
    en_future_frozen_balance number(18,4) default 0,
    en_futures_balance       number(18,4) default 0,
    en_futures_prepare       number(18,4) default 0,
    en_asset_value           number(18,4) default 0,
    en_asset_share           number(18,4) default 0,
    en_prebuy_balance        number(18,4) default 0,
    en_presale_balance       number(18,4) default 0,
    en_buy_balance           number(18,4) default 0,
    en_sale_balance          number(18,4) default 0,
    en_temp_frozen_balance   number(18,4) default 0,
    en_temp_unfrozen_balance number(18,4) default 0,
    en_t1_temp_frozen_balance number(18,4) default 0,
    en_t1_frozen_balance     number(18,4) default 0,
    en_stock_asset           number(18,4) default 0,
    en_bond_asset            number(18,4) default 0,
    en_fund_asset            number(18,4) default 0,
    en_hg_asset              number(18,4) default 0,
    en_warrant_asset         number(18,4) default 0,
    en_accumulate_profit     number(18,4) default 0,
    en_other_asset           number(18,4) default 0,
    en_buy_unsettle_balance  number(18,4) default 0,
    en_sale_unsettle_balance number(18,4) default 0,
    en_futures_deposit       number(18,4) default 0,
    en_asset_value_yesterday number(18,4) default 0,
    en_futures_asset         number(18,4) default 0,
    en_ratio                 number(20,8),
    en_receivable            number(18,4) default 0,
    en_payable               number(18,4) default 0,
    en_payin_balance         number(18,4) default 0,
    en_payout_balance        number(18,4) default 0,
    en_payin_total           number(18,4) default 0,
    en_payout_total          number(18,4) default 0,
    en_begin_future_rights   number(18,4) default 0,
    en_begin_t0_enable       number(18,4) default 0,
    en_begin_t1_enable       number(18,4) default 0,
    en_secacc_bonus          number(18,4) default 0,
    en_preipo_deposit        number(18,4) default 0,
    constraint pk_tassetday primary key (l_asset_id, vc_currency_no)
);

-- Combi templates (weights and defaults for new combis); l_fund_id -1 marks a public template.
create table tcombibaseparam (
    l_param_id               number(10) not null,
    vc_model_code            varchar2(16),
    vc_model_name            varchar2(64),
    l_fund_id                number(10) default -1,
    vc_fund_ids              varchar2(2000),
    l_product_id             number(10),
    l_public_param_id        number(10),
    c_cal_type               char(1),
    c_coeficient_class       char(1),
    c_combi_class            char(1),
    c_invest_type            char(1),
    c_futures_invest_type    char(1),
    vc_stocktype_right       varchar2(512),
    vc_entrdire_right        varchar2(512),
    vc_permit_busin_class    varchar2(64),
    c_join_distribute        char(1),
    constraint pk_tcombibaseparam primary key (l_param_id)
);

-- The constituents of a weight template, each with its target weight as a fraction.
create table tcombidetailparam (
    l_param_id               number(10) not null,
    vc_inter_code            varchar2(8) not null,
    en_ratio                 number(20,8) default 0,
    constraint pk_tcombidetailparam primary key (l_param_id, vc_inter_code)
);

-- Combis of an asset unit.
create table tcombi (
    l_combi_id               number(10) not null,
    l_fund_id                number(10) not null,
    l_asset_id               number(10) not null,
    vc_combi_no              varchar2(16),
    vc_combi_name            varchar2(64),
    c_combi_status           char(1) default '1',
    c_combi_class            char(1),
    vc_combi_identifier      varchar2(20),
    c_invest_type            char(1),
    c_futures_invest_type    char(1),
    vc_permit_market         varchar2(32),
    vc_permit_busin_class    varchar2(64),
    l_exponent_id            number(10),
    vc_stocktype_right       varchar2(512),
    vc_entrdire_right        varchar2(512),
    vc_apply_busin_class     varchar2(8),
    vc_ws_tradelevel         varchar2(256),
    vc_wx_tradelevel         varchar2(256),
    l_param_id               number(10) default 0,
    c_fair_trade             char(1) default '0',
    l_bid_combi_id           number(10),
    l_bail_combi_id          number(10),
    en_fund_value_ratio      number(20,8),
    l_setup_date             number(10),
    l_end_date               number(10) default 0,
    en_remark                number(18,4) default 0,
    vc_remark                varchar2(128),
    c_join_distribute        char(1),
    constraint pk_tcombi primary key (l_combi_id)
);
create index idx_tcombi_asset on tcombi (l_fund_id, l_asset_id);

-- Members of account groups (products): funds, asset units and combis.
create table tgroupfundcombi (
    l_group_id               number(10) not null,
    l_fund_id                number(10) not null,
    l_asset_id               number(10) default -1 not null,
    l_basecombi_id           number(10) default -1 not null,
    constraint pk_tgroupfundcombi primary key (l_group_id, l_fund_id, l_asset_id, l_basecombi_id)
);

-- Securities branches of the brokers. The futures counter's authentication code (vc_auth_code, 16 characters typed)
-- is stored enciphered by an authenticated cipher whose text is 96 characters, more than the 32 a plain cipher's
-- text would take; the column has room for it.
create table tsecuritiesbranch (
    l_serial_no              number(10) not null,
    vc_branch_code           varchar2(8),
    vc_branch_name           varchar2(64),
    vc_sequare_code          varchar2(128),
    vc_sys_branch_code       varchar2(4),
    vc_broker_no             varchar2(16),
    l_org_id                 number(10),
    c_stock_interface        char(1),
    c_futures_interface      char(1),
    c_js_interface           char(1),
    vc_ipaddress             varchar2(256),
    l_port                   number(10),
    vc_ipaddress_reserve     varchar2(256),
    l_port_reserve           number(10),
    vc_accountcounter_ip     varchar2(256),
    l_accountcounter_port    number(10),
    vc_accountcounter_ip_reserve varchar2(256),
    l_accountcounter_port_reserve number(10),
    vc_outnet_ip             varchar2(32),
    vc_entrusts              varchar2(256),
    c_realdeal_type          char(1),
    c_cancel_type            char(1),
    c_entrust_type           char(1),
    c_end_type               char(1),
    c_end_dbf_load           char(1) default '0',
    c_end_query_load         char(1) default '0',
    c_distribution           char(1) default '0',
    c_import_liquidate_file  char(1) default '0',
    c_report_unit            char(1),
    c_net_value              char(1),
    vc_address               varchar2(256),
    vc_phone_no              varchar2(32),
    vc_fax_no                varchar2(32),
    vc_auth_code             varchar2(256),
    vc_investor_id           varchar2(8),
    vc_qh_licence            varchar2(500),
    l_sh_report_number_digits number(2),
    vc_special_busin         varchar2(64),
    constraint pk_tsecuritiesbranch primary key (l_serial_no)
);

-- Exchange seats.
create table tseat (
    vc_seat_id               varchar2(16) not null,
    c_market_no              char(1) not null,
    vc_seat_name             varchar2(64),
    vc_company_no            varchar2(16),
    l_securities_branch      number(10),
    vc_main_seat             varchar2(16),
    vc_fund_ids              varchar2(2000),
    constraint pk_tseat primary key (vc_seat_id, c_market_no)
);

-- Seats a fund or combi trades through.
create table ttradeseat (
    l_fund_id                number(10) not null,
    l_basecombi_id           number(10) default -1 not null,
    vc_seat_id               varchar2(16) not null,
    c_market_no              char(1) not null,
    c_trade                  char(1) default '1',
    constraint pk_ttradeseat primary key (l_fund_id, l_basecombi_id, vc_seat_id, c_market_no)
);

-- Stockholder accounts used for orders of a fund, asset unit or combi.
create table tentruststockholder (
    l_fund_id                number(10) not null,
    l_asset_id               number(10) default -1 not null,
    l_basecombi_id           number(10) default -1 not null,
    c_market_no              char(1) not null,
    vc_stockholder_id        varchar2(20) not null,
    c_default_status         char(1) default '1',
    constraint pk_tentruststockholder primary key (l_fund_id, l_asset_id, l_basecombi_id, c_market_no,
        vc_stockholder_id)
);

-- Stock pools, indexes and dimensions (tree through l_parent_id).
create table ttradetypes (
    l_serial_id              number(10) not null,
    vc_trade_no              varchar2(32),
    vc_trade_name            varchar2(64),
    c_trade_type             char(1),
    l_parent_id              number(10),
    l_dimlayer_id            number(10),
    c_account_select_type    char(1),
    vc_account_id            varchar2(256),
    c_stockpool_type         char(1),
    l_fund_id                number(10),
    l_root_id                number(10),
    constraint pk_ttradetypes primary key (l_serial_id)
);

-- Securities of a stock pool or index with their weight.
create table ttradestock (
    l_serial_id              number(10) not null,
    vc_inter_code            varchar2(8) not null,
    en_stock_power           number(20,8),
    constraint pk_ttradestock primary key (l_serial_id, vc_inter_code)
);

-- The dimension classes that classify securities; the items of class c are the ttradetypes rows of c_trade_type c.
create table tdimensionclass (
    c_dimension_code         char(1) not null,
    vc_dimension_name        varchar2(64),
    constraint pk_tdimensionclass primary key (c_dimension_code)
);

-- Future kinds; c_type '1' futures, '2' options.
create table tfuturekind (
    l_kind_no                number(10) not null,
    c_market_no              char(1),
    vc_kind_code             varchar2(4),
    vc_kind_name             varchar2(20),
    l_buy_max                number(10),
    l_sale_max               number(10),
    l_market_buy_max         number(10),
    l_market_sale_max        number(10),
    l_multiplicator          number(10),
    vc_trade_month           varchar2(64),
    vc_kind_class            varchar2(32),
    c_isopentoday            char(1) default '0',
    c_kind_status            char(1) default '1',
    c_type                   char(1) default '1',
    vc_contract_rule         varchar2(32),
    vc_datecalc_type         varchar2(2),
    c_stock_type             char(1),
    vc_busin_classes         varchar2(64),
    vc_country_no            varchar2(3),
    constraint pk_tfuturekind primary key (l_kind_no)
);

-- Futures contracts; c_status '1' normal, '2' last trade date, '3' ended.
create table tfuturesinfo (
    vc_inter_code            varchar2(8) not null,
    l_date                   number(10),
    vc_settlement_group      varchar2(9),
    vc_product_group         varchar2(9),
    vc_product               varchar2(9),
    vc_month                 varchar2(6),
    c_target_market          char(1),
    vc_target_code           varchar2(8),
    l_multiple               number(10),
    l_last_trade_date        number(10),
    l_last_settlement_date   number(10),
    l_last_trade_time        number(10),
    en_price                 number(20,8),
    en_pre_price             number(20,8),
    en_position_amount       number(18),
    en_position_amount_pre   number(18),
    c_status                 char(1) default '1',
    c_market_price           char(1) default '0',
    l_kind_no                number(10),
    l_last_change_date       number(10),
    constraint pk_tfuturesinfo primary key (vc_inter_code)
);

-- Margin-ratio templates per broker, stockholder and future kind for the five contract positions.
create table tfutureratiotemplet (
    vc_broker_no             varchar2(16) not null,
    vc_stockholder_id        varchar2(20) default '-1' not null,
    l_kind_no                number(10) not null,
    en_jy_ratio              number(20,8),
    en_sale_jy_ratio         number(20,8),
    en_xy_ratio              number(20,8),
    en_sale_xy_ratio         number(20,8),
    en_jj_ratio              number(20,8),
    en_sale_jj_ratio         number(20,8),
    en_xj_ratio              number(20,8),
    en_sale_xj_ratio         number(20,8),
    en_yj_ratio              number(20,8),
    en_sale_yj_ratio         number(20,8),
    constraint pk_tfutureratiotemplet primary key (vc_broker_no, vc_stockholder_id, l_kind_no)
);

-- Margin ratios of each futures contract per broker and stockholder.
create table tfuturedepositratio (
    vc_broker_no             varchar2(16) not null,
    vc_stockholder_id        varchar2(20) default '-1' not null,
    vc_inter_code            varchar2(8) not null,
    l_asset_id               number(10) default -1 not null,
    en_ratio                 number(20,8),
    en_sale_ratio            number(20,8),
    l_date                   number(10),
    l_last_change_date       number(10),
    constraint pk_tfuturedepositratio primary key (vc_broker_no, vc_stockholder_id, vc_inter_code, l_asset_id)
);

-- Fund list of one processing-flow run.
create table tflowfundinfo (
    l_session_no             number(12) not null,
    l_fund_id                number(10) not null
);
create index idx_tflowfundinfo_session on tflowfundinfo (l_session_no);

-- Error texts of the stored procedures.
create table terrormessage (
    vc_procedure_no          varchar2(64) not null,
    l_error_code             number(10) not null,
    vc_error_message         varchar2(2000),
    constraint pk_terrormessage primary key (vc_procedure_no, l_error_code)
);

-- Database sequences; the inter-code sequences stop at the largest body their code format can hold.
create sequence seqsystemlogno start with 1 increment by 1 nocache nocycle;
create sequence seqcheckinputno start with 1 increment by 1 nocache nocycle;
create sequence seqgeneral start with 1 increment by 1 nocache nocycle;
create sequence seqbusinno start with 1 increment by 1 nocache nocycle;
create sequence seqflowinfoid start with 1 increment by 1 nocache nocycle;
create sequence seqifseqid start with 1 increment by 1 nocache nocycle;
create sequence flow_session_id start with 1 increment by 1 nocache nocycle;
create sequence seqintercode start with 1001 increment by 1 maxvalue 999999 nocache nocycle;
create sequence seqatraintercode start with 1 increment by 1 maxvalue 99999 nocache nocycle;
create sequence seqzjintercode start with 1 increment by 1 maxvalue 14776335 nocache nocycle;
create sequence seqcomopintercode start with 1 increment by 1 maxvalue 238327 nocache nocycle;
create sequence seqassetid start with 1001 increment by 1 nocache nocycle;
create sequence seqcombiid start with 10001 increment by 1 nocache nocycle;
create sequence seqaccountid start with 1001 increment by 1 nocache nocycle;
create sequence seqmanagegroupno start with 1001 increment by 1 nocache nocycle;
create sequence seqdeptid start with 1001 increment by 1 nocache nocycle;
create sequence seq_lroleid start with 1001 increment by 1 maxvalue 99999999 nocache nocycle;
create sequence seq_loperatorno start with 10001 increment by 1 maxvalue 99999999 nocache nocycle;
create sequence seqtraderivalid start with 1001 increment by 1 nocache nocycle;
create sequence seqkrelrateno start with 1 increment by 1 nocache nocycle;
create sequence swapcontractid start with 1 increment by 1 nocache nocycle;
create sequence seq_mavuaccount_id start with 1 increment by 1 nocache nocycle;
create sequence seq_mavuaccount_template_id start with 1 increment by 1 nocache nocycle;
create sequence seq_mavuaccountgroup_id start with 1 increment by 1 nocache nocycle;
