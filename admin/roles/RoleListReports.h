#pragma once

#include <QString>

class QWidget;

// The role list's reports and exports, each restricted to the roles the list's condition selects from trole.

/// The operators of the roles (roles without operators with empty operator columns), by role name.
QString RoleUsersSelect(const QString& condition);
/// The menus and extra rights of the roles, with the columns of the rights report, by role.
QString RoleRightsSelect(const QString& condition);

/// "角色打印(&P)": the role user report, previewed.
void PreviewRoleUsers(const QString& condition);
/// "角色导出(&E)": the role users written to a spreadsheet; only the login operator's organisation's roles when
/// it is not 0.
void ExportRoleUsers(QWidget* parent, const QString& condition);
/// "权限打印(&I)": the role rights report "角色权限清单", previewed.
void PreviewRoleRights(const QString& condition);
/// "权限导出(&Q)": the role rights written to a spreadsheet.
void ExportRoleRights(QWidget* parent, const QString& condition);
