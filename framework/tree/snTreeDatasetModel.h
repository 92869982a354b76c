#pragma once

#include <QPointer>

#include "framework/tree/snTreeDataset.h"
#include "platform/controls/GridRecords.h"

/// The records of a tree dataset for a grid: one row per visible node, in pre-order. The row count
/// is the tree's (no walk); a cell reads its node's row cache, the node found by the tree's
/// visible-row walk, which costs about the distance from the row read before.
class TsnTreeDataSetModel : public TGridRecords {
    Q_OBJECT
public:
    explicit TsnTreeDataSetModel(TsnTreeDataSet* dataSet);

    TsnTreeDataSet* dataSet() const { return m_dataSet; }
    /// The node shown on `row`; null outside the rows.
    TsnTreeNode* nodeOfRow(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QString cellText(int row, int column) const override;
    TFieldType fieldType(int column) const override;
    bool cellChecked(int row, int column) const override;
    bool setCellChecked(int row, int column, bool checked) override;
    int currentRow() const override;
    void setCurrentRow(int row) override;
    bool isActive() const override { return m_dataSet && m_dataSet->Active(); }

    /// The tree dataset's field of a column; null when it has none of that name.
    TTreeField* fieldOf(int column) const;

private:
    QPointer<TsnTreeDataSet> m_dataSet;
};
