#include "platform/controls/DataSetModel.h"

#include <QSignalBlocker>

#include "platform/dataset/Field.h"

namespace {

Qt::Alignment alignmentOf(int alignment) {
    switch (alignment) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

TDataSetModel::TDataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

void TDataSetModel::setDataSet(TQmDataSet* dataSet) {
    if (m_dataSet) {
        disconnect(m_dataSet, nullptr, this, nullptr);
    }
    m_dataSet = dataSet;
    if (m_dataSet) {
        connect(m_dataSet, &TQmDataSet::dataChanged, this, &TDataSetModel::reload);
    }
    reload();
}

void TDataSetModel::setColumns(const QList<TColumnEh>& columns) {
    m_columns = columns;
    reload();
}

void TDataSetModel::reload() {
    beginResetModel();
    m_fieldIndex.clear();
    const bool open = m_dataSet && m_dataSet->Active();
    for (const TColumnEh& column : m_columns) {
        const TField* field = open ? m_dataSet->FindField(column.FieldName) : nullptr;
        m_fieldIndex.append(field ? field->Index() : -1);
    }
    m_rows = open ? m_dataSet->RecordCount() : 0;
    endResetModel();
}

int TDataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int TDataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString TDataSetModel::cellText(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_fieldIndex.size() || m_fieldIndex[column] < 0) {
        return {};
    }
    // Reading moves the dataset to the row and back, unseen by anything bound to it.
    const QSignalBlocker blocker(m_dataSet.data());
    const int current = m_dataSet->RecNo();
    m_dataSet->setRecNo(row + 1);
    const QString text = m_dataSet->Fields(m_fieldIndex[column])->AsString();
    m_dataSet->setRecNo(current);
    return text;
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return cellText(index.row(), index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(alignmentOf(m_columns[index.column()].Alignment));
    }
    return {};
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size()) {
        return m_columns[section].Caption;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
