#pragma once

#include <vector>

#include <QString>

namespace mavu::sql {
class Database;
}

namespace mavuhost {

/// One item of the menu catalogue (tmenuitem). A top menu is its own parent.
struct MenuEntry {
    QString menuNo;
    QString parentNo;
    QString name;

    bool isTopMenu() const { return parentNo.isEmpty() || parentNo == menuNo; }
};

/// The menus the operator may open, in display order (show order, then number), each after its parent.
/// An administrator (toperator.c_isadmin '1') gets the whole catalogue; any other operator the menus granted
/// to him or to one of his roles (topmenurights), with the menus above them so that they can be reached.
/// Separators are left out: the tree shows no separators.
std::vector<MenuEntry> permittedMenus(mavu::sql::Database& db, int operatorNo);

/// Whether the operator holds the right of that menu: an administrator every one, any other operator those
/// granted to him or to one of his roles, whether or not the catalogue lists the menu (a menu of another
/// library may exist only as a right).
bool holdsMenuRight(mavu::sql::Database& db, int operatorNo, const QString& menuNo);

} // namespace mavuhost
