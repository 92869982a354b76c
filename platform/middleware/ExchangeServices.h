#pragma once

#include "platform/middleware/ServiceRegistry.h"

// The server side of svc_mavu_Exchange, the foreign-currency exchange (code 501) of an asset unit's cash, kept in
// texchangebusiness and acting for the session's operator.
// - An entry (c_check_flag "2", needing the operate right '2' on the asset unit) is stored with a new l_busin_no
//   (seqbusinno) and answered with c_check and l_busin_no: it waits as '1' (c_check "1") while the exchange window
//   shows its review page (parameter 30220 set and not "0"), else it is stored as '2' and applied at once (c_check
//   "0").
// - A review works on the stored row l_busin_no while it is '1': "3" passes and applies it, "4" refuses it (both
//   needing the review right '3' on the asset unit), "5" voids it (its maker only); each records the reviewer, the
//   review date (the fund's business date) and time and the packet's vc_memo and vc_check_memo.
// Applying takes source amount + fee from the unit's source-currency tassetday row and adds the target amount to
// its target-currency row; a missing row is created on the fund's business date. Any refusal leaves nothing behind.

int ServeExchange(ServiceContext& context);

void registerExchangeServices();
void unregisterExchangeServices();
