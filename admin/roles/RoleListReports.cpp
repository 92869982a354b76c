/*
 * Turns the role list's condition into SQL for two reports, the operators of the roles and the
 * rights of the roles, and either previews the result or writes it to a chosen file. Both selects
 * take their role restriction from roleFilter, so a report covers the roles that the list
 * condition selects. The exports ask for the file first and run their query only when one was
 * chosen.
 */
#include "admin/roles/RoleListReports.h"

#include "admin/operators/RightExports.h"
#include "admin/operators/U_OperPrint.h"
#include "admin/operators/U_RolePrint.h"
#include "common/comm/qmComm.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The alias brings its own dot: "aa." gives " and aa.l_role_id in (...)", an empty one the bare
// column. The condition must be empty or start with " and", since it follows "where 1>0"; its
// columns are looked up in trole first.
QString roleFilter(const QString& alias, const QString& condition) {
    return QStringLiteral(" and ") + alias + QStringLiteral("l_role_id in (select l_role_id from trole where 1>0 ") +
           condition + QStringLiteral(")");
}

const QString kXlsFilter = QStringLiteral("Excel 工作簿 (*.xls)");

/// The menus of each role and one row per extra right it holds.
const QString kRoleRights = QStringLiteral(
    "select r.l_role_id, r.vc_role_name, d.vc_item_name, m.vc_menu_no, m.vc_parentmenu_no, m.vc_menu_name, '' "
    "vc_remarks, ' ' c_rights_id, m.c_subsystem_no, (case when m.vc_menu_no = m.vc_parentmenu_no then 0 else 1 end) "
    "ord from trole r, topmenurights p, tmenuitem m, tdictionary d where p.l_operator_no = -1 and p.l_role_id = "
    "r.l_role_id and p.vc_menu_no = m.vc_menu_no and d.l_dictionary_no = 10002 and d.c_lemma_item = m.c_subsystem_no "
    "and m.vc_menu_name <> '-' and m.c_menu_type in ('1','3','5','6','9') union select r.l_role_id, r.vc_role_name, "
    "d.vc_item_name, m.vc_menu_no, m.vc_parentmenu_no, m.vc_menu_name, x.vc_remarks, x.c_rights_id, m.c_subsystem_no, "
    "(case when m.vc_menu_no = m.vc_parentmenu_no then 0 else 1 end) from trole r, topmenurights p, tmenuitem m, "
    "tmenurights x, tdictionary d where p.l_operator_no = -1 and p.l_role_id = r.l_role_id and p.vc_menu_no = "
    "m.vc_menu_no and p.vc_menu_rights is not null and x.vc_menu_no = p.vc_menu_no and instr(p.vc_menu_rights, "
    "x.c_rights_id) > 0 and d.l_dictionary_no = 10002 and d.c_lemma_item = m.c_subsystem_no and m.vc_menu_name <> "
    "'-' and m.c_menu_type in ('1','3','5','6','9')");

} // namespace

QString RoleUsersSelect(const QString& condition) {
    // The report's own SQL must end inside a where clause, because the filter is added to it with
    // " and".
    return TFrmOperprint().SQL + roleFilter(QStringLiteral("aa."), condition) +
           QStringLiteral(" order by vc_role_name");
}

QString RoleRightsSelect(const QString& condition) {
    // The union is wrapped in an outer select so that the filter and the order cover both halves.
    // Within a parent menu number, ord puts the menu that is its own parent (0) before its
    // children (1).
    return QStringLiteral("select * from (") + kRoleRights + QStringLiteral(" ) where 1 = 1") +
           roleFilter(QString(), condition) +
           QStringLiteral(" order by l_role_id, c_subsystem_no, vc_parentmenu_no, ord, vc_menu_no, c_rights_id");
}

void PreviewRoleUsers(const QString& condition) {
    TFrmOperprint report;
    report.SQL = RoleUsersSelect(condition);
    report.Open();
    report.Preview(nullptr);
}

void ExportRoleUsers(QWidget* parent, const QString& condition) {
    const QString file = ChooseExportFile(parent, kXlsFilter);
    if (file.isEmpty())
        return;
    const TFrmOperprint report;
    QStringList fields;
    QStringList heads;
    // Both lists are filled in one pass, so a heading keeps the position of its field.
    for (const TReportColumn& column : report.Columns) {
        fields.append(column.Field);
        heads.append(column.Head);
    }
    // For an operator of organisation 3 this adds " and aa.l_org_id = 3"; organisation 0 adds
    // nothing and leaves the list condition as the only limit.
    const int org = OperatorA(GetLoginOperNo().toInt()).l_org_id;
    const QString own = org != 0 ? QStringLiteral(" and aa.l_org_id = ") + QString::number(org) : QString();
    // The operator number is a second sort key here, which fixes the order of operators under one
    // role name.
    WriteRightExport(SelectTable(report.SQL + own + roleFilter(QStringLiteral("aa."), condition) +
                                     QStringLiteral(" order by vc_role_name, l_operator_no"),
                                 fields, heads),
                     file);
}

void PreviewRoleRights(const QString& condition) {
    TFrmRolePrint report;
    report.Title = QStringLiteral("角色权限清单");
    report.SQL = RoleRightsSelect(condition);
    report.Open();
    report.Preview(nullptr);
}

void ExportRoleRights(QWidget* parent, const QString& condition) {
    const QString file = ChooseExportFile(parent, kXlsFilter);
    if (file.isEmpty())
        return;
    WriteRightExport(SelectTable(RoleRightsSelect(condition), MenuRightFields(),
                                 {QStringLiteral("角色编号"), QStringLiteral("角色名称"), QStringLiteral("系统名称"),
                                  QStringLiteral("菜单编号"), QStringLiteral("菜单名称"), QStringLiteral("附加权限")}),
                     file);
}
