#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "admin/operators/dialog/OperatorDialogRules.h"

// The statements and selects of the operator dialog's role, login-time, workstation and contract-type tabs.
// Operator, organisation and role ids are numbers; station texts pass through QuotedStr.

/// A row of the workstation list: the station, its IP and whether the operator may log in from it.
struct TStationRight {
    QString StationNo;
    QString Ip;
    bool HasRight = false;
};

/// Replaces the operator's roles by `roleIds`; with `listed` false (the role list has no items) only the delete.
QString GetRoleRightSQL(int code, bool listed, const std::vector<int>& roleIds);
/// Replaces the operator's own login time windows.
QString GetTimeRightSQL(int code, const std::vector<TTimeWindow>& windows);
/// Replaces the operator's own stations by the ticked rows; "" without rows. With `useIpControl` the row's IP
/// goes with it; with `isolation` a shared station granted becomes the organisation's.
QString GetStationRightSQL(int code, const std::vector<TStationRight>& rows, bool useIpControl, bool isolation,
                           int org);
/// Replaces the operator's own contract types by the ticked codes.
QString GetContractRightSQL(int code, const QStringList& codes);

/// The role list of the operator: hasright, l_role_id, vc_role_name of the organisation's roles, the negative
/// ones and those of organisation -1.
QString RoleRightSelect(int code, int org);
/// The workstation list of the operator with the row "-1" "所有站点"; under isolation the organisation's and
/// the shared stations only.
QString StationRightSelect(int code, bool isolation, int org);
/// The contract types of dictionary 40401 with the operator's ticks.
QString ContractRightSelect(int code);
/// The operator's own login windows.
QString TimeRightSelect(int code);
/// Whether the organisation controls logins by IP: its c_use_ip_control.
QString IpControlSelect(int org);
