#pragma once

#include <QString>
#include <QStringList>

class TQMQuery;

// The routines of the trading-account window and its dialogs that only read the database: the holdings check of a
// cancel, the combi mapping test, the account templates' overlap test and the group lookups. Ids and numbers are
// written as numbers; texts only as quoted literals.

/// The kinds of CheckNoHoldings.
enum TAccountHoldingKind { hkGroup = 1, hkAccount = 2 };

/// True when the accounts in status '0' of group `id` (kind 1) or the account `id` (kind 2) have no instance holding
/// above 0 in their mapped fund and combi, booked to an instance of the account's group; any other kind is false.
bool CheckNoHoldings(int id, int kind);
/// True when an account of the group in status '0' is mapped to the combi number of the combi `combiId`.
bool IsCombiLinkedInGroup(int groupId, int combiId);

/// The first item of the ','-list `chosen` that occurs as a whole item in `inUse` (a ','-list, an sf_z9_concat
/// result); empty when none does.
QString FirstOverlappingItem(const QString& inUse, const QString& chosen);
/// The items of `column` that the other valid templates of the group and type use, joined by ','. `ownId` is the
/// template being modified (0 in add mode), left out.
QString TemplateItemsInUse(const QString& column, const QString& accountType, int groupId, int ownId);

/// Reopens `query` on `sql` with its controls disabled meanwhile; the row that was current is current again when
/// its bookmark is still valid, else the first row.
void ReopenKeepingRow(TQMQuery* query, const QString& sql);
