#pragma once

// The server side of the batch transfer of instance holdings, svc_mavu_insmove. It acts for the session's operator,
// who must hold a right row (MAVUACCOUNTRIGHTS) on the groups of both instances of a detail.
// Request: l_fund_id, l_move_count, l_operator_no, vc_busin_opflag, vc_memo and vc_record_0 .. vc_record_{count-1},
// each the twelve '|'-joined fields source instance, combi, stockholder, seat, inter code, position flag, price
// type, price, invest type, target instance, target combi, quantity.
// Each detail moves the quantity from the source instance's tinstancestock row of the fund to the target instance's
// row in the target combi (created when absent), with the same stockholder, seat, security, invest type and
// position flag. The book moves at cost whatever the price type: the source's invested amount falls by its share of
// the moved quantity, I * q / (C + S), which keeps its unit cost, and the target's rises so that its holding cost
// grows by that amount. When the target combi differs from the source combi the combi holdings (tunitstock of the
// business date) move with it, the target combi's row being created when absent.
// A detail that cannot be booked (malformed, no such source row, not enough unfrozen quantity, not enough combi
// quantity, no right) is skipped and reported: the reply carries ErrCount and, per failure j, vc_record_j = the
// detail's index, '|' and the reason. The other details are booked.

void registerInstanceMoveServices();
void unregisterInstanceMoveServices();
