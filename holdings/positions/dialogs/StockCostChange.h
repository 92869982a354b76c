#pragma once

#include <QString>

// The change amounts of a security cost or profit adjustment: each a statement that the database evaluates over
// the holding's row. A target becomes the change that brings the holding to it; a change is spread over the
// quantity still held. The new-basis amounts first read the day's trades pending settlement.

/// What a computation reads of the dialog.
struct TCostChangeInput {
    int Date = 0;         ///< the effective date, yyyymmdd
    bool Current = true;  ///< the effective date is the fund's business date: the current tables, else history
    int BusinessDate = 0; ///< the system's business date, which the pending settlements are compared with
    int FundId = 0;
    int CombiId = 0;
    QString StockholderId;
    QString Seat;
    QString InterCode;
    QString InvestType;
    bool ChangeMode = false;  ///< a change value, else a target value
    bool BasisListed = false; ///< 60410 (cost) or 60817 (profit) is not "0": the basis comes from its list
    int Basis = 0;            ///< 1 to 4; 0 when the list offers none
    double Entered = 0;       ///< the value entered: X, or N on the new basis
};

/// The holding a computation reads: the unit holding, or its settlement-currency companion.
enum class TChangeHolding { Unit, Settle };

/// The outcome of one computation; a failure names the statement that failed and the database's error.
struct TChangeResult {
    double Value = 0;
    bool Failed = false;
    bool PendingFailed = false; ///< the failure was a pending-settlement read
    QString Error;
    QString Sql; ///< the failing statement with its values written in
};

/// The change of cost (column Changeinvest); no holding row gives the entered value.
TChangeResult ChangeInvest(const TCostChangeInput& input, TChangeHolding holding);
/// The change of profit (column ChangeProfit); the change mode is the entered value without a statement.
TChangeResult ChangeProfit(const TCostChangeInput& input, TChangeHolding holding);
/// The change of cost on the new basis, net of today's pending settlements; 0 where no expression applies.
TChangeResult ChangeInvestNew(const TCostChangeInput& input);
/// The change of profit on the new basis; only the bases 1 and 2 of a listed basis have an expression.
TChangeResult ChangeProfitNew(const TCostChangeInput& input);
