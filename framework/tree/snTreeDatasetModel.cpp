/*
 * Feeds a grid from a tree dataset by translating between zero-based grid rows and the dataset's
 * one-based record numbers. Reads pair the row's node with the column's field and take the value
 * from that node's row data, leaving the current record where it is. Checking a cell or choosing a
 * row moves the current record instead.
 */
#include "framework/tree/snTreeDatasetModel.h"

TsnTreeDataSetModel::TsnTreeDataSetModel(TsnTreeDataSet* dataSet) : TGridRecords(dataSet), m_dataSet(dataSet) {
    // A full reset, since one signal can stand for many changes, as after the outermost EndUpdate.
    connect(dataSet, &TsnTreeDataSet::dataChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(dataSet, &TsnTreeDataSet::scrolled, this, &TGridRecords::currentRowMoved);
}

TsnTreeNode* TsnTreeDataSetModel::nodeOfRow(int row) const {
    return isActive() ? m_dataSet->RootNode()->GetVisibleNode(row) : nullptr;
}

int TsnTreeDataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !isActive() ? 0 : m_dataSet->RecordCount();
}

TTreeField* TsnTreeDataSetModel::fieldOf(int column) const {
    return m_dataSet && column >= 0 && column < m_columns.size() ? m_dataSet->FindField(m_columns[column].FieldName)
                                                                 : nullptr;
}

QString TsnTreeDataSetModel::cellText(int row, int column) const {
    TsnTreeNode* node = nodeOfRow(row);
    TTreeField* field = fieldOf(column);
    return node && node->RowData && field ? m_dataSet->GetStringOfRow(field, node->RowData.get()) : QString();
}

TFieldType TsnTreeDataSetModel::fieldType(int column) const {
    const TTreeField* field = fieldOf(column);
    return field ? field->DataType : ftUnknown;
}

// Any nonzero integer counts as checked, so -1 does as well as 1.
bool TsnTreeDataSetModel::cellChecked(int row, int column) const {
    TsnTreeNode* node = nodeOfRow(row);
    TTreeField* field = fieldOf(column);
    return node && node->RowData && field && m_dataSet->GetIntegerOfRow(field, node->RowData.get()) != 0;
}

// The field writes to the current record, so the row is made current first: row 0 becomes record
// 1. An unknown column or row returns false before anything moves.
bool TsnTreeDataSetModel::setCellChecked(int row, int column, bool checked) {
    TTreeField* field = fieldOf(column);
    if (!field || !nodeOfRow(row)) {
        return false;
    }
    m_dataSet->setRecNo(row + 1);
    m_dataSet->Edit();
    field->setValue(checked);
    m_dataSet->Post();
    return true;
}

int TsnTreeDataSetModel::currentRow() const {
    return isActive() ? m_dataSet->RecNo() - 1 : -1;
}

void TsnTreeDataSetModel::setCurrentRow(int row) {
    if (isActive() && row != currentRow()) {
        m_dataSet->setRecNo(row + 1);
    }
}
