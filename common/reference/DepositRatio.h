#pragma once

#include <array>

#include <QString>

/// The five contract positions (current month, next month, first, second and third quarter month): their
/// months in [0..4], their two-digit years in [5..9].
using TContractMonths = std::array<int, 10>;

/// Rebuilds the futures margin ratios (tfuturedepositratio) from the ratio templates in one block:
/// cType "1" for all domestic futures of broker `sBrockno` (only for country "CN"; with `kindNo` not 0
/// restricted to that kind and updated from its template), cType "2" for all brokers and stockholders of
/// the templates of contract `sFuturecode` (market `sMarketNo`, else the contract's). 0 on success or when
/// nothing is to be done, -1 with `errMsg` for a wrong argument; raises MavuError "[SetDepositratio]出错!"
/// + the database error when the block fails.
int SetDepositratio(QString& errMsg, const QString& cType, const QString& sBrockno, const QString& sFuturecode,
                    const QString& sStockholder, const QString& sCountry, int kindNo, const QString& sMarketNo);
/// SetDepositratio without a market.
int SetBrokerDepositratio(QString& errMsg, const QString& cType, const QString& sBrockno, const QString& sFuturecode,
                          const QString& sStockholder, const QString& sCountry, int kindNo);
/// Rule 1: the last trading day of the business month's contract, the third Friday moved back to a
/// trading day of calendar "00" (-1 when there is none); 0 for any other rule.
int GetContractExpiryByRule(int rule);
/// The contract positions seen from the business date; a contract of this month that expired before the
/// business date (`expiryDate`) moves them on by one month.
void GetContractMonths(int expiryDate, TContractMonths& months);
