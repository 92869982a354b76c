-- Host messages between workstations, kept by the message client.

-- One row per message sent. c_msg_kind: '1' a message record, '2' a simple control text (in vc_msg_text).
-- l_receiver: -1 every operator, else the one operator the message is for. l_send_operator is the logged-in
-- operator of the sending host; the record's text fields are kept as sent.
create table tmavumessage (
    l_msg_no                 number(12) not null,
    c_msg_kind               char(1) not null,
    l_send_operator          number(10) not null,
    l_receiver               number(10) not null,
    d_send_time              date not null,
    vc_msg_type              varchar2(32),
    vc_msg_subtype           varchar2(32),
    vc_msg_text              varchar2(4000),
    vc_msg_title             varchar2(4000),
    vc_msg_date              varchar2(32),
    vc_msg_time              varchar2(32),
    vc_msg_caption           varchar2(256),
    vc_msg_flag              varchar2(32),
    vc_receivers             varchar2(32),
    vc_receivers2            varchar2(32),
    vc_msg_extra             varchar2(4000),
    l_reserved1              number(10) default 0,
    l_reserved2              number(10) default 0,
    l_reserved3              number(10) default 0,
    l_reserved4              number(10) default 0,
    l_reserved5              number(10) default 0,
    l_reserved6              number(10) default 0,
    constraint pk_tmavumessage primary key (l_msg_no)
);
create index idx_tmavumessage_receiver on tmavumessage (l_receiver, l_msg_no);

-- A message taken by one receiving operator; it is not delivered to that operator again.
create table tmavumessageread (
    l_msg_no                 number(12) not null,
    l_operator_no            number(10) not null,
    d_read_time              date not null,
    constraint pk_tmavumessageread primary key (l_msg_no, l_operator_no)
);

-- Message rights: whether an operator receives the messages of a code sent to every operator
-- (c_receive '1' yes, '0' no). A code without a row is received. Messages for one operator always reach him.
create table tmavumsgright (
    l_operator_no            number(10) not null,
    vc_msg_type              varchar2(32) not null,
    c_receive                char(1) not null,
    constraint pk_tmavumsgright primary key (l_operator_no, vc_msg_type)
);

-- The message codes an operator's message rights are kept for, with the names the rights form shows.
create table tmavumsgtype (
    vc_msg_type              varchar2(32) not null,
    vc_msg_name              varchar2(64) not null,
    constraint pk_tmavumsgtype primary key (vc_msg_type)
);
insert into tmavumsgtype (vc_msg_type, vc_msg_name) values ('202', '资金投入提取通知');
insert into tmavumsgtype (vc_msg_type, vc_msg_name) values ('203', '资金冻结复核结果');
insert into tmavumsgtype (vc_msg_type, vc_msg_name) values ('301', '内存表刷新');
insert into tmavumsgtype (vc_msg_type, vc_msg_name) values ('302', '业务日期更新');
insert into tmavumsgtype (vc_msg_type, vc_msg_name) values ('432', '持仓变动待复核');
insert into tmavumsgtype (vc_msg_type, vc_msg_name) values ('433', '持仓变动复核结果');
insert into tmavumsgtype (vc_msg_type, vc_msg_name) values ('434', '资金变动待复核');
insert into tmavumsgtype (vc_msg_type, vc_msg_name) values ('435', '资金操作提醒');
insert into tmavumsgtype (vc_msg_type, vc_msg_name) values ('600', '系统数据更新待复核');

create sequence seqmavumessage start with 1 increment by 1 nocache nocycle;
