/*
 * Shows the rights trees and the menu trees in one kind of Qt tree view and reports clicks on
 * their state icons. An adapter for each record type hides the node type behind untyped pointers;
 * the model stores those pointers in its indexes and asks the adapter for text, state and
 * structure. The view writes focus and expansion back to the tree, while reload carries them from
 * the tree to the view, with m_syncing keeping the two directions apart. Trees are changed outside
 * the model, so a view must be reloaded before indexes to removed nodes are used again. The wait
 * box for long fills is also driven here.
 */
#include "admin/operators/common/VTreePublicView.h"

#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "framework/form/WaitTipBox.h"

namespace {

/// The place of `self` among its parent's children (owned by unique pointers); 0 when it is not there.
template <typename Children, typename Node> int indexAmong(const Children& siblings, const Node* self) {
    // A linear search, repeated whenever the model needs a node's row, so its cost grows with the
    // number of siblings.
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == self)
            return int(i);
    }
    return 0;
}

constexpr int kIconSize = 14;

/// The state icons: an empty box, a ticked box, a crossed box, and the blue box of a right held through a role.
QIcon stateIcon(int state) {
    static const auto draw = [](int kind) {
        QPixmap pixmap(kIconSize, kIconSize);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(90, 90, 90), 1));
        painter.setBrush(Qt::white);
        painter.drawRect(1, 1, kIconSize - 3, kIconSize - 3);
        // The kinds come from two enumerations: 0 to 2 are right states, and 4 is the menu state
        // of a right held through a role.
        if (kind == rsTicked) {
            painter.setPen(QPen(QColor(0, 128, 0), 2));
            painter.drawPolyline(QPolygon({QPoint(3, 7), QPoint(6, 10), QPoint(11, 3)}));
        } else if (kind == msRole) {
            painter.fillRect(2, 2, kIconSize - 4, kIconSize - 4, QColor(70, 110, 200));
            painter.setPen(QPen(Qt::white, 2));
            painter.drawPolyline(QPolygon({QPoint(3, 7), QPoint(6, 10), QPoint(11, 3)}));
        } else if (kind == rsCrossed) {
            painter.setPen(QPen(QColor(192, 0, 0), 2));
            painter.drawLine(4, 4, 9, 9);
            painter.drawLine(9, 4, 4, 9);
        }
        return QIcon(pixmap);
    };
    // The position in this array is the state number, so the order matters; 3 is no state and gets
    // an empty icon. The icons are drawn once, at the first call, which needs a running GUI
    // application because pixmaps are used.
    static const QIcon icons[] = {draw(rsUnticked), draw(rsTicked), draw(rsCrossed), QIcon(), draw(msRole)};
    // A cell that is not applicable has state -1, falls outside the range and shows no icon.
    return state >= rsUnticked && state <= msRole ? icons[state] : QIcon();
}

template <typename Data> class TTreeAdapter : public TRightTreeAdapter {
public:
    using Node = TRightNode<Data>;
    // The adapter keeps a reference to the tree, which must outlive it. keyGap is the text between
    // key and caption in the first column.
    explicit TTreeAdapter(TRightTree<Data>& tree, QString keyGap = QStringLiteral(" "))
        : m_tree(tree), m_keyGap(std::move(keyGap)) {}

    int childCount(const void* node) const override { return int(of(node)->Children.size()); }
    void* child(const void* node, int row) const override { return of(node)->Children[std::size_t(row)].get(); }
    void* parent(const void* node) const override {
        Node* up = of(node)->Parent;
        // The hidden root has no index in the model, so its children report no parent.
        return up == m_tree.RootNode() ? nullptr : up;
    }
    int row(const void* node) const override {
        const Node* self = of(node);
        // Not for the hidden root, whose Parent is null.
        return indexAmong(self->Parent->Children, self);
    }
    bool expanded(const void* node) const override { return of(node)->Expanded; }
    void setExpanded(void* node, bool expanded) const override { of(node)->Expanded = expanded; }
    bool pending(const void* node) const override { return node && of(node)->Pending; }
    void load(void* node) const override { m_tree.LoadPending(of(node)); }
    void* focused() const override { return m_tree.FocusedNode(); }
    void setFocused(void* node) const override { m_tree.SetFocusedNode(static_cast<Node*>(node)); }
    QString text(const void* node, int column) const override {
        const Data& data = of(node)->Data_;
        // Trimming removes the gap where a node has no key, as with the top nodes, which show just
        // their caption.
        if (column == 0)
            return (data.Key + m_keyGap + data.Caption).trimmed();
        // Column 0 holds the name, so column n shows right n, stored at position n - 1.
        return hasCell(of(node), column) ? u' ' + rightName(data, column - 1) : QString();
    }
    int state(const void* node, int column) const override {
        // The name column reports "not applicable" too, which keeps it without an icon and makes
        // clicks on it count for nothing.
        if (column == 0 || !hasCell(of(node), column))
            return rsNotApplicable;
        return of(node)->Data_.Rights[std::size_t(column - 1)];
    }
    QVariant colour(const void* node) const override { return statusColour(of(node)->Data_); }

private:
    Node* of(const void* node) const {
        // A null pointer means the hidden root, matching the invalid index that Qt uses for the
        // top of a model.
        return node ? static_cast<Node*>(const_cast<void*>(node)) : const_cast<Node*>(m_tree.RootNode());
    }
    bool hasCell(const Node* node, int column) const;
    static QString rightName(const Data& data, int right);
    static QVariant statusColour(const Data&) { return {}; }

    TRightTree<Data>& m_tree;
    QString m_keyGap;
};

template <> bool TTreeAdapter<TRithtInfo>::hasCell(const Node* node, int column) const {
    const TRithtInfo& data = node->Data_;
    // Tested for the right columns only: column 0 would index before the array.
    if (data.IsData != u"1" || data.Rights[std::size_t(column - 1)] == rsNotApplicable)
        return false;
    // Benchmark maintenance is a combi's right; an operator node under a combi shows it too.
    return column < kFundRightCount || data.isCombi() || data.Layer == 0;
}
template <> QString TTreeAdapter<TRithtInfo>::rightName(const TRithtInfo&, int right) {
    return FundRightNames[std::size_t(right)];
}
template <> QVariant TTreeAdapter<TRithtInfo>::statusColour(const TRithtInfo& data) {
    // Only the statuses 5 and 6 are coloured; for others the empty value leaves the view's normal
    // text colour.
    if (data.Status == u"5")
        return QColor(Qt::red);
    if (data.Status == u"6")
        return QColor(Qt::blue);
    return {};
}

/// The top node of a flat tree shows no right cells.
template <> bool TTreeAdapter<TGroupRight>::hasCell(const Node* node, int) const {
    // The top node is the one whose parent is the hidden root; the rows below it have cells.
    return node->Parent != m_tree.RootNode();
}
template <> QString TTreeAdapter<TGroupRight>::rightName(const TGroupRight& data, int right) {
    // Text that is no number would give 0 here, but the fill has already refused such a row.
    const int variant = data.SelfCreateUse.trimmed().toInt();
    return GroupRightNames[std::size_t(right)].section(u'|', variant, variant);
}

template <> bool TTreeAdapter<TBusiRight>::hasCell(const Node* node, int) const {
    return node->Parent != m_tree.RootNode();
}
template <> QString TTreeAdapter<TBusiRight>::rightName(const TBusiRight&, int right) {
    return BusiRightNames[std::size_t(right)];
}

/// A menu tree below a hidden root (nullptr) whose one child is the subsystem's root.
class TMenuAdapter : public TRightTreeAdapter {
public:
    explicit TMenuAdapter(TMenuTree& tree) : m_tree(tree) {}

    // Unlike the rights trees, the subsystem's root is itself a visible row, so the top level has
    // exactly one child.
    int childCount(const void* node) const override { return node ? int(of(node)->Children.size()) : 1; }
    void* child(const void* node, int row) const override {
        return node ? of(node)->Children[std::size_t(row)].get() : m_tree.Root();
    }
    // For the subsystem's root this is null, which the model takes as the top level.
    void* parent(const void* node) const override { return of(node)->Parent; }
    int row(const void* node) const override {
        const TMenuNode* self = of(node);
        if (!self->Parent)
            return 0;
        return indexAmong(self->Parent->Children, self);
    }
    bool expanded(const void* node) const override { return of(node)->Expanded; }
    void setExpanded(void* node, bool expanded) const override { of(node)->Expanded = expanded; }
    void* focused() const override { return m_tree.Focused; }
    void setFocused(void* node) const override { m_tree.Focused = of(node); }
    QString text(const void* node, int) const override {
        const TMenuNode* menu = of(node);
        return menu->isRoot() ? m_tree.Caption() : menu->Data.Caption;
    }
    /// "No right" shows the empty box of an unticked right.
    int state(const void* node, int) const override {
        const int menuState = of(node)->State;
        // The translation is needed because msNone is 2, the same number as rsCrossed:
        // untranslated, a menu not held would show the red cross. States 1 and 4 already match
        // their icons.
        return menuState == msNone ? int(rsUnticked) : menuState;
    }
    QVariant colour(const void*) const override { return {}; }

private:
    static TMenuNode* of(const void* node) { return static_cast<TMenuNode*>(const_cast<void*>(node)); }
    TMenuTree& m_tree;
};

// The empty first heading stands over the name column, so that the heading of right n falls on
// column n.
QStringList heads(const QStringList& rights) {
    return QStringList{QString()} + rights;
}

} // namespace

TRightTreeModel::TRightTreeModel(std::unique_ptr<TRightTreeAdapter> adapter, QStringList heads, QObject* owner)
    : QAbstractItemModel(owner), m_adapter(std::move(adapter)), m_heads(std::move(heads)) {}

void TRightTreeModel::reset() {
    // Nothing happens between the two calls because the tree has already been changed; they make
    // the view drop its indexes, which hold raw node pointers.
    beginResetModel();
    endResetModel();
}

QModelIndex TRightTreeModel::index(int row, int column, const QModelIndex& parent) const {
    void* owner = parent.isValid() ? parent.internalPointer() : nullptr;
    // While a node is being loaded its new children are kept out of sight, in agreement with
    // rowCount.
    if (row < 0 || (owner && owner == m_loading) || row >= m_adapter->childCount(owner) || column < 0 ||
        column >= m_heads.size())
        return {};
    return createIndex(row, column, m_adapter->child(owner, row));
}

QModelIndex TRightTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    void* up = m_adapter->parent(child.internalPointer());
    // Parents are given in column 0, the only column in which rows have children.
    return up ? createIndex(m_adapter->row(up), 0, up) : QModelIndex();
}

bool TRightTreeModel::hasChildren(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0)
        return false;
    // A pending node has no rows yet but must show its expander, or it could never be opened and
    // loaded.
    return rowCount(parent) > 0 || (parent.isValid() && m_adapter->pending(parent.internalPointer()));
}

int TRightTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const void* node = parent.isValid() ? parent.internalPointer() : nullptr;
    return node && node == m_loading ? 0 : m_adapter->childCount(node);
}

bool TRightTreeModel::canFetchMore(const QModelIndex& parent) const {
    return parent.isValid() && parent.column() == 0 && m_adapter->pending(parent.internalPointer());
}

void TRightTreeModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    // The adapter puts the children into the tree before their number is known, yet Qt wants rows
    // announced before they appear. m_loading bridges this: with three children loaded, rowCount
    // still answers 0, rows 0 to 2 are announced, and once m_loading is cleared it answers 3.
    m_loading = parent.internalPointer();
    m_adapter->load(parent.internalPointer());
    const int added = m_adapter->childCount(m_loading);
    // A pending node may turn out to have no children; inserting rows 0 to -1 would not be a valid
    // announcement.
    if (added == 0) {
        m_loading = nullptr;
        return;
    }
    beginInsertRows(parent, 0, added - 1);
    m_loading = nullptr;
    endInsertRows();
}

int TRightTreeModel::columnCount(const QModelIndex&) const {
    return int(m_heads.size());
}

QVariant TRightTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const void* node = index.internalPointer();
    switch (role) {
    case Qt::DisplayRole:
        return m_adapter->text(node, index.column());
    case Qt::DecorationRole: {
        // Several states have no icon, and an empty variant makes the delegate reserve no room for
        // one.
        const QIcon icon = stateIcon(m_adapter->state(node, index.column()));
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case Qt::ForegroundRole:
        return index.column() == 0 ? m_adapter->colour(node) : QVariant();
    // The bare state number, which mousePressEvent reads to tell whether a cell can be clicked.
    case Qt::UserRole:
        return m_adapter->state(node, index.column());
    default:
        return {};
    }
}

QVariant TRightTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_heads.size())
        return m_heads[section];
    return {};
}

QModelIndex TRightTreeModel::indexOf(void* node) const {
    // The node must still be in the tree, as its row is looked up among its parent's children.
    return node ? createIndex(m_adapter->row(node), 0, node) : QModelIndex();
}

TRightTreeView* TRightTreeView::fundTree(TFundRightTree& tree, QWidget* owner, const QString& keyGap) {
    // The headings follow the order of rights 1 to 5, because the column number selects the right.
    auto* view =
        new TRightTreeView(std::make_unique<TTreeAdapter<TRithtInfo>>(tree, keyGap),
                           heads({QStringLiteral("查询权限"), QStringLiteral("操作权限"), QStringLiteral("复核权限"),
                                  QStringLiteral("审批权限"), QStringLiteral("维护权限")}),
                           owner);
    view->setColumnWidth(0, 300);
    return view;
}

TRightTreeView* TRightTreeView::groupTree(TGroupRightTree& tree, QWidget* owner) {
    auto* view = new TRightTreeView(
        std::make_unique<TTreeAdapter<TGroupRight>>(tree),
        heads({QStringLiteral("查询权限"), QStringLiteral("操作权限"), QStringLiteral("其他权限")}), owner);
    view->setColumnWidth(0, 260);
    view->setColumnWidth(3, 160);
    return view;
}

TRightTreeView* TRightTreeView::busiTree(TBusiRightTree& tree, QWidget* owner) {
    auto* view = new TRightTreeView(
        std::make_unique<TTreeAdapter<TBusiRight>>(tree),
        heads({QStringLiteral("查询权限"), QStringLiteral("操作权限"), QStringLiteral("复核权限")}), owner);
    view->setColumnWidth(0, 260);
    return view;
}

TRightTreeView* TRightTreeView::menuTree(TMenuTree& tree, QWidget* owner) {
    auto* view = new TRightTreeView(std::make_unique<TMenuAdapter>(tree), {QString()}, owner);
    // The menu tree has its icons in the name column, so clicks there have to count, unlike in the
    // rights trees.
    view->m_imageColumn0 = true;
    view->setHeaderHidden(true);
    // Lets the only column fill the width, although the constructor turned this off.
    view->header()->setStretchLastSection(true);
    return view;
}

TRightTreeView::TRightTreeView(std::unique_ptr<TRightTreeAdapter> adapter, const QStringList& heads, QWidget* owner)
    : QTreeView(owner), m_model(new TRightTreeModel(std::move(adapter), heads, this)) {
    // Comes before the column widths and the connections below: the columns exist only with a
    // model, and setModel creates the selection model that is connected to.
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of text beside a state icon: the view need not measure each row.
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    setIconSize(QSize(kIconSize, kIconSize));
    header()->setStretchLastSection(false);
    for (int column = 1; column < heads.size(); ++column)
        setColumnWidth(column, 90);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { followExpansion(index, true); });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { followExpansion(index, false); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (m_syncing || !current.isValid())
            return;
        const QModelIndex row = current.siblingAtColumn(0);
        // All cells of a row carry the same node, so moving between columns of one row does not
        // report a new focus.
        if (row.internalPointer() == m_model->adapter().focused())
            return;
        m_model->adapter().setFocused(row.internalPointer());
        emit focusChanged();
    });
}

void TRightTreeView::followExpansion(const QModelIndex& index, bool expanded) {
    // The expansion comes from the view's own code here, not from the user, and must not be
    // written back or asked about.
    if (m_syncing)
        return;
    if (ExpandAllowed && !ExpandAllowed()) {
        // Refused: the view goes back to the node's state.
        m_syncing = true;
        setExpanded(index, !expanded);
        m_syncing = false;
        return;
    }
    // Does nothing unless the node is pending, in which case its children are loaded on this first
    // opening.
    if (expanded)
        m_model->fetchMore(index);
    m_model->adapter().setExpanded(index.internalPointer(), expanded);
}

void TRightTreeView::reload() {
    // Without this flag each expand below would ask ExpandAllowed and might be undone, and
    // restoring the current row would emit focusChanged.
    m_syncing = true;
    m_model->reset();
    syncExpansion(QModelIndex());
    // Looked up after the expansion, when pending branches along the way have been loaded. With no
    // focused node the index is invalid and no row is made current.
    const QModelIndex focused = m_model->indexOf(m_model->adapter().focused());
    if (focused.isValid())
        setCurrentIndex(focused);
    m_syncing = false;
}

void TRightTreeView::syncExpansion(const QModelIndex& parent) {
    for (int row = 0; row < m_model->rowCount(parent); ++row) {
        const QModelIndex child = m_model->index(row, 0, parent);
        if (m_model->adapter().expanded(child.internalPointer())) {
            // Loading comes first, since a pending node has no rows to expand. Only expanded nodes
            // are entered, so a collapsed branch is neither loaded nor walked.
            m_model->fetchMore(child);
            expand(child);
            syncExpansion(child);
        }
    }
}

bool TRightTreeView::hitsIcon(const QModelIndex& index, const QPoint& at) const {
    const QRect cell = visualRect(index);
    // Qt's item delegates keep this margin beside the icon, so the icon's place is worked out
    // rather than asked for.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QRect icon(cell.left() + margin, cell.center().y() - kIconSize / 2, kIconSize, kIconSize);
    // Two pixels of tolerance on each side turn the 14 by 14 icon into an 18 by 18 target.
    return icon.adjusted(-2, -2, 2, 2).contains(at);
}

void TRightTreeView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    m_lastRightButton = event->button() == Qt::RightButton;
    m_lastColumn = index.isValid() ? index.column() : 0;
    // The base class moves the current row first, so the tree's focus is already on the clicked
    // node when rightClicked is emitted and its receivers can work on the focused node.
    QTreeView::mousePressEvent(event);
    // Despite the signal's name, a press of the right mouse button is left out, as are presses
    // beside the icon, cells without a right and, except in menu trees, the name column.
    if (!index.isValid() || m_lastRightButton || (m_lastColumn == 0 && !m_imageColumn0) ||
        index.data(Qt::UserRole).toInt() == rsNotApplicable || !hitsIcon(index, event->position().toPoint()))
        return;
    emit rightClicked(m_lastColumn);
}

void TFillWaitBox::operator()(const QString& text, int row, int count) {
    Shown& shown = *m_shown;
    if (text.isEmpty()) {
        // Deleting a null pointer does nothing, so a fill that ended before the box was shown
        // passes here as well.
        delete shown.box.data();
        shown.percent = -1;
        shown.begun.invalidate();
        return;
    }
    if (!shown.box) {
        // A short fill shows no box.
        if (!shown.begun.isValid())
            shown.begun.start();
        // The first call starts the clock, and later calls return here until the delay has passed.
        // A fill that ends sooner invalidates the clock again, so the next one starts from zero.
        if (shown.begun.elapsed() < m_delay.count())
            return;
        if (m_onShow)
            m_onShow();
        shown.box = new TfrmWaitTipBox(m_owner);
        shown.box->setWindowFlag(Qt::WindowStaysOnTopHint);
        shown.box->ShowTip(text, true);
        // No percent equals -1 and the interval clock is invalid, so the new box gets its first
        // gauge value at once.
        shown.percent = -1;
        shown.moved.invalidate();
    }
    // Painting the box and the owner costs more than many rows: the gauge moves by the percent, at most once an
    // interval.
    const qint64 percent = count > 0 ? qint64(row) * 100 / count : 0;
    // Of 1000 rows, rows 10 to 19 all give 1 percent, so at most one of them repaints. The last
    // row is exempt from both limits, so the gauge reaches its end.
    if (row != count &&
        (percent == shown.percent || (shown.moved.isValid() && shown.moved.elapsed() < m_interval.count()))) {
        return;
    }
    shown.percent = percent;
    shown.moved.start();
    shown.box->SetProgress(row, 0, count);
    // Lets the box paint while the fill keeps the thread busy. Other waiting events are handled
    // too, so slots may run in the middle of a fill.
    QApplication::processEvents();
}

TRightTreeView* NewMenuTreeView(TMenuTree& tree, int index, QWidget* panel, QMenu* popup,
                                const std::function<void()>& stateClick) {
    TRightTreeView* view = TRightTreeView::menuTree(tree, panel);
    view->setObjectName(QStringLiteral("tv_") + QString::number(index));
    // Created hidden; showing the view is left to the caller.
    view->hide();
    BindMenuTree(tree, view);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The popup is the connection's context, so it must not be null, and the connection ends with
    // it. The requested position is in viewport coordinates, hence the mapping through the
    // viewport.
    QObject::connect(view, &QWidget::customContextMenuRequested, popup,
                     [popup, view](const QPoint& at) { popup->popup(view->viewport()->mapToGlobal(at)); });
    // The tree's focus has already moved to the clicked node when stateClick runs, and the column
    // number the signal carries is dropped.
    QObject::connect(view, &TRightTreeView::rightClicked, popup, stateClick);
    // The panel must already have a layout.
    panel->layout()->addWidget(view);
    return view;
}
