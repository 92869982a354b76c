#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include "framework/tree/snInterCore.h"

class TsnTreeNode;

enum TExpandFlag { efCollapse, efExpand };

/// Compares two nodes of a tree for sorting: negative, 0 or positive.
using TNodeCompare = std::function<int(TsnTreeNode* root, TsnTreeNode* node1, TsnTreeNode* node2)>;

/// What the nodes of one tree share; the root owns it.
struct TTreeInfo {
    bool Building = false;
    TExpandFlag DefaultExpand = efCollapse;
    TsnTreeNode* Root = nullptr;
    TNodeCompare Compare;
};

/// A node of a tree shown as rows. Every node keeps the number of its descendants (AllCount) and of
/// those not shown as rows when it is shown (HiddenCount), so that the row count, the row at a
/// position and the effect of expanding are found without walking the tree:
///   HiddenCount(X) = AllCount(X) - shown(X), where shown(X) is 0 for a collapsed X and otherwise
///   the sum over its Visible children C of 1 + shown(C).
/// The root is not a row and counts as expanded; a node with descendants is expanded when
/// HiddenCount < AllCount, one without when the tree's DefaultExpand is efExpand.
class TsnTreeNode {
public:
    /// A root when `parent` is null; with `attach` the node joins its parent's children.
    explicit TsnTreeNode(TsnTreeNode* parent = nullptr, bool attach = false);
    virtual ~TsnTreeNode();
    TsnTreeNode(const TsnTreeNode&) = delete;
    TsnTreeNode& operator=(const TsnTreeNode&) = delete;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    TsnTreeNode* GetChild(int index) const;
    void SetChild(int index, TsnTreeNode* node);
    bool HasChildren() const { return !m_children.empty(); }
    TsnTreeNode* Root() const { return m_treeInfo->Root; }
    TTreeInfo& TreeInfo() const { return *m_treeInfo; }
    int RowCount() const;
    int IndexInParentList() const;
    TsnTreeNode* NextSibling() const;
    TsnTreeNode* PriorSibling() const;

    TsnTreeNode* AddChild(TsnTreeNode* parent, const QString& text, bool appendParentCaption = false);
    TsnTreeNode* InsertChild(int index, TsnTreeNode* parent, bool appendParentCaption, const QString& text);
    TsnTreeNode* AddOrInsertChild(TsnTreeNode* parent, const QString& text, int index, bool appendParentCaption);
    virtual void Clear() { ClearChildren(); }
    void ClearChildren();

    /// The node of 0-based visible row `index`, or null. Walks from the last row looked up.
    TsnTreeNode* GetVisibleNode(int index);
    void ResetCache();

    bool IsExpanded() const;
    void SetExpanded(bool expanded);
    /// Modes: 0 collapse, 1 expand, 2 show the node, 3 hide it.
    void ChangeExpand(int mode, bool recursive);
    void CollapseAll(bool recursive);
    void ExpandAll(bool recursive);
    /// Shows or hides the node and its subtree, keeping the counts of its ancestors.
    void SetVisible(bool visible);
    bool IsLastShownChild() const;
    /// The 0-based visible row of the node; -1 when it is not shown.
    int VisibleRowIndex() const;

    void SetCompare(TNodeCompare compare) { m_treeInfo->Compare = std::move(compare); }
    void MarkBuilding() { m_treeInfo->Building = true; }
    TExpandFlag GetDefaultExpand() const { return m_treeInfo->DefaultExpand; }
    void SetDefaultExpand(TExpandFlag flag) { m_treeInfo->DefaultExpand = flag; }
    /// Sorts the children (with `recursive` every subtree first) by the tree's comparison; stable.
    void Sort(bool recursive);

    void SetRowData(std::unique_ptr<TTreeRowData> row) { RowData = std::move(row); }
    int ImageCount() const { return static_cast<int>(ImageIndexes.size()); }
    int ImageIndex(int i) const { return ImageIndexes.at(static_cast<size_t>(i)); }

    int Level = 0;
    int AllCount = 0;
    int HiddenCount = 0;
    TsnTreeNode* Parent = nullptr;
    std::unique_ptr<TTreeRowData> RowData;
    /// Row colour for the grid.
    std::optional<QRgb> Color;
    QString Caption;
    bool Visible = true;
    /// Lets expanding and collapsing act on a node that is not Visible.
    bool ForceExpand = false;
    QStringList Strings;
    /// Pictures drawn after the caption: the list and indexes into it.
    const QList<QImage>* Images = nullptr;
    std::vector<int> ImageIndexes;
    std::function<void(TsnTreeNode*)> OnRemove;
    /// Data rows below the node (kept by the data-bound root).
    int DataCount = 0;

protected:
    /// Called for every node leaving the tree, leaf first; the root frees what the node holds.
    virtual void NodeRemoving(TsnTreeNode* node);

private:
    TsnTreeNode* attachChild(TsnTreeNode* parent, int index, const QString& text, bool appendParentCaption);
    void NodeAdded(TsnTreeNode* node);
    void NodeRemoved(TsnTreeNode* node);
    bool ownExpanded() const;
    int shown() const { return AllCount - HiddenCount; }
    int visibleChildRows() const;
    /// Changes the shown rows below each ancestor by `delta`, up to the first that does not show them.
    void propagateShown(int delta);
    static void adjustAncestors(TsnTreeNode* from, int delta);
    void expandSubtree();
    void collapseSubtree();
    static TsnTreeNode* rowWithin(TsnTreeNode* node, int position);
    TsnTreeNode* walkForward(TsnTreeNode* from, int distance) const;
    TsnTreeNode* walkBackward(TsnTreeNode* from, int distance) const;
    void mergeSort(int low, int high, std::vector<TsnTreeNode*>& scratch);
    /// The node's index in its parent's children: the remembered one when it still holds, else searched.
    int indexInParent() const;

    std::vector<TsnTreeNode*> m_children;
    std::unique_ptr<TTreeInfo> m_ownTreeInfo;
    TTreeInfo* m_treeInfo;
    bool m_freedByParent = false;
    /// The node's place among its parent's children, as last seen; checked before use.
    mutable int m_indexInParent = -1;
    int m_cachedIndex = -1;
    TsnTreeNode* m_cachedNode = nullptr;
};
