#include "platform/controls/DBGridEh.h"

#include <algorithm>

#include <QHeaderView>

#include "platform/host/UiDriver.h"

TDBGridEh::TDBGridEh(QWidget* parent) : QTableView(parent), m_model(this) {
    setModel(&m_model);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyColumns();
        followDataSet();
    });
}

void TDBGridEh::setDataSet(TQmDataSet* dataSet) {
    if (DataSet()) {
        disconnect(DataSet(), &TQmDataSet::scrolled, this, nullptr);
    }
    m_model.setDataSet(dataSet);
    if (dataSet) {
        connect(dataSet, &TQmDataSet::scrolled, this, &TDBGridEh::followDataSet);
    }
}

void TDBGridEh::setColumns(const QList<TColumnEh>& columns) {
    m_model.setColumns(columns);
}

void TDBGridEh::applyColumns() {
    const QList<TColumnEh>& columns = m_model.columns();
    for (int i = 0; i < columns.size(); ++i) {
        setColumnWidth(i, columns[i].Width);
        setColumnHidden(i, !columns[i].Visible);
    }
}

void TDBGridEh::setMultiSelect(bool on) {
    m_multiSelect = on;
    setSelectionMode(on ? ExtendedSelection : SingleSelection);
}

QList<int> TDBGridEh::SelectedRows() const {
    QList<int> rows;
    if (!m_multiSelect || !selectionModel()) {
        return rows;
    }
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.append(index.row() + 1);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TDBGridEh::ClearSelection() {
    clearSelection();
}

void TDBGridEh::MarkRow(int recNo) {
    selectionModel()->select(m_model.index(recNo - 1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TDBGridEh::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    TQmDataSet* dataSet = DataSet();
    if (current.isValid() && dataSet && dataSet->Active() && dataSet->RecNo() != current.row() + 1) {
        dataSet->setRecNo(current.row() + 1);
    }
}

void TDBGridEh::followDataSet() {
    TQmDataSet* dataSet = DataSet();
    if (!dataSet || !dataSet->Active() || dataSet->RecNo() < 1) {
        return;
    }
    const QModelIndex index = m_model.index(dataSet->RecNo() - 1, 0);
    if (index != currentIndex()) {
        selectionModel()->setCurrentIndex(index, m_multiSelect
                                                     ? QItemSelectionModel::NoUpdate
                                                     : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

mavu::office::GridTable TDBGridEh::GridTable() const {
    mavu::office::GridTable table;
    QList<int> shown;
    for (int i = 0; i < Columns().size(); ++i) {
        if (Columns()[i].Visible) {
            shown.append(i);
            table.headers.append(Columns()[i].Caption);
        }
    }
    for (int row = 0; row < m_model.rowCount(); ++row) {
        QVariantList values;
        for (int column : shown) {
            values.append(m_model.cellText(row, column));
        }
        table.rows.push_back(values);
    }
    return table;
}

void TDBGridEh::SaveGrid() {
    const QString file = mavu::host::UiDriver::instance().saveFileName(this, QStringLiteral("导出"), QString(),
                                                                       QStringLiteral("Excel(*.xls *.xlsx)"));
    if (!file.isEmpty()) {
        mavu::office::ExportGridToExcel(GridTable(), file);
    }
}
