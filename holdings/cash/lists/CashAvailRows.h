#pragma once

#include <vector>

#include <QHash>
#include <QString>

class TQmDataSet;

// What the availability fills share: the list's rows found by key, values written in memory, and the current row
// kept across a fill.

namespace cashfills {

/// The key of a listed row: date, asset unit and currency (trimmed, in upper case).
struct TRowKey {
    int date = 0;
    int asset = 0;
    QString currency;

    TRowKey(int date, int asset, const QString& currency);
    bool operator==(const TRowKey& other) const = default;
};
size_t qHash(const TRowKey& key, size_t seed = 0);

/// The record numbers (1-based) of the list by key.
QHash<TRowKey, int> RowsByKey(const TQmDataSet& list);

/// The index of the list's field.
int FieldIndex(const TQmDataSet& list, const char* field);
/// The indexes of the list's fields, in their order.
std::vector<int> FieldIndexes(const TQmDataSet& list, const std::vector<const char*>& fields);

/// Writes each value into its field of record `recNo` (as many as both lists hold), in memory only, without moving.
void SetRowNumbers(TQmDataSet& list, int recNo, const std::vector<int>& fields, const std::vector<double>& values);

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
