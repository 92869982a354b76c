-- Host application tables.

-- The host's function table: the export a menu item runs. c_function_kind: '1' frame opener and '2' window opener
-- (QWidget* F(QWidget* owner, const char* params)), '3' flow step (int F(const char* params, char* message,
-- int messageSize)), '4' modal dialog opener (int F(QWidget* owner, const char* params)), '5' modal dialog opener
-- with a result buffer (int F(QWidget* owner, const char* params, char* result, int resultSize)). vc_params is the
-- second field of an opener's parameter string, or the parameter text of a flow step or a kind-5 opener. '7' is a
-- frame that the caller embeds in a control of its own, the only argument (QWidget* F(QWidget* control)); '8' a
-- modal dialog that another module opens with one text, vc_params (int F(const char* text)).
create table thostfunction (
    vc_menu_no               varchar2(32) not null,
    vc_function_name         varchar2(64) not null,
    c_function_kind          char(1) not null,
    vc_params                varchar2(256),
    constraint pk_thostfunction primary key (vc_menu_no)
);

-- Refused login tries by operator number, shared by every host on the file: the tries refused in a row since the
-- last accepted one, and when the last was refused (milliseconds since 1970). Numbers without an operator are
-- counted alike, so that the wait they earn tells nothing of which operators exist.
create table thostloginfail (
    l_operator_no            number(10) not null,
    l_fail_count             number(10) not null,
    l_last_fail_time         number(16) not null,
    constraint pk_thostloginfail primary key (l_operator_no)
);
