#include "admin/operators/OperatorExportSQL.h"

namespace {

const QString kOrder =
    QStringLiteral(" order by l_role_id, c_subsystem_no, vc_parentmenu_no,ord,vc_menu_no,c_rights_id ");

/// The menus of an operator, own rows and his roles' rows.
const QString kHeldMenus = QStringLiteral(
    "(select l_operator_no, vc_menu_no, vc_menu_rights from topmenurights where l_role_id = -1 union select "
    "r.l_operator_no, p.vc_menu_no, p.vc_menu_rights from topmenurights p, toprolerights r where p.l_operator_no = "
    "-1 and p.l_role_id = r.l_role_id)");

QString menuRules(const TMenuListRules& rules, const char* noOrg) {
    QString sql;
    if (rules.ApproveHead)
        sql += QStringLiteral(" and not (nvl(a.l_org_id, ") + QLatin1String(noOrg) +
               QStringLiteral(") = 0 and m.vc_menu_no = '5813')");
    if (rules.By61228) {
        sql += QStringLiteral(" and not (a.c_isadmin = '3' and m.vc_parentmenu_no = '55') and not (nvl(a.c_isadmin, "
                              "'0') <> '3' and m.vc_parentmenu_no = '52')");
    }
    return sql;
}

QString unionOf(const QString& condition, const QString& menuSource, const TMenuListRules& rules) {
    const QString common = QStringLiteral(" and d.l_dictionary_no = 10002 and d.c_lemma_item = m.c_subsystem_no and "
                                          "m.vc_menu_name <> '-' and m.c_menu_type in ('1','3','5','6','9','A')") +
                           condition;
    return QStringLiteral("select distinct a.l_operator_no l_role_id, a.vc_operator_name vc_role_name, d.vc_item_name, "
                          "m.vc_menu_no, m.vc_parentmenu_no, m.vc_menu_name, '' vc_remarks, ' ' c_rights_id, "
                          "m.c_subsystem_no, (case when m.vc_menu_no = m.vc_parentmenu_no then 0 else 1 end) ord from "
                          "toperator a, ") +
           kHeldMenus + QStringLiteral(" b, ") + menuSource +
           QStringLiteral(" m, tdictionary d where a.l_operator_no = b.l_operator_no and b.vc_menu_no = m.vc_menu_no") +
           common + menuRules(rules, "1") +
           QStringLiteral(" union select distinct a.l_operator_no, a.vc_operator_name, d.vc_item_name, m.vc_menu_no, "
                          "m.vc_parentmenu_no, m.vc_menu_name, x.vc_remarks, x.c_rights_id, m.c_subsystem_no, (case "
                          "when m.vc_menu_no = m.vc_parentmenu_no then 0 else 1 end) from toperator a, ") +
           kHeldMenus + QStringLiteral(" b, ") + menuSource +
           QStringLiteral(" m, tmenurights x, tdictionary d where a.l_operator_no = b.l_operator_no and b.vc_menu_no = "
                          "m.vc_menu_no and b.vc_menu_rights is not null and x.vc_menu_no = b.vc_menu_no and "
                          "instr(b.vc_menu_rights, x.c_rights_id) > 0") +
           common + menuRules(rules, "0");
}

} // namespace

QString OperatorMenuRightsSelect(const QString& condition, const QString& menuSource, const TMenuListRules& rules) {
    return QStringLiteral("select * from (") + unionOf(condition, menuSource, rules) + u')' + kOrder;
}

QString OperatorMenuRightsExportSelect(const QString& condition, const QString& menuSource) {
    return QStringLiteral(" select rownum,t.* from ( ") + OperatorMenuRightsSelect(condition, menuSource, {}) +
           QStringLiteral(" ) t ");
}

QString OperatorStatusCondition(const QString& alias, bool cancelled, bool frozen) {
    QString sql;
    if (!cancelled)
        sql += QStringLiteral(" and ") + alias + QStringLiteral(".c_operator_status<>'3' ");
    if (!frozen)
        sql += QStringLiteral(" and ") + alias + QStringLiteral(".c_operator_status<>'2' ");
    return sql;
}
