#include "platform/controls/QmComboBox.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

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
    if (currentIndex() < 0 && isEditable()) {
        setEditText(QString());
    }
    valueSet();
}

void TQmComboBox::SetItemHeight(int height) {
    m_itemHeight = std::max(0, height);
    view()->doItemsLayout();
}

void TQmComboBox::SetStyle(TComboBoxStyle style) {
    m_style = style;
    const bool typed = style == csDropDown || style == csSimple;
    if (typed != isEditable()) {
        const int index = currentIndex();
        setEditable(typed);
        if (typed) {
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
    return item.section(QLatin1Char('|'), 1);
}

QString TQmComboBox::ColumnText(int column) const {
    return qmGetCol(m_shown && currentIndex() >= 0 ? Entry(currentIndex()) : currentText(), column);
}

int TQmComboBox::FindRow(const QString& value, int column) const {
    for (int i = 0; i < count(); ++i) {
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
