-- Host application tables.

-- The host's function table: the export a menu item runs. c_function_kind: '1' frame opener and '2' window opener
-- (QWidget* F(QWidget* owner, const char* params)), '3' flow step (int F(const char* params, char* message,
-- int messageSize)), '4' modal dialog opener (int F(QWidget* owner, const char* params)). vc_params is the second
-- field of an opener's parameter string, or the '|'-separated parameters of a flow step.
create table thostfunction (
    vc_menu_no               varchar2(32) not null,
    vc_function_name         varchar2(64) not null,
    c_function_kind          char(1) not null,
    vc_params                varchar2(256),
    constraint pk_thostfunction primary key (vc_menu_no)
);
