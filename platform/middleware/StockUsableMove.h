#pragma once

#include "platform/middleware/ServiceRegistry.h"

// svc_move_stock's usable-quantity codes. Both need the operate right '2' on the fund, the combi and the target
// combi, act for the session's operator and are applied at once, never queued.
// - 261 moves usable quantity while the holdings stay: the source position's l_frozen_amount and the target
//   position's l_unfrozen_amount (created when missing) each rise by the amount, which the source's usable
//   quantity must cover. Its row is stored processed ('2', c_deal_flag '1') and open for give-back
//   (c_return_deal_flag '0'), in the request's batch when that is not 0, else in its own; the reply carries
//   l_busin_no and l_batch_no.
// - 262 gives back the stored 261 row l_busin_no, all or nothing: when the target's usable and unfrozen quantities
//   and the source's frozen quantity cover the row's amount (a code merge or an unfreeze may have taken them) both
//   figures are reversed, the 261 row is marked given back (c_return_deal_flag '1', l_return_date
//   the fund's business date), a 262 row is stored and the reply's en_move_amount is the amount; otherwise, and for
//   a row already given back, en_move_amount is 0 and nothing changes.

/// True when the request is one of the usable-quantity codes of svc_move_stock.
bool IsUsableMoveRequest(const ServiceContext& context);
int ServeUsableMove(ServiceContext& context);
