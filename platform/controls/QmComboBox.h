#pragma once

#include <functional>

#include <QComboBox>

#include "platform/controls/QmControl.h"

/// The styles of the combo box: csDropDown and csSimple take typed text, the others only list items.
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

/// The typed combo box. Its items are texts of '|'-separated columns, "code|text"; the value is
/// column 0 of the chosen item. With a shown-text rule an item shows the text the rule gives it and keeps the
/// whole item as its value.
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
    /// What an item shows, from the whole item.
    using TShownText = std::function<QString(const QString& item)>;
    /// The rule that shows only an item's columns after the key.
    static QString EntryText(const QString& item);
    /// The rule of the items set afterwards; none shows the whole item.
    void SetShownText(TShownText shown) { m_shown = std::move(shown); }
    int ListColumns() const { return m_listColumns; }
    /// With `count` above 0 the drop-down list of the items set afterwards is a table of their first `count`
    /// '|'-columns side by side; 0 lists each item as it shows.
    void SetListColumns(int count);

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
    TShownText m_shown;
    int m_listColumns = 0;
    int m_itemHeight = 0;
};
