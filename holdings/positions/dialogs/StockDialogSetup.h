#pragma once

#include <QString>

/// What an operation dialog of the holdings windows opens with, by name: the mode numbers, the position to preselect
/// and the figures of the pending row it re-enters or replaces (empty texts and 0 = none). Each dialog reads the
/// members its operation has.
struct TStockDialogSetup {
    /// The pending operation a re-entry checks (a transfer's batch); non-zero selects check mode.
    int CheckBusinNo = 0;
    /// The pending operation a modify replaces; non-zero (with no CheckBusinNo) selects modify mode.
    int BusinNo = 0;
    /// The business code of the pending row.
    QString OpFlag{};

    QString FundId{};
    QString CombiId{};
    QString StockholderId{};
    QString Seat{};
    QString InvestType{};
    QString InterCode{};
    QString PositionFlag{};

    double Amount = 0;
    double Price = 0;
    double Cost = 0;
    double Profit = 0;
    /// Whether the operation counts against the standard available quantity.
    QString InfluenceStd{};
    /// The last day of a freeze.
    int DisableDate = 0;
    /// The target of a transfer.
    int TargetCombi = 0;
    QString TargetInvestType{};
    /// A futures opening's deal number and open time.
    QString DealNo{};
    int OpenTime = 0;
};
