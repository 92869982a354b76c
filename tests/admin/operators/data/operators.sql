-- Operators of the operator windows' tests. Reviewers 12 (frozen) and 15; 151 is active but no reviewer, 1001 the
-- logged-in operator. Passwords are set by the fixture (hashes made at run time).
insert into toperator (l_operator_no, vc_operator_name, vc_operator_no, c_operator_status, l_org_id, l_password_minlength, c_password_type)
    values (12, '冻结复核员', '0012', '2', 0, 6, '1');
insert into toperator (l_operator_no, vc_operator_name, vc_operator_no, c_operator_status, l_org_id, l_password_minlength, c_password_type)
    values (15, '复核员', '0015', '1', 0, 6, '1');
insert into toperator (l_operator_no, vc_operator_name, vc_operator_no, c_operator_status, l_org_id, l_password_minlength, c_password_type)
    values (151, '非复核员', '0151', '1', 3, 6, '2');
insert into toperator (l_operator_no, vc_operator_name, vc_operator_no, c_operator_status, l_org_id, l_password_minlength, c_password_type)
    values (1001, 'tester', '1001', '1', 0, 6, '1');
insert into toperator (l_operator_no, vc_operator_name, vc_operator_no, c_operator_status, l_org_id, l_password_minlength, c_password_type)
    values (312, '注销员', '0312', '3', 3, 6, '1');
-- Names and login numbers that a literal search tells apart from a wildcard one.
insert into toperator (l_operator_no, vc_operator_name, vc_operator_no, c_operator_status, l_org_id, vc_operaptor_postion)
    values (123, 'O''Neil', 'A%1', '1', 3, '2');
insert into toperator (l_operator_no, vc_operator_name, vc_operator_no, c_operator_status, l_org_id, vc_operaptor_postion)
    values (124, '百分%之', 'AX1', '1', 0, '1');
insert into toperator (l_operator_no, vc_operator_name, vc_operator_no, c_operator_status, l_org_id)
    values (125, '百分比之', 'B_2', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, vc_operator_no, c_operator_status, l_org_id)
    values (126, '下_划', 'BY2', '1', 0);
insert into toperator (l_operator_no, vc_operator_name, vc_operator_no, c_operator_status, l_org_id)
    values (127, '下x划', 'C3', '1', 0);
insert into tconnectmould (l_mould_id, vc_mould_name) values (1, '标准');
update toperator set l_mould_id = 1 where l_operator_no = 15;
