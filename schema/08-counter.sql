-- The broker counter (account server) behind the counter client, simulated in the installation's database.

-- The capital accounts the counter keeps; the capital password is held as a password hash.
create table tcounteraccount (
    vc_branch_no             varchar2(8) not null,
    vc_fund_account          varchar2(20) not null,
    vc_password_hash         varchar2(256),
    constraint pk_tcounteraccount primary key (vc_branch_no, vc_fund_account)
);

-- Cash freezes and unfreezes (function 211) and cash additions and reductions (214) the counter booked.
-- c_status: '0' booked, '1' cancelled (function 212).
create table tcounterjournal (
    l_serial_no              number(10) not null,
    vc_branch_no             varchar2(8) not null,
    vc_fund_account          varchar2(20) not null,
    l_function_no            number(10) not null,
    l_busin_date             number(8) not null,
    c_operate_type           char(1),
    vc_currency_type         varchar2(8),
    en_occur_balance         number(18,2),
    l_back_date              number(8),
    vc_remark_info           varchar2(64),
    c_status                 char(1) default '0',
    constraint pk_tcounterjournal primary key (l_serial_no)
);
create index idx_tcounterjournal_account on tcounterjournal (vc_branch_no, vc_fund_account, l_busin_date);
create sequence seqcounterjournal;

-- The accounts the broker counter behind the R7 functions keeps, by the counter's branch code: the password as a
-- password hash, whether a log-in needs a second-factor code (c_second_factor '1') and the code it accepts (also
-- hashed), and the log-in state ('1' logged in).
create table tr7counteraccount (
    vc_sys_branch_code       varchar2(8) not null,
    vc_fund_account          varchar2(32) not null,
    vc_password_hash         varchar2(256),
    c_second_factor          char(1) default '0',
    vc_verify_code_hash      varchar2(256),
    c_login_status           char(1) default '0',
    constraint pk_tr7counteraccount primary key (vc_sys_branch_code, vc_fund_account)
);

-- Refused password tries of the counter's accounts in a row, with the time of the last (milliseconds since 1970):
-- a log-in or password check waits after five, as the host's login does.
create table tr7counterloginfail (
    vc_sys_branch_code       varchar2(8) not null,
    vc_fund_account          varchar2(32) not null,
    l_fail_count             number(10) not null,
    l_last_fail_time         number(16) not null,
    constraint pk_tr7counterloginfail primary key (vc_sys_branch_code, vc_fund_account)
);
