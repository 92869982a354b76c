/*
 * Fills a combo box with items of '|'-separated columns and reads single columns of the chosen one
 * back. An item set under a shown-text rule keeps its whole text in the user data; otherwise the
 * visible text is the item. The rule and the column count take effect while SetItems runs, so both
 * are to be set before it. A choice made by code ends in valueSet, one made or typed by the
 * operator in userChanged, which also runs the change handler.
 */
#include "platform/controls/QmComboBox.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

/// Gives the rows of the list the combo's ItemHeight.
class ItemHeightDelegate : public QStyledItemDelegate {
public:
    ItemHeightDelegate(const TQmComboBox* combo, QObject* parent) : QStyledItemDelegate(parent), m_combo(combo) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_combo->ItemHeight() > 0) {
            size.setHeight(m_combo->ItemHeight());
        }
        return size;
    }

private:
    const TQmComboBox* m_combo;
};

} // namespace

TQmComboBox::TQmComboBox(QWidget* parent) : QComboBox(parent) {
    setInsertPolicy(QComboBox::NoInsert);
    view()->setItemDelegate(new ItemHeightDelegate(this, this));
    // Qt emits activated only for the operator's choice, not for setCurrentIndex, so choices made
    // by code do not run the change handler.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] { userChanged(); });
}

void TQmComboBox::SetItems(const QStringList& items) {
    clear();
    for (const QString& item : items) {
        if (m_shown) {
            addItem(m_shown(item), item);
        } else {
            addItem(item);
        }
    }
    if (m_listColumns > 0) {
        // Column 0 holds the item as the combo shows it; the table shows the columns after it.
        auto* rows = static_cast<QStandardItemModel*>(model());
        // The cast relies on the combo keeping the QStandardItemModel that QComboBox creates for
        // itself.
        rows->setColumnCount(1 + m_listColumns);
        for (int row = 0; row < count(); ++row) {
            for (int column = 0; column < m_listColumns; ++column) {
                // With two list columns "01|Cash|X" fills cells 1 and 2 with "01" and "Cash"; a
                // column the item lacks gives an empty cell.
                rows->setItem(row, 1 + column, new QStandardItem(qmGetCol(Entry(row), column)));
            }
        }
        auto* table = static_cast<QTableView*>(view());
        table->setColumnHidden(0, true);
        table->resizeColumnsToContents();
    }
    // QComboBox chooses the first item added to an empty list by itself; this takes that choice
    // back.
    setCurrentIndex(-1);
}

void TQmComboBox::SetItems(const QStringList& items, int itemIndex) {
    SetItems(items);
    SetItemIndex(itemIndex);
}

QStringList TQmComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i) {
        items.append(Entry(i));
    }
    return items;
}

void TQmComboBox::SetItemIndex(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    // ColumnText falls back to the edit's text while no item is chosen, so the text must be
    // emptied too for the value to be empty.
    if (currentIndex() < 0 && isEditable()) {
        setEditText(QString());
    }
    valueSet();
}

void TQmComboBox::SetListColumns(int count) {
    m_listColumns = std::max(0, count);
    if (m_listColumns > 0 && !qobject_cast<QTableView*>(view())) {
        auto* table = new QTableView(this);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setShowGrid(false);
        // The delegate set in the constructor belongs to the former view, so the table needs its
        // own to follow ItemHeight.
        table->setItemDelegate(new ItemHeightDelegate(this, table));
        setView(table);
    }
}

void TQmComboBox::SetItemHeight(int height) {
    m_itemHeight = std::max(0, height);
    // The delegate reads ItemHeight only when asked for a size, so the view has to lay out its
    // rows again.
    view()->doItemsLayout();
}

void TQmComboBox::SetStyle(TComboBoxStyle style) {
    m_style = style;
    const bool typed = style == csDropDown || style == csSimple;
    if (typed != isEditable()) {
        const int index = currentIndex();
        setEditable(typed);
        if (typed) {
            // Each switch to an editable style creates a new line edit, which has to be connected
            // anew.
            connect(lineEdit(), &QLineEdit::textEdited, this, [this] { userChanged(); });
        }
        setCurrentIndex(index);
    }
}

QString TQmComboBox::Entry(int index) const {
    const QVariant whole = itemData(index);
    return whole.isValid() ? whole.toString() : itemText(index);
}

QString TQmComboBox::EntryText(const QString& item) {
    // "01|Cash|X" shows as "Cash|X"; an item without a '|' shows as empty text.
    return item.section(QLatin1Char('|'), 1);
}

QString TQmComboBox::ColumnText(int column) const {
    // An item set under a shown-text rule keeps its whole text, also after the rule changed.
    const bool whole = currentIndex() >= 0 && itemData(currentIndex()).isValid();
    return qmGetCol(whole ? Entry(currentIndex()) : currentText(), column);
}

int TQmComboBox::FindRow(const QString& value, int column) const {
    for (int i = 0; i < count(); ++i) {
        // The comparison is exact, and an empty value matches the first item whose column is empty
        // or missing.
        if (qmGetCol(Entry(i), column) == value) {
            return i;
        }
    }
    return -1;
}

void TQmComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    focusLeft(this, event->reason());
}
