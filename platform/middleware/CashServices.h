#pragma once

#include "platform/middleware/ServiceRegistry.h"
#include "platform/sql/Value.h"

// The server side of three cash services: svc_change_ast, svc_fro_asset and svc_cancelfro (svc_move_asset is
// MoveAssetServices'). Each
// serves the operation codes of its own (the cash operation packet's table) and acts for the session's operator.
// - An entry (c_check_flag "2", needing the operate right '2' on the asset unit) either waits for review, stored as
//   a pending tcashbusiness row (c_check_flag '1', its own batch or the packet's for a batch, l_busin_no from
//   seqbusinno) and answered c_check "1" with l_busin_no and l_batch_no, or is applied at once: the row stored with
//   c_check_flag '2', its effect on the unit's tassetday row of the currency and a tcurrents journal row, answered
//   with l_busin_no, l_batch_no and l_current_no (the journal serial).
// - A review (c_check_flag "3" pass, "4" refuse, needing the review right '3' on the asset unit) works on the
//   stored row l_busin_no while it is pending, not deleted and not processed: "3" applies the stored row's effect, "4"
//   changes no balance; both record the reviewer, the review time and memo and the packet's memo.
// An entry waits when the cash window shows its review page (any of parameters 30206, 30207, 30212, 30215, 30223
// not "0") and its code is a futures-margin code (108-111, 151, 152, 171, 172) or the batch transfer 112; every
// other entry is applied at once, unless its code is switched to wait (SetCashCodeWaits). The effects served are
// those of the futures-margin codes on en_current_cash, en_frozen_balance, en_futures_balance and
// en_future_frozen_balance, and those of the cash ledger (CashLedger.h); a code whose effect is not served is
// refused. Any refusal leaves nothing behind.

int ServeCashOperation(ServiceContext& context);
/// Switches a code's entries to wait for review whatever the window shows (`waits`), or back to the rule above.
void SetCashCodeWaits(const QString& code, bool waits);

/// An entry of the code waits for review: the cash window shows its review page and the code is one it reviews.
bool CashEntryWaits(mavu::sql::Database& db, const QString& code);

/// One row of the cash journal tcurrents.
struct CashJournalEntry {
    qint64 businNo = 0;
    int date = 0;
    QString code;
    int fund = 0;
    int asset = 0;
    QString currency;
    mavu::sql::Value amount; ///< exact, as booked
};

/// Writes the journal row of a booked amount, en_post_balance the unit's cash in the currency after it; returns
/// its serial.
qint64 BookCashJournal(mavu::sql::Database& db, const CashJournalEntry& entry);

void registerCashServices();
void unregisterCashServices();
