#pragma once

#include <QString>
#include <QStringList>

#include "admin/roles/RoleRightsSQL.h"

// The saves of a role's menu rights: straight into topmenurights, or through the double-entry review (an entry
// with the entering operator's snapshot, approved or refused by a second operator). Each is one transaction;
// notices and log rows follow its commit.

/// Replaces the role's topmenurights rows by the block's statements, then sends "topmenurights" and writes the
/// block's log rows (kind 5, "修改角色权限"). Raises the database failure, having changed nothing.
void SaveRoleRights(const QString& role, const TRoleRightsBlock& block);

/// Opens the role's rights review entry, or renews the date and time of the pending one, and replaces the
/// entering operator's snapshot by the block's statements. `failure` names the step that failed; raises.
void EnterRoleRights(const QString& role, const QString& operatorNo, const TRoleRightsBlock& block, QString& failure);

/// How an approval ended.
enum class TRoleApproval {
    Approved,
    Mismatch,   ///< the snapshots differ; nothing is left of the approval
    NotDecided, ///< the entry is no longer pending, or the operator may not decide it
};

/// The entry under review.
struct TRoleEntry {
    QString Role;
    QString InputNo;
    QString SnapshotOperator; ///< named as the operator of the approval's log rows
};

/// Approves the entry in one transaction: the reviewer's snapshot from `block`, the comparison with the entered
/// one, the role's rights replaced, the entry and both snapshots closed. On success sends "topmenurights" and
/// writes the block's log rows. `mismatched` lists the names of the menus found in one snapshot only; `failure`
/// the step that raised.
TRoleApproval ApproveRoleRights(const TRoleEntry& entry, const TRoleRightsBlock& block, QStringList& mismatched,
                                QString& failure);
/// Refuses the entry: '3', the role's review row and both snapshots closed, the rights unchanged. False when the
/// entry could not be decided. Raises the database failure; `statements` holds what it ran.
bool RefuseRoleRights(const TRoleEntry& entry, QString& statements);
