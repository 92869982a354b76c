#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include "admin/operators/common/MenuRightTree.h"

// The statements and selects of role management: the role record's exclusion lists and delete, and the menu-right
// trees of a role with the statements built from them. Role ids, organisations and operators are checked numbers;
// lists of ids are checked ','-lists of integers and enter as quoted texts.

/// The integer `text` holds, written as a number (0 when it holds none).
QString CheckedNumber(const QString& text);
/// The integers of a ','-list, joined by ','; pieces that are no integer are left out.
QString CheckedIdList(const QString& list);

/// Appends `roleId` to the exclusion list of every role of `roleList` that does not list it yet.
QString AddExclusionSQL(const QString& roleId, const QString& roleList);
/// Takes `roleId` out of every role's exclusion list.
QString RemoveExclusionSQL(const QString& roleId);
/// What goes with the delete of a role: its operators, menu rights, live rights snapshots and every mention of it
/// in other roles' exclusion lists.
QString RoleDeleteSQL(const QString& roleId);
/// The roles of `chosen` that share an operator with `roleId`.
QString ExclusionConflictSelect(const QString& roleId, const QString& chosen);
/// A new role id from SEQ_LROLEID, skipping values an existing role already uses.
QString NextRoleId();
/// The count of the role's pending review entries of that kind ('1' the record, '2' its menu rights).
QString PendingRoleCountSQL(const QString& roleId, char rightFlag);
/// The entering operator of the role's pending rights review; empty when none is pending.
QString PendingRightsOperator(const QString& roleId);

/// The menus and extra rights a role of organisation `orgId` may be given (0: the head office's).
struct TRoleMenuSources {
    QString Menus;
    QString Rights;
};
TRoleMenuSources RoleMenuSources(int orgId);
/// Whether menu 5813 is left out of the role's trees: the role belongs to the head office approving through
/// organisation 0, or system parameter 61234 is "2".
bool RoleHides5813(int roleId);

/// Where a role tree is read from.
enum class TRoleRightsSource {
    Editor,   ///< the role's rights, as the editor without review reads them
    Current,  ///< the role's rights, as the editor under review reads them
    Snapshot, ///< an operator's live snapshot of the role
};
/// The menus of one subsystem and the extra rights of a role tree; `inputOperator` names the snapshot.
QString RoleMenuSelect(TRoleRightsSource source, int roleId, const QString& inputOperator,
                       const TRoleMenuSources& sources, const QString& subsystem, bool hide5813);
QString RoleExtraRightSelect(TRoleRightsSource source, int roleId, const QString& inputOperator,
                             const TRoleMenuSources& sources);
/// The code of a subsystem item of dictionary 10002.
QString RoleSubsystemCodeSelect(const QString& itemName);

/// A role's stored menu rights: menu number → extra-right letters.
using TRoleHeldRights = QMap<QString, QString>;
TRoleHeldRights RoleHeldRights(int roleId);

/// How the statements of a role tree are written.
struct TRoleRightsForm {
    QString Role;
    /// Rows of the role's snapshot in tcheckopmenurights instead of topmenurights.
    bool Snapshot = false;
    QString Date;
    QString Time;
    QString InputOperator;
    QString Reason;
    /// The log texts' colons after "菜单编号" and "菜单名称" full-width.
    bool FullWidthColons = true;
    /// The rights the trees were loaded from: the letters of a ticked menu that its node does not list, and the
    /// menus no tree shows, are written as they are.
    TRoleHeldRights Held;
};

/// The statements of a role tree's ticked menus, and one log text per changed menu compared with the rights as
/// loaded. A top-level menu with submenus none of which is ticked gives nothing, nor does its branch.
struct TRoleRightsBlock {
    QString Statements;
    QStringList Logs;
    /// The menus the trees showed.
    QSet<QString> Shown;
};
void AppendRoleTreeStatements(const TMenuTree& tree, const TRoleRightsForm& form, TRoleRightsBlock& block);
/// The statements of the held menus that no tree of the block showed, with their letters as they are.
void AppendUnshownRights(const TRoleRightsForm& form, TRoleRightsBlock& block);
/// Takes the loaded flags of `from` into `to` node by node at the same position where both have the same key.
void CopyGrantedByPosition(const TMenuNode& from, TMenuNode& to);
