/*
 * Runs an editable combo box whose typed text is matched against codes and names by a filter model
 * that feeds a completer popup. SetID(), SetText() and reloads choose through choose(), which goes
 * over the whole list; a click on a row goes through chooseRow(). Both end in writeText(), which
 * brings the editor in line with the choice. The choice itself lives in the widgets: the combo's
 * current row in single choice, the items' check marks in multi-select. Rows load at first use, as
 * readers such as GetID() call ensureLoaded().
 */
#include "platform/controls/QmSearchCombox.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

// The list shows code and name as one text, so the parts are also kept under roles of their own,
// and nothing has to split the shown text.
constexpr int kIdRole = Qt::UserRole;
constexpr int kCodeRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;

bool holdsText(const QString& code, const QString& name, const QString& text) {
    return text.isEmpty() || code.contains(text, Qt::CaseInsensitive) || name.contains(text, Qt::CaseInsensitive);
}

TSearchItem itemOf(const QStandardItem* row) {
    return {row->data(kIdRole).toString(), row->data(kCodeRole).toString(), row->data(kNameRole).toString()};
}

} // namespace

/// The rows typing offers: those whose code or name holds the typed text.
class SearchFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setText(const QString& text) {
        m_text = text;
        // The proxy remembers which rows passed, so a new text has no effect until the filter is
        // told to run again.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        return holdsText(index.data(kCodeRole).toString(), index.data(kNameRole).toString(), m_text);
    }

private:
    QString m_text;
};

TQmSearchCombox::TQmSearchCombox(QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(this)), m_combo(new QComboBox(this)), m_model(new QStandardItemModel(this)),
      m_filter(new SearchFilter(this)), m_completer(new QCompleter(this)) {
    m_caption->setObjectName(QStringLiteral("caption"));
    m_combo->setObjectName(QStringLiteral("combo"));
    m_caption->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_caption);
    layout->addWidget(m_combo, 1);

    // The line edit exists only in an editable combo, so this must come before the lineEdit()
    // calls below.
    m_combo->setEditable(true);
    // With the default policy, Enter on a typed text would add it to the model as a row without id
    // or code.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setModel(m_model);
    // An editable combo brings its own completer, which would work beside m_completer and match
    // only the start of the shown text.
    m_combo->setCompleter(nullptr);
    m_combo->setCurrentIndex(-1);
    m_filter->setSourceModel(m_model);
    m_completer->setModel(m_filter);
    // The filter has already picked the rows. The completer's own prefix match would drop those
    // that hold the text further in.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setWidget(m_combo->lineEdit());
    setFocusProxy(m_combo);
    m_combo->installEventFilter(this);
    m_combo->view()->viewport()->installEventFilter(this);

    // textEdited comes from typing and not from setEditText(), so writing a choice into the editor
    // does not open the popup.
    connect(m_combo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        m_filter->setText(text);
        if (!text.isEmpty()) {
            m_completer->complete();
        }
    });
    connect(m_combo->lineEdit(), &QLineEdit::editingFinished, this, &TQmSearchCombox::typingFinished);
    connect(m_combo, qOverload<int>(&QComboBox::activated), this, [this](int row) {
        chooseRow(row);
        userChanged();
    });
    connect(m_completer, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& index) {
        // The index belongs to the completer's own proxy and is mapped twice, to the filter and
        // then to the model. If the filter leaves model rows 2 and 5, the second offer is row 1 in
        // both proxies and row 5 in the model.
        const auto* completion = static_cast<const QAbstractProxyModel*>(m_completer->completionModel());
        chooseRow(m_filter->mapToSource(completion->mapToSource(index)).row());
        userChanged();
    });
}

QString TQmSearchCombox::GetCaption() const {
    return m_caption->text();
}

void TQmSearchCombox::SetCaption(const QString& caption) {
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
}

void TQmSearchCombox::SetMultiSelect(bool multi) {
    if (multi == m_multiSelect) {
        return;
    }
    // Read before the mode changes, because GetID() looks at check marks in one mode and at the
    // current row in the other. Back in single choice, only the first chosen row in list order is
    // kept.
    const QStringList chosen = splitCodes(GetID());
    m_multiSelect = multi;
    fill(Items(), chosen);
}

void TQmSearchCombox::Refresh() {
    // The first load must not call GetID(), which would find nothing loaded and call Refresh()
    // again without end.
    const QStringList chosen = m_loaded ? splitCodes(GetID()) : QStringList();
    // Set before fill(), because choose() calls ensureLoaded() and would start another load.
    m_loaded = true;
    fill(loadItems(), chosen);
}

QList<TSearchItem> TQmSearchCombox::Items() const {
    ensureLoaded();
    QList<TSearchItem> items;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        items.append(itemOf(m_model->item(row)));
    }
    return items;
}

QString TQmSearchCombox::GetID() const {
    ensureLoaded();
    QStringList ids;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem* item = m_model->item(row);
        if (m_multiSelect ? item->checkState() == Qt::Checked : row == m_combo->currentIndex()) {
            ids.append(item->data(kIdRole).toString());
        }
    }
    return ids.join(QLatin1Char(','));
}

void TQmSearchCombox::SetID(const QString& ids) {
    const QStringList wanted = splitCodes(ids);
    choose([&](const TSearchItem& item) { return wanted.contains(item.id); });
    valueSet();
}

void TQmSearchCombox::SetText(const QString& text) {
    const QStringList wanted = splitCodes(text);
    choose([&](const TSearchItem& item) { return wanted.contains(item.id) || wanted.contains(item.code); });
    // When nothing matched, choose() has emptied the editor, so the unknown text is put back.
    // After a partial match the editor keeps what was chosen: "A1,zz" in multi-select, with only
    // A1 listed, becomes A1.
    if (GetID().isEmpty()) {
        m_combo->setEditText(text);
    }
    valueSet();
}

QString TQmSearchCombox::Text() const {
    return m_combo->currentText();
}

QList<TSearchItem> TQmSearchCombox::Search(const QString& text) const {
    QList<TSearchItem> found;
    for (const TSearchItem& item : Items()) {
        if (holdsText(item.code, item.name, text)) {
            found.append(item);
        }
    }
    return found;
}

bool TQmSearchCombox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_combo && event->type() == QEvent::FocusOut) {
        focusLeft(m_combo, static_cast<QFocusEvent*>(event)->reason());
    }
    // A click on a row of the multi-select list ticks it and keeps the list open.
    if (m_multiSelect && watched == m_combo->view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QModelIndex index = m_combo->view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index.isValid()) {
            chooseRow(index.row());
            userChanged();
        }
        // Swallowed even when no row was hit, so that the popup does not take the release as a
        // final choice.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The constructor cannot call loadItems(), which is pure virtual here, so loading waits for the
// first reader.
void TQmSearchCombox::ensureLoaded() const {
    if (!m_loaded) {
        // Loading fills the list widgets; it does not change the value the reader asks for.
        const_cast<TQmSearchCombox*>(this)->Refresh();
    }
}

void TQmSearchCombox::fill(const QList<TSearchItem>& items, const QStringList& chosenIds) {
    {
        const QSignalBlocker blocker(m_combo);
        m_model->clear();
        for (const TSearchItem& item : items) {
            auto* row = new QStandardItem(item.code + QLatin1Char(' ') + item.name);
            row->setData(item.id, kIdRole);
            row->setData(item.code, kCodeRole);
            row->setData(item.name, kNameRole);
            row->setEditable(false);
            if (m_multiSelect) {
                row->setCheckable(true);
                row->setCheckState(Qt::Unchecked);
            }
            m_model->appendRow(row);
        }
    }
    // Needed even without ids: Qt makes the first row added to an empty combo current, and in
    // single choice this sets it back to -1.
    choose([&](const TSearchItem& item) { return chosenIds.contains(item.id); });
}

template <typename Match> void TQmSearchCombox::choose(Match&& matches) {
    ensureLoaded();
    const QSignalBlocker blocker(m_combo);
    int first = -1;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem* item = m_model->item(row);
        const bool chosen = matches(itemOf(item));
        if (m_multiSelect) {
            item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
        } else if (chosen && first < 0) {
            first = row;
        }
    }
    if (!m_multiSelect) {
        m_combo->setCurrentIndex(first);
    }
    writeText();
}

// Unlike choose(), this leaves the other check marks alone in multi-select and flips only the
// given row.
void TQmSearchCombox::chooseRow(int row) {
    const QSignalBlocker blocker(m_combo);
    if (!m_multiSelect) {
        m_combo->setCurrentIndex(row);
    } else if (QStandardItem* item = m_model->item(row)) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    writeText();
}

void TQmSearchCombox::typingFinished() {
    const QString text = m_combo->currentText().trimmed();
    const QString before = GetID();
    if (m_multiSelect) {
        SetText(text);
    } else if (m_combo->currentIndex() < 0 || m_combo->itemText(m_combo->currentIndex()) != text) {
        // Typing over the text leaves the current row as it was, hence the comparison of texts
        // above before the row is trusted.
        const QList<TSearchItem> found = Search(text);
        const auto exact = std::find_if(found.cbegin(), found.cend(), [&](const TSearchItem& item) {
            return item.code.compare(text, Qt::CaseInsensitive) == 0 || item.id == text;
        });
        // A whole code or id goes before a sole partial match. With codes 1 and 12 and no digits
        // in the names, typing 1 finds both and takes 1, while typing 2 finds and takes 12. Empty
        // text is tested first because it finds all rows, and a one-row list would otherwise
        // choose its row.
        const QString id = text.isEmpty()          ? QString()
                           : exact != found.cend() ? exact->id
                           : found.size() == 1     ? found.first().id
                                                   : QString();
        SetID(id);
        if (id.isEmpty()) {
            m_combo->setEditText(text);
        }
    }
    if (GetID() != before) {
        userChanged();
    }
}

// In single choice a valid current row needs nothing here, since setCurrentIndex() has already
// written its text.
void TQmSearchCombox::writeText() {
    if (m_multiSelect) {
        QStringList codes;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->item(row)->checkState() == Qt::Checked) {
                codes.append(m_model->item(row)->data(kCodeRole).toString());
            }
        }
        m_combo->setEditText(codes.join(QLatin1Char(',')));
    } else if (m_combo->currentIndex() < 0) {
        m_combo->setEditText(QString());
    }
}

void TQmListCombox::SetDataSource(TPickerSource source) {
    m_source = std::move(source);
    // Loads at once, not at the first read; ids chosen from the former source stay chosen if the
    // new one lists them.
    Refresh();
}

QList<TSearchItem> TQmListCombox::loadItems() const {
    QList<TSearchItem> items;
    if (m_source) {
        for (const auto& [code, name] : m_source()) {
            items.append({code, code, name});
        }
    }
    return items;
}
