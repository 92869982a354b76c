-- Review tables of the edit dialogs' double-entry review: "tcheck" + the table's name without its
-- first letter, one row per queued entry (l_input_no of tcheck) with the queued record; c_check_flag
-- is '3' for an entry that a later change of the same entry replaced.

-- Queued currencies.
create table tcheckcurrencyinfo (
    l_input_no               number(12) not null,
    vc_currency_no           varchar2(3),
    vc_currency_name         varchar2(20),
    vc_currency_unit         varchar2(20),
    vc_currency_sign         varchar2(10),
    vc_currency_no2          varchar2(10),
    c_exchange_free          char(1),
    c_use_flag               char(1),
    l_precision              number(1),
    vc_direct_target_currency varchar2(256),
    c_ismain_currency        char(1),
    vc_main_currency         varchar2(3),
    en_exchange_unit         number(18,4),
    c_check_flag             char(1) default '1',
    constraint pk_tcheckcurrencyinfo primary key (l_input_no)
);
