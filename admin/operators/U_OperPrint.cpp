#include "admin/operators/U_OperPrint.h"

TFrmOperprint::TFrmOperprint() {
    Title = QStringLiteral("角色用户清单");
    Columns = {{QStringLiteral("角色名称"), QStringLiteral("VC_ROLE_NAME"), 3},
               {QStringLiteral("操作员代码"), QStringLiteral("L_OPERATOR_NO"), 2},
               {QStringLiteral("操作员姓名"), QStringLiteral("VC_OPERATOR_NAME"), 2},
               {QStringLiteral("密码强度"), QStringLiteral("VC_PASSWORD_TYPE_NAME"), 2},
               {QStringLiteral("密码最小长度"), QStringLiteral("L_PASSWORD_MINLENGTH"), 2},
               {QStringLiteral("密码有效期"), QStringLiteral("L_EXPIRE_DAYS"), 2},
               {QStringLiteral("用户状态"), QStringLiteral("VC_STATUS"), 2},
               {QStringLiteral("最近登录日期"), QStringLiteral("L_DATE"), 2}};
    // The password type goes by its name under an alias of its own; no stored password is read.
    SQL = QStringLiteral(
        "select aa.l_role_id, aa.vc_role_name, o.l_operator_no, o.vc_operator_name, p.vc_item_name "
        "vc_password_type_name, o.l_password_minlength, o.l_expire_days, s.vc_item_name vc_status, (select "
        "max(g.l_date) from (select l_operator_no, l_date from tsystemlog union all select l_operator_no, l_date "
        "from thissystemlog) g where g.l_operator_no = o.l_operator_no) l_date from trole aa, toprolerights r, "
        "toperator o, (select c_lemma_item, vc_item_name from tdictionary where l_dictionary_no = 10033) p, (select "
        "c_lemma_item, vc_item_name from tdictionary where l_dictionary_no = 10034) s where aa.l_role_id = "
        "r.l_role_id(+) and r.l_operator_no = o.l_operator_no(+) and o.c_password_type = p.c_lemma_item(+) and "
        "o.c_operator_status = s.c_lemma_item(+)");
}
