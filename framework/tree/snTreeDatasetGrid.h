#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStyle>

#include "platform/controls/DBGridEh.h"

class QPainter;
class TsnTreeDataSet;
class TsnTreeDataSetModel;
class TsnTreeNode;
class TTreeField;

/// The tree glyphs NTREE1 to NTREE12, 19 x 20 each: 0 leaf, last sibling; 1 collapsed with later
/// siblings; 2 leaf with later siblings; 3 collapsed, last sibling; 4 collapsed, first record;
/// 5 expanded, last sibling; 6 expanded, first record; 7 expanded with later siblings; 8 vertical
/// line; 9 leaf, first record; 10 minus and 11 plus without lines.
const QList<QImage>& TreeGlyphs();

/// Makes a grid over a tree dataset look and act like a tree: the first column is drawn with
/// indentation, tree lines, expand signs, check boxes and node pictures; group and data rows are
/// coloured; the footer shows the counts and grand totals; clicks on signs and boxes and the space
/// key expand, collapse and check; the grid's sort markers become the dataset's sort order.
/// It takes over the grid's handlers while attached and calls the ones it replaced; detaching puts
/// them back.
class TQmGridTreeEx : public QObject {
    Q_OBJECT
public:
    explicit TQmGridTreeEx(TsnTreeDataSet* owner);
    ~TQmGridTreeEx() override;

    TDBGridEh* DbgridEh() const { return m_grid; }
    void SetDbgridEh(TDBGridEh* grid);
    bool Attached() const { return m_attached; }
    void AttachGrid();
    void DetachGrid();
    /// Selects the grid's column of the field on the current row and gives the grid the focus.
    void FocusField(TTreeField* field);
    /// Gives every grid column the decorator's check-click handler.
    void HookColumns();
    TsnTreeDataSetModel* Model() const { return m_model.get(); }
    /// Left edge of the first column's cell, as last drawn.
    int TreeLeft() const { return m_treeLeft; }

    virtual void TitleClick(int column);
    virtual void CellClick(int column);
    virtual void DrawColumnCell(QPainter* painter, const QRect& rect, int dataCol, int column, QStyle::State state);
    /// Lines, the node's sign and its check box in the first column; `textRect` is where its text goes.
    void DrawTreeGlyphs(QPainter* painter, const QRect& rect, int column, QRect& textRect, QStyle::State state);
    /// What the footer shows under a column: under the first the group and data row counts, under
    /// the others the grand total (floats formatted, booleans and empty totals left out).
    QString FooterCellText(int column) const;
    static void DrawCellText(QPainter* painter, const QRect& rect, int alignment, const QString& text);

    bool OnlyClickIconToExpan = false;
    bool UseDefaultDraw = true;

private:
    struct SavedHandlers;
    bool showsTree() const;
    int firstColumn() const;
    void DrawTreeCell(QPainter* painter, const QRect& rect, QStyle::State state, int column);
    void DrawFooterCell(QPainter* painter, int dataCol, int row, int column, const QRect& rect, QStyle::State state);
    void KeyPress(QChar& key);
    void ColumnMoved(int fromIndex, int toIndex);
    void CheckClick(int column);
    void setFrontColumn(int column);

    TsnTreeDataSet* m_dataSet;
    QPointer<TDBGridEh> m_grid;
    std::unique_ptr<TsnTreeDataSetModel> m_model;
    std::unique_ptr<SavedHandlers> m_saved;
    TsnTreeNode* m_drawNode = nullptr;
    int m_indexCounter = 0;
    bool m_savedCheckboxes = false;
    bool m_savedReadOnly = false;
    bool m_attached = false;
    int m_treeLeft = 0;
};
