#pragma once

#include <QString>

#include "platform/middleware/CashServices.h"

// The cash effects of the manual cash codes beyond the futures margin, as the cash services book them:
// - 101/102 current cash up/down; 155/156 cash in/out;
// - 121/122 pay-in/pay-out: the day's and the total pay-in (pay-out) columns and the cash; 123/124 their
//   reductions;
// - 103/104 freeze/unfreeze: a new tcashfrozendetail record (c_status '1', manual kind '4', the business flag of
//   CashBusinessFlag), added to en_frozen_balance (en_unfrozen_balance) of the unit's tassetday row once its
//   effective date has come (a forced decrease is a negative amount);
// - 105/106 cancel the freeze/unfreeze record l_frozen_no: c_status '2' with the cancellation date, and its balance
//   effect reversed when it had taken effect; a record already cancelled is refused;
// - 131/132 the fund's share up/down by en_occur_share: tfundasset.en_fund_share of the currency, or the unit's
//   tassetday.en_asset_share for a fund that keeps shares per asset unit (tfundinfo.c_asset_share '1').
// Every applied operation writes its tcurrents journal row.

/// One cash operation as the services store and apply it.
struct CashOperationRow : CashJournalEntry {
    qint64 batchNo = 0;
    double share = 0;
    int enableDate = 0;
    int disableDate = 0;
    QString enableFlag;
    qint64 frozenNo = 0;
    QString memo;
    int operatorNo = 0; ///< the maker
};

/// The codes whose effect this ledger books.
bool LedgerServes(const QString& code);
/// The amount is one the code takes: a freeze or unfreeze any but 0 (a forced change may be negative), a share
/// change any (it moves en_occur_share, never below 0), the other ledger codes 0 or more, every other code above 0.
bool AmountAccepted(const QString& code, double amount, double share);
/// The business flag of a freeze (103) or unfreeze (104) and of their cancellations (105, 106) and cash changes
/// (101, 102): 60101/60103 with an end date, else 40241/40243 above 0 and 40242/40244 otherwise; 60102, 60104,
/// 40101, 40102; 0 for any other code.
int CashBusinessFlag(const QString& code, const QString& endDate, double amount);
/// Refuses an entry the ledger cannot book: a cancellation of a record missing, already cancelled or of the other
/// kind.
void CheckLedgerEntry(mavu::sql::Database& db, const CashOperationRow& op);
/// Books the effect and the journal row; returns the journal serial.
qint64 ApplyLedgerEffect(mavu::sql::Database& db, const CashOperationRow& op);
