/*
 * Makes an ordinary grid show and drive a tree dataset by standing in for its event handlers.
 * SetDbgridEh chooses the grid and prepares its leftmost column; AttachGrid then saves the grid's
 * handlers and installs this object's, which also call the saved ones, until DetachGrid puts them
 * back. Painting runs from DrawColumnCell through DrawTreeCell to DrawTreeGlyphs, sharing
 * m_drawNode and the painter's brush and pen. The left edge that painting leaves in m_treeLeft is
 * what CellClick measures mouse positions against. Title clicks become index definitions that the
 * dataset sorts by.
 */
#include "framework/tree/snTreeDatasetGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionButton>

#include "framework/tree/snTreeDataset.h"
#include "framework/tree/snTreeDatasetModel.h"
#include "platform/controls/DBGridEh.h"
#include "platform/qmdb/QmDbPub.h"

namespace {

// Width in pixels of one tree level: a node of level 3 starts 32 pixels into the cell. Painting
// and click testing both use it, so they must change together.
constexpr int Indent = 16;
// Columns with this tag are drawn by the application.
constexpr int AppDrawnTag = 888;
const QColor EvenDataRow = QColor::fromRgb(0xF7, 0xFF, 0xF7);

int TextTop(const QPainter* painter, const QRect& rect) {
    // Centres the text vertically; text taller than the cell starts at its top edge instead of
    // above it.
    const int half = (rect.height() - painter->fontMetrics().height()) / 2;
    return half < 0 ? rect.top() : rect.top() + half;
}

// A "#,##0.00" style format: the digits after the point and whether thousands are grouped.
QString formatFloat(const QString& format, double value) {
    // In "#,##0.00" the point is at 5 of 8 characters, which leaves 2 decimals, so 1234.5 becomes
    // "1,234.50". Without a point there are no decimals.
    const qsizetype point = format.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(format.size() - point - 1);
    QLocale locale(QLocale::C);
    // The C locale keeps the output independent of the system's language. It omits group
    // separators unless told otherwise, so the option is set in both cases.
    locale.setNumberOptions(format.contains(u',') ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

} // namespace

// The handlers the grid had before AttachGrid. They are called from this object's handlers and put
// back by DetachGrid.
struct TQmGridTreeEx::SavedHandlers {
    std::function<void(int)> titleClick;
    std::function<void(int)> cellClick;
    decltype(TDBGridEh::OnDrawColumnCell) drawColumnCell;
    decltype(TDBGridEh::OnDrawFooterCell) drawFooterCell;
    std::function<void(int, int)> columnMoved;
    std::function<void(QChar&)> keyPress;
    decltype(TDBGridEh::OnMouseMove) mouseMove;
};

TQmGridTreeEx::TQmGridTreeEx(TsnTreeDataSet* owner)
    : QObject(owner), m_dataSet(owner), m_model(std::make_unique<TsnTreeDataSetModel>(owner)),
      m_saved(std::make_unique<SavedHandlers>()) {
    connect(owner, &TsnTreeDataSet::focusControl, this, &TQmGridTreeEx::FocusField);
}

TQmGridTreeEx::~TQmGridTreeEx() {
    DetachGrid();
}

bool TQmGridTreeEx::showsTree() const {
    return m_grid && m_dataSet->Active() && !m_dataSet->IsEmpty();
}

int TQmGridTreeEx::firstColumn() const {
    // The tree is drawn in whichever column is leftmost on screen, so the visual position 0 is
    // mapped to its column index.
    return m_grid->horizontalHeader()->logicalIndex(0);
}

// Saves the column's own settings before overwriting them. There is room for one column, so the
// previous front column must get its settings back before this runs for another.
void TQmGridTreeEx::setFrontColumn(int column) {
    m_savedCheckboxes = m_grid->Column(column).Checkboxes;
    m_savedReadOnly = m_grid->Column(column).ReadOnly;
    m_grid->Column(column).Checkboxes = true;
    m_grid->Column(column).ReadOnly = true;
}

void TQmGridTreeEx::SetDbgridEh(TDBGridEh* grid) {
    // Detaching and restoring the front column both need the old grid, so they come before m_grid
    // changes. The new grid gets its handlers only in AttachGrid.
    DetachGrid();
    if (m_grid && !m_grid->Columns().isEmpty() && !m_grid->ReadOnly) {
        m_grid->Column(firstColumn()).Checkboxes = m_savedCheckboxes;
        m_grid->Column(firstColumn()).ReadOnly = m_savedReadOnly;
    }
    m_grid = grid;
    if (!grid) {
        return;
    }
    grid->AutoSortMarking = true;
    // The extended grid option of ordinal 14: the current row is highlighted whole.
    grid->RowHighlight = true;
    if (!grid->Columns().isEmpty()) {
        m_savedCheckboxes = grid->Column(firstColumn()).Checkboxes;
        m_savedReadOnly = grid->Column(firstColumn()).ReadOnly;
        if (!grid->ReadOnly) {
            setFrontColumn(firstColumn());
        }
    }
}

void TQmGridTreeEx::AttachGrid() {
    // A second attach would save this object's own handlers as the grid's, and each of them would
    // then call itself without end.
    if (!m_grid || m_attached) {
        return;
    }
    m_model->setColumns(m_grid->Columns());
    m_grid->setRecords(m_model.get());
    *m_saved = {m_grid->OnTitleClick,  m_grid->OnCellClick, m_grid->OnDrawColumnCell, m_grid->OnDrawFooterCell,
                m_grid->OnColumnMoved, m_grid->OnKeyPress,  m_grid->OnMouseMove};
    m_grid->OnTitleClick = [this](int column) { TitleClick(column); };
    m_grid->OnCellClick = [this](int column) { CellClick(column); };
    // Without UseDefaultDraw the grid's own cell drawing stays in place.
    if (UseDefaultDraw) {
        m_grid->OnDrawColumnCell = [this](QPainter* painter, const QRect& rect, int dataCol, int column,
                                          QStyle::State state) {
            DrawColumnCell(painter, rect, dataCol, column, state);
        };
    }
    m_grid->OnDrawFooterCell = [this](QPainter* painter, int dataCol, int row, int column, const QRect& rect,
                                      QStyle::State state) {
        DrawFooterCell(painter, dataCol, row, column, rect, state);
    };
    m_grid->OnColumnMoved = [this](int from, int to) { ColumnMoved(from, to); };
    m_grid->OnKeyPress = [this](QChar& key) { KeyPress(key); };
    m_grid->OnMouseMove = [this](Qt::KeyboardModifiers modifiers, int x, int y) {
        if (m_saved->mouseMove) {
            m_saved->mouseMove(modifiers, x, y);
        }
    };
    m_attached = true;
}

void TQmGridTreeEx::DetachGrid() {
    if (!m_attached) {
        return;
    }
    // Cleared before the grid is checked, so the object counts as detached even when there is no
    // grid left to restore.
    m_attached = false;
    if (!m_grid) {
        return;
    }
    m_grid->OnTitleClick = m_saved->titleClick;
    m_grid->OnCellClick = m_saved->cellClick;
    // Matches the condition in AttachGrid, so UseDefaultDraw must not change while the grid is
    // attached.
    if (UseDefaultDraw) {
        m_grid->OnDrawColumnCell = m_saved->drawColumnCell;
    }
    m_grid->OnDrawFooterCell = m_saved->drawFooterCell;
    m_grid->OnColumnMoved = m_saved->columnMoved;
    m_grid->OnKeyPress = m_saved->keyPress;
    m_grid->OnMouseMove = m_saved->mouseMove;
    m_grid->setRecords(nullptr);
}

// Selects the cell of the current record in the first column bound to the field, ignoring letter
// case. A field without a column leaves the focus where it is.
void TQmGridTreeEx::FocusField(TTreeField* field) {
    if (!m_grid || !m_attached) {
        return;
    }
    for (int column = 0; column < m_grid->Columns().size(); ++column) {
        if (m_grid->Columns()[column].FieldName.compare(field->FieldName, Qt::CaseInsensitive) == 0) {
            m_grid->setCurrentIndex(m_grid->Records()->index(m_model->currentRow(), column));
            m_grid->setFocus();
            return;
        }
    }
}

void TQmGridTreeEx::HookColumns() {
    if (!m_grid || !m_attached) {
        return;
    }
    for (int i = 0; i < m_grid->Columns().size(); ++i) {
        m_grid->Column(i).OnCheckClick = [this](int column) { CheckClick(column); };
    }
}

void TQmGridTreeEx::DrawCellText(QPainter* painter, const QRect& rect, int alignment, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    const QRect area = rect.adjusted(0, 0, -1, 0);
    const int top = TextTop(painter, area);
    const int width = painter->fontMetrics().horizontalAdvance(text);
    // Alignment 1 is right, 2 is centred, and other values are left with a margin of 3 pixels.
    int left = area.left() + 3;
    if (alignment == 1) {
        left = area.right() - 2 - width;
    } else if (alignment == 2) {
        left = area.left() + (area.width() - width) / 2;
    }
    painter->drawText(QRect(left, top, width + 1, painter->fontMetrics().height()), Qt::AlignLeft | Qt::AlignTop, text);
}

void TQmGridTreeEx::DrawColumnCell(QPainter* painter, const QRect& rect, int dataCol, int column, QStyle::State state) {
    const TColumnEh& gridColumn = m_grid->Columns()[column];
    const bool first = column == firstColumn();
    const auto saved = [&] {
        if (m_saved->drawColumnCell && dataCol != -1) {
            m_saved->drawColumnCell(painter, rect, dataCol, column, state);
        }
    };
    // Columns with check boxes, with the tag or with owner drawing are left to the saved handler
    // alone. The front column is exempt from the check box test because setFrontColumn switches
    // Checkboxes on for it.
    if ((!first && gridColumn.Checkboxes) || gridColumn.Tag == AppDrawnTag || gridColumn.OwnerDraw) {
        saved();
        return;
    }
    if (!showsTree() || !m_model->fieldOf(column)) {
        return;
    }
    const int row = m_grid->DrawRow();
    // DrawTreeCell and DrawTreeGlyphs read this node instead of looking it up, so it has to be set
    // before they run.
    m_drawNode = m_model->nodeOfRow(row);
    if (!m_drawNode || !m_drawNode->RowData) {
        return;
    }
    const TTreeRowData* rowData = m_drawNode->RowData.get();
    QColor background = m_grid->GridColor;
    QColor text = m_grid->palette().color(QPalette::Text);
    // Selection colours win over the rest. Unselected data rows are striped, and the node's own
    // colour applies to groups only.
    if (state & QStyle::State_Selected) {
        background = m_grid->palette().color(QPalette::Highlight);
        text = m_grid->palette().color(QPalette::HighlightedText);
    } else if (!rowData->IsGroup) {
        text = Qt::black;
        // Rows count from 0, so rows 1, 3 and 5 get the tinted background.
        if ((row + 1) % 2 == 0) {
            background = EvenDataRow;
        }
    } else if (m_drawNode->Color) {
        const QColor colour = QColor::fromRgb(*m_drawNode->Color);
        if (m_dataSet->DrawColorToBackGround) {
            background = colour;
            // The text takes the inverse colour to stand out: on a background of 255, 0, 0 it
            // becomes 0, 255, 255.
            text = QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
        } else {
            text = colour;
        }
    }
    // The brush also carries the background to DrawTreeGlyphs, which fills the tree cell with it.
    painter->setBrush(background);
    painter->setPen(text);
    if (!first) {
        painter->fillRect(rect, background);
        const QString shown = m_model->cellText(row, column);
        // An empty group cell shows the placeholder centred, while an empty data cell stays blank.
        if (rowData->IsGroup && shown.isEmpty()) {
            DrawCellText(painter, rect, 2, m_dataSet->DefaultGroupNullChar);
        } else {
            DrawCellText(painter, rect, gridColumn.Alignment, shown);
        }
        saved();
    } else {
        // The saved handler goes first here because the tree cell is filled completely afterwards.
        // A brush or pen it leaves on the painter still affects the tree.
        saved();
        DrawTreeCell(painter, rect, state, column);
    }
}

void TQmGridTreeEx::DrawTreeGlyphs(QPainter* painter, const QRect& rect, int, QRect& textRect, QStyle::State) {
    if (!showsTree() || !m_drawNode) {
        return;
    }
    const QList<QImage>& glyphs = TreeGlyphs();
    // CellClick has no cell rectangle of its own and relies on this value from the last painting.
    m_treeLeft = rect.left();
    textRect = rect;
    painter->fillRect(rect, painter->brush());
    // Climbs from the node towards the root, which has no parent and is not drawn. Each node on
    // the way with a later shown sibling gets glyph 8 at its own level, so the line runs on down
    // to that sibling.
    for (const TsnTreeNode* node = m_drawNode; node->Parent; node = node->Parent) {
        if (!node->IsLastShownChild()) {
            painter->drawImage(rect.left() + Indent * (node->Level - 1), rect.top(), glyphs[8]);
        }
    }
    const int indent = Indent * (m_drawNode->Level - 1);
    const int top = TextTop(painter, rect);
    const int y = top - rect.top() <= 1 ? rect.top() - 4 : top - 5;
    bool hasChildren = false;
    for (int i = 0; i < m_drawNode->ChildCount(); ++i) {
        // Hidden children do not count, so a node whose children are all hidden is drawn as a
        // leaf.
        hasChildren = hasChildren || m_drawNode->GetChild(i)->Visible;
    }
    const bool last = m_drawNode->IsLastShownChild();
    const bool expanded = m_drawNode->IsExpanded();
    int index = -1;
    // The first row has its own glyphs, 4, 6 and 9, and a last node without visible children there
    // gets none. In other rows, a collapsed last node with visible children gets 3 and an expanded
    // one that is not last gets 7.
    if (m_grid->DrawRow() != 0) {
        index = !hasChildren ? (last ? 0 : 2) : (last ? (expanded ? 5 : 3) : (expanded ? 7 : 1));
    } else if (hasChildren || !last) {
        index = !hasChildren ? 9 : (expanded ? 6 : 4);
    }
    if (index >= 0) {
        painter->drawImage(rect.left() + indent, y, glyphs[index]);
    }
    // The caption starts one level width to the right of the node's glyph.
    textRect.setLeft(rect.left() + indent + Indent);
    textRect.setRight(textRect.right() - 1);
    if (m_dataSet->TreeCheckBoxs) {
        QStyleOptionButton box;
        box.rect = QRect(textRect.left() + 1, textRect.top() + 1, 14, 14);
        box.state = QStyle::State_Enabled | QStyle::State_Active |
                    (NodeCheckState(m_drawNode->RowData.get()) != 0 ? QStyle::State_On : QStyle::State_Off);
        m_grid->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, m_grid);
        textRect.setLeft(textRect.left() + 17);
    }
}

void TQmGridTreeEx::DrawTreeCell(QPainter* painter, const QRect& rect, QStyle::State state, int column) {
    QRect textRect = rect;
    DrawTreeGlyphs(painter, rect, column, textRect, state);
    const int row = m_grid->DrawRow();
    QString text;
    // A group's caption comes from field 0, whichever column is in front. Otherwise the front
    // column shows its own cell text, except for a boolean field, which is left without text.
    if (m_drawNode->RowData->IsGroup && m_dataSet->ShowGroupNodeName) {
        text = m_dataSet->RootNode()->GetNodeText(m_drawNode, m_dataSet->Fields(0));
    } else if (m_model->fieldType(column) != ftBoolean) {
        text = m_model->cellText(row, column);
    }
    const int top = TextTop(painter, textRect);
    // Drawing at a point places the baseline there, hence the added ascent.
    painter->drawText(QPoint(textRect.left(), top + painter->fontMetrics().ascent()), text);
    if (m_drawNode->Images && !m_drawNode->Images->isEmpty()) {
        // Images follow the caption from left to right with a gap of 1 pixel; an index beyond the
        // list is skipped.
        int x = textRect.left() + painter->fontMetrics().horizontalAdvance(text) + 2;
        for (int image : m_drawNode->ImageIndexes) {
            if (image < m_drawNode->Images->size()) {
                const QImage& picture = m_drawNode->Images->at(image);
                painter->drawImage(x, top - 1, picture);
                x += picture.width() + 1;
            }
        }
    }
}

// Toggles the node or its check mark when the click falls on them in the front column. The saved
// handler runs once on each way out, after the tree's own work and also before an error is passed
// on.
void TQmGridTreeEx::CellClick(int column) {
    const auto saved = [this, column] {
        if (m_saved->cellClick) {
            m_saved->cellClick(column);
        }
    };
    const QModelIndex cell = m_grid->indexAt(m_grid->MouseCoord());
    if (!showsTree() || !m_model->fieldOf(column) || !cell.isValid() || cell.column() != firstColumn()) {
        saved();
        return;
    }
    try {
        const int x = m_grid->MouseCoord().x();
        const int level = m_dataSet->CurrentLevel();
        const bool checkColumn = m_grid->Columns()[column].Checkboxes;
        // The caption belongs to the clickable area unless only the icon counts or the column has
        // check boxes.
        const int hitWidth = OnlyClickIconToExpan || checkColumn
                                 ? 0
                                 : m_grid->fontMetrics().horizontalAdvance(m_model->cellText(cell.row(), column));
        const int c = m_treeLeft + Indent * level;
        TsnTreeNode* node = m_dataSet->CurrentNode();
        // With m_treeLeft 0, level 2 and no caption width, c is 32 and x from 17 to 35 hits the
        // icon.
        if (node && node->HasChildren() && c - Indent < x && x < c + hitWidth + 4) {
            const bool expanded = m_dataSet->IsCurrentExpanded();
            bool allow = true;
            // The event asked is chosen by the state before the change, and its handler can refuse
            // through allow.
            const TNodeExpandingEvent& asking = expanded ? m_dataSet->OnCollapsing : m_dataSet->OnExpanding;
            if (asking) {
                asking(m_dataSet, node, allow);
            }
            if (allow) {
                m_dataSet->SetCurrentExpanded(!expanded);
                // The state is read again, so the event reports what the node has become rather
                // than what was requested.
                const TNodeExpandedEvent& done =
                    m_dataSet->IsCurrentExpanded() ? m_dataSet->OnExpanded : m_dataSet->OnCollapsed;
                if (done) {
                    done(m_dataSet, node);
                }
            }
        }
        const int b = level * Indent + m_treeLeft + 4;
        if (m_dataSet->TreeCheckBoxs && b + 1 < x && x < b + 15) {
            m_dataSet->SetCurrentChecked(!m_dataSet->IsCurrentChecked());
            m_grid->viewport()->update();
        }
    } catch (...) {
        saved();
        throw;
    }
    saved();
}

void TQmGridTreeEx::KeyPress(QChar& key) {
    // The saved handler gets the key by reference and runs first, so it can replace a space and
    // prevent the toggle. The expand and collapse events are not raised on this path.
    if (m_saved->keyPress) {
        m_saved->keyPress(key);
    }
    if (key == u' ' && showsTree()) {
        m_dataSet->SetCurrentExpanded(!m_dataSet->IsCurrentExpanded());
    }
}

void TQmGridTreeEx::ColumnMoved(int fromIndex, int toIndex) {
    if (!m_grid->ReadOnly && (fromIndex == 0 || toIndex == 0)) {
        QHeaderView* header = m_grid->horizontalHeader();
        // Finds where the former front column went. If a column was moved to position 0, the
        // former one is now at 1; if the front column itself was moved, it is at toIndex. It must
        // get its settings back before setFrontColumn overwrites the saved pair.
        const int left = header->logicalIndex(toIndex == 0 ? 1 : toIndex);
        m_grid->Column(left).Checkboxes = m_savedCheckboxes;
        m_grid->Column(left).ReadOnly = m_savedReadOnly;
        setFrontColumn(header->logicalIndex(0));
    }
    if (m_saved->columnMoved) {
        m_saved->columnMoved(fromIndex, toIndex);
    }
}

// Collects the marked columns into one index definition and makes it current. The saved handler
// runs first, even when the dataset is closed.
void TQmGridTreeEx::TitleClick(int column) {
    if (m_saved->titleClick) {
        m_saved->titleClick(column);
    }
    if (!m_dataSet->Active()) {
        return;
    }
    QStringList fields;
    QStringList descending;
    for (int marked : m_grid->SortMarkedColumns()) {
        const TTreeField* field = m_model->fieldOf(marked);
        if (!field) {
            // A marked column without a field abandons the whole request, and the present sort
            // stays.
            return;
        }
        // A calculated or lookup column sorts by the fields its value is keyed on.
        const bool keyed = field->FieldKind == fkCalculated || field->FieldKind == fkLookup;
        const QString name = keyed ? field->KeyFields : field->FieldName;
        if (name.isEmpty()) {
            continue;
        }
        fields.append(name);
        if (m_grid->Columns()[marked].SortMarker == 1) {
            descending.append(name);
        }
    }
    const int marker = m_grid->Columns()[column].SortMarker;
    // The default sort remembers the clicked column alone: marker 1 is descending, 2 is ascending,
    // and other values clear it.
    m_dataSet->DefaultSortType = marker == 1 ? STDESC : (marker == 2 ? STASC : STNone);
    m_dataSet->DefaultSortField =
        m_dataSet->DefaultSortType == STNone ? QString() : m_grid->Columns()[column].FieldName;
    const QString previous = m_dataSet->IndexName();
    if (!fields.isEmpty()) {
        // A new number for each sort gives a name unlike the last one, which ApplyIndex would
        // otherwise skip. After 10000 the count starts again at 1.
        m_indexCounter = m_indexCounter >= 10000 ? 1 : m_indexCounter + 1;
        const QString name = QStringLiteral("MyIndexName%1").arg(m_indexCounter);
        m_dataSet->DefineIndex(name, fields.join(u';'), 0, QString(), descending.join(u';'));
        m_dataSet->setIndexName(name);
    } else {
        m_dataSet->setIndexName(QString());
    }
    // Removed after the switch, so repeated title clicks do not pile up definitions.
    if (!previous.isEmpty()) {
        m_dataSet->DeleteIndex(previous);
    }
}

void TQmGridTreeEx::CheckClick(int column) {
    TTreeField* field = m_model->fieldOf(column);
    if (!m_dataSet->OnFieldUpdateData || !field) {
        return;
    }
    QString text = field->AsString();
    QVariant value = field->Value();
    bool useText = false;
    bool canEdit = true;
    m_dataSet->OnFieldUpdateData(field, text, value, useText, canEdit);
    // Of the values handed to the handler only canEdit is used afterwards. A refusal flips the
    // cell's check mark back.
    if (!canEdit) {
        const int row = m_model->currentRow();
        m_model->setCellChecked(row, column, !m_model->cellChecked(row, column));
    }
}

void TQmGridTreeEx::DrawFooterCell(QPainter* painter, int dataCol, int row, int column, const QRect& rect,
                                   QStyle::State state) {
    // The destructor calls the saved handler on each way out, so it runs after this method's
    // painting and also when there is no text to paint.
    struct SavedCall {
        const TQmGridTreeEx* self;
        QPainter* painter;
        int dataCol, row, column;
        const QRect& rect;
        QStyle::State state;
        ~SavedCall() {
            if (self->m_saved->drawFooterCell) {
                self->m_saved->drawFooterCell(painter, dataCol, row, column, rect, state);
            }
        }
    } saved{this, painter, dataCol, row, column, rect, state};
    const QString text = FooterCellText(column);
    if (text.isEmpty()) {
        return;
    }
    painter->fillRect(rect, m_grid->FooterColor);
    const int baseline = rect.top() + 1 + painter->fontMetrics().ascent();
    if (column == firstColumn()) {
        painter->drawText(QPoint(rect.left() + 1, baseline), text);
    } else {
        painter->drawText(QPoint(rect.right() - 2 - painter->fontMetrics().horizontalAdvance(text), baseline), text);
    }
}

// The front column shows counts, the others the root's total for their field. With 12 groups and
// 340 data rows the front text is "12个分类节点;340条证券", the second part only when ShowSubDataCount is
// on.
QString TQmGridTreeEx::FooterCellText(int column) const {
    TTreeField* field = m_model->fieldOf(column);
    if (!showsTree() || m_dataSet->CloseFooterDraw || !field) {
        return {};
    }
    if (column == firstColumn()) {
        QString text = QStringLiteral("%1个分类节点").arg(m_dataSet->AllVisableGoupChildCount());
        if (m_dataSet->RootNode()->ShowSubDataCount) {
            text += QStringLiteral(";%1条证券").arg(m_dataSet->StockDataCount());
        }
        return text;
    }
    const QString total = m_dataSet->RootNode()->GetRootText(field);
    if (total.isEmpty() || field->DataType == ftBoolean) {
        return {};
    }
    // The root gives its total as text, so fractional types are converted back to a number to
    // apply the field's display format. Other types show the text unchanged.
    if (field->DataType == ftFloat || field->DataType == ftCurrency) {
        return formatFloat(field->DisplayFormat.isEmpty() ? QStringLiteral("#,##0.00") : field->DisplayFormat,
                           mavu::qmdb::TranStrToFloat(total));
    }
    return total;
}
