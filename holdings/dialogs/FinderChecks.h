#pragma once

#include <vector>

#include <QString>

class TQMQuery;

// What the cash and exchange finders share without widgets: their date-range checks and the account-group
// lists and sub-queries the cash window builds its SQL with.

/// One date range of a finder: its two ends (yyyymmdd) and whether each is in use (a ticked picker).
struct TDateRange {
    bool startUsed = true;
    bool endUsed = true;
    int start = 0;
    int end = 0;
    QString message; ///< shown when the end lies before the start
};

/// The first range, in order, whose two ends are in use and whose end lies before its start; -1 when none.
int FirstReversedRange(const std::vector<TDateRange>& ranges);

/// The funds of the groups (a ','-list of group ids) that are not of market type '1', joined by ','. A failure
/// is logged as "TAccountGroupFrame.getFundIDS: " + error and the ids read so far are returned; ids that are
/// no list of integers give "" and a log line.
QString GroupFundIds(TQMQuery& query, const QString& groupIds);
/// The asset units of the groups, of funds not of market type '1', each once: a group whose first member is a
/// whole fund (l_asset_id -1) gives every unit of its funds, any other group its own units. Failures as
/// GroupFundIds, with "TAccountGroupFrame.getAssetIDS: ".
QString GroupAssetIds(TQMQuery& query, const QString& groupIds);
/// "select distinct l_fund_id from tgroupfundcombi where l_group_id in (ids)"; "" for no ids, and for ids that
/// are no list of integers (logged).
QString GroupFundSubquery(const QString& groupIds);
/// The same over l_asset_id.
QString GroupAssetSubquery(const QString& groupIds);
