#pragma once

#include <QString>

// The selects of the account-group window: the group lists, the member lists and the tree.

/// The columns of taccountgroup that the group list and the edit dialog carry, as "A.COL,..." without the key.
QString AccountGroupFields();
/// The formal group list: the groups of the types the operator (":SOPERATOR") sees, with the product and type
/// names.
QString GroupListSQL();
/// The review list of groups, with the state texts, operators, dates and times of the entries.
QString GroupReviewSQL();
/// The formal members, the code and name columns carrying ids.
QString MemberSelectSQL();
/// The member rows of the groups whose types the operator sees.
QString MemberRightsSQL(const QString& operatorNo);
/// The review rows of members with the state texts, operators, dates and times of their entries.
QString MemberReviewSelectSQL();
/// The "显示未复核" list: the formal members without a pending review row and the pending review rows.
QString PendingMemberListSQL(const QString& condition, const QString& groupFilter);

/// The group types the operator holds any right on, limited to the codes of `typeFilter` when it is not empty.
QString GroupTypeTreeSQL(const QString& typeFilter, const QString& operatorNo);
/// The groups of a type shown in the tree: the operator's own (`ownOnly`), or those of types he sees with right
/// '1' and those he created; `orgCondition` limits them to an organisation.
QString GroupTreeSQL(const QString& groupType, const QString& operatorNo, bool ownOnly, const QString& orgCondition);
