#pragma once

#include <vector>

#include <QPointer>

#include "platform/controls/GridRecords.h"
#include "platform/dataset/QmDataSet.h"

/// The records of a dataset for a grid. Cells are read when the view asks for them, so a grid over
/// a large result reads only the rows it shows; the model follows the dataset's opening and closing.
/// A local sort puts the rows in another order than the dataset's records. A field without a display label
/// takes the caption of the first column showing it.
class TDataSetModel : public TGridRecords {
    Q_OBJECT
public:
    explicit TDataSetModel(QObject* parent = nullptr);

    void setDataSet(TQmDataSet* dataSet);
    TQmDataSet* dataSet() const { return m_dataSet; }
    void setColumns(const QList<TColumnEh>& columns) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

    /// The text of field `column` on row `row` (from 0); the dataset's current record is kept.
    QString cellText(int row, int column) const override;
    TFieldType fieldType(int column) const override;
    bool cellChecked(int row, int column) const override;
    bool setCellChecked(int row, int column, bool checked) override;
    int currentRow() const override;
    void setCurrentRow(int row) override;
    bool isActive() const override { return m_dataSet && m_dataSet->Active(); }

    /// Orders the rows by the columns' texts (numbers by value), each ascending or descending;
    /// equal rows keep their order. An empty list restores the dataset's order.
    void SortLocal(const QList<QPair<int, bool>>& keys);
    /// The record (1-based) shown on row `row`.
    int recordOfRow(int row) const;

protected:
    QString rowFieldText(int row, const QString& field) const override;

private:
    void reload();
    TField* fieldOf(int column) const;

    QPointer<TQmDataSet> m_dataSet;
    /// The dataset field of each column; -1 for a column whose field the dataset lacks.
    QList<int> m_fieldIndex;
    int m_rows = 0;
    /// Records (0-based) in row order while a local sort holds; empty for the dataset's order.
    std::vector<int> m_order;
};
