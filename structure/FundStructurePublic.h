#pragma once

#include <QString>

// What the fund structure window and its dialogs share: a fund's net asset value, and the condition that limits
// lists to the login's organisation and department, whose ids the host puts into the process environment.

/// Brings the fund's value in vfundasset up to date (sp_refresh_fundasset).
void RefreshFundAsset(const QString& fundId);
/// The fund's net asset value after RefreshFundAsset; 0 when vfundasset has no row of the fund.
double FundNetAsset(int fundId);
/// The environment variable "l_org_id" as an integer; 0, with a host-log line, when it is missing or no number.
int GetEnvOrgId();
/// The environment variable "l_dept_id" as an integer; 0, with a host-log line, when it is missing or no number.
int GetEnvDeptId();
/// "alias.l_org_id=<org> and alias.l_dept_id =<dept>   " (without an alias the bare columns, led by a blank),
/// led by " and " in mode 1. The ids are read from the environment while their cached value is 0.
void OrgDeptFilter(int mode, const QString& alias, QString& result);
