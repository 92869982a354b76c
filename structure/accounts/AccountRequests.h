#pragma once

#include <QString>

class TPackEx;
class TqmPackage;

// What the fund structure window's node and account services share: the head of every request and the removal
// batch of the operators' own rights rows.

/// Adds l_operator_no, vc_password (the default password), vc_connection_id "0" and the workstation's
/// vc_computer_name, vc_mac and vc_volserial_no, in this order.
void AddServiceRequestHead(TqmPackage& packet);
/// The rows of the select (l_operator_no, l_fund_id, l_asset_id, l_basecombi_id) as the topfundright key packet
/// with l_role_id "-1".
TPackEx OwnRightsPack(const QString& sql);
