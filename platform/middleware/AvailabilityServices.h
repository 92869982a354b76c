#pragma once

#include "platform/middleware/ServiceRegistry.h"

// The server side of the margin queries and of the automatic cash check, on the installation's database.
// - svc_if_balance (l_asset_id): en_balance, the asset unit's index-futures margin available, en_futures_balance
//   less en_future_frozen_balance of its CNY day row; with c_busin_class "r" (options) its usable cash,
//   en_current_cash less en_frozen_balance plus en_unfrozen_balance. 0 for a unit without that row.
// - svc_mavu_futurebalce (l_query_count records "asset|currency|...", an empty currency read as CNY): for each,
//   the record of the same number "asset|currency|available|balance|in use|" of the unit's day row in the
//   currency (available en_futures_balance less en_future_frozen_balance, in use en_future_frozen_balance; 0
//   without the row), then l_return_count; one statement for all the records.
// - svc_qry_amount (record0 ")|0|0|combi|code|stockholder|seat|invest type"): record0 "combi|code|usable|" with the
//   usable lock of that position, en_lock_amount less en_unlock_amount less en_current_covered_amount of tunitstock
//   (0 without the row).
// - svc_AutoCheck (l_date): for each fund with layer-'1' rows of tfadata on the date, compares its cash in its own
//   currency (the sum of its asset units' en_current_cash) with the signed sum of the valuation table's cash class
//   ('1'); vc_check_result names the funds that differ, or says that all agree. Refused for a date that is not
//   yyyymmdd.
// - svc_adjust_sub (l_fund_id, vc_currency_no, l_date, vc_busin_opflag, en_occur_balance): books a subject
//   adjustment on the fund's tfundasset row of the currency, 301 raising en_other_profit, 302 raising
//   en_other_expense, so that the fund's own net value moves up or down by the amount. Refused, nothing booked,
//   when the session's operator lacks the operate right '2' on the fund, for another code or an amount that is
//   no positive number.

void registerAvailabilityServices();
void unregisterAvailabilityServices();
