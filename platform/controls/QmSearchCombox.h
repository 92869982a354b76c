#pragma once

#include <QList>
#include <QWidget>

#include "platform/controls/QmControl.h"

class QComboBox;
class QCompleter;
class QLabel;
class QStandardItemModel;
class SearchFilter;

/// One row of a picker combo: the id it stands for, the code and the name it shows.
struct TSearchItem {
    QString id;
    QString code;
    QString name;
};

/// The searchable picker combo, with its caption before it. Typing offers the items whose code
/// or name holds the typed text; leaving the editor chooses the item the text names. With
/// MultiSelect the items carry check boxes and several may be chosen. Items are loaded on first
/// use and again by Refresh().
class TQmSearchCombox : public QWidget, public TQmControl {
    Q_OBJECT
public:
    explicit TQmSearchCombox(QWidget* parent = nullptr);

    QString GetCaption() const;
    void SetCaption(const QString& caption);
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool multi);
    /// Reloads the items; chosen items still listed stay chosen.
    void Refresh();
    QList<TSearchItem> Items() const;

    /// The ids of the chosen items joined by ','.
    QString GetID() const;
    /// Chooses the items whose ids the ','-list names.
    void SetID(const QString& ids);
    /// Chooses the items whose ids or codes the ','-list names.
    void SetText(const QString& text);
    /// The editor's text.
    QString Text() const;
    /// The items whose code or name holds `text`, letter case aside.
    QList<TSearchItem> Search(const QString& text) const;

    QString valueAsString() const override { return GetID(); }
    void setValueAsString(const QString& value) override { SetID(value); }

protected:
    /// The items of the picker, in the order they are listed.
    virtual QList<TSearchItem> loadItems() const = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensureLoaded() const;
    void fill(const QList<TSearchItem>& items, const QStringList& chosenIds);
    /// Chooses the rows whose item `matches`; in single choice the first of them.
    template <typename Match> void choose(Match&& matches);
    void chooseRow(int row);
    void typingFinished();
    void writeText();

    bool m_multiSelect = false;
    mutable bool m_loaded = false;
    QLabel* m_caption;
    QComboBox* m_combo;
    QStandardItemModel* m_model;
    SearchFilter* m_filter;
    QCompleter* m_completer;
};

/// A picker combo whose rows (code, name) come from a data source its owner sets; the code is
/// also the id.
class TQmListCombox : public TQmSearchCombox {
    Q_OBJECT
public:
    using TQmSearchCombox::TQmSearchCombox;

    /// Sets the source and reloads the rows from it.
    void SetDataSource(TPickerSource source);

protected:
    QList<TSearchItem> loadItems() const override;

private:
    TPickerSource m_source;
};

/// Issuers, chosen by issuer code.
class TIssuerCombox : public TQmListCombox {
    Q_OBJECT
public:
    using TQmListCombox::TQmListCombox;
};

/// Trade rivals, chosen by rival number.
class TTradeRivalCombox : public TQmListCombox {
    Q_OBJECT
public:
    using TQmListCombox::TQmListCombox;
};

/// Trading seats, chosen by seat code.
class TSeatCombox : public TQmListCombox {
    Q_OBJECT
public:
    using TQmListCombox::TQmListCombox;
    QString GetSeatID() const { return GetID(); }
    void SetSeatID(const QString& ids) { SetID(ids); }
};

/// Stockholder accounts, chosen by stockholder code.
class TStockHolderCombox : public TQmListCombox {
    Q_OBJECT
public:
    using TQmListCombox::TQmListCombox;
    QString GetStockHolderId() const { return GetID(); }
    void SetStockHolderId(const QString& ids) { SetID(ids); }
};
