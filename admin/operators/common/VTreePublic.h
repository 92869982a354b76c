#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>

/// Right states of one cell of a rights tree.
enum TRightState : int {
    rsNotApplicable = -1, ///< no icon, no text; never changed by the cascades
    rsUnticked = 0,
    rsTicked = 1,
    rsCrossed = 2, ///< to be taken away (batch setting); the cascades treat it as not granted
};

constexpr int kFundRightCount = 5;
constexpr int kGroupRightCount = 3;
constexpr int kBusiRightCount = 3;

/// Right digits and names, the digit being the position counted from 1. A group-type name holds two variants
/// split by '|', chosen by the group type's own-creation flag.
extern const std::array<QString, kFundRightCount> FundRightDigits;
extern const std::array<QString, kFundRightCount> FundRightNames;
extern const std::array<QString, kGroupRightCount> GroupRightDigits;
extern const std::array<QString, kGroupRightCount> GroupRightNames;
extern const std::array<QString, kBusiRightCount> BusiRightDigits;
extern const std::array<QString, kBusiRightCount> BusiRightNames;

/// A node of a fund, asset-unit and combi rights tree. Layer -1 the top node, 0 an operator, 1 fund, 2 asset unit,
/// 3 combi. Rights and OrgRights hold rights 1 to 5 at positions 0 to 4.
struct TRithtInfo {
    QString Unused;
    int Layer = -1;
    QString Key;
    QString Caption;
    QString ParentKey = QStringLiteral("-1");
    std::array<int, kFundRightCount> Rights{};
    std::array<int, kFundRightCount> OrgRights{};
    QString RightText;                    ///< the digits as loaded; empty when the loaded text is "0"
    QString RightCaption;                 ///< the names of the loaded rights joined by ","
    QString IsData = QStringLiteral("1"); ///< "1" a node that carries rights; the cascades leave others alone
    QString Status;                       ///< the fund's status
    QString DelText;                      ///< used by the batch setting only
    QString DelCaption;

    bool isCombi() const { return Layer == 3; }
};

/// A node of an account-group-type rights tree; SelfCreateUse ("0" or "1") picks the variant of the right names.
struct TGroupRight {
    QString Key;
    QString Caption;
    QString ParentKey = QStringLiteral("-1");
    std::array<int, kGroupRightCount> Rights{};
    std::array<int, kGroupRightCount> OrgRights{};
    QString RightText;
    QString RightCaption;
    QString SelfCreateUse;
};

/// A node of a non-investment business rights tree.
struct TBusiRight {
    QString Key;
    QString Caption;
    QString ParentKey = QStringLiteral("-1");
    std::array<int, kBusiRightCount> Rights{};
    std::array<int, kBusiRightCount> OrgRights{};
    QString RightText;
    QString RightCaption;
};

/// A node of a rights tree: its record, its children in order and whether it is expanded. A pending node has
/// children its tree adds when the node is first expanded.
template <typename Data> struct TRightNode {
    Data Data_;
    TRightNode* Parent = nullptr;
    std::vector<std::unique_ptr<TRightNode>> Children;
    bool Expanded = false;
    bool Pending = false;
};

/// The tree behind a rights view, without widgets: a hidden root whose children are the top-level nodes, the
/// focused node, and a repaint hook the view sets.
template <typename Data> class TRightTree {
public:
    using Node = TRightNode<Data>;

    Node* RootNode() { return &m_root; }
    Node* FocusedNode() const { return m_focused; }
    void SetFocusedNode(Node* node) { m_focused = node; }
    void Clear() {
        m_focused = nullptr;
        m_root.Children.clear();
        Changed();
    }
    Node* AddChild(Node* parent, Data data) {
        Node* owner = parent ? parent : &m_root;
        owner->Children.push_back(std::make_unique<Node>(Node{std::move(data), owner, {}, false, false}));
        return owner->Children.back().get();
    }
    /// Adds the children of a pending node through LoadChildren, once.
    void LoadPending(Node* node) {
        if (!node->Pending)
            return;
        node->Pending = false;
        LoadChildren(node);
    }
    /// Runs the view's repaint hook.
    void Invalidate() const { Changed(); }

    /// Set by the view: called after the tree was changed.
    std::function<void()> Changed = [] {};
    /// Set by the view: shows the fill's wait text, with the row reached out of the row count (both 0 at start);
    /// called with an empty text when the fill ends.
    std::function<void(const QString& text, int row, int count)> Progress = [](const QString&, int, int) {};
    /// Set by the owner of a tree with pending nodes: adds the children of one.
    std::function<void(Node*)> LoadChildren = [](Node*) {};

private:
    Node m_root;
    Node* m_focused = nullptr;
};

using TFundRightTree = TRightTree<TRithtInfo>;
using TFundRightNode = TRightNode<TRithtInfo>;
using TGroupRightTree = TRightTree<TGroupRight>;
using TBusiRightTree = TRightTree<TBusiRight>;

/// The caller's list of the nodes the fills added, by lookup key.
template <typename Data> using TRightNodeList = QHash<QString, TRightNode<Data>*>;

/// Loads a right text into a node: its digits ticked in both state arrays and named in RightCaption (a text "0"
/// holds none); benchmark maintenance (right 5) does not apply unless `benchmark`.
void LoadNodeRights(TRithtInfo& data, const QString& text, bool benchmark);

/// Adds one layer (1 funds, then 2 asset units, then 3 combis, with the same list) of a fund rights tree from the
/// rows of `sql`: ParentColumn the parent's key (-1 on the first layer, which clears the tree and adds the top
/// node), KeyColumn the key, then the name, the right digits and the fund status. A node is registered under its
/// key + "层次" + layer; one whose parent is not registered becomes a top-level node. A failure is shown in an
/// information box and the nodes added so far stay; false then.
bool FillFundRightTree(TRightNodeList<TRithtInfo>& List, int ParentColumn, int KeyColumn, int Layer, const QString& SQL,
                       TFundRightTree& Tree, const QString& WaitText);
/// Fills an account-group-type tree: columns type code, type name, right digits, own-creation flag. False when
/// the fill failed (shown in an information box).
bool FillGroupTypeRightTree(TRightNodeList<TGroupRight>& List, const QString& SQL, TGroupRightTree& Tree);
/// Fills a non-investment business tree: columns business flag, caption, right digits; false when it failed.
bool FillBusiRightTree(TRightNodeList<TBusiRight>& List, const QString& SQL, TBusiRightTree& Tree);

/// Sets right `Right` (1 to 5, 0 all five) of the focused node to `Value` and carries it down, and a grant up.
void SetFocusedRight(TFundRightTree& Tree, int Right, int Value);
/// Carries a change of `Node`'s right to all its descendants.
void CascadeRightDown(int Right, TFundRightTree& Tree, TFundRightNode* Node, int Value);
/// Carries a grant on `Node` to its ancestors below the top node.
void CascadeRightUp(int Right, TFundRightTree& Tree, TFundRightNode* Node);

/// Expands or collapses `Node` and all its descendants, adding the children of pending nodes it expands; nothing
/// for no node.
template <typename Data> void ExpandSubtree(TRightTree<Data>& Tree, TRightNode<Data>* Node, bool Expanded) {
    if (!Node)
        return;
    std::vector<TRightNode<Data>*> left{Node};
    while (!left.empty()) {
        TRightNode<Data>* next = left.back();
        left.pop_back();
        if (Expanded)
            Tree.LoadPending(next);
        next->Expanded = Expanded;
        for (const auto& child : next->Children)
            left.push_back(child.get());
    }
    Tree.Invalidate();
}

/// Focuses and expands the first top-level node.
template <typename Data> void FocusFirstNode(TRightTree<Data>& Tree) {
    if (Tree.RootNode()->Children.empty())
        return;
    TRightNode<Data>* first = Tree.RootNode()->Children.front().get();
    Tree.SetFocusedNode(first);
    first->Expanded = true;
    Tree.Invalidate();
}
