-- Host memory tables: one version per cached table, raised by every refresh notification, so that each host
-- reloads the tables another host has announced as changed.
create table mavu_memtable_refresh (
    table_name               varchar2(64) not null,
    l_version                number(12) default 0 not null,
    constraint pk_mavu_memtable_refresh primary key (table_name)
);
