#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>

#include "platform/dataset/QmDataSet.h"

/// One column of a grid: its caption, width in pixels, alignment (0 left, 1 right, 2 centre), the
/// dataset field it shows, and whether it is shown and printed.
struct TColumnEh {
    QString Caption;
    int Width = 64;
    int Alignment = 0;
    QString FieldName;
    bool Visible = true;
    bool Printed = true;
};

/// A table model over a dataset. Cells are read when the view asks for them, so a grid over a large
/// result reads only the rows it shows; the model follows the dataset's opening and closing.
class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetModel(QObject* parent = nullptr);

    void setDataSet(TQmDataSet* dataSet);
    TQmDataSet* dataSet() const { return m_dataSet; }
    void setColumns(const QList<TColumnEh>& columns);
    const QList<TColumnEh>& columns() const { return m_columns; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// The text of field `column` on record `row` (from 0); the dataset's current record is kept.
    QString cellText(int row, int column) const;

private:
    void reload();

    QPointer<TQmDataSet> m_dataSet;
    QList<TColumnEh> m_columns;
    /// The dataset field of each column; -1 for a column whose field the dataset lacks.
    QList<int> m_fieldIndex;
    int m_rows = 0;
};
