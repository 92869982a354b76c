-- Account groups of the fund structure: the operators' rights on group types, the review copies of groups and
-- members, and the tables the group window reads (directed products, liquidation flow templates, risk-control
-- entries and the dimension layers of stock pools).

-- Rights of operators on group types: '1' see, '2' maintain, '3' other operators' groups; l_role_id -1 for an
-- operator's own rows.
create table topgrouptyperight (
    l_role_id                number(10) default -1 not null,
    l_operator_no            number(10) not null,
    c_group_type             char(1) not null,
    vc_rights                varchar2(16),
    constraint pk_topgrouptyperight primary key (l_role_id, l_operator_no, c_group_type)
);

-- Queued groups: the columns of taccountgroup with the entry's number.
create table tcheckaccountgroup (
    l_input_no               number(12) not null,
    l_group_id               number(10),
    vc_group_name            varchar2(64),
    c_group_type             char(1),
    l_operator_no            number(10),
    l_setup_date             number(10),
    l_parent_id              number(10) default -1,
    vc_product_no            varchar2(32),
    vc_saccount_no           varchar2(32),
    vc_team_introduction     varchar2(256),
    vc_team_address          varchar2(256),
    en_min_invest_balance    number(18,2),
    en_min_retain_balance    number(18,2),
    vc_performance_baseline  varchar2(256),
    en_target_return_rate    number(18,9),
    c_risk_level             char(1),
    l_establish_begin_date   number(10),
    l_establish_end_date     number(10),
    vc_invest_range          varchar2(256),
    vc_invest_limit          varchar2(256),
    en_mgnt_fee_rate         number(18,9),
    en_host_fee_rate         number(18,9),
    vc_divid_fee_rate        varchar2(256),
    vc_divid_fee_date        varchar2(256),
    vc_divid_fee_calc        varchar2(256),
    en_other_fee             varchar2(256),
    c_customer_instruction   char(1),
    vc_remark1               varchar2(256),
    vc_remark2               varchar2(256),
    vc_remark3               varchar2(256),
    vc_invest_types          varchar2(10),
    l_org_id                 number(10),
    vc_currency_no           varchar2(3),
    c_liquidate_template     char(1) default '0',
    c_check_flag             char(1) default '1',
    constraint pk_tcheckaccountgroup primary key (l_input_no)
);

-- Queued member adds and deletes, one row per entry of tcheck.
create table tcheckgroupfundcombi (
    l_group_id               number(10) not null,
    l_fund_id                number(10) not null,
    l_asset_id               number(10) default -1 not null,
    l_basecombi_id           number(10) default -1 not null,
    l_input_no               number(12) not null,
    constraint pk_tcheckgroupfundcombi primary key (l_input_no)
);
create index idx_tcheckgroupfundcombi_group on tcheckgroupfundcombi (l_group_id, l_fund_id);

-- Directed products a group can stand for.
create table torientedproducts (
    vc_product_no            varchar2(32) not null,
    vc_product_name          varchar2(64),
    constraint pk_torientedproducts primary key (vc_product_no)
);

-- Liquidation flow templates of groups of type 'c'.
create table tmavufundflowtemplate (
    l_temp_id                number(10) not null,
    vc_temp_name             varchar2(64),
    vc_use_flow              varchar2(512),
    vc_remarks               varchar2(256),
    l_org_id                 number(10) default 0,
    constraint pk_tmavufundflowtemplate primary key (l_temp_id)
);

-- Risk-control entries; vc_layer_ids lists the groups (of layer c_layer) an entry applies to.
create table triskcontrol (
    l_serial_no              number(10) not null,
    c_layer                  char(1),
    vc_layer_ids             varchar2(2000),
    constraint pk_triskcontrol primary key (l_serial_no)
);

-- Dimension layers of stock pools and the accounts (groups for select type '3') they are chosen by.
create table tdimensionlayer (
    l_dimlayer_id            number(10) not null,
    c_account_select_type    char(1),
    vc_dimlayer_name         varchar2(64),
    l_org_id                 number(10),
    constraint pk_tdimensionlayer primary key (l_dimlayer_id)
);

create table tdimlayeraccount (
    l_dimlayer_id            number(10) not null,
    vc_account_id            varchar2(32) not null,
    constraint pk_tdimlayeraccount primary key (l_dimlayer_id, vc_account_id)
);
