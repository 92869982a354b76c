#pragma once

#include <vector>

#include <QHash>
#include <QString>

class TQmDataSet;

// What the availability fills share: the list's rows found by key, values written in memory, and the current row
// kept across a fill.

namespace cashfills {

/// The key of a listed row: date, asset unit and currency joined by '|'.
QString RowKey(int date, int asset, const QString& currency);

/// The record numbers (1-based) of the list by RowKey.
QHash<QString, int> RowsByKey(const TQmDataSet& list);

/// The text of the field on record `recNo`.
QString RowText(const TQmDataSet& list, int recNo, const char* field);
double RowNumber(const TQmDataSet& list, int recNo, const char* field);

/// Writes `value` into the field of record `recNo`, in memory only.
void SetRowNumber(TQmDataSet& list, int recNo, const char* field, double value);
/// Writes each value into its field of record `recNo` (as many as both lists hold), in memory only, without moving.
void SetRowNumbers(TQmDataSet& list, int recNo, const std::vector<const char*>& fields,
                   const std::vector<double>& values);

/// Holds the list's grid updates back and brings the current row back (the first when it is gone) at the end.
class TKeepCurrentRow {
public:
    explicit TKeepCurrentRow(TQmDataSet& list);
    ~TKeepCurrentRow();
    TKeepCurrentRow(const TKeepCurrentRow&) = delete;
    TKeepCurrentRow& operator=(const TKeepCurrentRow&) = delete;

private:
    TQmDataSet& m_list;
    int m_recNo;
};

} // namespace cashfills
