#pragma once

#include <functional>

#include <QAbstractTableModel>
#include <QAnyStringView>
#include <QHash>
#include <QList>
#include <QString>

#include "platform/dataset/FieldType.h"

/// What a footer cell of a column shows: nothing, its static text, the sum of the column's values or
/// the number of records.
enum TFooterValueType { fvtNon, fvtStaticText, fvtSum, fvtCount };

/// The stored text of another field of the row being shown, by field name.
using TRowField = std::function<QString(const QString& field)>;
/// The display text of a field's stored text on a row (the field's OnGetText).
using TFieldText = std::function<QString(const QString& text, const TRowField& row)>;
/// Display-text handlers by field name (lower case).
using TFieldTexts = QHash<QString, TFieldText>;

/// One column of a grid: its caption, width in pixels, alignment (0 left, 1 right, 2 centre), the
/// dataset field it shows, and whether it is shown and printed; its title sort marker, check boxes,
/// read-only flag, footer, and the marks of a column the application draws itself (Tag 888 or OwnerDraw).
struct TColumnEh {
    QString Caption;
    int Width = 64;
    int Alignment = 0;
    QString FieldName;
    bool Visible = true;
    bool Printed = true;
    /// 0 none, 1 descending, 2 ascending.
    int SortMarker = 0;
    /// A boolean field is shown and toggled as a check box.
    bool Checkboxes = false;
    bool ReadOnly = false;
    int Tag = 0;
    bool OwnerDraw = false;
    TFooterValueType FooterValueType = fvtNon;
    /// The static text of the footer; for a count, its format when not empty, "#" standing for the number; for a
    /// sum, its display format when not empty ("#,##0.00": digits grouped by ',', as many decimals as '0's after
    /// the point).
    QString FooterText;
    /// Called after a click toggled the column's check box, with the column's index.
    std::function<void(int column)> OnCheckClick;
    /// A check column (a whole number or a flag text) whose 0 stands for ticked and 1 for unticked.
    bool CheckedWhenZero = false;
    /// Whether the check box of row `row` may change; every row may when not given.
    std::function<bool(int row)> CanCheck;
    /// A column with it (and not read-only) is edited in its cells: the text entered in the cell of row `row` (from
    /// 0, the current row) goes to it, which stores it (true) or leaves the field as it was (false).
    std::function<bool(int row, const QString& text)> OnUpdateData;

    // Copies with one setting changed, so that a column is written in one expression:
    // GridColumn(u"换算单位", "EN_EXCHANGE_UNIT", 80).aligned(2).
    [[nodiscard]] TColumnEh aligned(int alignment) const {
        TColumnEh column = *this;
        column.Alignment = alignment;
        return column;
    }
    /// Shown on screen or not; printing is left as it is.
    [[nodiscard]] TColumnEh visible(bool on) const {
        TColumnEh column = *this;
        column.Visible = on;
        return column;
    }
    /// Shown and printed, or neither: a hidden column keeps its field's values for the window.
    [[nodiscard]] TColumnEh shown(bool on) const {
        TColumnEh column = *this;
        column.Visible = column.Printed = on;
        return column;
    }
    [[nodiscard]] TColumnEh hidden() const { return shown(false); }
    /// A boolean field shown and toggled as a check box.
    [[nodiscard]] TColumnEh checkboxes() const {
        TColumnEh column = *this;
        column.Checkboxes = true;
        return column;
    }
};

/// A column showing `field` under `caption`, `width` pixels wide, left-aligned, shown and printed.
TColumnEh GridColumn(QAnyStringView caption, QAnyStringView field, int width = 64);

/// The records a grid shows: a table model whose rows are records and whose columns are the grid's
/// columns, with a current record that the grid follows and moves.
class TGridRecords : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    virtual void setColumns(const QList<TColumnEh>& columns);
    const QList<TColumnEh>& columns() const { return m_columns; }
    TColumnEh& column(int index) { return m_columns[index]; }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// The stored text of column `column` on row `row` (from 0); sorts and sums read it.
    virtual QString cellText(int row, int column) const = 0;
    /// The text the cell shows: the stored text through its field's display-text handler; without one, an
    /// integer date or time of an l_*date or l_*time field formatted (IntDateTimeText).
    QString displayText(int row, int column) const;
    /// How the column's cells align their texts.
    Qt::Alignment cellAlignment(int column) const;
    /// Shows the cells of the handlers' fields through them, in place of any handlers set before.
    void setFieldTexts(const TFieldTexts& handlers);
    /// The type of the column's field; ftUnknown when the records lack it.
    virtual TFieldType fieldType(int column) const = 0;
    /// The boolean value of a cell, for check boxes.
    virtual bool cellChecked(int row, int column) const = 0;
    /// Stores a boolean into a cell; false when the records refuse it.
    virtual bool setCellChecked(int row, int column, bool checked) = 0;
    /// The current record's row; -1 for none.
    virtual int currentRow() const = 0;
    virtual void setCurrentRow(int row) = 0;
    /// The records are open.
    virtual bool isActive() const = 0;

signals:
    /// The current record moved, by the records' own navigation.
    void currentRowMoved();

protected:
    /// A column's cells are check boxes: it asks for them and its field is boolean.
    bool isCheckColumn(int column) const;
    /// The stored text of field `field` on row `row`; by default that of a column showing the field.
    virtual QString rowFieldText(int row, const QString& field) const;

    QList<TColumnEh> m_columns;

private:
    TFieldTexts m_fieldTexts;
};
