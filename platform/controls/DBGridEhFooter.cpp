/*
 * Paints the strip of footer cells under the grid's rows. Positions, widths, texts and colours are
 * read from the grid at each paint, so the cells line up with columns that were moved, hidden,
 * resized or scrolled once the strip is repainted.
 */
#include "platform/controls/DBGridEhFooter.h"

#include <QHeaderView>
#include <QPainter>

#include "platform/controls/DBGridEh.h"

TDBGridEhFooter::TDBGridEhFooter(TDBGridEh* grid) : QWidget(grid), m_grid(grid) {}

int TDBGridEhFooter::rowHeight() const {
    // A font height of 14 gives rows of 20 pixels, starting at 0, 20 and 40.
    return fontMetrics().height() + 6;
}

void TDBGridEhFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int height = rowHeight();
    const QList<TColumnEh>& columns = m_grid->Columns();
    for (int row = 0; row < m_grid->FooterRowCount; ++row) {
        int dataCol = 0;
        for (int visual = 0; visual < m_grid->horizontalHeader()->count(); ++visual) {
            // Walks the header in screen order, so dataCol counts shown columns from the left even
            // after a move. The size test guards columns[column] below.
            const int column = m_grid->horizontalHeader()->logicalIndex(visual);
            if (m_grid->isColumnHidden(column) || column >= columns.size()) {
                continue;
            }
            const QRect cell(m_grid->columnViewportPosition(column), row * height, m_grid->columnWidth(column), height);
            painter.fillRect(cell, m_grid->FooterColor);
            painter.setPen(palette().color(QPalette::Mid));
            // The outline is drawn one pixel past a rectangle's width and height, so it is shrunk
            // to stay within the cell.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            painter.setPen(palette().color(QPalette::WindowText));
            const int alignment = columns[column].Alignment;
            const Qt::Alignment align =
                alignment == 1 ? Qt::AlignRight : (alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
            // FooterText knows only the column, so each footer row gets the same text;
            // OnDrawFooterCell is told the row and can tell them apart.
            painter.drawText(cell.adjusted(3, 0, -3, 0), align | Qt::AlignVCenter, m_grid->FooterText(column));
            if (m_grid->OnDrawFooterCell) {
                painter.save();
                m_grid->OnDrawFooterCell(&painter, dataCol, row, column, cell, QStyle::State_Enabled);
                painter.restore();
            }
            ++dataCol;
        }
    }
}
