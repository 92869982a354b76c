/*
 * Builds the statements that cancel, freeze and unfreeze an operator, and two selects on his
 * instruction-director rows and extra menu rights. The functions return text and execute nothing;
 * the numbers come in as int, so no quoting is needed.
 */
#include "admin/operators/OperatorStatusSQL.h"

// The block commits by itself, which also commits whatever the session had pending. On an error it
// rolls back and raises again, so the caller still sees the failure.
QString CancelOperatorSQL(int operatorNo, int businessDate) {
    const QString number = QString::number(operatorNo);
    return QStringLiteral("begin ") +
           QStringLiteral(" Update TOPERATOR set C_OPERATOR_STATUS = '3' ,l_cancel_date = ") +
           QString::number(businessDate) + QStringLiteral(" where l_operator_no=") + number + u';' +
           QStringLiteral(" Delete TOPWORKGROUP Where L_Operator_no=") + number + u';' +
           QStringLiteral(" Delete TOPROLERIGHTS Where L_Operator_no=") + number + u';' +
           QStringLiteral(" commit; exception when others then rollback; raise; end; ");
}

QString FreezeOperatorSQL(int operatorNo) {
    return QStringLiteral("Update TOPERATOR set C_OPERATOR_STATUS='2' where l_operator_no=") +
           QString::number(operatorNo);
}

QString UnfreezeOperatorSQL(int operatorNo, int businessDate) {
    return QStringLiteral("Update TOPERATOR set C_OPERATOR_STATUS='1',L_LAST_LOGIN_DATE=") +
           QString::number(businessDate) + QStringLiteral(" where l_operator_no=") + QString::number(operatorNo);
}

QString InstructionDirectorSQL(int operatorNo) {
    const QString number = QString::number(operatorNo);
    return QStringLiteral("select *  FROM TINSTRUCTIONDIRECTOR A WHERE a.l_direct_operator = '") + number + u'\'' +
           QStringLiteral(" or L_TEMP_OPERATOR ='") + number + u'\'';
}

QString OperatorMenuRightsSQL(int operatorNo) {
    const QString login = QString::number(operatorNo);
    // The brackets around the two l_operator_no and l_role_id alternatives matter: "and" binds
    // tighter than "or", so without them the role branch would return rights of menus other than
    // 3002.
    return QStringLiteral(" select vc_menu_rights from topmenurights where vc_menu_no='3002' and vc_menu_rights is "
                          "not null ") +
           QStringLiteral(" and (l_operator_no=") + login +
           QStringLiteral(" or l_role_id in (select l_role_id from toprolerights where l_operator_no=") + login +
           QStringLiteral(")) ");
}
