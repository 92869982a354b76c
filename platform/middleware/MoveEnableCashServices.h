#pragma once

#include "platform/middleware/ServiceRegistry.h"

// The server side of svc_MvEnCash: moves of available cash between asset units and their return, acting for the
// session's operator.
// - 181 (vc_record<i> "source unit|target unit|currency|amount|source fund" for l_count records, l_target_fund):
//   one tcashbusiness row per record with a non-zero amount, all under one batch number (the first row's
//   l_busin_no): code '181', the source fund's business date, c_check_flag '2', c_return_deal_flag '0'. No cash
//   moves; the availability model counts the amount not yet given back against the source and for the target.
//   A zero amount is accepted and books nothing. The reply holds l_batch_no.
// - 182 (vc_record<i> "l_busin_no|l_batch_no|amount given back" for l_count records): an open move of that number
//   and batch gets en_back_balance (0 to its amount), c_return_deal_flag '1' and l_return_date the source fund's
//   business date; a zero amount gives nothing back and leaves the move open.
// A record that names no unit of its fund, a target unit outside l_target_fund or the source itself, a unit without
// the operate right, a negative amount, an amount above the source unit's T+1 available in the currency
// (UnitAvailableCash, the records before it counted: "划转金额大于T+1可用金额!!") or a move that is not open is
// refused; any refusal leaves nothing behind. Each call first books the forward cash effects that have come due.

void registerMoveEnableCashServices();
void unregisterMoveEnableCashServices();
