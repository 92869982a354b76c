#pragma once

#include <vector>

#include <QHash>
#include <QSet>
#include <QString>

#include "basedata/bonds/BondImportRows.h"

class TQMADOQuery;

/// One row of an interest-period import (TInterestDayImport): the period [StartDate, EndDate] of a bond.
struct TInterestDay {
    QString Market;
    QString Code;
    QString InterCode; ///< filled by the checks
    QString StartDate;
    QString EndDate;
    int Row = 0;
};

/// The periods read so far, by bond in list order, to find a row crossing an earlier one of its bond: holding one of
/// its bounds, or lying around it. The same period is no crossing: it replaces the earlier row, which moves to the
/// end. Rows whose dates are not integers cross nothing (their date checks refuse them).
class TInterestPeriodIndex {
public:
    /// The number of the first earlier row of the bond that the row crosses, and the row is discarded; 0 when it
    /// crosses none, and the row is kept.
    int Add(const TInterestDay& row);
    void Clear() { m_byBond.clear(); }

private:
    QHash<QString, std::vector<TInterestDay>> m_byBond;
};

/// The log line of a row discarded for crossing an earlier one.
QString PeriodCrossingText(int row, int earlierRow);

/// The count of the stored periods of a bond that cross [start, end]: that hold either bound, or lie inside it.
QString PeriodCrossingCountSQL(const QString& interCode, const QString& start, const QString& end);

/// The row checks in order; fills InterCode. `bondCodes` are the inter codes of tbondproperty; in append mode the
/// stored periods are counted on the query.
TRowRefusal CheckInterestDay(TInterestDay& row, const QSet<QString>& bondCodes, bool append, TQMADOQuery& query);
/// The statements of a passed row: in overwrite mode the delete of the bond's stored periods before its first row.
QString InterestDaySQL(const TInterestDay& row, bool overwrite, TClearedCodes& cleared);
