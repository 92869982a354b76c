#pragma once

#include <QString>

// Flow steps that drive one back-office procedure or service each.

/// The cash-freeze step of the cross-market ETF server: 0, or -1 with the error text in errMsg.
int Ex_sp_fundhb_CshSbFrzn_ETFServer(const QString& params, QString& errMsg);
/// The dividend-tax back-payment settlement for the funds of parameter field 1.
int ex_DealHLSData(const QString& params, QString& errMsg);
/// The refinancing lender side for the run number of parameter field 11.
int ex_DealZRTCJR(const QString& params, QString& errMsg);
/// The cash and stock transfers of cross-market ETFs: 0 after all of them; at the first failure the step ends,
/// shows its text, sends it as a level-2 line and returns -1 with it in errMsg (earlier transfers stay).
int ex_DealRTGSEtfData(const QString& params, QString& errMsg);
