/*
 * Reads and writes list fields by record number, indexes the records by key, and restores the
 * current row after a fill. A lookup in the index has to build its key with RowKey, whose trimming
 * and upper-casing make " cny " and "CNY" the same currency.
 */
#include "holdings/cash/CashAvailRows.h"

#include "platform/dataset/Field.h"
#include "platform/dataset/QmDataSet.h"

namespace cashfills {

QString RowKey(int date, int asset, const QString& currency) {
    return QString::number(date) + u'|' + QString::number(asset) + u'|' + currency.trimmed().toUpper();
}

QString RowText(const TQmDataSet& list, int recNo, const char* field) {
    return list.RecordText(recNo, list.FieldByName(QString::fromLatin1(field))->Index());
}

double RowNumber(const TQmDataSet& list, int recNo, const char* field) {
    // An empty or non-numeric text gives 0.
    return RowText(list, recNo, field).toDouble();
}

QHash<QString, int> RowsByKey(const TQmDataSet& list) {
    QHash<QString, int> rows;
    for (int recNo = 1; recNo <= list.RecordCount(); ++recNo) {
        // When two records share a key, the later one replaces the earlier. The numbers hold only
        // while the list keeps its order.
        rows.insert(RowKey(RowText(list, recNo, "L_DATE").toInt(), RowText(list, recNo, "L_ASSET_ID").toInt(),
                           RowText(list, recNo, "VC_CURRENCY_NO")),
                    recNo);
    }
    return rows;
}

void SetRowNumber(TQmDataSet& list, int recNo, const char* field, double value) {
    SetRowNumbers(list, recNo, {field}, {value});
}

void SetRowNumbers(TQmDataSet& list, int recNo, const std::vector<const char*>& fields,
                   const std::vector<double>& values) {
    for (size_t i = 0; i < fields.size() && i < values.size(); ++i) {
        list.SetRecordValue(recNo, list.FieldByName(QString::fromLatin1(fields[i]))->Index(), values[i]);
    }
}

TKeepCurrentRow::TKeepCurrentRow(TQmDataSet& list) : m_list(list), m_recNo(list.RecNo()) {
    m_list.DisableControls();
}

TKeepCurrentRow::~TKeepCurrentRow() {
    // An exception leaving a destructor would end the program, so it stops here and EnableControls
    // still runs.
    try {
        if (m_list.Active()) {
            // The row is restored by number, not by content.
            if (m_recNo >= 1 && m_recNo <= m_list.RecordCount()) {
                m_list.setRecNo(m_recNo);
            } else {
                m_list.First();
            }
        }
    } catch (...) {
        // Returning to the row is a courtesy; a list that cannot move stays where it is.
    }
    m_list.EnableControls();
}

} // namespace cashfills
