/*
 * Composes the selects for operators' menu rights, their other settings and the menu catalogue;
 * callers get text and run it themselves. The menu lists pair one row per menu with one row per
 * right of that menu, and a shared order clause puts them in sequence. The other-info select
 * instead stacks unrelated tables into six uniform text columns, using l_role_id as a section
 * number. Conditions and source names are inserted unchanged, so they must fit the aliases used
 * here.
 */
#include "admin/operators/OperatorExportSQL.h"

#include <QStringList>

#include "platform/base/QuotedStr.h"

namespace {

// Works on output names, so each select it follows must deliver all of them. ord is 0 for a menu
// that is its own parent, which puts it ahead of its submenus, and the blank c_rights_id puts a
// menu's own row ahead of its rights.
const QString kOrder =
    QStringLiteral(" order by l_role_id, c_subsystem_no, vc_parentmenu_no,ord,vc_menu_no,c_rights_id ");

/// The menus of an operator, own rows and his roles' rows.
const QString kHeldMenus = QStringLiteral(
    "(select l_operator_no, vc_menu_no, vc_menu_rights from topmenurights where l_role_id = -1 union select "
    "r.l_operator_no, p.vc_menu_no, p.vc_menu_rights from topmenurights p, toprolerights r where p.l_operator_no = "
    "-1 and p.l_role_id = r.l_role_id)");

// noOrg is the number that a null l_org_id is read as. With "1" the operator does not count as
// organisation 0 and keeps menu 5813; with "0" he does and the row is dropped.
QString menuRules(const TMenuListRules& rules, const char* noOrg) {
    QString sql;
    if (rules.ApproveHead)
        sql += QStringLiteral(" and not (nvl(a.l_org_id, ") + QLatin1String(noOrg) +
               QStringLiteral(") = 0 and m.vc_menu_no = '5813')");
    // Operators with c_isadmin '3' lose the menus under 55, others those under 52. The nvl makes a
    // null count as different from '3' in the second test.
    if (rules.By61228) {
        sql += QStringLiteral(" and not (a.c_isadmin = '3' and m.vc_parentmenu_no = '55') and not (nvl(a.c_isadmin, "
                              "'0') <> '3' and m.vc_parentmenu_no = '52')");
    }
    return sql;
}

// The first select yields each held menu once with a blank right, the second one row per right
// whose id occurs in vc_menu_rights. With "AC" held and A, B and C defined, a menu gives three
// rows: itself, A and C. A right held both directly and through a role appears once, because union
// removes duplicates.
QString unionOf(const QString& condition, const QString& menuSource, const TMenuListRules& rules) {
    // Goes to the end of both where clauses, so condition must be empty or begin with " and", and
    // may name only aliases present in both selects: a, b, m and d, not x.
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

// The union is wrapped so that the order clause applies to the whole result.
QString OperatorMenuRightsSelect(const QString& condition, const QString& menuSource, const TMenuListRules& rules) {
    return QStringLiteral("select * from (") + unionOf(condition, menuSource, rules) + u')' + kOrder;
}

// Numbers the rows outside the ordered select, so the count follows the sort order.
QString OperatorMenuRightsExportSelect(const QString& condition, const QString& menuSource) {
    return QStringLiteral(" select rownum,t.* from ( ") + OperatorMenuRightsSelect(condition, menuSource, {}) +
           QStringLiteral(" ) t ");
}

// Each flag that is set leaves its status in; with both set the result is empty. Otherwise it
// begins with " and", so it can only extend an existing where clause.
QString OperatorStatusCondition(const QString& alias, bool cancelled, bool frozen) {
    QString sql;
    if (!cancelled)
        sql += QStringLiteral(" and ") + alias + QStringLiteral(".c_operator_status<>'3' ");
    if (!frozen)
        sql += QStringLiteral(" and ") + alias + QStringLiteral(".c_operator_status<>'2' ");
    return sql;
}

namespace {

// A caption row carrying its own section number, which the final sort places just before the data
// of the next number.
QString heading(int section, const QString& title, const QStringList& columns) {
    QString sql = QStringLiteral(" union all select ") + QString::number(section) + QStringLiteral(" l_role_id, ") +
                  QuotedStr(title) + QStringLiteral(" vc_role_name");
    const char* names[] = {"vc_item_name", "vc_menu_no", "vc_menu_name", "vc_remarks"};
    // value(i) returns an empty string past the end of the list, so a section may pass fewer than
    // four captions.
    for (int i = 0; i < 4; ++i)
        sql += QStringLiteral(", ") + QuotedStr(columns.value(i)) + u' ' + QLatin1String(names[i]);
    return sql + QStringLiteral(", -1 ord from dual");
}

} // namespace

// Even sections hold captions and the following odd ones the data, 0 to 11. A new section needs
// its own pair of numbers and the same six columns plus ord.
QString OperatorOtherInfoSelect(int code, const QString& fundWord) {
    const QString op = QString::number(code);
    // Returns no row, but its aliases name the columns of the whole union, and every later piece
    // can then start with "union all".
    QString sql = QStringLiteral("select * from (select -1 l_role_id, '' vc_role_name, '' vc_item_name, '' vc_menu_no, "
                                 "'' vc_menu_name, '' vc_remarks, 0 ord from dual where 1=2");
    sql += heading(0, QStringLiteral("用户角色"), {QStringLiteral("角色编号"), QStringLiteral("角色名称")});
    // Numbers are turned into text to match the caption columns, while ord keeps the number
    // itself; role 9 thus sorts before role 10, which text order would reverse.
    sql += QStringLiteral(" union all select 1, '', to_char(r.l_role_id), r.vc_role_name, '', '', r.l_role_id from "
                          "TROLE r, TOPROLERIGHTS p where p.l_role_id = r.l_role_id and p.l_operator_no = ") +
           op;
    sql += heading(2, QStringLiteral("登录站点"), {QStringLiteral("MAC地址"), QStringLiteral("机器名")});
    // Only rows with l_role_id -1 are taken. ord is the same for all stations, so it sets no order
    // among them.
    sql += QStringLiteral(" union all select 3, '', s.vc_station_no, w.vc_station_name, '', '', 0 from TWORKSTATION w, "
                          "TOPSTATION s where s.vc_station_no = w.vc_station_no and s.l_role_id = -1 and "
                          "s.l_operator_no = ") +
           op;
    sql += heading(4, QStringLiteral("时间设置"), {QStringLiteral("起始时间"), QStringLiteral("终止时间")});
    sql += QStringLiteral(" union all select 5, '', to_char(l_begin_time), to_char(l_end_time), '', '', l_begin_time "
                          "from TOPTIMECONTROL where l_role_id = -1 and l_operator_no = ") +
           op;
    // The caller's word for a fund is built into the captions: "基金" gives "操作基金", "基金编号" and
    // "基金名称".
    sql += heading(6, QStringLiteral("操作") + fundWord,
                   {fundWord + QStringLiteral("编号"), fundWord + QStringLiteral("名称")});
    // Only layer '1' rows are read, so rights on asset units and combis do not repeat a fund; the
    // placeholder fund -1 is left out.
    sql += QStringLiteral(" union all select 7, '', to_char(f.l_fund_id), f.vc_fund_name, '', '', f.l_fund_id from "
                          "tfundinfo f, topfundright t where t.l_fund_id = f.l_fund_id and t.c_layer = '1' and "
                          "t.l_fund_id <> -1 and t.l_role_id = -1 and f.c_fund_status in ('1','2','3','5') and "
                          "t.l_operator_no = ") +
           op;
    sql += heading(8, QStringLiteral("股票池"),
                   {fundWord + QStringLiteral("名称"), QStringLiteral("股票池编号"), QStringLiteral("股票池名称"),
                    QStringLiteral("权限")});
    // The outer join (+) keeps entries whose fund number has no tfundinfo row, such as -1, shown
    // as "全公司". Each right found in vc_right gives a row of its own, so an entry with two rights
    // appears twice.
    sql +=
        QStringLiteral(" union all select 9, '', decode(a.l_fund_id, -1, '全公司', f.vc_fund_name), "
                       "to_char(a.l_serial_id), to_char(a.l_root_id), d.vc_item_name, a.l_serial_id from ttradetypes "
                       "a, toptradetype t, tfundinfo f, tdictionary d where a.c_trade_type = '5' and t.l_serial_id = "
                       "a.l_serial_id and a.l_fund_id = f.l_fund_id(+) and d.l_dictionary_no = 12009 and "
                       "d.c_lemma_item <> '!' and instr(t.vc_right, d.c_lemma_item) > 0 and t.l_operator_no = ") +
        op;
    sql += heading(10, QStringLiteral("消息权限"), {QStringLiteral("消息类型"), QStringLiteral("消息名称")});
    sql += QStringLiteral(" union all select 11, '', to_char(m.l_message_type), m.vc_message_name, '', '', "
                          "m.l_message_type from tmessagetype m, topmsgrights r where m.c_message_right = '1' and "
                          "r.l_message_type = m.l_message_type and r.l_operator_no = ") +
           op;
    // Closes the bracket opened in the first piece. Section numbers are compared as numbers, so 10
    // follows 9.
    return sql + QStringLiteral(") order by l_role_id, ord, vc_role_name");
}

// Lists menus and their defined rights whoever holds them, so no operator table is joined and
// l_role_id is a constant -1. The columns stand in the same order in both halves, as union matches
// them by position.
QString MenuCatalogueSelect(const QString& menuSource, const QString& rightSource) {
    // The same dictionary and menu type filter as in unionOf; a change to one alone would make the
    // catalogue and the operators' lists cover different menus.
    const QString common = QStringLiteral(" and d.l_dictionary_no = 10002 and d.c_lemma_item = m.c_subsystem_no and "
                                          "m.vc_menu_name <> '-' and m.c_menu_type in ('1','3','5','6','9','A')");
    return QStringLiteral("select * from (select -1 l_role_id, '' vc_role_name, d.vc_item_name, m.vc_menu_no, "
                          "m.vc_parentmenu_no, m.vc_menu_name, '' vc_remarks, ' ' c_rights_id, m.c_subsystem_no, (case "
                          "when m.vc_menu_no = m.vc_parentmenu_no then 0 else 1 end) ord from ") +
           menuSource + QStringLiteral(" m, tdictionary d where 1=1") + common +
           QStringLiteral(" union select -1, '', d.vc_item_name, m.vc_menu_no, m.vc_parentmenu_no, m.vc_menu_name, "
                          "x.vc_remarks, x.c_rights_id, m.c_subsystem_no, (case when m.vc_menu_no = m.vc_parentmenu_no "
                          "then 0 else 1 end) from ") +
           menuSource + QStringLiteral(" m, ") + rightSource +
           QStringLiteral(" x, tdictionary d where x.vc_menu_no = m.vc_menu_no") + common + u')' + kOrder;
}
