#pragma once

#include "platform/middleware/ServiceRegistry.h"

// The server side of the combi dialog's and the combi tools' services. Each acts for the session's operator, who
// must hold the operate right '2' (topfundright, his own or his roles') on the asset unit (add) or on the combi;
// the request's operator number and password travel for the wire format only.
// - svc_combi_add (the common combi fields, l_fund_id, l_asset_id, c_combi_type, vc_combi_no, vc_combi_name): a
//   new combi of the asset unit with the next seqcombiid, status '1', set up on the business date (sf_init_date),
//   l_param_id as sent; its layer-3 rights (l_role_id -1) copied from the operators' own rights on the asset unit
//   (those of operators with c_combi_asset_rights '1' unless system parameter 61054 is on), and from the caller's.
//   Replies l_combi_id.
// - svc_combi_state (the common fields, l_combi_id, c_status, vc_combi_name, vc_combi_no): applies them; a change
//   of class from '2' to '1' removes the constituents of the combi's own (not public) template. Replies
//   l_combi_id.
// - svc_mul_combi (l_basecombi_id): clears the combi's position records (tunitstock), which must add up to 0.
// - svc_merge (l_from_id, l_to_id, l_merge_total, en_ratio, l_stock_count and the positions stock0 … as
//   "inter code|invest type|seat|stockholder|quantity|position flag"): moves each position of the source combi
//   (its newest day's row) into the target combi, created there when absent: a single position (l_merge_total 0)
//   its quantity, a whole-combi merge (l_merge_total 1) en_ratio (above 0, at most 1) of what it may give, in whole
//   units; the balances and costs move in proportion to the cent, computed exactly, and the source keeps the rest.
//   The operator must operate both combis.
// The common fields: l_param_id, c_invest_type, vc_stocktype_right, vc_entrdire_right, c_combi_class,
// en_fund_value_ratio, vc_combi_identifier, vc_permit_market, vc_permit_busin_class, l_exponent_id,
// c_futures_invest_type, vc_ws_tradelevel, vc_wx_tradelevel, vc_apply_busin_class, c_fair_trade,
// l_bid_combi_id, l_bail_combi_id, vc_remark; integer fields take an empty text as null. A bad request is
// refused with its reason.

void registerCombiServices();
void unregisterCombiServices();
