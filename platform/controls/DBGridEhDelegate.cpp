/*
 * Paints the grid's data cells and handles clicks on their check boxes. Painting picks between a
 * quick path, which lays out and draws the text itself, and the style's own drawing for
 * highlighted cells, check boxes and texts that do not fit. On both paths the grid's
 * OnGetCellParams and OnGetHighlight handlers are consulted through one function, so their choices
 * hold whichever path draws the cell. The grid's OnDrawColumnCell runs last, over the finished
 * cell.
 */
#include "platform/controls/DBGridEhDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

#include "platform/controls/DBGridEh.h"

namespace {

// The column's place among the shown columns, as the draw events count it.
int dataColumn(const TDBGridEh* grid, int column) {
    // Counts by column index and leaves out hidden columns: with column 1 hidden, column 3 gets 2,
    // for columns 0 and 2.
    int shown = 0;
    for (int i = 0; i < column; ++i) {
        shown += grid->isColumnHidden(i) ? 0 : 1;
    }
    return shown;
}

// The states whose cells the style draws with highlights, focus frames or hover marks.
constexpr QStyle::State kStyledStates = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;

// The colour group the style draws an item view's text in.
QPalette::ColorGroup textGroup(QStyle::State state) {
    // Disabled is tested first, so a disabled cell keeps the disabled colours even in an active
    // window.
    if (!(state & QStyle::State_Enabled)) {
        return QPalette::Disabled;
    }
    return state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

const QStyle* styleOf(const QStyleOptionViewItem& option) {
    // An option may come without a widget; the application's style then stands in.
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

// The grid is also the QObject parent, so it deletes the delegate and m_grid carries no ownership.
TDBGridEhDelegate::TDBGridEhDelegate(TDBGridEh* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

TDBGridEhDelegate::CellLook TDBGridEhDelegate::cellLook(const QStyleOptionViewItem& option,
                                                        const QModelIndex& index) const {
    // Starts from the option's own values; the invalid highlight colour means that no handler
    // chose one.
    CellLook look{option.font, option.backgroundBrush, option.palette.color(QPalette::Text), false, QColor()};
    if (m_grid->OnGetCellParams) {
        // The handler works on a colour, not a brush, so a cell without a background brush offers
        // it GridColor. What comes back becomes a solid brush, so the cell is filled even when the
        // handler changes nothing.
        QColor background = look.background.style() == Qt::NoBrush ? m_grid->GridColor : look.background.color();
        m_grid->OnGetCellParams(index.column(), index.row(), look.font, background, look.text);
        look.background = background;
        look.given = true;
    }
    if (m_grid->OnGetHighlight) {
        // An untouched highlight is still a valid colour, so installing the handler is enough to
        // make applyLook turn the selected text white.
        QColor highlight = option.palette.color(QPalette::Highlight);
        m_grid->OnGetHighlight(index.row(), highlight);
        look.highlight = highlight;
    }
    return look;
}

void TDBGridEhDelegate::applyLook(QStyleOptionViewItem* option, const CellLook& look) {
    if (look.given) {
        option->font = look.font;
        option->backgroundBrush = look.background;
        // Without a colour group the call sets the role in all groups, so the handler's text
        // colour also holds for disabled cells and inactive windows.
        option->palette.setColor(QPalette::Text, look.text);
    }
    if (look.highlight.isValid()) {
        option->palette.setColor(QPalette::Highlight, look.highlight);
        option->palette.setColor(QPalette::HighlightedText, Qt::white);
    }
}

void TDBGridEhDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // The base fills in the model's values first, so that the grid's handlers see them and have
    // the last word.
    QStyledItemDelegate::initStyleOption(option, index);
    applyLook(option, cellLook(*option, index));
}

void TDBGridEhDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The bounds test must come before the Columns() lookup; a column past the list goes to the
    // base class.
    const bool plain = !(option.state & kStyledStates) && option.showDecorationSelected &&
                       index.column() < m_grid->Columns().size() && !m_grid->Columns()[index.column()].Checkboxes;
    if (!plain) {
        // The base paint calls the virtual initStyleOption, so the handlers are applied there.
        QStyledItemDelegate::paint(painter, option, index);
    } else if (const CellLook look = cellLook(option, index); !paintPlain(painter, option, index, look)) {
        // The look fetched for the quick path is used again. Naming the base's initStyleOption
        // skips the override here, which would call the handlers a second time for the same cell.
        QStyleOptionViewItem styled = option;
        QStyledItemDelegate::initStyleOption(&styled, index);
        applyLook(&styled, look);
        styleOf(option)->drawControl(QStyle::CE_ItemViewItem, &styled, painter, option.widget);
    }
    if (m_grid->OnDrawColumnCell) {
        // The saved state keeps the handler's pen, font or clip from leaking into the next cell.
        // DrawRow() answers with this row only during the call.
        painter->save();
        m_grid->m_drawRow = index.row();
        m_grid->OnDrawColumnCell(painter, option.rect, dataColumn(m_grid, index.column()), index.column(),
                                 option.state);
        m_grid->m_drawRow = -1;
        painter->restore();
    }
}

bool TDBGridEhDelegate::paintPlain(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                   const CellLook& look) const {
    const QString text = displayText(m_grid->Records()->displayText(index.row(), index.column()), option.locale);
    // A focus frame margin of 2 gives 3 pixels on each side, so a cell 100 wide leaves 94 for its
    // text.
    const int margin = styleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const Qt::Alignment alignment = m_grid->Records()->cellAlignment(index.column());
    // The text is laid out as the style lays it out, once; one that wraps or overflows is elided by the style.
    QTextLayout layout(text, look.font);
    // The glyphs shaped to lay the line out are kept to draw it.
    layout.setCacheEnabled(true);
    if (!text.isEmpty()) {
        QTextOption textOption;
        // ManualWrap breaks only at separators within the text, so a long text stays on one line
        // and is caught by the width test below.
        textOption.setWrapMode(option.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                                                : QTextOption::ManualWrap);
        textOption.setTextDirection(option.direction);
        textOption.setAlignment(QStyle::visualAlignment(option.direction, alignment));
        layout.setTextOption(textOption);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(textRect.width());
        // A second valid line means that text was left over. This is decided before the painter is
        // touched, so that paint can still hand an untouched cell to the style.
        const bool oneLine = !layout.createLine().isValid();
        layout.endLayout();
        if (!oneLine || line.naturalTextWidth() > textRect.width()) {
            return false;
        }
    }
    painter->save();
    painter->setClipRect(option.rect);
    if (look.background.style() != Qt::NoBrush) {
        // Anchors a patterned brush to the cell's corner rather than to the viewport's.
        painter->setBrushOrigin(option.rect.topLeft());
        painter->fillRect(option.rect, look.background);
    }
    if (!text.isEmpty()) {
        painter->setPen(look.given ? look.text : option.palette.color(textGroup(option.state), QPalette::Text));
        const QRect lines =
            QStyle::alignedRect(Qt::LayoutDirectionAuto, alignment, layout.boundingRect().size().toSize(), textRect);
        // The layout already aligns the line across the full text width, so x is the left edge of
        // textRect; only the vertical place comes from the aligned rectangle. Using its x too
        // would shift right-aligned text twice.
        layout.draw(painter, QPointF(textRect.x(), lines.top()));
    }
    painter->restore();
    return true;
}

bool TDBGridEhDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    // Returning before the base class sees the event keeps a read-only grid's check boxes from
    // toggling.
    if (m_grid->ReadOnly) {
        return false;
    }
    // The base may handle an event without changing the value, so the states before and after are
    // compared. An invalid state marks a cell without a check box. OnCheckClick therefore runs
    // only after the model shows the new state.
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
