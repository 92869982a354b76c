#pragma once

#include <QString>
#include <QStringList>

// The comparison of the funds' own net value with the valuation table's, and the subject adjustments that
// close the differences.

/// The comparison query of the business date `dateText` (yyyymmdd): per fund of the operator's right '1',
/// l_date, l_fund_id, vc_fund_name, fin_net_value, sys_net_value and diff_net_value (own less valuation), in fund
/// order. Parameters 20905, 20907, 60591 and 60772 choose the subject, the amount column and the sums. Raises
/// MavuError for a date that is no yyyymmdd number.
QString GetDiffNetValueSQL(const QString& dateText);

/// Posts one subject adjustment per fund (svc_adjust_sub) that closes its difference, refreshing the fund's
/// asset figures after each. The funds whose adjustment failed, or that an exception kept from being reached,
/// are left in `failedFunds`; true when there is none.
bool IAdjustSubject(const QStringList& fundIds, const QStringList& differences, int count, QStringList& failedFunds);
