#pragma once

// The server side of the trade-instance services. Each acts for the session's operator, who must hold a right
// row (MAVUACCOUNTRIGHTS) on the instance's trading-account group; the request's operator number and workstation
// items travel for the wire format only.
// - svc_mavu_insAdjust (l_instance_id, l_fund_id, l_combi_id, vc_inter_code, c_invest_type, c_position_flag,
//   vc_bind_seat, vc_stockholder_id, c_operator_type, c_combi_changed, en_adjust_amount, en_adjuct_invest,
//   en_adjust_profit): adjusts one tinstancestock row.
//   c_operator_type "1" adds en_adjust_amount to l_current_amount (the row is created when absent), "2"
//   subtracts it (never below 0); both add en_adjuct_invest to en_begin_invest.
//   "3" moves the holding cost by en_adjuct_invest and the realised profit by en_adjust_profit: the holding cost
//   is I * C / (C + S) (I the invested amount, C current and S sold quantity), so en_begin_invest changes by
//   en_adjuct_invest * (C + S) / C, and en_begin_total_profit by en_adjust_profit plus the share of that change
//   the sold part takes (S * en_adjuct_invest / C), which the profit formula deducts again. A holding without
//   C and S takes the cost change as it is; one with C = 0 and S > 0 has no cost to move.
//   c_combi_changed "1" applies the quantity change to the combi's own tunitstock row of the business date too.
//   The reply carries ErrCode 0, or ErrCode 1 and ErrMsg for a refused request (nothing is then written).

void registerInstanceServices();
void unregisterInstanceServices();
