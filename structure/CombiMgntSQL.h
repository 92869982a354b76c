#pragma once

#include <QString>

/// The group id of the tree's last group, "无", which holds the funds of no group.
constexpr int kNoGroupId = -1000;

// The statements of the fund structure window and its dialogs, built from the window's settings and the login
// operator's right conditions. Texts an operator typed enter only as quoted literals.

/// The status list of the tree's and the combi list's asset units or combis: '1', '2' unless expired ones are
/// hidden, '3' unless frozen ones are, as "'1','2','3'".
QString StatusList(bool hideExpired, bool hideFrozen);

/// The account groups of a group type, by name: l_group_id, vc_group_name; only the login operator's own groups
/// when `ownOnly` (the type's c_self_creatuse).
QString GroupTreeSQL(const QString& groupType, bool ownOnly);
/// The (l_group_id, l_fund_id) pairs of the type's groups, by fund.
QString GroupMemberSQL(const QString& groupType, bool ownOnly);
/// Every fund account: l_fund_id, l_account_id, vc_account_name, c_account_status, by fund and account.
QString AccountTreeSQL();
/// The asset units the operator may query with a status of the list; with an account level only those with an
/// account, by account, else by fund.
QString AssetTreeSQL(bool accountLevel, const QString& statuses);
/// The combis the operator may query with a status of the list, with their fund, asset unit and account, by fund,
/// asset unit and combi.
QString CombiTreeSQL(const QString& statuses);
/// The group page of a group: its funds on which the login operator holds the query right; for the group "无"
/// (-1000) the funds of `noneFunds` (ids each followed by ',').
QString GroupPageSQL(int groupId, const QString& groupType, bool ownOnly, const QString& noneFunds);
/// The combi list below a fund, account or asset unit ("-1": no condition on that key), with the asset unit,
/// fund, weight template and its constituent count.
QString CombiListSQL(const QString& fundId, const QString& accountId, const QString& assetId, const QString& statuses);

/// The locate dialog's search: the combis with their fund, account and asset unit that the operator may query,
/// whose fund, asset-unit and combi names contain the trimmed texts (an empty text matches every name); only
/// combis of status '1' when `filter` is "1"; only asset units with an account when `accountLevel`.
QString LocateCombiSQL(const QString& filter, bool accountLevel, const QString& fundName, const QString& assetName,
                       const QString& combiName);
