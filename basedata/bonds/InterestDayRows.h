#pragma once

#include <list>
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

/// The rows read, in reading order, with an index by bond. A row read is compared with the earlier rows of its
/// bond in list order and the first that matches decides: the same period replaces the earlier row, a period
/// crossing the earlier one (holding one of its bounds, or lying around it) is discarded.
class TInterestDayList {
public:
    /// Adds or discards the row; the log line of the match, "" when there was none.
    QString Add(const TInterestDay& row);
    std::vector<TInterestDay> Rows() const;
    int Count() const { return int(m_rows.size()); }

private:
    using TSlot = std::list<TInterestDay>::iterator;
    std::list<TInterestDay> m_rows;
    QHash<QString, std::vector<TSlot>> m_byBond;
};

/// The count of the stored periods of a bond that cross [start, end]: that hold either bound, or lie inside it.
QString PeriodCrossingCountSQL(const QString& interCode, const QString& start, const QString& end);

/// The row checks in order; fills InterCode. `bondCodes` are the inter codes of tbondproperty; in append mode the
/// stored periods are counted on the query.
TRowCheck CheckInterestDay(TInterestDay& row, const QSet<QString>& bondCodes, bool append, TQMADOQuery& query);
/// The statements of a passed row: in overwrite mode the delete of the bond's stored periods before its first row.
QString InterestDaySQL(const TInterestDay& row, bool overwrite, TClearedCodes& cleared);
