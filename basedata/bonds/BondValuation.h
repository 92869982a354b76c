#pragma once

#include <QString>

// The valuation interface row of a changed bond property (system parameter 60208): built from the bond's
// current rows, run and pushed to the valuation system at once.

/// The TIFStock row of a bond: its serial and the block that writes it; an empty block pushes nothing.
struct TBondValuationRow {
    QString Serial;
    QString Block;
};

/// Whether the valuation push is on (system parameter 60208).
bool BondValuationOn();
/// The row of bond `interCode` with operation flag `operateFlag` ("1" add, "2" modify, "3" delete), selected
/// by the security's asset class in the cached security table. A delete's row is built before the delete.
TBondValuationRow BuildBondValuationRow(const QString& interCode, const QString& operateFlag);
/// Writes the row (with its operation-log row) and pushes it; a refused push shows the service's text, a
/// failure is written to the host log and shows "估值证券接口新增失败!". Nothing for an empty block.
void PushBondValuationRow(const TBondValuationRow& row);
/// The TIFBondrate row of rate (`interCode`, `rateBeginDate` yyyymmdd) with that operation flag, built while
/// the rate row exists.
TBondValuationRow BuildBondRateValuationRow(const QString& interCode, const QString& rateBeginDate,
                                            const QString& operateFlag);
/// As PushBondValuationRow for a rate row: entity "估值债券利率接口", type index 2, table "TIFBondrate".
void PushBondRateValuationRow(const TBondValuationRow& row);
