#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTreeView>

#include "admin/operators/common/MenuRightTree.h"
#include "admin/operators/common/VTreePublic.h"

class QMenu;
class TfrmWaitTipBox;

/// What a rights view reads of its tree, whatever the node record: nodes are opaque pointers, the hidden root
/// is nullptr.
class TRightTreeAdapter {
public:
    virtual ~TRightTreeAdapter() = default;
    virtual int childCount(const void* node) const = 0;
    virtual void* child(const void* node, int row) const = 0;
    virtual void* parent(const void* node) const = 0;
    virtual int row(const void* node) const = 0;
    virtual bool expanded(const void* node) const = 0;
    virtual void setExpanded(void* node, bool expanded) const = 0;
    /// A node whose children are added when it is first expanded; none by default.
    virtual bool pending(const void*) const { return false; }
    /// Adds the children of a pending node.
    virtual void load(void*) const {}
    virtual void* focused() const = 0;
    virtual void setFocused(void* node) const = 0;
    /// Column 0 the node's text, columns 1 on " " + the right's name; empty where the node has no such cell.
    virtual QString text(const void* node, int column) const = 0;
    /// The state image of the cell (a right state, or a menu state of column 0), or rsNotApplicable where no
    /// icon shows.
    virtual int state(const void* node, int column) const = 0;
    /// The colour of column 0, invalid for the default.
    virtual QVariant colour(const void* node) const = 0;
};

/// The item model of a rights view: reset whenever the tree reports a change.
class TRightTreeModel : public QAbstractItemModel {
public:
    TRightTreeModel(std::unique_ptr<TRightTreeAdapter> adapter, QStringList heads, QObject* owner);

    const TRightTreeAdapter& adapter() const { return *m_adapter; }
    void reset();

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    /// Adds the children of a pending node and announces them as inserted rows.
    void fetchMore(const QModelIndex& parent) override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QModelIndex indexOf(void* node) const;

private:
    std::unique_ptr<TRightTreeAdapter> m_adapter;
    QStringList m_heads;
    const void* m_loading = nullptr; ///< the node whose children are being added, shown childless until announced
};

/// A rights tree shown as a tree view: column 0 the node, then one column per right with its state icon. The view
/// follows the tree's focused node and expansion both ways; a click on a state icon reports its column.
class TRightTreeView : public QTreeView {
    Q_OBJECT
public:
    /// A view of the fund, asset-unit and combi tree: the node (its key, `keyGap` and its caption) and "查询权限"
    /// to "维护权限".
    static TRightTreeView* fundTree(TFundRightTree& tree, QWidget* owner, const QString& keyGap = QStringLiteral(" "));
    /// A view of an account-group-type tree: "查询权限", "操作权限", "其他权限".
    static TRightTreeView* groupTree(TGroupRightTree& tree, QWidget* owner);
    /// A view of a non-investment business tree: "查询权限", "操作权限", "复核权限".
    static TRightTreeView* busiTree(TBusiRightTree& tree, QWidget* owner);
    /// A view of a menu-rights tree: one column, the subsystem's root on top, the menu states as images; a click
    /// on an image reports column 0.
    static TRightTreeView* menuTree(TMenuTree& tree, QWidget* owner);

    TRightTreeView(std::unique_ptr<TRightTreeAdapter> adapter, const QStringList& heads, QWidget* owner);

    /// Takes the tree's state anew: its nodes, expansion and focused node.
    void reload();
    /// The right column of the last click (0 for the node column), and whether it was the right button.
    int lastColumn() const { return m_lastColumn; }
    bool lastWasRightButton() const { return m_lastRightButton; }
    /// Asked before the view follows an expansion or collapse by the operator; false refuses it.
    std::function<bool()> ExpandAllowed;

signals:
    /// The focused node changed through the view.
    void focusChanged();
    /// A left click hit a state icon.
    void rightClicked(int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool hitsIcon(const QModelIndex& index, const QPoint& at) const;
    void followExpansion(const QModelIndex& index, bool expanded);
    void syncExpansion(const QModelIndex& parent);

    TRightTreeModel* m_model;
    bool m_syncing = false;
    bool m_imageColumn0 = false;
    int m_lastColumn = 0;
    bool m_lastRightButton = false;
};

/// The wait box of a long tree fill: shown stay-on-top with its gauge once the fill has lasted `delay`, advanced
/// (with pending events processed) at a row that moves it a percent further once `interval` has passed since it
/// last moved, and at the last row; closed by the empty text that ends the fill.
class TFillWaitBox {
public:
    explicit TFillWaitBox(QWidget* owner, std::chrono::milliseconds interval = std::chrono::milliseconds(40),
                          std::chrono::milliseconds delay = std::chrono::milliseconds(100))
        : m_owner(owner), m_interval(interval), m_delay(delay) {}
    void operator()(const QString& text, int row, int count);
    /// Calls `shown` each time a box opens, before it takes input.
    TFillWaitBox& onShow(std::function<void()> shown) {
        m_onShow = std::move(shown);
        return *this;
    }

private:
    struct Shown {
        QPointer<TfrmWaitTipBox> box;
        qint64 percent = -1;
        QElapsedTimer begun;
        QElapsedTimer moved;
    };
    QPointer<QWidget> m_owner;
    std::chrono::milliseconds m_interval;
    std::chrono::milliseconds m_delay;
    std::shared_ptr<Shown> m_shown = std::make_shared<Shown>();
    std::function<void()> m_onShow;
};

/// Binds `view` to `tree`'s repaint hook and, when `owner` is given, the tree's progress to a wait box.
template <typename Data> void BindRightTree(TRightTree<Data>& tree, TRightTreeView* view, QWidget* owner = nullptr) {
    tree.Changed = [view = QPointer<TRightTreeView>(view)] {
        if (view)
            view->reload();
    };
    if (owner)
        tree.Progress = TFillWaitBox(owner);
}

/// Binds `view` to a menu tree's repaint hook.
inline void BindMenuTree(TMenuTree& tree, TRightTreeView* view) {
    tree.Changed = [view = QPointer<TRightTreeView>(view)] {
        if (view)
            view->reload();
    };
}

/// A hidden view of one subsystem's menu tree, named "tv_" + `index`, added to `panel`'s layout and bound to the
/// tree: a right click opens `popup`, a click on a state image calls `stateClick`.
TRightTreeView* NewMenuTreeView(TMenuTree& tree, int index, QWidget* panel, QMenu* popup,
                                const std::function<void()>& stateClick);
