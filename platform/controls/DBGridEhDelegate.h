#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>

class TDBGridEh;

/// Draws a grid's data cells with the grid's cell parameters, then hands the cell to the grid's
/// OnDrawColumnCell; tells the grid's column when a click toggled its check box. A plain cell (not
/// marked, current or under the mouse, no check box, its text on one line within the cell) is drawn
/// here directly, as the style draws an item view's cell; every other cell is left to the style.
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
    /// A cell's font and colours; `given` when the grid's OnGetCellParams chose them.
    struct CellLook {
        QFont font;
        QBrush background;
        QColor text;
        bool given = false;
        /// The background of the row's selected cells, when the grid's OnGetHighlight chose one.
        QColor highlight;
    };
    CellLook cellLook(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    static void applyLook(QStyleOptionViewItem* option, const CellLook& look);
    /// Draws a plain cell; false, with nothing drawn, when its text does not fit on one line.
    bool paintPlain(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                    const CellLook& look) const;

    TDBGridEh* m_grid;
};
