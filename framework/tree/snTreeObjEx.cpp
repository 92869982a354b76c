/*
 * Keeps a tree whose nodes are shown as rows and answers row questions from two counts in each
 * node instead of visiting every row. Adding, removing, expanding and hiding correct these counts
 * from the changed node upwards. The root holds the settings shared by the tree and also remembers
 * the last row looked up, from which the next lookup walks. Code that moves rows must therefore
 * both correct the counts and reset that memory. A parent owns its children and deletes them in
 * its destructor.
 */
#include "framework/tree/snTreeObjEx.h"

#include <algorithm>

TsnTreeNode::TsnTreeNode(TsnTreeNode* parent, bool attach) : Parent(parent) {
    if (parent) {
        Level = parent->Level + 1;
        m_treeInfo = parent->m_treeInfo;
    } else {
        m_ownTreeInfo = std::make_unique<TTreeInfo>();
        m_ownTreeInfo->Root = this;
        m_treeInfo = m_ownTreeInfo.get();
    }
    if (attach && parent) {
        parent->m_children.push_back(this);
        Root()->NodeAdded(this);
    }
    Root()->ResetCache();
}

TsnTreeNode::~TsnTreeNode() {
    // The flag keeps a child from erasing itself out of the vector this loop is walking. Children
    // go first, so each node reaches NodeRemoved without descendants and takes just one off every
    // ancestor's AllCount.
    for (TsnTreeNode* child : m_children) {
        child->m_freedByParent = true;
        delete child;
    }
    m_children.clear();
    if (Parent && !m_freedByParent) {
        const int index = indexInParent();
        if (index < Parent->ChildCount()) {
            Parent->m_children.erase(Parent->m_children.begin() + index);
        }
    }
    Strings.clear();
    if (Parent) {
        Root()->NodeRemoved(this);
    } else {
        NodeRemoving(this);
    }
}

TsnTreeNode* TsnTreeNode::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[static_cast<size_t>(index)] : nullptr;
}

void TsnTreeNode::SetChild(int index, TsnTreeNode* node) {
    if (index >= 0 && index < ChildCount()) {
        m_children[static_cast<size_t>(index)] = node;
    }
}

int TsnTreeNode::RowCount() const {
    return Root()->shown();
}

int TsnTreeNode::indexInParent() const {
    const auto& siblings = Parent->m_children;
    if (m_indexInParent < 0 || m_indexInParent >= static_cast<int>(siblings.size()) ||
        siblings[static_cast<size_t>(m_indexInParent)] != this) {
        m_indexInParent = static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    return m_indexInParent;
}

int TsnTreeNode::IndexInParentList() const {
    return Parent ? indexInParent() : 0;
}

TsnTreeNode* TsnTreeNode::NextSibling() const {
    return Parent ? Parent->GetChild(IndexInParentList() + 1) : nullptr;
}

TsnTreeNode* TsnTreeNode::PriorSibling() const {
    return Parent ? Parent->GetChild(IndexInParentList() - 1) : nullptr;
}

TsnTreeNode* TsnTreeNode::attachChild(TsnTreeNode* parent, int index, const QString& text, bool appendParentCaption) {
    TsnTreeNode* target = parent ? parent : this;
    auto* node = new TsnTreeNode(target, false);
    node->Caption = appendParentCaption && parent ? text + parent->Caption : text;
    const auto at = index < 0 ? target->m_children.end() : target->m_children.begin() + index;
    // Taken before the insert, which may invalidate the iterator. Later siblings now remember a
    // place one too low; indexInParent notices the mismatch and searches.
    node->m_indexInParent = static_cast<int>(at - target->m_children.begin());
    target->m_children.insert(at, node);
    Root()->NodeAdded(node);
    return node;
}

TsnTreeNode* TsnTreeNode::AddChild(TsnTreeNode* parent, const QString& text, bool appendParentCaption) {
    return attachChild(parent, -1, text, appendParentCaption);
}

TsnTreeNode* TsnTreeNode::InsertChild(int index, TsnTreeNode* parent, bool appendParentCaption, const QString& text) {
    return attachChild(parent, index, text, appendParentCaption);
}

TsnTreeNode* TsnTreeNode::AddOrInsertChild(TsnTreeNode* parent, const QString& text, int index,
                                           bool appendParentCaption) {
    const TsnTreeNode* target = parent ? parent : this;
    if (index == -1 || index >= target->ChildCount()) {
        return AddChild(parent, text, appendParentCaption);
    }
    return InsertChild(index, parent, appendParentCaption, text);
}

void TsnTreeNode::ClearChildren() {
    // Each deletion erases the node from m_children, which ends the loop. Going from the back
    // moves no siblings, and setting the index first spares the search.
    while (!m_children.empty()) {
        TsnTreeNode* last = m_children.back();
        last->m_indexInParent = ChildCount() - 1;
        delete last;
    }
}

bool TsnTreeNode::ownExpanded() const {
    if (!Parent) {
        return true;
    }
    return AllCount > 0 ? HiddenCount < AllCount : m_treeInfo->DefaultExpand == efExpand;
}

void TsnTreeNode::NodeAdded(TsnTreeNode* node) {
    bool hidden = !node->Visible;
    for (TsnTreeNode* up = node->Parent; up; up = up->Parent) {
        // ownExpanded is read before AllCount grows, so a first child finds its parent at 0 and
        // gets the tree's default. With efCollapse the parent goes to AllCount 1 and HiddenCount
        // 1; counting first would compare 0 < 1 and read as expanded.
        hidden = hidden || !up->ownExpanded();
        ++up->AllCount;
        if (hidden) {
            ++up->HiddenCount;
        }
        // An ancestor that is not Visible may still show the row below itself, but for everything
        // above it the row is hidden.
        hidden = hidden || !up->Visible;
    }
    ResetCache();
}

void TsnTreeNode::NodeRemoved(TsnTreeNode* node) {
    bool hidden = !node->Visible;
    for (TsnTreeNode* up = node->Parent; up; up = up->Parent) {
        hidden = hidden || !up->ownExpanded();
        --up->AllCount;
        if (hidden) {
            --up->HiddenCount;
        }
        hidden = hidden || !up->Visible;
    }
    ResetCache();
    NodeRemoving(node);
}

void TsnTreeNode::NodeRemoving(TsnTreeNode* node) {
    if (node->Parent && node->OnRemove) {
        node->OnRemove(node);
    }
}

void TsnTreeNode::ResetCache() {
    m_cachedIndex = -1;
    m_cachedNode = this;
}

bool TsnTreeNode::IsExpanded() const {
    if (!ownExpanded()) {
        return false;
    }
    for (const TsnTreeNode* up = Parent; up && up->Parent; up = up->Parent) {
        if (up->HiddenCount == up->AllCount) {
            return false;
        }
    }
    return true;
}

void TsnTreeNode::SetExpanded(bool expanded) {
    if (expanded != IsExpanded()) {
        ChangeExpand(expanded ? 1 : 0, false);
    }
}

int TsnTreeNode::visibleChildRows() const {
    int rows = 0;
    for (const TsnTreeNode* child : m_children) {
        if (child->Visible) {
            rows += 1 + child->shown();
        }
    }
    return rows;
}

void TsnTreeNode::adjustAncestors(TsnTreeNode* from, int delta) {
    // A positive delta means more rows shown and so fewer hidden. A collapsed ancestor shows none
    // of them and ends the walk unchanged; one that is not Visible takes the change but passes
    // nothing on.
    for (TsnTreeNode* up = from; up && delta != 0; up = up->Parent) {
        if (!up->ownExpanded()) {
            break;
        }
        up->HiddenCount -= delta;
        if (!up->Visible) {
            break;
        }
    }
}

void TsnTreeNode::propagateShown(int delta) {
    if (Visible) {
        adjustAncestors(Parent, delta);
    }
}

void TsnTreeNode::expandSubtree() {
    // Children come first, since visibleChildRows sums their shown rows.
    for (TsnTreeNode* child : m_children) {
        if (child->HasChildren()) {
            child->expandSubtree();
        }
    }
    HiddenCount = AllCount - visibleChildRows();
}

void TsnTreeNode::collapseSubtree() {
    for (TsnTreeNode* child : m_children) {
        if (child->HasChildren()) {
            child->collapseSubtree();
        }
    }
    HiddenCount = AllCount;
}

void TsnTreeNode::ChangeExpand(int mode, bool recursive) {
    if (mode == 2 || mode == 3) {
        SetVisible(mode == 2);
        return;
    }
    if (!Visible && !ForceExpand) {
        return;
    }
    const bool expand = mode == 1;
    // A recursive call goes on even when this node already has the wanted state, because nodes
    // below may differ.
    if (!recursive && ownExpanded() == expand) {
        return;
    }
    // A collapsed node with two visible leaves has AllCount 2 and HiddenCount 2. Expanding sets
    // HiddenCount to 0, so its shown rows go from 0 to 2 and the ancestors that show the node hide
    // 2 fewer.
    const int before = shown();
    if (expand && recursive) {
        expandSubtree();
    } else if (expand) {
        HiddenCount = AllCount - visibleChildRows();
    } else if (recursive) {
        collapseSubtree();
    } else {
        HiddenCount = AllCount;
    }
    propagateShown(shown() - before);
    Root()->ResetCache();
}

void TsnTreeNode::SetVisible(bool visible) {
    if (Visible == visible) {
        return;
    }
    Visible = visible;
    // shown() does not depend on the node's own Visible, so it can be read after the switch.
    // adjustAncestors is called directly because propagateShown does nothing for a node that has
    // just been hidden.
    const int rows = 1 + shown();
    adjustAncestors(Parent, visible ? rows : -rows);
    Root()->ResetCache();
}

void TsnTreeNode::CollapseAll(bool recursive) {
    if (Parent) {
        ChangeExpand(0, recursive);
        return;
    }
    // Collapsing the root itself would set its HiddenCount to AllCount and make RowCount 0, so its
    // children are collapsed one by one.
    for (TsnTreeNode* child : m_children) {
        child->ChangeExpand(0, recursive);
    }
}

void TsnTreeNode::ExpandAll(bool recursive) {
    if (Parent) {
        ChangeExpand(1, recursive);
        return;
    }
    for (TsnTreeNode* child : m_children) {
        child->ChangeExpand(1, recursive);
    }
}

bool TsnTreeNode::IsLastShownChild() const {
    if (!Parent) {
        return true;
    }
    const auto& siblings = Parent->m_children;
    return std::none_of(siblings.begin() + indexInParent() + 1, siblings.end(),
                        [](const TsnTreeNode* s) { return s->Visible; });
}

// Each level adds the rows of the earlier siblings and one for the node itself. For the second
// child of the first top-level node, after a leaf, the first step gives -1 + 1 + 1 = 1 and the
// parent's level adds 1, so the row is 2.
int TsnTreeNode::VisibleRowIndex() const {
    int index = -1;
    for (const TsnTreeNode* node = this; node->Parent; node = node->Parent) {
        if (!node->Visible || !node->Parent->ownExpanded()) {
            return -1;
        }
        const auto& siblings = node->Parent->m_children;
        for (auto it = siblings.begin(); it != siblings.begin() + node->indexInParent(); ++it) {
            if ((*it)->Visible) {
                index += 1 + (*it)->shown();
            }
        }
        ++index;
    }
    return Parent ? index : -1;
}

// The position counts shown rows below the node from 1, the node itself excluded. Subtrees ending
// before it are skipped by their count: after a first child showing 3 rows, position 5 becomes 1
// and means the next visible child.
TsnTreeNode* TsnTreeNode::rowWithin(TsnTreeNode* node, int position) {
    for (TsnTreeNode* child : node->m_children) {
        if (!child->Visible) {
            continue;
        }
        if (position == 1) {
            return child;
        }
        if (position - 1 <= child->shown()) {
            return rowWithin(child, position - 1);
        }
        position -= 1 + child->shown();
    }
    return nullptr;
}

TsnTreeNode* TsnTreeNode::walkForward(TsnTreeNode* from, int distance) const {
    if (distance <= from->shown()) {
        return rowWithin(from, distance);
    }
    distance -= from->shown();
    for (const TsnTreeNode* node = from; node->Parent; node = node->Parent) {
        const auto& siblings = node->Parent->m_children;
        for (auto it = siblings.begin() + node->indexInParent() + 1; it != siblings.end(); ++it) {
            TsnTreeNode* sibling = *it;
            if (!sibling->Visible) {
                continue;
            }
            if (distance == 1) {
                return sibling;
            }
            if (distance - 1 <= sibling->shown()) {
                return rowWithin(sibling, distance - 1);
            }
            distance -= 1 + sibling->shown();
        }
    }
    return nullptr;
}

TsnTreeNode* TsnTreeNode::walkBackward(TsnTreeNode* from, int distance) const {
    for (const TsnTreeNode* node = from; node->Parent; node = node->Parent) {
        const auto& siblings = node->Parent->m_children;
        auto it = siblings.begin() + node->indexInParent();
        while (it != siblings.begin()) {
            TsnTreeNode* sibling = *--it;
            if (!sibling->Visible) {
                continue;
            }
            // Counted backwards, the sibling itself is the last row of its block. When it shows 3
            // rows the block has 4: distance 4 is the sibling, and distance 1 is position 3 within
            // it, the bottom row.
            const int rows = 1 + sibling->shown();
            if (distance <= rows) {
                return distance == rows ? sibling : rowWithin(sibling, rows - distance);
            }
            distance -= rows;
        }
        // Beyond the earlier siblings comes the parent's own row; the root has none, hence null.
        if (--distance == 0) {
            return node->Parent->Parent ? node->Parent : nullptr;
        }
    }
    return nullptr;
}

TsnTreeNode* TsnTreeNode::GetVisibleNode(int index) {
    TsnTreeNode* root = Root();
    if (index < 0 || index >= RowCount()) {
        return nullptr;
    }
    if (!root->m_cachedNode) {
        root->ResetCache();
    }
    // After a reset the root stands at index -1, so row 0 lies at distance 1 from it. Reading rows
    // in sequence needs only steps of 1.
    const int distance = index - root->m_cachedIndex;
    TsnTreeNode* found = root->m_cachedNode;
    if (distance > 0) {
        found = walkForward(found, distance);
    } else if (distance < 0) {
        found = walkBackward(found, -distance);
    }
    if (found) {
        root->m_cachedIndex = index;
        root->m_cachedNode = found;
    }
    return found;
}

void TsnTreeNode::mergeSort(int low, int high, std::vector<TsnTreeNode*>& scratch) {
    if (low >= high) {
        return;
    }
    const int mid = (low + high) / 2;
    mergeSort(low, mid, scratch);
    mergeSort(mid + 1, high, scratch);
    const TNodeCompare& compare = m_treeInfo->Compare;
    // All levels share the scratch list, so it may be emptied only after both recursive calls,
    // which fill it too.
    scratch.clear();
    int left = low;
    int right = mid + 1;
    while (left <= mid && right <= high) {
        TsnTreeNode* l = m_children[static_cast<size_t>(left)];
        TsnTreeNode* r = m_children[static_cast<size_t>(right)];
        // The right node goes first only when the left one is greater, so equal nodes keep their
        // order; without a comparison nothing moves.
        if (compare && compare(Root(), l, r) > 0) {
            scratch.push_back(r);
            ++right;
        } else {
            scratch.push_back(l);
            ++left;
        }
    }
    scratch.insert(scratch.end(), m_children.begin() + left, m_children.begin() + mid + 1);
    scratch.insert(scratch.end(), m_children.begin() + right, m_children.begin() + high + 1);
    std::copy(scratch.begin(), scratch.end(), m_children.begin() + low);
}

void TsnTreeNode::Sort(bool recursive) {
    if (recursive) {
        for (TsnTreeNode* child : m_children) {
            if (child->HasChildren()) {
                child->Sort(true);
            }
        }
    }
    std::vector<TsnTreeNode*> scratch;
    mergeSort(0, ChildCount() - 1, scratch);
    // Reordering leaves the counts valid but changes which node a row number means. The places
    // remembered by the children are checked when next used.
    Root()->ResetCache();
}
