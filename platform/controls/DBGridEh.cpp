/*
 * Shows the rows of a TGridRecords, either the grid's own m_model over a data set or a model
 * handed to setRecords, with title sorting, frozen columns, a footer and an editor inside the
 * cell. Code that deals in record numbers or sorts locally first tests which of the two m_records
 * is. A model reset runs applyColumns, which sets widths, then the frozen columns' bar, then the
 * bottom margin. currentChanged and followDataSet carry the current row between view and records.
 * An edit leaves through finishEdit to the column's OnUpdateData; the grid stores no value itself.
 */
#include "platform/controls/DBGridEh.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/controls/DBGridEhDelegate.h"
#include "platform/controls/DBGridEhFooter.h"
#include "platform/host/UiDriver.h"

namespace {

/// A footer sum in its display format: grouped digits when it holds ',', the decimals of its '0's after '.'.
QString formattedSum(double sum, const QString& format) {
    const qsizetype point = format.indexOf(u'.');
    // Only '0's after the point count: "#,##0.00" gives two decimals, "0.##" gives none. The sum
    // 1234.5 becomes "1,234.50" with the first format and "1234" or "1235" style whole digits with
    // the second.
    const int decimals = point < 0 ? 0 : int(format.mid(point + 1).count(u'0'));
    if (!format.contains(u',')) {
        return QString::number(sum, 'f', decimals);
    }
    // A fixed locale keeps the separators the same whatever the user's region; the default number
    // options leave digit grouping on.
    QLocale grouped(QLocale::English, QLocale::UnitedStates);
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouped.toString(sum, 'f', decimals);
}

} // namespace

TDBGridEh::TDBGridEh(QWidget* parent) : QTableView(parent), m_model(this) {
    setItemDelegate(new TDBGridEhDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsMovable(true);
    // Both objects are watched because eventFilter looks for mouse presses on the header's
    // viewport and for the context menu on the header itself.
    horizontalHeader()->viewport()->installEventFilter(this);
    horizontalHeader()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TDBGridEh::titleClicked);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (OnColumnMoved) {
            OnColumnMoved(from, to);
        }
    });
    setRecords(nullptr);
}

TDBGridEh::~TDBGridEh() {
    // An editor still open goes without handing its text on.
    if (m_editor) {
        disconnect(m_editor, nullptr, this, nullptr);
        delete m_editor;
    }
}

void TDBGridEh::setRecords(TGridRecords* records) {
    if (m_records) {
        disconnect(m_records, nullptr, this, nullptr);
    }
    // Null brings back the grid's own model. Only the pointer is kept, so the caller still owns
    // the records it passes.
    m_records = records ? records : &m_model;
    setModel(m_records);
    // Connected after setModel, so that on a reset the view and its headers have taken in the new
    // columns before applyColumns sets widths on them.
    connect(m_records, &QAbstractItemModel::modelReset, this, [this] {
        applyColumns();
        followDataSet();
    });
    connect(m_records, &QAbstractItemModel::dataChanged, this, [this] {
        if (m_footer) {
            m_footer->update();
        }
    });
    connect(m_records, &TGridRecords::currentRowMoved, this, &TDBGridEh::followDataSet);
    // The marks are column indexes into the previous records' columns and mean nothing for the new
    // ones.
    m_sortMarked.clear();
    applyColumns();
    followDataSet();
}

void TDBGridEh::setDataSet(TQmDataSet* dataSet) {
    // Goes to the grid's own model even while other records are shown; setRecords(nullptr) brings
    // that model into view.
    m_model.setDataSet(dataSet);
}

void TDBGridEh::setColumns(const QList<TColumnEh>& columns) {
    m_sortMarked.clear();
    m_records->setColumns(columns);
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].SortMarker != 0) {
            m_sortMarked.append(i);
        }
    }
}

// Puts the column settings on the view. With frozen columns, scrolling sideways means hiding whole
// columns: the bar's value is the number of visible unfrozen columns to hide from the left. With
// two frozen columns and the bar at 1, columns 0 and 1 stay, column 2 goes and column 3 follows
// the frozen ones. Columns that are not Visible take no rank, so the bar has no dead steps.
void TDBGridEh::applyColumns() {
    const QList<TColumnEh>& columns = Columns();
    const int scrolled = m_frozenBar ? m_frozenBar->value() : 0;
    int rank = 0;
    for (int i = 0; i < columns.size(); ++i) {
        setColumnWidth(i, columns[i].Width);
        bool hidden = !columns[i].Visible;
        if (!hidden && i >= FrozenCols && FrozenCols > 0) {
            hidden = rank++ < scrolled;
        }
        setColumnHidden(i, hidden);
    }
    layoutFrozen();
    layoutMargins();
}

void TDBGridEh::FitColumnWidths(int maxWidth) {
    // Enough rows to judge a column by; a long list is not measured whole.
    constexpr int measuredRows = 200;
    constexpr int cellPadding = 12;
    const QFontMetrics title(horizontalHeader()->font());
    const QFontMetrics cell(font());
    const int rows = std::min(m_records->rowCount(), measuredRows);
    for (int c = 0; c < Columns().size(); ++c) {
        TColumnEh& column = Column(c);
        if (!column.Visible) {
            continue;
        }
        const int captionWidth = title.horizontalAdvance(column.Caption) + cellPadding;
        int textWidth = 0;
        for (int row = 0; row < rows; ++row) {
            textWidth = std::max(textWidth, cell.horizontalAdvance(m_records->displayText(row, c)) + cellPadding);
        }
        // The limit holds for cell texts, not for the caption: with a maximum of 200, a text of
        // 300 and a caption of 80 give 200, but a caption of 250 gives 250. The width is kept in
        // the column, where the next applyColumns finds it again.
        column.Width = std::max(captionWidth, std::min(textWidth, maxWidth));
    }
    applyColumns();
}

void TDBGridEh::setFrozenCols(int count) {
    FrozenCols = count;
    applyColumns();
}

void TDBGridEh::setFooterRowCount(int count) {
    FooterRowCount = count;
    layoutMargins();
}

QWidget* TDBGridEh::Footer() const {
    return m_footer;
}

void TDBGridEh::layoutFrozen() {
    // Without frozen columns the table's normal scroll bar returns; with them it is switched off,
    // as the grid's own bar takes its place.
    if (FrozenCols <= 0) {
        delete m_frozenBar;
        m_frozenBar = nullptr;
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return;
    }
    if (!m_frozenBar) {
        m_frozenBar = new QScrollBar(Qt::Horizontal, this);
        connect(m_frozenBar, &QScrollBar::valueChanged, this, &TDBGridEh::applyColumns);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    const QList<TColumnEh>& columns = Columns();
    // The start is capped at the list's size because FrozenCols may exceed the number of columns.
    const auto scrollable = std::count_if(columns.begin() + std::min<qsizetype>(FrozenCols, columns.size()),
                                          columns.end(), [](const TColumnEh& c) { return c.Visible; });
    // A new range can change the bar's value, and its signal would start applyColumns again from
    // within itself.
    const QSignalBlocker blocker(m_frozenBar);
    // The maximum is one less than the count, so the last scrollable column cannot be hidden:
    // three scrollable columns give 0 to 2.
    m_frozenBar->setRange(0, std::max<int>(0, static_cast<int>(scrollable) - 1));
    m_frozenBar->show();
}

void TDBGridEh::layoutMargins() {
    if (FooterRowCount > 0 && !m_footer) {
        m_footer = new TDBGridEhFooter(this);
        m_footer->show();
    } else if (FooterRowCount <= 0 && m_footer) {
        delete m_footer;
        m_footer = nullptr;
    }
    const int footerHeight = m_footer ? FooterRowCount * m_footer->rowHeight() : 0;
    const int barHeight = m_frozenBar ? m_frozenBar->sizeHint().height() : 0;
    // The table keeps its left and top margins for the row and title headers; the footer and the
    // frozen columns' bar take the bottom one.
    QMargins margins = viewportMargins();
    // Set only on a difference, since a new margin resizes the viewport and leads back here
    // through updateGeometries.
    if (margins.bottom() != footerHeight + barHeight) {
        margins.setBottom(footerHeight + barHeight);
        setViewportMargins(margins);
    }
    const QRect cells = viewport()->geometry();
    if (!verticalHeader()->isHidden()) {
        // The row header is cut to the height of the cells so that it does not run down beside the
        // footer and the bar.
        verticalHeader()->setGeometry(verticalHeader()->x(), cells.top(), verticalHeader()->width(), cells.height());
    }
    if (m_footer) {
        // QRect's bottom() is the last row of pixels inside the cells, hence the 1 added.
        m_footer->setGeometry(cells.left(), cells.bottom() + 1, cells.width(), footerHeight);
        m_footer->update();
    }
    if (m_frozenBar) {
        m_frozenBar->setGeometry(cells.left(), cells.bottom() + 1 + footerHeight, cells.width(), barHeight);
    }
}

void TDBGridEh::updateGeometries() {
    QTableView::updateGeometries();
    // Must follow the base class, which sets the viewport margins for its headers and leaves no
    // room at the bottom.
    layoutMargins();
}

void TDBGridEh::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (m_footer) {
        m_footer->update();
    }
}

QString TDBGridEh::FooterText(int column) const {
    const TColumnEh& c = Columns().at(column);
    switch (c.FooterValueType) {
    case fvtStaticText:
        return c.FooterText;
    case fvtSum: {
        double sum = 0;
        for (int row = 0; row < m_records->rowCount(); ++row) {
            sum += m_records->cellText(row, column).toDouble();
        }
        // Without a format, fifteen significant digits hide binary rounding: 0.1 and 0.2 show as
        // 0.3.
        return c.FooterText.isEmpty() ? QString::number(sum, 'g', 15) : formattedSum(sum, c.FooterText);
    }
    case fvtCount: {
        const QString count = QString::number(m_records->rowCount());
        // Every '#' gives way to the count: "# rows" over 12 rows reads "12 rows". A text without
        // '#' is shown as it is.
        return c.FooterText.isEmpty() ? count : QString(c.FooterText).replace(u'#', count);
    }
    default:
        return {};
    }
}

void TDBGridEh::setMultiSelect(bool on) {
    m_multiSelect = on;
    setSelectionMode(on ? ExtendedSelection : SingleSelection);
}

// Record numbers start at 1. In other records, record 5 is row 4; the grid's own model may be
// sorted, so there the row is searched for, and -1 means that no row shows the record.
int TDBGridEh::rowOfRecord(int recNo) const {
    if (m_records != &m_model) {
        return recNo - 1;
    }
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (m_model.recordOfRow(row) == recNo) {
            return row;
        }
    }
    return -1;
}

// Returns record numbers, not view rows, in ascending order. In single selection the list is empty
// although a row is highlighted.
QList<int> TDBGridEh::SelectedRows() const {
    QList<int> rows;
    if (!m_multiSelect || !selectionModel()) {
        return rows;
    }
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.append(m_records == &m_model ? m_model.recordOfRow(index.row()) : index.row() + 1);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TDBGridEh::ClearSelection() {
    clearSelection();
}

void TDBGridEh::MarkRow(int recNo) {
    // Select without Clear adds this row to those already marked.
    selectionModel()->select(m_records->index(rowOfRecord(recNo), 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TDBGridEh::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The row comparison ends the round trip: moving the records calls followDataSet, which finds
    // the view already on that row and does nothing.
    if (current.isValid() && m_records->isActive() && m_records->currentRow() != current.row()) {
        m_records->setCurrentRow(current.row());
    }
}

void TDBGridEh::followDataSet() {
    const int row = m_records->currentRow();
    if (!m_records->isActive() || row < 0) {
        return;
    }
    const QModelIndex index = m_records->index(row, currentIndex().isValid() ? currentIndex().column() : 0);
    if (index.row() != currentIndex().row()) {
        // With multiple selection only the current row moves, so the rows the user has marked
        // survive a move of the data set.
        selectionModel()->setCurrentIndex(index, m_multiSelect
                                                     ? QItemSelectionModel::NoUpdate
                                                     : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

// Marker 2 is ascending, 1 descending and 0 none. Without addToMarked the other columns lose their
// markers: with 0 and 3 marked, marking 3 leaves 3 alone. A column that is marked again keeps its
// place in m_sortMarked, the order in which SortByMarkers passes the keys.
void TDBGridEh::SetSortMarker(int column, int marker, bool addToMarked) {
    if (!addToMarked) {
        for (int other : m_sortMarked) {
            if (other != column) {
                Column(other).SortMarker = 0;
            }
        }
        m_sortMarked.removeIf([column](int c) { return c != column; });
    }
    Column(column).SortMarker = marker;
    if (marker == 0) {
        m_sortMarked.removeAll(column);
    } else if (!m_sortMarked.contains(column)) {
        m_sortMarked.append(column);
    }
    horizontalHeader()->setSortIndicatorShown(marker != 0);
    horizontalHeader()->setSortIndicator(column, marker == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TDBGridEh::SortByMarkers() {
    // Other records are not sorted here; their titles still show the markers.
    if (!SortLocal || m_records != &m_model) {
        return;
    }
    QList<QPair<int, bool>> keys;
    for (int column : m_sortMarked) {
        keys.append({column, Columns()[column].SortMarker == 2});
    }
    m_model.SortLocal(keys);
}

void TDBGridEh::titleClicked(int column) {
    if (AutoSortMarking && column >= 0 && column < Columns().size()) {
        const bool add = QApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
        // An unmarked column starts ascending, and further clicks alternate between descending and
        // ascending; clicking never clears a marker. OnTitleClick runs after the sort, and also
        // when AutoSortMarking is off.
        SetSortMarker(column, Columns()[column].SortMarker == 2 ? 1 : 2, add);
        SortByMarkers();
    }
    if (OnTitleClick) {
        OnTitleClick(column);
    }
}

bool TDBGridEh::eventFilter(QObject* watched, QEvent* event) {
    // The editor's Enter and Escape end the entry here, so that the grid does not take the key as well.
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            finishEdit(key != Qt::Key_Escape);
            return true;
        }
    }
    // The title row is a widget of its own: its right click pops up the grid's menu as well.
    if (watched == horizontalHeader() && event->type() == QEvent::ContextMenu && m_popupMenu) {
        m_popupMenu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    // The press is reported with true for the title row and then passed on, so that the header
    // still sorts, resizes and moves columns.
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress && OnMouseDown) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        OnMouseDown(mouse->button(), mouse->position().toPoint(), true);
    }
    return QTableView::eventFilter(watched, event);
}

QMenu* TDBGridEh::PopupMenu() const {
    return m_popupMenu;
}

void TDBGridEh::setPopupMenu(QMenu* menu) {
    m_popupMenu = menu;
}

void TDBGridEh::contextMenuEvent(QContextMenuEvent* event) {
    if (m_popupMenu) {
        m_popupMenu->popup(event->globalPos());
    } else {
        QTableView::contextMenuEvent(event);
    }
}

void TDBGridEh::mousePressEvent(QMouseEvent* event) {
    m_mouse = event->position().toPoint();
    if (OnMouseDown) {
        // Called before the base class handles the press, so the handler still sees the previous
        // current cell.
        OnMouseDown(event->button(), m_mouse, false);
    }
    QTableView::mousePressEvent(event);
}

void TDBGridEh::mouseReleaseEvent(QMouseEvent* event) {
    m_mouse = event->position().toPoint();
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(m_mouse);
    if (index.isValid() && OnCellClick) {
        OnCellClick(index.column());
    }
}

void TDBGridEh::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    // Opening an editor uses up the double click; OnDblClick is for cells that cannot be edited.
    if (EditCell()) {
        return;
    }
    if (OnDblClick) {
        OnDblClick();
    }
}

bool TDBGridEh::editable(const QModelIndex& index) const {
    if (!index.isValid() || index.column() >= Columns().size()) {
        return false;
    }
    const TColumnEh& column = Columns()[index.column()];
    // Without OnUpdateData the entered text would have nowhere to go.
    return column.OnUpdateData && !column.ReadOnly && !column.Checkboxes;
}

QLineEdit* TDBGridEh::CellEditor() const {
    return m_editor;
}

bool TDBGridEh::EditCell() {
    const QModelIndex index = currentIndex();
    if (!editable(index)) {
        return false;
    }
    delete m_editor;
    // Starts from cellText, not from the displayText used for measuring and export.
    m_editor = new QLineEdit(m_records->cellText(index.row(), index.column()), viewport());
    m_editor->setObjectName(QStringLiteral("cellEditor"));
    m_editor->setGeometry(visualRect(index));
    m_editor->selectAll();
    // Remembered because the current cell may have moved by the time the entry ends, as when a
    // click elsewhere takes the focus.
    m_editIndex = index;
    connect(m_editor, &QLineEdit::editingFinished, this, [this] { finishEdit(true); });
    m_editor->installEventFilter(this);
    m_editor->show();
    m_editor->setFocus();
    return true;
}

// Ends the entry, handing the text on only when `take` is set.
void TDBGridEh::finishEdit(bool take) {
    QLineEdit* editor = m_editor;
    if (!editor) {
        return;
    }
    const int row = m_editIndex.row();
    const int column = m_editIndex.column();
    // Taken once: leaving the editor after Enter finishes it again.
    m_editor = nullptr;
    disconnect(editor, &QLineEdit::editingFinished, this, nullptr);
    const QString text = editor->text();
    editor->hide();
    // Deletion waits for the event loop because this runs from the editor's own signal or key
    // event.
    editor->deleteLater();
    setFocus();
    // The columns may have been replaced while the editor was open, so column and handler are
    // checked again. The handler gets the view's row, not a record number.
    if (take && column < Columns().size() && Columns()[column].OnUpdateData) {
        Columns()[column].OnUpdateData(row, text);
    }
    viewport()->update();
}

void TDBGridEh::mouseMoveEvent(QMouseEvent* event) {
    m_mouse = event->position().toPoint();
    if (OnMouseMove) {
        OnMouseMove(event->modifiers(), m_mouse.x(), m_mouse.y());
    }
    QTableView::mouseMoveEvent(event);
}

void TDBGridEh::keyPressEvent(QKeyEvent* event) {
    // Enter on a cell that cannot be edited goes on to OnKeyPress and the base class.
    if ((event->key() == Qt::Key_F2 || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && EditCell()) {
        event->accept();
        return;
    }
    if (OnKeyPress && !event->text().isEmpty()) {
        QChar key = event->text().front();
        OnKeyPress(key);
        // A handler swallows the key by setting it to the null character; any other change is not
        // passed on, as the base class gets the original event.
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void TDBGridEh::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (OnEnter) {
        OnEnter();
    }
}

mavu::office::GridTable TDBGridEh::GridTable() const {
    mavu::office::GridTable table;
    QList<int> shown;
    for (int i = 0; i < Columns().size(); ++i) {
        // Tests Visible, not whether the view hides the column, so columns scrolled away behind
        // the frozen ones are exported too.
        if (Columns()[i].Visible) {
            shown.append(i);
            table.headers.append(Columns()[i].Caption);
        }
    }
    for (int row = 0; row < m_records->rowCount(); ++row) {
        QVariantList values;
        for (int column : shown) {
            values.append(m_records->displayText(row, column));
        }
        table.rows.push_back(values);
    }
    return table;
}

bool TDBGridEh::SaveGrid(const QString& defaultName) {
    const QString file = mavu::host::UiDriver::instance().saveFileName(this, QStringLiteral("导出"), defaultName,
                                                                       QStringLiteral("Excel(*.xls *.xlsx)"));
    // An empty name ends the call before any export.
    if (file.isEmpty()) {
        return false;
    }
    mavu::office::ExportGridToExcel(GridTable(), file);
    return true;
}
