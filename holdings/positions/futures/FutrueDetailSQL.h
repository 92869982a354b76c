#pragma once

#include <optional>

#include <QString>

// The list of the futures holdings window: the current holding details (and, for a date before the business
// date, the history rows of that date) within the operator's fund and combi query rights.

/// The query dialog's values; comma lists as the pickers give them, 0 for an unticked open date.
struct TFutrueConditions {
    QString FundIds{};
    QString CombiIds{};
    QString Markets{};
    QString Stockholders{};
    QString Seats{};
    QString InvestTypes{};
    QString InterCode{};
    QString PositionFlags{};
    int OpenFrom = 0;
    int OpenTo = 0;
    int Date = 0;
};

/// The list SQL; without conditions (no query dialog yet) no condition line is added. Ids enter as checked
/// integers and texts through the quoting routine.
QString FutrueDetailSQL(const std::optional<TFutrueConditions>& conditions, int businessDate);
