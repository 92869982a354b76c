#pragma once

// The server side of the fund structure window's node services: deleting asset units and combis, and binding the
// stockholders of a fund account to its combis. Each acts for the session's operator, who must hold the operate
// right '2' (topfundright, his own or his roles') on the asset unit or on the combi; the request's operator number
// and password travel for the wire format only.
// - svc_dele_asset (l_asset_id): deletes the asset unit (tasset) with its tassetday and tassetfcset rows and its
//   combis, each as svc_dele_combi deletes one, and the rights rows of the unit.
// - svc_dele_combi (l_basecombi_id): deletes the combi (tcombi) with its rights (topfundright), its order
//   stockholders (tentruststockholder) and its trading seats (ttradeseat).
// - svc_add_tdstkhd (l_fund_id, l_combi_id, c_market_no, vc_stockholder_id, c_default_status): binds the
//   stockholder to the combi of the fund, a tentruststockholder row, unless the binding exists.
// - svc_del_tdstkhd (the same fields): removes that binding.
// A unit that does not exist or a bad request is refused with its reason.

void registerStructureNodeServices();
void unregisterStructureNodeServices();
