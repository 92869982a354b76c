#pragma once

#include <QString>

#include "platform/middleware/CashServices.h"
#include "platform/middleware/ServiceRequest.h"

// The cash effects of the manual cash codes beyond the futures margin, as the cash services book them:
// - 101/102 current cash up/down; 155/156 cash in/out;
// - 121/122 pay-in/pay-out: the day's and the total pay-in (pay-out) columns and the cash; 123/124 their
//   reductions;
// - 103/104 freeze/unfreeze: a new tcashfrozendetail record (c_status '1', manual kind '4', the business flag of
//   CashBusinessFlag), added to en_frozen_balance (en_unfrozen_balance) of the unit's tassetday row once its
//   effective date has come (a forward one at the first cash service call on or after its date, BookDueCashEffects;
//   a forced decrease is a negative amount);
// - 105/106 cancel the freeze/unfreeze record l_frozen_no of the packet's unit and currency: c_status '2' with the
//   cancellation date, and its balance effect reversed when it had taken effect; a record already cancelled is
//   refused;
// - 131/132 the fund's share up/down by en_occur_share: tfundasset.en_fund_share of the currency, or the unit's
//   tassetday.en_asset_share for a fund that keeps shares per asset unit (tfundinfo.c_asset_share '1').
// Every applied operation writes its tcurrents journal row.

/// One cash operation as the services store and apply it.
struct CashOperationRow : CashJournalEntry {
    qint64 batchNo = 0;
    mavu::sql::Value share; ///< exact
    int enableDate = 0;
    int disableDate = 0;
    QString enableFlag;
    qint64 frozenNo = 0;
    QString memo;
    int operatorNo = 0; ///< the maker
};

/// The codes whose effect this ledger books.
bool LedgerServes(const QString& code);
/// The signs the amount of a code may take: a freeze or unfreeze any but 0 (a forced change may be negative), the
/// other ledger codes 0 or more, every other code above 0. A share change moves en_occur_share, 0 or more.
AmountSign AmountRule(const QString& code);
/// The business flag of a freeze (103) or unfreeze (104) and of their cancellations (105, 106) and cash changes
/// (101, 102): 60101/60103 with an end date, else 40241/40243 above 0 and 40242/40244 otherwise; 60102, 60104,
/// 40101, 40102; 0 for any other code.
int CashBusinessFlag(const QString& code, const QString& endDate, double amount);
/// Refuses an entry the ledger cannot book: a cancellation of a record missing, already cancelled, of the other
/// kind or of another fund, unit or currency than the packet's.
void CheckLedgerEntry(mavu::sql::Database& db, const CashOperationRow& op);
/// Refuses, inside the booking's transaction, an operation that takes from the unit's day row more than the figure
/// its dialog checks holds: usable cash (current less frozen plus unfrozen) for 102, 122, 123, 156, 108 and a
/// freeze, the futures margin available for 109 and 171, the futures balance for 111, the frozen futures margin for
/// 172, the frozen (unfrozen) amount for a forced freeze (unfreeze) decrease. A unit whose overdraft flag
/// (tasset.c_overdraft, absent read as '1') is '1' may overdraw its usable cash and margin; frozen figures never go
/// below 0.
void CheckCashCover(mavu::sql::Database& db, const CashOperationRow& op);
/// Refuses unless the unit's usable cash in the currency covers the amount, or the unit may overdraw: with
/// `belowZero` when it is already below 0, else with `shortfall`.
void CheckUsableCash(mavu::sql::Database& db, int asset, const QString& currency, const mavu::sql::Value& amount,
                     const QString& belowZero, const QString& shortfall);
/// Refuses unless the available figure covers the amount, or the unit may overdraw: with `belowZero` when the figure
/// is below 0, else with `shortfall`.
void CheckAvailableCovers(mavu::sql::Database& db, int asset, const mavu::sql::Value& available,
                          const mavu::sql::Value& amount, const QString& belowZero, const QString& shortfall);
/// Books the forward effects whose date has come: the freezes and unfreezes (103/104) and transfers (107/112) applied
/// or passed before their effective date and not yet booked, on the funds whose business date has reached it. Each is
/// marked processed (c_deal_flag '1') once booked; a freeze cancelled before its date books nothing.
void BookDueCashEffects(mavu::sql::Database& db);
/// Marks the operation's forward effect booked (c_deal_flag '1').
void MarkCashBooked(mavu::sql::Database& db, qint64 businNo);
/// Books the effect and the journal row; returns the journal serial.
qint64 ApplyLedgerEffect(mavu::sql::Database& db, const CashOperationRow& op);
