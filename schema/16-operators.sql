-- Operators' rights and what the operator windows read beside them. Every right table keys its rows by
-- (l_role_id, l_operator_no, item): an operator's own rows carry l_role_id -1, a role's rows l_operator_no -1.

-- The menus an organisation may use and, per menu, the extra-right letters it may hand on.
create table torgmenurights (
    l_org_id                 number(10) not null,
    vc_menu_no               varchar2(32) not null,
    vc_menu_rights           varchar2(32),
    constraint pk_torgmenurights primary key (l_org_id, vc_menu_no)
);

-- The review copy of roles: a record change (c_right_flag '1') or a change of the role's menu rights ('2').
create table tcheckrole (
    l_input_no               number(12) not null,
    l_role_id                number(10) not null,
    l_org_id                 number(10) default -1,
    vc_role_name             varchar2(16),
    vc_remarks               varchar2(128),
    c_right_flag             char(1) default '1',
    exclusive_roles          varchar2(500),
    constraint pk_tcheckrole primary key (l_input_no)
);
create index idx_tcheckrole_role on tcheckrole (l_role_id, c_right_flag);

-- The review copy of role menu rights, one row per menu of an input.
create table tcheckopmenurights (
    l_input_no               number(10) not null,
    l_input_date             number(10),
    l_input_time             number(10),
    l_input_operator         number(10),
    c_input_flag             char(1),
    c_check_flag             char(1),
    vc_input_reason          varchar2(256),
    l_role_id                number(10) default -1 not null,
    l_operator_no            number(10) default -1 not null,
    vc_menu_no               varchar2(32) not null,
    vc_menu_rights           varchar2(32),
    constraint pk_tcheckopmenurights primary key (l_input_no, l_role_id, l_operator_no, vc_menu_no)
);

-- Workstations operators may log in from: the network-card address (12 characters) and the volume serial
-- number; l_org_id -1 shares a station among all organisations.
create table tworkstation (
    vc_station_no            varchar2(64) not null,
    vc_station_name          varchar2(64),
    vc_mac                   varchar2(32),
    vc_volserial_no          varchar2(32),
    l_login_date             number(10),
    l_org_id                 number(10) default -1,
    vc_ip                    varchar2(64),
    constraint pk_tworkstation primary key (vc_station_no)
);

-- The stations of an operator, a role or an organisation; station '-1' stands for every station.
create table topstation (
    l_role_id                number(10) default -1 not null,
    l_operator_no            number(10) default -1 not null,
    vc_station_no            varchar2(64) not null,
    vc_ip                    varchar2(64),
    l_org_id                 number(10) default -1 not null,
    constraint pk_topstation primary key (l_role_id, l_operator_no, vc_station_no, l_org_id)
);

-- Login time windows; an operator's own windows carry subsystem 0, menu '-1' and dates 0.
create table toptimecontrol (
    l_role_id                number(10) default -1 not null,
    l_operator_no            number(10) default -1 not null,
    c_subsystem_no           char(1) default '0' not null,
    vc_menu_no               varchar2(32) default '-1' not null,
    l_begin_date             number(10) default 0 not null,
    l_begin_time             number(10) default 0 not null,
    l_end_date               number(10) default 0,
    l_end_time               number(10) default 0,
    constraint pk_toptimecontrol primary key (l_role_id, l_operator_no, c_subsystem_no, vc_menu_no, l_begin_date,
                                              l_begin_time)
);

-- Rights on stock pools (ttradetypes.l_serial_id).
create table toptradetype (
    l_role_id                number(10) default -1 not null,
    l_operator_no            number(10) default -1 not null,
    l_serial_id              number(10) not null,
    vc_right                 varchar2(16),
    l_begin_date             number(10) default 0,
    l_end_date               number(10) default 0,
    c_status                 char(1) default '1',
    constraint pk_toptradetype primary key (l_role_id, l_operator_no, l_serial_id)
);

-- Business message types an operator receives.
create table topmsgrights (
    l_role_id                number(10) default -1 not null,
    l_operator_no            number(10) default -1 not null,
    l_message_type           number(10) not null,
    constraint pk_topmsgrights primary key (l_role_id, l_operator_no, l_message_type)
);

-- Business message types; those with c_message_right '1' are granted per operator (topmsgrights).
create table tmessagetype (
    l_message_type           number(10) not null,
    vc_message_name          varchar2(64),
    c_message_right          char(1) default '1',
    constraint pk_tmessagetype primary key (l_message_type)
);

-- Rights on non-investment businesses (tbusinflag): '1' query, '2' operate, '3' review.
create table topbusinessright (
    l_role_id                number(10) default -1 not null,
    l_operator_no            number(10) default -1 not null,
    l_busin_flag             number(10) not null,
    vc_rights                varchar2(16),
    constraint pk_topbusinessright primary key (l_role_id, l_operator_no, l_busin_flag)
);

-- Project-investment contract types an operator may use: one row, item codes each followed by a comma.
create table topinvestcontracttype (
    l_role_id                number(10) default -1 not null,
    l_operator_no            number(10) default -1 not null,
    vc_investcontract_type   varchar2(256),
    constraint pk_topinvestcontracttype primary key (l_role_id, l_operator_no)
);

-- Connection-count templates (toperator.l_mould_id); an organisation's template carries its number.
create table tconnectmould (
    l_mould_id               number(10) not null,
    vc_mould_name            varchar2(256),
    l_rc_connect_count       number(10),
    l_pwq_connect_count      number(10),
    l_plx_connect_count      number(10),
    constraint pk_tconnectmould primary key (l_mould_id)
);

-- Work groups an operator belongs to.
create table topworkgroup (
    l_workgroup_id           number(10) not null,
    l_operator_no            number(10) not null,
    constraint pk_topworkgroup primary key (l_workgroup_id, l_operator_no)
);
create index idx_topworkgroup_operator on topworkgroup (l_operator_no);

-- Instruction givers and their temporary authorised givers.
create table tinstructiondirector (
    l_serial_no              number(10) not null,
    l_direct_operator        number(10),
    l_temp_operator          number(10),
    constraint pk_tinstructiondirector primary key (l_serial_no)
);

-- Login and domain names identify one operator each; empty ones (stored as null) may repeat.
create unique index uk_toperator_domain on toperator (vc_domain_name);
