/*
 * Lets a fill address the list's records directly: rows are indexed once by date, asset unit and
 * currency, and values are then written by record number and field index without moving the
 * cursor. A guard object around the fill suspends grid updates and restores the position at its
 * end.
 */
#include "holdings/cash/lists/CashAvailRows.h"

#include "platform/dataset/Field.h"
#include "platform/dataset/QmDataSet.h"

namespace cashfills {

// Normalising here makes lookups independent of spelling: " cny" from a service and "CNY" in the
// list give equal keys.
TRowKey::TRowKey(int date, int asset, const QString& currency)
    : date(date), asset(asset), currency(currency.trimmed().toUpper()) {}

size_t qHash(const TRowKey& key, size_t seed) {
    return qHashMulti(seed, key.date, key.asset, key.currency);
}

int FieldIndex(const TQmDataSet& list, const char* field) {
    return list.FieldByName(QString::fromLatin1(field))->Index();
}

std::vector<int> FieldIndexes(const TQmDataSet& list, const std::vector<const char*>& fields) {
    std::vector<int> indexes;
    indexes.reserve(fields.size());
    for (const char* field : fields) {
        indexes.push_back(FieldIndex(list, field));
    }
    return indexes;
}

QHash<TRowKey, int> RowsByKey(const TQmDataSet& list) {
    const int date = FieldIndex(list, "L_DATE");
    const int asset = FieldIndex(list, "L_ASSET_ID");
    const int currency = FieldIndex(list, "VC_CURRENCY_NO");
    QHash<TRowKey, int> rows;
    rows.reserve(list.RecordCount());
    for (int recNo = 1; recNo <= list.RecordCount(); ++recNo) {
        // When two records share a key, the later one replaces the earlier, so only the last is
        // found and filled.
        rows.insert(TRowKey(list.RecordText(recNo, date).toInt(), list.RecordText(recNo, asset).toInt(),
                            list.RecordText(recNo, currency)),
                    recNo);
    }
    return rows;
}

void SetRowNumbers(TQmDataSet& list, int recNo, const std::vector<int>& fields, const std::vector<double>& values) {
    for (size_t i = 0; i < fields.size() && i < values.size(); ++i) {
        list.SetRecordValue(recNo, fields[i], values[i]);
    }
}

TKeepCurrentRow::TKeepCurrentRow(TQmDataSet& list) : m_list(list), m_recNo(list.RecNo()) {
    m_list.DisableControls();
}

TKeepCurrentRow::~TKeepCurrentRow() {
    // Destructors must not let exceptions out, least of all while another one is unwinding the
    // fill.
    try {
        if (m_list.Active()) {
            if (m_recNo >= 1 && m_recNo <= m_list.RecordCount()) {
                m_list.setRecNo(m_recNo);
            } else {
                m_list.First();
            }
        }
    } catch (...) {
        // Returning to the row is a courtesy; a list that cannot move stays where it is.
    }
    // Outside the try block, so it balances the constructor's DisableControls even when the move
    // failed.
    m_list.EnableControls();
}

} // namespace cashfills
