#pragma once

#include <QColor>
#include <QList>
#include <QTableView>

#include "platform/controls/DataSetModel.h"
#include "platform/office/GridExport.h"

/// The data grid of list frames: a read-only table over a dataset with designed columns, the
/// current row following the dataset's current record, and optional multi-select marks.
class TDBGridEh : public QTableView {
    Q_OBJECT
public:
    explicit TDBGridEh(QWidget* parent = nullptr);

    void setDataSet(TQmDataSet* dataSet);
    TQmDataSet* DataSet() const { return m_model.dataSet(); }
    TDataSetModel& model() { return m_model; }

    const QList<TColumnEh>& Columns() const { return m_model.columns(); }
    void setColumns(const QList<TColumnEh>& columns);

    /// Marks rows with the mouse and the keyboard; off, the current row is the only selection.
    bool MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool on);
    /// The marked records (1-based), in list order.
    QList<int> SelectedRows() const;
    void ClearSelection();
    /// Marks record `recNo` (1-based).
    void MarkRow(int recNo);

    /// Asks for a file and writes the visible columns and every row to it as a workbook.
    void SaveGrid();
    /// The captions of the visible columns and the texts of every row under them.
    mavu::office::GridTable GridTable() const;

    // Layout attributes kept with a saved layout.
    int FrozenCols = 0;
    bool RowHighlight = false;
    int FooterRowCount = 0;
    bool PrintAsShown = false;
    QColor GridColor = Qt::white;
    QColor EvenRowColor = QColor::fromRgb(16315631);
    QColor FooterColor = Qt::white;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void followDataSet();
    void applyColumns();

    TDataSetModel m_model;
    bool m_multiSelect = false;
};
