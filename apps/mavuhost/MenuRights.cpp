/*
 * Works out from the database which menus an operator may open. permittedMenus reads the
 * catalogue, keeps what the grants reach and hands it to parentsFirst, whose order lets a tree be
 * built in one pass. holdsMenuRight uses the same administrator test and grants but leaves the
 * catalogue aside.
 */
#include "apps/mavuhost/MenuRights.h"

#include <QHash>
#include <QSet>

#include "platform/sql/Database.h"

namespace mavuhost {

namespace {

using mavu::sql::Binds;
using mavu::sql::cellString;
using mavu::sql::Database;
using mavu::sql::ResultSet;
using mavu::sql::Value;

Binds operatorBinds(int operatorNo) {
    Binds binds;
    binds.set("operator_no", Value::integer(operatorNo));
    return binds;
}

bool isAdministrator(Database& db, int operatorNo) {
    const ResultSet rows =
        db.query("select c_isadmin from toperator where l_operator_no = :operator_no", operatorBinds(operatorNo));
    // An unknown operator gives no row and so counts as no administrator. Trimming lets a
    // blank-padded "1" match.
    return rows.rowCount() == 1 && cellString(rows, 0, 0).trimmed() == QLatin1String("1");
}

/// Own rows have role -1; role rows have operator -1 and belong to the operator's roles.
QSet<QString> grantedMenus(Database& db, int operatorNo) {
    const ResultSet rows =
        db.query("select vc_menu_no from topmenurights where l_role_id = -1 and l_operator_no = :operator_no "
                 "union select vc_menu_no from topmenurights where l_operator_no = -1 and l_role_id in "
                 "(select l_role_id from toprolerights where l_operator_no = :operator_no)",
                 operatorBinds(operatorNo));
    QSet<QString> granted;
    for (size_t r = 0; r < rows.rowCount(); ++r)
        granted.insert(cellString(rows, r, 0));
    return granted;
}

/// Puts every entry after its parent, keeping the display order among siblings and top menus.
std::vector<MenuEntry> parentsFirst(const std::vector<MenuEntry>& entries) {
    QHash<QString, std::vector<const MenuEntry*>> children;
    QSet<QString> numbers;
    for (const MenuEntry& e : entries)
        numbers.insert(e.menuNo);
    std::vector<const MenuEntry*> roots;
    for (const MenuEntry& e : entries) {
        // An entry whose parent is not in the list becomes a root, so it is not lost for want of a
        // parent.
        if (e.isTopMenu() || !numbers.contains(e.parentNo))
            roots.push_back(&e);
        else
            children[e.parentNo].push_back(&e);
    }
    std::vector<MenuEntry> ordered;
    // Used as a stack and therefore filled in reverse: roots A, B are stored as B, A, and A is
    // taken first. Its children are pushed on top in the same way and come out before B.
    std::vector<const MenuEntry*> pending(roots.rbegin(), roots.rend());
    while (!pending.empty()) {
        const MenuEntry* e = pending.back();
        pending.pop_back();
        ordered.push_back(*e);
        const std::vector<const MenuEntry*>& below = children.value(e->menuNo);
        pending.insert(pending.end(), below.rbegin(), below.rend());
    }
    return ordered;
}

} // namespace

bool holdsMenuRight(Database& db, int operatorNo, const QString& menuNo) {
    return isAdministrator(db, operatorNo) || grantedMenus(db, operatorNo).contains(menuNo);
}

std::vector<MenuEntry> permittedMenus(Database& db, int operatorNo) {
    const ResultSet rows =
        db.query("select vc_menu_no, vc_parentmenu_no, vc_menu_name from tmenuitem where vc_menu_name <> '-' "
                 "order by l_show_order, vc_menu_no");
    std::vector<MenuEntry> catalogue;
    QHash<QString, QString> parentOf;
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        catalogue.push_back({cellString(rows, r, 0), cellString(rows, r, 1), cellString(rows, r, 2)});
        parentOf.insert(catalogue.back().menuNo, catalogue.back().parentNo);
    }
    if (isAdministrator(db, operatorNo))
        return parentsFirst(catalogue);

    QSet<QString> visible;
    // Taken by value, since the walk overwrites it. With a grant on "1201" under "12", both become
    // visible; "12" is its own parent, so the next round finds it already seen and stops. A number
    // the catalogue lacks adds nothing.
    for (QString menuNo : grantedMenus(db, operatorNo)) {
        // Walk up to the top menu; a cycle in the catalogue stops at the first menu seen twice.
        while (parentOf.contains(menuNo) && !visible.contains(menuNo)) {
            visible.insert(menuNo);
            menuNo = parentOf.value(menuNo);
        }
    }
    std::vector<MenuEntry> permitted;
    // Filters the catalogue rather than listing the set, because a QSet has no order and the
    // display order would be lost.
    for (const MenuEntry& e : catalogue)
        if (visible.contains(e.menuNo))
            permitted.push_back(e);
    return parentsFirst(permitted);
}

} // namespace mavuhost
