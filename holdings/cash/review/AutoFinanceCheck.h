#pragma once

#include <QString>

/// The automatic cash check flow step: `params` is the check date (yyyymmdd) and the comma-separated fund ids
/// joined by '|'. Checks the funds' cash against the valuation table (svc_AutoCheck), refreshes their asset
/// figures, offers to adjust the net-value differences, and back-fills the cash journal. 0 when the check passed
/// and no later step failed, -1 otherwise; `msg` holds the outcome.
int AutoFinanceCheck(const QString& params, QString& msg);
