#pragma once

#include "platform/middleware/ServiceRegistry.h"

// The server side of the asset-unit services. Each acts for the session's operator, who must hold the operate
// right '2' (topfundright, his own or his roles') on the fund (add) or on the asset unit (modify); the request's
// operator number and password travel for the wire format only. The request carries the tasset columns by their
// names, en_ratio and en_futures_prepare, and the further sub-accounts as c_fc_type<n>, l_branch_no<n>,
// vc_capital_account<n>, vc_capital_password<n> (and c_modify_flag<n>: "0" insert, "1" update) for n = 1 to
// l_fc_Amount.
// - svc_asset_add (l_fund_id, …, l_account_id 0 for none): a new unit of the fund with the next seqassetid; its
//   tassetday row in the fund's collect currency with en_ratio and en_futures_prepare; its sub-accounts
//   (tassetfcset type 1 for the exchange branch and 2 for the derivative branch when not "0", and every row n);
//   layer-2 rights (l_role_id -1) on the unit for every operator with a fund row of his own and for the caller.
//   Replies l_asset_id.
// - svc_asset_modif (l_asset_id, …): applies the packet's columns; adds en_ratio and en_futures_prepare to the
//   unit's tassetday row in the fund's collect currency; a change to status '2' expires every combi of the unit,
//   to '3' freezes its valid ones; sub-account types 1 and 2 follow the two branches ("0": none), rows n by their
//   modify flag. Replies l_asset_id.
// - svc_ctp_qry (query_type "4", l_branch_serial_no, vc_capital_account, vc_capital_password,
//   vc_capital_password_new): the futures counter's password change, simulated on tcounteraccount (the branch's
//   serial number as its branch): the new password is recorded when the old one matches. The reply's ret_pack is
//   a packed result set of error_no (0 when changed) and error_info.
// A bad request is refused with its reason.

int AddAssetUnit(ServiceContext& context);
int ModifyAssetUnit(ServiceContext& context);

void registerAssetServices();
void unregisterAssetServices();
