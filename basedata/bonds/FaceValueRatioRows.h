#pragma once

#include <QString>

#include "basedata/bonds/BondImportRows.h"

class TQMADOQuery;

/// One row of a repayment-ratio import (TFaceValueRatioInfoImport): a bond's principal repaid on a day.
struct TFaceValueRatioInfo {
    QString Code;
    QString InterCode; ///< filled by the checks
    QString Market;
    QString PayDate;
    QString Ratio;
    QString Amount;  ///< may be empty
    QString EndDate; ///< may be empty
    int Row = 0;
};

/// The row checks in order, the bond's property row read on the query; fills InterCode.
TRowRefusal CheckFaceValueRatio(TFaceValueRatioInfo& row, TQMADOQuery& query);
/// The statements of a passed row: in overwrite mode the bond's delete before its first row and an insert; in
/// append mode an insert, or the update of the day's stored row (counted on the query).
QString FaceValueRatioSQL(const TFaceValueRatioInfo& row, bool overwrite, TClearedCodes& cleared, TQMADOQuery& query);
