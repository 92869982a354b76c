-- Mail settings of operators 1001 and 1002 on top of the brokers' fixture: each has a public and a private member
-- and groups; 1001's public member A1 is in his own group G1 and in 1002's public group H2; a template each; the
-- body fields; rules for every broker, for B1 and for F1.
insert into toperator (l_operator_no, vc_operator_name) values (1001, '张伟');
insert into toperator (l_operator_no, vc_operator_name) values (1002, '李娜');
insert into tmailmember (l_member_id, vc_member_name, vc_member_mail_address, l_operator_no, c_private, l_update_date)
    values (1, 'A1', 'a1@x.com', 1001, '2', 20261201);
insert into tmailmember (l_member_id, vc_member_name, vc_member_mail_address, l_operator_no, c_private, l_update_date)
    values (2, 'P1', 'p1@x.com', 1001, '1', 20261201);
insert into tmailmember (l_member_id, vc_member_name, vc_member_mail_address, l_operator_no, c_private, l_update_date)
    values (3, 'B2', 'b2@y.com', 1002, '2', 20261201);
insert into tmailmember (l_member_id, vc_member_name, vc_member_mail_address, l_operator_no, c_private, l_update_date)
    values (4, 'Q2', 'q2@y.com', 1002, '1', 20261201);
insert into tmailcontactgroup (l_serial_no, vc_group_name, l_operator_no, c_private, l_update_date)
    values (1, 'G1', 1001, '1', 20261201);
insert into tmailcontactgroup (l_serial_no, vc_group_name, l_operator_no, c_private, l_update_date)
    values (2, 'H2', 1002, '2', 20261201);
insert into tmailcontactgroup (l_serial_no, vc_group_name, l_operator_no, c_private, l_update_date)
    values (3, 'H3', 1002, '1', 20261201);
insert into tmailcontactgroupmember (l_serial_no, l_member_id) values (1, 1);
insert into tmailcontactgroupmember (l_serial_no, l_member_id) values (1, 2);
insert into tmailcontactgroupmember (l_serial_no, l_member_id) values (2, 1);
insert into tmailcontactgroupmember (l_serial_no, l_member_id) values (2, 3);
insert into tmailcontactgroupmember (l_serial_no, l_member_id) values (3, 4);
insert into tmailsendtemplate (l_template_id, vc_template_name, vc_broker_no, c_mail_type, vc_mail_title,
    vc_mail_text, vc_addressee_operator, l_operator) values (1, 'T1', 'B1', '1', 'title', 'body', 'a1@x.com;', 1001);
insert into tmailsendtemplate (l_template_id, vc_template_name, vc_broker_no, c_mail_type, vc_mail_title,
    vc_mail_text, vc_addressee_operator, l_operator) values (2, 'T2', 'F1', '1', 'other', 'text', 'b2@y.com;', 1002);
insert into tmailfielddefine (l_field_no, vc_field_name) values (1, 'ORDER_ID');
insert into tmailfielddefine (l_field_no, vc_field_name) values (2, 'STOCK_CODE');
insert into tmaildealrule (l_field_no, vc_broker_no, l_rule_serial_no, c_abstract_regular_type) values (2, '-1', 1, '1');
insert into tmaildealrule (l_field_no, vc_broker_no, l_rule_serial_no, c_abstract_regular_type) values (2, 'B1', 1, '2');
insert into tmaildealrule (l_field_no, vc_broker_no, l_rule_serial_no, c_abstract_regular_type) values (1, 'F1', 1, '1');
