-- Framework tables: review queue, saved grid layouts and query conditions, import paths and the message queue.

-- Review queue, one row per queued change; the record itself waits in the table's review copy
-- with the same l_input_no. Input flag '1' add, '2' delete, '3' modify, '4' cancel;
-- check flag '1' pending, '2' approved, '3' refused, '4' void.
create table tcheck (
    l_input_no               number(12) not null,
    l_input_date             number(10),
    l_input_time             number(10),
    l_input_operator         number(10),
    c_input_flag             char(1) not null,
    c_check_flag             char(1) default '1' not null,
    l_check_date             number(10),
    l_check_time             number(10),
    l_check_operator         number(10),
    vc_keys                  varchar2(2000),
    constraint pk_tcheck primary key (l_input_no)
);
create index idx_tcheck_flag on tcheck (c_check_flag);

-- Saved items per operator: grid layouts with print settings (type '1') and query conditions (type '2').
create table ttemplatequeryconfig (
    l_config_id              number(12) not null,
    vc_config_name           varchar2(64),
    vc_config_key1           varchar2(128),
    vc_config_key2           varchar2(32),
    c_config_type            char(1) not null,
    c_default                char(1) default '2',
    l_operator_no            number(10) not null,
    l_fixed_cols             number(10),
    c_hight_light            char(1),
    l_hight_color            number(10),
    c_show_print             char(1),
    c_show_total             char(1),
    c_orientation            char(1),
    c_title_all_page         char(1),
    c_adjust_size            char(1),
    c_print_center           char(1),
    vc_title                 varchar2(256),
    vc_title_font            varchar2(256),
    vc_left_subtitle         varchar2(256),
    vc_center_subtitle       varchar2(256),
    vc_right_subtitle        varchar2(256),
    constraint pk_ttemplatequeryconfig primary key (l_config_id)
);
create index idx_ttemplatequeryconfig_key on ttemplatequeryconfig (vc_config_key1, vc_config_key2, l_operator_no);

-- Lines of a saved item: a grid column of a layout or one condition item.
create table ttemplatefieldinfo (
    l_config_id              number(12) not null,
    l_index                  number(10) not null,
    vc_field_name            varchar2(64),
    vc_caption               varchar2(128),
    l_width                  number(10),
    c_visible                char(1),
    c_print                  char(1),
    vc_config_logic          varchar2(32),
    vc_config_value          varchar2(2000),
    constraint pk_ttemplatefieldinfo primary key (l_config_id, l_index)
);

-- Import and flow file paths per interface; vc_path is a path template or 'ORACLE@' + a table name.
create table tinterfacepath (
    c_interface_type         varchar2(2) not null,
    c_interface_subtype      varchar2(4) not null,
    vc_path                  varchar2(1024),
    c_path_modify            char(1) default '1',
    vc_sheet_name            varchar2(64),
    c_sync_type              char(1) default '0',
    c_filecheck_type         char(1),
    c_datecheck_type         char(1),
    vc_target_table          varchar2(64),
    constraint pk_tinterfacepath primary key (c_interface_type, c_interface_subtype)
);

-- Mail and notice queue; long texts continue in vc_message_extra.
create table tsendmessage (
    l_serial_no              number(12) not null,
    vc_message               varchar2(4000),
    vc_message_extra         varchar2(4000),
    vc_target                varchar2(2000),
    vc_title                 varchar2(256),
    l_date                   number(10),
    l_time                   number(10),
    c_message_type           char(1),
    c_type                   char(1),
    l_valid_days             number(10) default 1,
    c_status                 char(1) default '1',
    l_send_count             number(10) default 0,
    c_priority               char(1) default '0',
    constraint pk_tsendmessage primary key (l_serial_no)
);
