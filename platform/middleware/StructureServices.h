#pragma once

// The server side of the fund structure's combi services. Each acts for the session's operator, who must hold the
// operate right '2' on the combi (topfundright, layer 3, his own or his roles'); the request's operator number and
// password travel for the wire format only.
// - svc_comb_modify (l_combi_id, c_cal_type, c_coeficient_class, stock0 … stock<n-1> as "inter code|fraction",
//   l_stock_count n): replaces the constituents and the weight type of the combi's weight template; a combi
//   without a template first gets one of its own (a new tcombibaseparam row of its fund and class, which
//   tcombi.l_param_id then names). A public template (fund -1) is not changed here.
// - svc_dele_stock (l_basecombi_id, vc_inter_code): deletes that constituent of the combi's template.
// A bad request is refused with its reason.

void registerStructureServices();
void unregisterStructureServices();
