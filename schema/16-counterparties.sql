-- Counterparties: the trade rivals with their review copy and the rival import's source table.

-- One row per trade rival. An interbank ID entered as 0 is stored as the negative of the rival number; the code is
-- unique within a trade class ('1' external, the class of rivals written without one, '2' internal).
-- The external and composite ratings hold codes of dictionary 110000, whose codes are longer than one character.
create table ttraderival (
    l_rival_id               number(10) not null,
    vc_rival_code            varchar2(32) not null,
    vc_name                  varchar2(100) not null,
    vc_all_name              varchar2(256),
    c_rival_type             char(1),
    c_outer_appraise         varchar2(32),
    c_inside_appraise        char(1),
    c_appraise               varchar2(32),
    vc_address               varchar2(256),
    vc_linkman               varchar2(16),
    vc_phone                 varchar2(32),
    vc_fax                   varchar2(32),
    vc_summary               varchar2(128),
    l_bank_id                number(10) not null,
    vc_market_types          varchar2(10) default '2',
    c_status                 char(1) default '1' not null,
    en_capital               number(16,2),
    en_total_asset           number(16,2),
    en_net_asset             number(16,2),
    l_bankhead_id            number(10),
    vc_bank_account          varchar2(120),
    c_trade_class            char(1) default '1' not null,
    vc_shclearing_account    varchar2(120),
    c_chinabond_dvp          char(1) default '1',
    c_shclearing_dvp         char(1) default '0',
    vc_party_code            varchar2(30),
    vc_bank_name             varchar2(30),
    vc_shclearing_name       varchar2(30),
    l_issuer_id              number(10),
    vc_fixed_id              varchar2(3),
    c_orgmasterorslave       char(1),
    l_masterorg_rival_id     number(10),
    l_upper_bank_id          number(10),
    vc_upper_bank_name       varchar2(256),
    constraint pk_ttraderival primary key (l_rival_id)
);
create unique index uk_ttraderival_name on ttraderival (vc_name);
create unique index uk_ttraderival_bank on ttraderival (l_bank_id);
create unique index uk_ttraderival_allname on ttraderival (vc_all_name);
create unique index uk_ttraderival_account on ttraderival (vc_bank_account);
create unique index uk_ttraderival_code on ttraderival (vc_rival_code, c_trade_class);

-- The rivals' changes awaiting review, one row per tcheck entry of the same l_input_no.
create table tchecktraderival (
    l_input_no               number(12) not null,
    l_rival_id               number(10) not null,
    vc_rival_code            varchar2(32),
    vc_name                  varchar2(100),
    vc_all_name              varchar2(256),
    c_rival_type             char(1),
    c_outer_appraise         varchar2(32),
    c_inside_appraise        char(1),
    c_appraise               varchar2(32),
    vc_address               varchar2(256),
    vc_linkman               varchar2(16),
    vc_phone                 varchar2(32),
    vc_fax                   varchar2(32),
    vc_summary               varchar2(128),
    l_bank_id                number(10),
    vc_market_types          varchar2(10),
    c_status                 char(1),
    en_capital               number(16,2),
    en_total_asset           number(16,2),
    en_net_asset             number(16,2),
    l_bankhead_id            number(10),
    vc_bank_account          varchar2(120),
    c_trade_class            char(1),
    vc_shclearing_account    varchar2(120),
    c_chinabond_dvp          char(1),
    c_shclearing_dvp         char(1),
    vc_party_code            varchar2(30),
    vc_bank_name             varchar2(30),
    vc_shclearing_name       varchar2(30),
    l_issuer_id              number(10),
    vc_fixed_id              varchar2(3),
    c_orgmasterorslave       char(1),
    l_masterorg_rival_id     number(10),
    l_upper_bank_id          number(10),
    vc_upper_bank_name       varchar2(256),
    constraint pk_tchecktraderival primary key (l_input_no)
);

-- The rival import's table source: the columns of the rival file by name.
create table tifcounterpartyinfo (
    dsmc                     varchar2(100),
    dsqc                     varchar2(256),
    sclx                     varchar2(10),
    dslx                     varchar2(1),
    wbpj                     varchar2(1),
    nbpj                     varchar2(1),
    zhpj                     varchar2(1),
    mrjsfs                   varchar2(32),
    mcjsfs                   varchar2(32),
    syyw                     varchar2(32),
    kzjsfsyw                 varchar2(32),
    dz                       varchar2(128),
    lxr                      varchar2(16),
    dh                       varchar2(32),
    cz                       varchar2(32),
    bz                       varchar2(128),
    yhjid                    varchar2(10),
    jjdm                     varchar2(32),
    dsbh                     varchar2(32),
    zbj                      varchar2(20),
    zzc                      varchar2(20),
    jzc                      varchar2(20),
    yhzh                     varchar2(64),
    cbdvp                    varchar2(1),
    scdvp                    varchar2(1),
    glfx                     varchar2(128),
    gdsyjysdm                varchar2(3)
);

-- The bond allocation preference of a rival: at most one row per rival; the code lists separated by ",".
create table trivalbondprefer (
    l_rival_id               number(10) not null,
    vc_bond_appraise         varchar2(1024),
    vc_outer_appraise        varchar2(1024),
    vc_stock_type            varchar2(1024),
    vc_trustee               varchar2(1024),
    c_compare_direction      char(1),
    vc_rest_days             varchar2(1024),
    vc_fxfl                  varchar2(1024),
    constraint pk_trivalbondprefer primary key (l_rival_id)
);

-- The interbank traders of the rivals.
create table trivaltrader (
    l_rival_id               number(10) not null,
    vc_trader_id             varchar2(32) not null,
    l_org_id                 number(10) default 0 not null,
    vc_trader_name           varchar2(100) not null,
    vc_phone                 varchar2(32),
    vc_fax                   varchar2(32),
    vc_email                 varchar2(32),
    vc_msn                   varchar2(50),
    vc_address               varchar2(256),
    vc_postcode              varchar2(6),
    constraint pk_trivaltrader primary key (l_rival_id, vc_trader_id, l_org_id)
);

-- The exchange-side traders of the rivals; imported traders take the default organisation, the head office.
create table tstockrivaltrader (
    l_rival_id               number(10) not null,
    vc_trader_id             varchar2(32) not null,
    l_org_id                 number(10) default 0 not null,
    vc_trader_name           varchar2(100) not null,
    vc_phone                 varchar2(32),
    vc_fax                   varchar2(32),
    vc_email                 varchar2(32),
    vc_msn                   varchar2(50),
    vc_address               varchar2(256),
    vc_postcode              varchar2(6),
    constraint pk_tstockrivaltrader primary key (l_rival_id, vc_trader_id, l_org_id)
);
-- The trader import looks each row's trader up by its id alone.
create index ix_tstockrivaltrader_trader on tstockrivaltrader (vc_trader_id);

-- The rival groups: the unit in which rivals are allowed for trading. Codes may repeat, names may not (the member
-- export and import name a workbook sheet by it). New ids come from seqgeneral.
create table ttraderivalgroup (
    l_group_id               number(10) not null,
    vc_group_no              varchar2(8) not null,
    vc_group_name            varchar2(40) not null,
    vc_remark                varchar2(500),
    l_org_id                 number(10) default 0,
    l_dept_id                number(10) default 0,
    constraint pk_ttraderivalgroup primary key (l_group_id)
);
create unique index idx_ttraderivalgroup_name on ttraderivalgroup (vc_group_name);

-- The members of the rival groups, with the operator and business date of their entry.
create table ttraderivalgroupdetail (
    l_group_id               number(10) not null,
    l_rival_id               number(10) not null,
    l_add_operator_no        number(10),
    l_add_date               number(10),
    constraint pk_ttraderivalgroupdetail primary key (l_group_id, l_rival_id)
);

-- The members' additions and deletions awaiting review, one row per tcheck entry of the same l_input_no.
create table tchecktraderivalgroupdetail (
    l_input_no               number(12) not null,
    l_group_id               number(10) not null,
    l_rival_id               number(10) not null,
    l_add_operator_no        number(10),
    l_add_date               number(10),
    constraint pk_tchecktraderivalgroupdetail primary key (l_input_no)
);

-- The rival group templates: the groups a fund ('1'), an account group of type 'b' ('2') or a fund type ('3', "-1"
-- every type) may trade with, for which entrust directions. vc_group_ids is a ','-list of group ids or "-1" alone.
create table trivalgrouptemplate (
    l_serial_id              number(10) not null,
    c_layer_type             char(1) not null,
    vc_layer_id              varchar2(20) not null,
    vc_group_ids             varchar2(1000),
    vc_entrusts              varchar2(100),
    c_buy_settlement         char(1),
    c_sale_settlement        char(1),
    vc_control_rights        varchar2(100) default '3',
    vc_remark                varchar2(100),
    l_org_id                 number(10) default 0,
    l_dept_id                number(10) default 0,
    constraint pk_trivalgrouptemplate primary key (l_serial_id)
);

-- The templates' changes awaiting review, one row per tcheck entry of the same l_input_no.
create table tcheckrivalgrouptemplate (
    l_input_no               number(12) not null,
    l_serial_id              number(10) not null,
    c_layer_type             char(1),
    vc_layer_id              varchar2(20),
    vc_group_ids             varchar2(1000),
    vc_entrusts              varchar2(100),
    c_buy_settlement         char(1),
    c_sale_settlement        char(1),
    vc_control_rights        varchar2(100),
    vc_remark                varchar2(100),
    l_org_id                 number(10),
    l_dept_id                number(10),
    constraint pk_tcheckrivalgrouptemplate primary key (l_input_no)
);
