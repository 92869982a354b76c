#pragma once

#include <QComboBox>

#include "platform/controls/QmControl.h"

/// The styles of the combo box: csDropDown and csSimple take typed text, the others only list items.
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

/// The typed combo box. Its items are texts of '|'-separated columns, "code|text"; the value is
/// column 0 of the chosen item. With SetShowEntryText on, an item shows only its columns after the key
/// and keeps the whole item as its value.
class TQmComboBox : public QComboBox, public TQmControl {
    Q_OBJECT
public:
    explicit TQmComboBox(QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    /// The items, item `itemIndex` chosen.
    void SetItems(const QStringList& items, int itemIndex);
    QStringList Items() const;
    int ItemIndex() const { return currentIndex(); }
    /// -1 chooses nothing.
    void SetItemIndex(int index);
    int ItemHeight() const { return m_itemHeight; }
    /// 0: the style's own height.
    void SetItemHeight(int height);
    TComboBoxStyle Style() const { return m_style; }
    void SetStyle(TComboBoxStyle style);
    bool ShowEntryText() const { return m_showEntryText; }
    /// Whether items set afterwards show only their text after the key.
    void SetShowEntryText(bool on) { m_showEntryText = on; }

    /// Column 0 of the chosen item: the chosen code.
    QString GetAsString() const { return ColumnText(0); }
    /// '|'-column `column` of the chosen item (of the typed text while no item is chosen).
    QString ColumnText(int column) const;
    /// The index of the first item whose column `column` is `value`; -1 when none.
    int FindRow(const QString& value, int column) const;

    QString valueAsString() const override { return GetAsString(); }
    void setValueAsString(const QString& value) override { SetItemIndex(FindRow(value, 0)); }
    QString columnValue(int column) const override { return ColumnText(column); }
    void setColumnValue(int column, const QString& value) override { SetItemIndex(FindRow(value, column)); }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// The whole item `index`, key included.
    QString Entry(int index) const;

    TComboBoxStyle m_style = csDropDownList;
    bool m_showEntryText = false;
    int m_itemHeight = 0;
};
