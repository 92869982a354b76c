/*
 * Keeps a line edit and a drop-down list of tickable items in step. The ticks are the state:
 * writeText() derives the text from them, and typed text turns into ticks when ReturnCheck() runs
 * at the end of editing. Code that sets ticks blocks the list's signals, so that userChanged() is
 * left to the user's typing and ticking, and must then call writeText() itself.
 */
#include "platform/controls/QmCheckCombo.h"

#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

Tqmcheckcombo::Tqmcheckcombo(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_holder(new QWidget(this)), m_button(new QToolButton(m_holder)),
      m_popup(new QFrame(this, Qt::Popup)), m_list(new QListWidget(m_popup)) {
    m_edit->setObjectName(QStringLiteral("edit"));
    m_holder->setObjectName(QStringLiteral("holder"));
    m_button->setObjectName(QStringLiteral("btnDrop"));
    m_popup->setObjectName(QStringLiteral("popup"));
    m_list->setObjectName(QStringLiteral("list"));
    m_button->setArrowType(Qt::DownArrow);
    m_holder->setFixedWidth(18);

    auto* holderLayout = new QVBoxLayout(m_holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(m_button);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_holder);
    auto* popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(0, 0, 0, 0);
    popupLayout->addWidget(m_list);
    m_popup->setFrameShape(QFrame::Box);

    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    connect(m_button, &QToolButton::clicked, this, &Tqmcheckcombo::DropDown);
    // textEdited comes from typing, not from setText(), so writeText() does not count as a user's
    // change.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { userChanged(); });
    connect(m_edit, &QLineEdit::editingFinished, this, [this] { ReturnCheck(); });
    connect(m_list, &QListWidget::itemChanged, this, [this] {
        writeText();
        userChanged();
    });
}

void Tqmcheckcombo::SetSeparator(QChar separator) {
    m_separator = separator;
    writeText();
}

// The ticks stay as they are; only the text is joined anew.
void Tqmcheckcombo::SetSeparatorMode(int mode) {
    m_separatorMode = mode;
    writeText();
}

void Tqmcheckcombo::SetTextColumn(int column) {
    m_textColumn = column;
    writeText();
}

void Tqmcheckcombo::SetItems(const QStringList& items) {
    // Setting the check states would otherwise emit itemChanged and report user changes during the
    // fill.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    writeText();
}

QStringList Tqmcheckcombo::Items() const {
    QStringList items;
    for (int i = 0; i < m_list->count(); ++i) {
        items.append(m_list->item(i)->text());
    }
    return items;
}

int Tqmcheckcombo::Count() const {
    return m_list->count();
}

bool Tqmcheckcombo::Checked(int index) const {
    // An index outside the list gives a null item, which counts as unticked.
    const QListWidgetItem* item = m_list->item(index);
    return item && item->checkState() == Qt::Checked;
}

void Tqmcheckcombo::SetChecked(int index, bool checked) {
    if (QListWidgetItem* item = m_list->item(index)) {
        const QSignalBlocker blocker(m_list);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        writeText();
    }
}

QString Tqmcheckcombo::Text() const {
    return m_edit->text();
}

// Makes the ticks follow the text, then rewrites the text from the ticks. With items 1, 2 and 3, a
// typed "3,9,1" ticks 1 and 3 and becomes "1,3": the unknown code goes, and the rest take list
// order.
QStringList Tqmcheckcombo::ReturnCheck() {
    checkWhere(m_textColumn, codesOf(m_edit->text()));
    return CheckedItems();
}

QStringList Tqmcheckcombo::CheckedItems() const {
    QStringList checked;
    for (int i = 0; i < m_list->count(); ++i) {
        if (Checked(i)) {
            checked.append(m_list->item(i)->text());
        }
    }
    return checked;
}

void Tqmcheckcombo::SetValue(const QString& codes) {
    // Codes are matched in column 0, whichever column the edit shows.
    checkWhere(0, codesOf(codes));
    valueSet();
}

void Tqmcheckcombo::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    m_edit->setReadOnly(readOnly);
    m_button->setEnabled(!readOnly);
}

void Tqmcheckcombo::DropDown() {
    if (m_readOnly) {
        return;
    }
    m_popup->setMinimumWidth(width());
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
}

QString Tqmcheckcombo::columnValue(int column) const {
    QStringList values;
    for (const QString& item : CheckedItems()) {
        values.append(qmGetCol(item, column, m_separator));
    }
    // With items 1 and 3 ticked, mode 0 gives "13" and the other modes give "1,3".
    return m_separatorMode == 0 ? values.join(QString()) : values.join(QLatin1Char(','));
}

void Tqmcheckcombo::setColumnValue(int column, const QString& values) {
    // A blank value leaves the ticks alone and skips valueSet(); it does not clear the choice.
    if (values.trimmed().isEmpty()) {
        return;
    }
    checkWhere(column, codesOf(values));
    valueSet();
}

QStringList Tqmcheckcombo::codesOf(const QString& value) const {
    if (m_separatorMode != 0) {
        return splitCodes(value);
    }
    QStringList codes;
    // In mode 0 each character is a code of its own, so "1, 3" and "13" both give 1 and 3. An item
    // with a longer code, such as "12", cannot be matched in this mode.
    for (const QChar code : value) {
        if (!code.isSpace() && code != u',') {
            codes.append(code);
        }
    }
    return codes;
}

bool Tqmcheckcombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::FocusOut) {
        focusLeft(m_edit, static_cast<QFocusEvent*>(event)->reason());
    }
    return QWidget::eventFilter(watched, event);
}

// Replaces all ticks: items whose column is among `values` are ticked, several if they share it,
// and the others are unticked. The text is written once, after the loop.
void Tqmcheckcombo::checkWhere(int column, const QStringList& values) {
    {
        const QSignalBlocker blocker(m_list);
        for (int i = 0; i < m_list->count(); ++i) {
            QListWidgetItem* item = m_list->item(i);
            item->setCheckState(values.contains(qmGetCol(item->text(), column, m_separator)) ? Qt::Checked
                                                                                             : Qt::Unchecked);
        }
    }
    writeText();
}

void Tqmcheckcombo::writeText() {
    const QString text = columnValue(m_textColumn);
    // setText() moves the cursor to the end and clears the undo history, so an unchanged text is
    // left alone.
    if (text != m_edit->text()) {
        m_edit->setText(text);
    }
}
