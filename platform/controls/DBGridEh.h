#pragma once

#include <functional>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QStyle>
#include <QTableView>

#include "platform/controls/DataSetModel.h"
#include "platform/office/GridExport.h"

class QLineEdit;
class QMenu;
class QPainter;
class QScrollBar;
class TDBGridEhFooter;

/// The data grid of list frames: a read-only table over a dataset (or over other records, see
/// setRecords) with designed columns, the current row following the current record, and optional
/// multi-select marks. Title clicks mark sort columns (and with SortLocal sort the rows), the first
/// FrozenCols columns stay in place while the others scroll, footer rows sit under the rows, and
/// boolean columns with Checkboxes toggle on a click. Every event handler below may be replaced and
/// put back; the grid calls whichever is installed.
class TDBGridEh : public QTableView {
    Q_OBJECT
public:
    explicit TDBGridEh(QWidget* parent = nullptr);
    ~TDBGridEh() override;

    void setDataSet(TQmDataSet* dataSet);
    TQmDataSet* DataSet() const { return m_model.dataSet(); }
    TDataSetModel& model() { return m_model; }
    /// Shows `records` instead of the dataset's records (null: back to the dataset's); the columns go with them.
    void setRecords(TGridRecords* records);
    TGridRecords* Records() const { return m_records; }

    const QList<TColumnEh>& Columns() const { return m_records->columns(); }
    void setColumns(const QList<TColumnEh>& columns);
    /// A column to change in place (its markers, check boxes, read-only flag, check-click handler).
    TColumnEh& Column(int index) { return m_records->column(index); }

    /// Marks rows with the mouse and the keyboard; off, the current row is the only selection.
    bool MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool on);
    /// The marked records (1-based), in list order.
    QList<int> SelectedRows() const;
    void ClearSelection();
    /// Marks record `recNo` (1-based).
    void MarkRow(int recNo);

    /// Sizes each visible column to its caption and the texts of its first rows, no narrower than its caption
    /// and no wider than `maxWidth` pixels, so that empty columns leave the room to those with texts.
    void FitColumnWidths(int maxWidth);

    /// Asks for a file (offering `defaultName`) and writes the visible columns and every row to it as a workbook;
    /// false when no file was chosen.
    bool SaveGrid(const QString& defaultName = QString());
    /// The captions of the visible columns and the texts of every row under them.
    mavu::office::GridTable GridTable() const;

    /// The columns with a sort marker, in the order they were marked.
    QList<int> SortMarkedColumns() const { return m_sortMarked; }
    /// Sets a column's marker (0 none, 1 descending, 2 ascending) as a title click does, keeping the marking order.
    void SetSortMarker(int column, int marker, bool addToMarked = false);
    /// With SortLocal, orders the dataset's rows by the marked columns in their marking order.
    void SortByMarkers();
    /// The grid's text of a footer cell (its static text, the column's sum or the record count in its format).
    QString FooterText(int column) const;
    /// The footer strip under the rows; null without footer rows.
    QWidget* Footer() const;
    /// The sideways scroll bar of a grid with frozen columns; null without them.
    QScrollBar* FrozenScrollBar() const { return m_frozenBar; }
    void setFrozenCols(int count);
    void setFooterRowCount(int count);
    /// The menu a right click on the title row or the cells pops up; null for none.
    QMenu* PopupMenu() const;
    void setPopupMenu(QMenu* menu);
    /// The last mouse position over the cells, in the coordinates of the cells' viewport.
    QPoint MouseCoord() const { return m_mouse; }
    /// The row whose cell OnDrawColumnCell is drawing; -1 outside drawing.
    int DrawRow() const { return m_drawRow; }

    // Layout attributes kept with a saved layout.
    int FrozenCols = 0;
    bool RowHighlight = false;
    int FooterRowCount = 0;
    bool PrintAsShown = false;
    QColor GridColor = Qt::white;
    QColor EvenRowColor = QColor::fromRgb(16315631);
    QColor FooterColor = Qt::white;
    /// Title clicks set sort markers: a click on an unmarked or descending column marks it ascending,
    /// on an ascending one descending; without Ctrl the other markers are cleared.
    bool AutoSortMarking = false;
    /// With the markers, the grid orders its dataset's rows itself.
    bool SortLocal = false;
    bool ReadOnly = true;

    // Events.
    std::function<void()> OnDblClick;
    std::function<void()> OnEnter;
    std::function<void(Qt::MouseButton button, const QPoint& pos, bool onTitle)> OnMouseDown;
    std::function<void(int column)> OnTitleClick;
    std::function<void(int column)> OnCellClick;
    /// After a data cell is drawn: the painter, the cell, the column among the visible ones, the column.
    std::function<void(QPainter* painter, const QRect& rect, int dataCol, int column, QStyle::State state)>
        OnDrawColumnCell;
    /// After a footer cell is drawn: the painter, the column among the visible ones, the footer row, the column, the
    /// cell.
    std::function<void(QPainter* painter, int dataCol, int row, int column, const QRect& rect, QStyle::State state)>
        OnDrawFooterCell;
    std::function<void(int fromIndex, int toIndex)> OnColumnMoved;
    /// A typed character; clearing it to QChar() swallows the key.
    std::function<void(QChar& key)> OnKeyPress;
    std::function<void(Qt::KeyboardModifiers modifiers, int x, int y)> OnMouseMove;
    /// The font and colours of a data cell before it is drawn.
    std::function<void(int column, int row, QFont& font, QColor& background, QColor& text)> OnGetCellParams;
    /// The background of the selected cells of a row (the highlight colour unless changed); their text is white.
    std::function<void(int row, QColor& highlight)> OnGetHighlight;

    /// Opens the editor on the current cell when its column is edited in its cells (TColumnEh::OnUpdateData);
    /// false when it is not. Enter ends the entry, as leaving the editor does; Escape drops it.
    bool EditCell();
    /// The open cell editor; nullptr when none is open.
    QLineEdit* CellEditor() const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TDBGridEhDelegate;
    friend class TDBGridEhFooter;
    void followDataSet();
    void applyColumns();
    void titleClicked(int column);
    void toggleCheck(const QModelIndex& index);
    /// With frozen columns the sideways scroll bar steps over the other columns by hiding the
    /// leading ones, so the frozen ones never move.
    void layoutFrozen();
    void layoutMargins();
    int rowOfRecord(int recNo) const;
    bool editable(const QModelIndex& index) const;
    /// Closes the cell editor, handing its text to its column when `take`.
    void finishEdit(bool take);

    TDataSetModel m_model;
    QPointer<TGridRecords> m_records;
    bool m_multiSelect = false;
    QList<int> m_sortMarked;
    QPoint m_mouse;
    int m_drawRow = -1;
    QPointer<QMenu> m_popupMenu;
    QPointer<QLineEdit> m_editor;
    QModelIndex m_editIndex;
    QScrollBar* m_frozenBar = nullptr;
    TDBGridEhFooter* m_footer = nullptr;
};
