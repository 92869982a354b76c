/*
 * Presents a dataset's records as grid rows and reads their texts on demand. A reload maps each
 * column to a field index and takes the record count; later reads go through that map and through
 * m_order, which leads from a row to its record. Rows count from 0, the dataset's records from 1.
 * The dataset's dataChanged signal triggers a reload, which also drops a local sort, while its
 * scrolled signal is passed on as currentRowMoved.
 */
#include "platform/controls/DataSetModel.h"

#include <algorithm>

#include <QSignalBlocker>

#include "platform/dataset/Field.h"

namespace {

bool isNumber(TFieldType type) {
    return type == ftSmallint || type == ftInteger || type == ftFloat || type == ftCurrency || type == ftAutoInc;
}

// Moves a dataset to a record for a read or a write and back, unseen by anything bound to it.
class RecordVisit {
public:
    // Members are set up in the order of their declaration, so signals are blocked before the
    // constructor's body moves the dataset.
    RecordVisit(TQmDataSet* dataSet, int recNo) : m_dataSet(dataSet), m_blocker(dataSet), m_current(dataSet->RecNo()) {
        m_dataSet->setRecNo(recNo);
    }
    // This body runs before m_blocker is destroyed, so the move back is silent as well.
    ~RecordVisit() { m_dataSet->setRecNo(m_current); }
    RecordVisit(const RecordVisit&) = delete;
    RecordVisit& operator=(const RecordVisit&) = delete;

private:
    TQmDataSet* m_dataSet;
    QSignalBlocker m_blocker;
    int m_current;
};

} // namespace

TDataSetModel::TDataSetModel(QObject* parent) : TGridRecords(parent) {}

void TDataSetModel::setDataSet(TQmDataSet* dataSet) {
    if (m_dataSet) {
        // Without this the former dataset would go on triggering reloads here.
        disconnect(m_dataSet, nullptr, this, nullptr);
    }
    m_dataSet = dataSet;
    if (m_dataSet) {
        connect(m_dataSet, &TQmDataSet::dataChanged, this, &TDataSetModel::reload);
        connect(m_dataSet, &TQmDataSet::scrolled, this, &TGridRecords::currentRowMoved);
    }
    reload();
}

void TDataSetModel::setColumns(const QList<TColumnEh>& columns) {
    m_columns = columns;
    // The field map goes by column position, so new columns need a new map.
    reload();
}

void TDataSetModel::reload() {
    beginResetModel();
    m_fieldIndex.clear();
    m_order.clear();
    const bool open = isActive();
    for (const TColumnEh& column : m_columns) {
        TField* field = open ? m_dataSet->FindField(column.FieldName) : nullptr;
        // A column without a field still gets an entry, so that positions in the map stay equal to
        // column indexes.
        m_fieldIndex.append(field ? field->Index() : -1);
        // The grid's caption names the field where nothing else did, as the texts that name fields read it.
        if (field && field->DisplayLabel() == field->FieldName() && !column.Caption.trimmed().isEmpty()) {
            field->setDisplayLabel(column.Caption);
        }
    }
    m_rows = open ? m_dataSet->RecordCount() : 0;
    endResetModel();
}

int TDataSetModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no rows under them.
    return parent.isValid() ? 0 : m_rows;
}

int TDataSetModel::recordOfRow(int row) const {
    // With m_order {2, 0, 1} row 0 shows record 3; without a sort row 0 shows record 1. The row is
    // not checked here, so callers test its range first.
    return (m_order.empty() ? row : m_order[static_cast<size_t>(row)]) + 1;
}

TField* TDataSetModel::fieldOf(int column) const {
    // Indexes from 0 up are stored only while the dataset is open, so a closed or absent dataset
    // is not reached through the map.
    return column >= 0 && column < m_fieldIndex.size() && m_fieldIndex[column] >= 0
               ? m_dataSet->Fields(m_fieldIndex[column])
               : nullptr;
}

QString TDataSetModel::cellText(int row, int column) const {
    TField* field = fieldOf(column);
    if (row < 0 || row >= m_rows || !field) {
        return {};
    }
    return m_dataSet->RecordText(recordOfRow(row), field->Index());
}

QString TDataSetModel::rowFieldText(int row, const QString& field) const {
    // Looks the field up by name, so it need not belong to a column.
    const TField* found = isActive() && row >= 0 && row < m_rows ? m_dataSet->FindField(field) : nullptr;
    return found ? m_dataSet->RecordText(recordOfRow(row), found->Index()) : QString();
}

TFieldType TDataSetModel::fieldType(int column) const {
    const TField* field = fieldOf(column);
    return field ? field->DataType() : ftUnknown;
}

bool TDataSetModel::cellChecked(int row, int column) const {
    TField* field = fieldOf(column);
    if (row < 0 || row >= m_rows || !field) {
        return false;
    }
    // The field's value is that of the current record, hence the visit; the result is taken before
    // the visit ends and moves back.
    const RecordVisit visit(m_dataSet, recordOfRow(row));
    // Here "0" is checked, while "1" and an empty text are not.
    if (columns()[column].CheckedWhenZero) {
        return field->AsString().trimmed() == u"0";
    }
    return field->AsBoolean();
}

bool TDataSetModel::setCellChecked(int row, int column, bool checked) {
    TField* field = fieldOf(column);
    if (row < 0 || row >= m_rows || !field) {
        return false;
    }
    const RecordVisit visit(m_dataSet, recordOfRow(row));
    // Edit, the write and Post must all happen within the visit, while the dataset stands on this
    // record. Its signals are blocked meanwhile, so the post does not cause a reload that would
    // drop the local sort.
    m_dataSet->Edit();
    if (columns()[column].CheckedWhenZero) {
        field->setAsInteger(checked ? 0 : 1);
    } else if (field->DataType() == ftString) {
        field->setAsString(checked ? QStringLiteral("1") : QStringLiteral("0"));
    } else {
        field->setAsBoolean(checked);
    }
    m_dataSet->Post();
    return true;
}

int TDataSetModel::currentRow() const {
    if (!isActive() || m_dataSet->RecNo() < 1) {
        return -1;
    }
    const int record = m_dataSet->RecNo() - 1;
    if (m_order.empty()) {
        return record;
    }
    // Finds the row showing the record: with m_order {2, 0, 1} and RecNo 1, record 0 is found on
    // row 1.
    return static_cast<int>(std::find(m_order.begin(), m_order.end(), record) - m_order.begin());
}

void TDataSetModel::setCurrentRow(int row) {
    // A row that is already current causes no move, so a view that answers a scroll by setting the
    // same row does not start another one.
    if (isActive() && row >= 0 && row < m_rows && m_dataSet->RecNo() != recordOfRow(row)) {
        m_dataSet->setRecNo(recordOfRow(row));
    }
}

void TDataSetModel::SortLocal(const QList<QPair<int, bool>>& keys) {
    beginResetModel();
    // Must be emptied before the texts are read: cellText goes through m_order, and the sort below
    // needs row i to mean record i.
    m_order.clear();
    if (!keys.isEmpty() && m_rows > 0) {
        // Each key text is read once per row, not again for every comparison.
        std::vector<QStringList> texts(static_cast<size_t>(m_rows));
        for (int row = 0; row < m_rows; ++row) {
            for (const auto& key : keys) {
                texts[static_cast<size_t>(row)].append(cellText(row, key.first));
            }
        }
        m_order.resize(static_cast<size_t>(m_rows));
        for (int i = 0; i < m_rows; ++i) {
            m_order[static_cast<size_t>(i)] = i;
        }
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            for (qsizetype k = 0; k < keys.size(); ++k) {
                const QString& ta = texts[static_cast<size_t>(a)][k];
                const QString& tb = texts[static_cast<size_t>(b)][k];
                // As numbers 9 comes before 10, where as texts "10" would come first. A text that
                // is no number, such as an empty one, counts as 0.
                const int order = isNumber(fieldType(keys[k].first))
                                      ? (ta.toDouble() < tb.toDouble() ? -1 : (tb.toDouble() < ta.toDouble() ? 1 : 0))
                                      : QString::compare(ta, tb);
                if (order != 0) {
                    return keys[k].second ? order < 0 : order > 0;
                }
            }
            // Rows equal in all keys must compare as not less; the stable sort then leaves them in
            // the dataset's order.
            return false;
        });
    }
    endResetModel();
}
