#include "platform/controls/DBGridEhDelegate.h"

#include <QPainter>

#include "platform/controls/DBGridEh.h"

namespace {

// The column's place among the shown columns, as the draw events count it.
int dataColumn(const TDBGridEh* grid, int column) {
    int shown = 0;
    for (int i = 0; i < column; ++i) {
        shown += grid->isColumnHidden(i) ? 0 : 1;
    }
    return shown;
}

} // namespace

TDBGridEhDelegate::TDBGridEhDelegate(TDBGridEh* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

void TDBGridEhDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!m_grid->OnGetCellParams) {
        return;
    }
    QColor background =
        option->backgroundBrush.style() == Qt::NoBrush ? m_grid->GridColor : option->backgroundBrush.color();
    QColor text = option->palette.color(QPalette::Text);
    m_grid->OnGetCellParams(index.column(), index.row(), option->font, background, text);
    option->backgroundBrush = background;
    option->palette.setColor(QPalette::Text, text);
}

void TDBGridEhDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (m_grid->OnDrawColumnCell) {
        painter->save();
        m_grid->m_drawRow = index.row();
        m_grid->OnDrawColumnCell(painter, option.rect, dataColumn(m_grid, index.column()), index.column(),
                                 option.state);
        m_grid->m_drawRow = -1;
        painter->restore();
    }
}

bool TDBGridEhDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    if (m_grid->ReadOnly) {
        return false;
    }
    const QVariant before = index.data(Qt::CheckStateRole);
    const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (handled && before.isValid() && index.data(Qt::CheckStateRole) != before) {
        const TColumnEh& column = m_grid->Columns()[index.column()];
        if (column.OnCheckClick) {
            column.OnCheckClick(index.column());
        }
    }
    return handled;
}
