#pragma once

// The server side of the cash window's batch margin queries, on the installation's database. Both take
// vc_query_type, l_query_count and the items record0, record1, … ("asset id|…", up to l_query_count of them) and
// answer l_return_count and record0, record1, … = "asset id|currency|available", one record per currency row of
// each requested asset unit's tassetday, in request order and currency order; a unit without day rows gives none.
// - svc_qryif_blnc: available index-futures margin, en_futures_balance less en_future_frozen_balance.
// - svc_qryqq_blnc: usable cash of an options unit, en_current_cash less en_frozen_balance plus
//   en_unfrozen_balance.
// A record whose asset id is not a whole number refuses the request.

void registerMarginQueryServices();
void unregisterMarginQueryServices();
