#pragma once

#include <QWidget>

#include "platform/controls/QmControl.h"

class QFrame;
class QLineEdit;
class QListWidget;
class QToolButton;

/// The multi-select combo: a list of checkable items, each a text of columns split at the item
/// separator ("code|text"), dropped down by the button of its holder child. Its text is the
/// codes (column 0) of the checked items joined as its separator mode says; a typed text checks
/// the items it names once the edit is left.
class Tqmcheckcombo : public QWidget, public TQmControl {
    Q_OBJECT
public:
    explicit Tqmcheckcombo(QWidget* parent = nullptr);

    QChar Separator() const { return m_separator; }
    void SetSeparator(QChar separator);
    /// How the value joins the codes: 1 by ',' (the default), 0 without a separator, for codes of
    /// one character (a value such as "27G" names the items "2", "7" and "G").
    int SeparatorMode() const { return m_separatorMode; }
    void SetSeparatorMode(int mode);
    /// The column of the checked items that the edit shows and that a typed text names: 0 (the codes) unless set,
    /// 1 for the names of "code|name" items. The value stays the codes.
    int TextColumn() const { return m_textColumn; }
    void SetTextColumn(int column);
    /// Replaces the items; none is checked.
    void SetItems(const QStringList& items);
    QStringList Items() const;
    int Count() const;
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

    /// The edit's text.
    QString Text() const;
    /// Checks exactly the items whose text column the text names, writes the text again from them and
    /// gives the checked items.
    QStringList ReturnCheck();
    QStringList CheckedItems() const;
    /// The codes of the checked items, joined.
    QString GetValue() const { return columnValue(0); }
    /// Checks the items whose codes the value names.
    void SetValue(const QString& codes);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    /// Shows the item list under the combo (nothing when read-only).
    void DropDown();

    QString valueAsString() const override { return GetValue(); }
    void setValueAsString(const QString& value) override { SetValue(value); }
    /// Column `column` of each checked item, joined.
    QString columnValue(int column) const override;
    /// Checks the items whose column `column` the value names; a blank value changes nothing.
    void setColumnValue(int column, const QString& values) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkWhere(int column, const QStringList& values);
    /// The codes a value names, by the separator mode.
    QStringList codesOf(const QString& value) const;
    void writeText();

    QChar m_separator = QLatin1Char('|');
    int m_separatorMode = 1;
    int m_textColumn = 0;
    bool m_readOnly = false;
    QLineEdit* m_edit;
    QWidget* m_holder;
    QToolButton* m_button;
    QFrame* m_popup;
    QListWidget* m_list;
};
