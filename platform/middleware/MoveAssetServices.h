#pragma once

#include "platform/middleware/ServiceRegistry.h"
#include "platform/sql/Database.h"

// The server side of svc_move_asset: cash transfers between asset units, codes 107 (single and batch transfers,
// the legs of vc_exchange_string "busin|asset|target|amount|", the currency vc_currency_no) and 112 (the batch
// transfer within one capital account, the legs of vc_move_new_info0..l_Count-1
// "fund|asset|target fund|target|currency|amount|0"), acting for the session's operator.
// - An entry (c_check_flag "2", the operate right '2' on every source unit) stores one tcashbusiness row per leg
//   under one batch number (that of the first leg's l_busin_no), with l_target_fund/l_target_asset of the leg and
//   the packet's dates, points, c_influence_t0, l_return_date, c_return_point, c_print_payment_paper and
//   c_batch_move; c_return_deal_flag '0' (an automatic return is stored only). A 112 entry waits for review as the
//   cash window's review rule says (rows '1'), a 107 entry is applied at once (rows '2'). The reply holds c_check
//   ("1" waiting, else "0"), l_busin_no of the first leg and l_batch_no.
// - A review (c_check_flag "3" pass, "4" refuse, the review right '3' on every source unit) works on every pending,
//   undeleted, unprocessed row of the batch l_batch_no (or of the row l_busin_no when no batch is named): both
//   record the reviewer, the review date and time and vc_check_memo; "3" applies the legs.
// Applying a leg moves en_current_cash from the source unit's tassetday row of the currency (refused when there is
// none) to the target's (created, dated the target fund's business date, when missing) with a tcurrents row each;
// a leg whose l_operate_enable_date is after the source fund's business date is booked at the first cash service
// call on or after that date (BookDueCashMoves), a zero amount books nothing. A leg is entered or passed only when the
// source unit has a day row of the currency and covers the amount, or may overdraw (tasset.c_overdraft '1'): a leg
// effective after the source fund's business date by its T+1 available (UnitAvailableCash, the legs stored before it
// counted), any other by its usable cash; a transfer needs the right on the target unit as on the source, and with
// 30301 at "0" the maker cannot review his own batch. Any refusal leaves nothing behind.

/// Books the forward cash effects whose date has come: those of the cash ledger (BookDueCashEffects) and the
/// transfer legs applied or passed before their effective date.
void BookDueCashMoves(mavu::sql::Database& db);

void registerMoveAssetServices();
void unregisterMoveAssetServices();
