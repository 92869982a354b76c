/*
 * Implements the part of a grid's table model that does not depend on where the records live;
 * stored texts, field types and check values come from the pure virtual methods a subclass
 * supplies. data() serves the views: a check column gives a check state, any other column the text
 * displayText() makes from the stored one. setData() takes check box changes only and announces a
 * change once the subclass has stored it.
 */
#include "platform/controls/GridRecords.h"

#include "platform/controls/IntDateTimeText.h"

TColumnEh GridColumn(QAnyStringView caption, QAnyStringView field, int width) {
    TColumnEh column;
    column.Caption = caption.toString();
    column.Width = width;
    column.FieldName = field.toString();
    return column;
}

// A full reset, since the number of columns may change; views drop the indexes and selection they
// held.
void TGridRecords::setColumns(const QList<TColumnEh>& columns) {
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

int TGridRecords::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

bool TGridRecords::isCheckColumn(int column) const {
    // A whole-number field or a flag text takes 1 for ticked and 0 for not, as a flag column of a select gives
    // them (0 for ticked with CheckedWhenZero).
    const TFieldType type = column >= 0 && column < m_columns.size() ? fieldType(column) : ftUnknown;
    // The type is ftUnknown for a column out of range, so m_columns is indexed only after that
    // test, and callers may index it once this returns true.
    return type != ftUnknown && m_columns[column].Checkboxes &&
           (type == ftBoolean || type == ftSmallint || type == ftInteger || type == ftString);
}

QString TGridRecords::rowFieldText(int row, const QString& field) const {
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns[column].FieldName.compare(field, Qt::CaseInsensitive) == 0) {
            return cellText(row, column);
        }
    }
    // No column shows the field: the caller gets the same empty text as for a blank value.
    return {};
}

Qt::Alignment TGridRecords::cellAlignment(int column) const {
    // A column out of range is treated as 0 and falls to the left-aligned default, as does any
    // unlisted value.
    switch (column >= 0 && column < m_columns.size() ? m_columns[column].Alignment : 0) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QString TGridRecords::displayText(int row, int column) const {
    const QString stored = cellText(row, column);
    if (column < 0 || column >= m_columns.size()) {
        return stored;
    }
    const QString& field = m_columns[column].FieldName;
    // The key is lowered here and in setFieldTexts(), so field names match in any case.
    const auto handler = m_fieldTexts.constFind(field.toLower());
    if (handler == m_fieldTexts.constEnd()) {
        return IntDateTimeText(field, stored);
    }
    // The handler can read other fields of the same row; it gets their stored texts, not their
    // display texts, so handlers never run one another.
    return handler.value()(stored, [this, row](const QString& field) { return rowFieldText(row, field); });
}

void TGridRecords::setFieldTexts(const TFieldTexts& handlers) {
    m_fieldTexts.clear();
    for (auto it = handlers.constBegin(); it != handlers.constEnd(); ++it) {
        m_fieldTexts.insert(it.key().toLower(), it.value());
    }
    // An empty model has no valid corner indexes to announce, so the signal needs at least one row
    // and one column.
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
    }
}

QVariant TGridRecords::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const bool check = isCheckColumn(index.column());
    if (role == Qt::DisplayRole) {
        // A check column gives no text, or its stored 0 or 1 would be drawn beside the box.
        return check ? QVariant() : QVariant(displayText(index.row(), index.column()));
    }
    if (role == Qt::CheckStateRole && check) {
        return cellChecked(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(cellAlignment(index.column()));
    }
    return {};
}

bool TGridRecords::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || !isCheckColumn(index.column()) ||
        m_columns[index.column()].ReadOnly) {
        return false;
    }
    const TColumnEh& column = m_columns[index.column()];
    if (column.CanCheck && !column.CanCheck(index.row())) {
        return false;
    }
    // Only Qt::Checked stores true; a partially checked value counts as unticked. A refused store
    // returns before the signal, so views are not told of a change that did not happen.
    if (!setCellChecked(index.row(), index.column(), value.toInt() == Qt::Checked)) {
        return false;
    }
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TGridRecords::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // An invalid index has column -1, which isCheckColumn() turns down before m_columns is
    // indexed.
    if (isCheckColumn(index.column()) && !m_columns[index.column()].ReadOnly) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

QVariant TGridRecords::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size()) {
        return m_columns[section].Caption;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
