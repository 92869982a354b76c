#pragma once

#include <QStyledItemDelegate>

class TDBGridEh;

/// Draws a grid's data cells with the grid's cell parameters, then hands the cell to the grid's
/// OnDrawColumnCell; tells the grid's column when a click toggled its check box.
class TDBGridEhDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TDBGridEhDelegate(TDBGridEh* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    TDBGridEh* m_grid;
};
