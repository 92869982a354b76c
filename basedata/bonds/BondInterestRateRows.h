#pragma once

#include <QString>

#include "basedata/bonds/BondImportRows.h"

class TQMADOQuery;

/// One row of a floating-rate import (TBondInterestRateInfoImport): a bond's annual rate from a start date on.
struct TBondInterestRateInfo {
    QString Code;
    QString InterCode; ///< filled by the checks
    QString Market;
    QString StartDate;
    QString Rate;
    QString BasicRateType;
    QString BasicSpread;
    int Row = 0;
};

/// The row checks in order against the run's bond properties; fills InterCode.
TRowRefusal CheckBondInterestRate(TBondInterestRateInfo& row, const TBondPropertyRows& bonds);
/// The statements of a passed row: the insert of the dated rate, or the update of the stored one (counted on the
/// query), and the bond's rate kind, spread and, from its interest start date on, its current rate.
QString BondInterestRateSQL(const TBondInterestRateInfo& row, const TBondPropertyRows& bonds, TQMADOQuery& query);
