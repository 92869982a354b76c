/*
 * Builds a menu tree with rights and keeps the check states consistent while the user clicks.
 * Menus go in through AddMenu, then SetStates derives their states from the leaves, then
 * AddExtraRight hangs further rights below them. That order matters: an extra right needs its menu
 * to exist, and once it is a child, SetStates would read it in place of the menu's own flags. The
 * click functions change states directly and leave msRole untouched.
 */
#include "admin/operators/common/MenuRightTree.h"

namespace {

// Moves ownership out of the parent's list; the node keeps its address, so pointers to it stay
// valid. Its Parent still names the old parent until the caller sets it.
std::unique_ptr<TMenuNode> detach(TMenuNode* node) {
    auto& siblings = node->Parent->Children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == node) {
            std::unique_ptr<TMenuNode> owned = std::move(*it);
            siblings.erase(it);
            return owned;
        }
    }
    return {};
}

void collect(TMenuNode* from, std::vector<TMenuNode*>& nodes) {
    for (const auto& child : from->Children) {
        nodes.push_back(child.get());
        collect(child.get(), nodes);
    }
}

// A node with children is judged by its leaves alone; its own flag counts only when it has none.
bool anyLeaf(const TMenuNode* node, bool TStructMenu::*flag) {
    if (node->Children.empty())
        return node->Data.*flag;
    for (const auto& child : node->Children) {
        if (anyLeaf(child.get(), flag))
            return true;
    }
    return false;
}

// A role right anywhere below wins over own rights, so one such leaf makes the whole branch
// msRole.
int stateOf(const TMenuNode* node) {
    if (anyLeaf(node, &TStructMenu::HasRoleRight))
        return msRole;
    return anyLeaf(node, &TStructMenu::HasOwnRight) ? msOwn : msNone;
}

void setStates(TMenuNode* node) {
    node->State = stateOf(node);
    for (const auto& child : node->Children)
        setStates(child.get());
}

// A role node keeps its state, but the walk still goes on to its children.
void setBelow(TMenuNode* node, int state) {
    for (const auto& child : node->Children) {
        if (child->State != msRole)
            child->State = state;
        setBelow(child.get(), state);
    }
}

void setAbove(TMenuNode* node, int state) {
    for (TMenuNode* up = node->Parent; up; up = up->Parent) {
        if (up->State != msRole)
            up->State = state;
    }
}

} // namespace

int TMenuNode::loadedState() const {
    if (Data.HasRoleRight)
        return msRole;
    return Data.HasOwnRight ? msOwn : msNone;
}

TMenuTree::TMenuTree(QString caption) : m_caption(std::move(caption)) {}

void TMenuTree::Clear() {
    // Reset before the nodes are destroyed, so it does not keep pointing at a deleted one.
    Focused = nullptr;
    m_root.Children.clear();
    m_root.State = msNone;
}

TMenuNode* TMenuTree::AddMenu(const TStructMenu& menu, bool adoptEarlier) {
    TMenuNode* parent = Find(menu.ParentKey);
    if (!parent || parent->isExtraRight())
        parent = &m_root;
    auto owned = std::make_unique<TMenuNode>();
    owned->Data = menu;
    owned->Parent = parent;
    TMenuNode* node = owned.get();
    parent->Children.push_back(std::move(owned));
    if (!adoptEarlier)
        return node;
    // The nodes are listed first because adopting changes the child lists that a direct walk would
    // be iterating.
    std::vector<TMenuNode*> nodes;
    collect(&m_root, nodes);
    for (TMenuNode* other : nodes) {
        if (other == node || other->Parent == node || other->isExtraRight())
            continue;
        if (other->Data.ParentKey.compare(node->Data.Key, Qt::CaseInsensitive) != 0)
            continue;
        // An ancestor of the new node never moves below it.
        bool ancestor = false;
        // If A names B as parent and B names A, A is loaded at the root and B below it. Moving A
        // under B would then close a loop cut off from the root.
        for (TMenuNode* up = node->Parent; up; up = up->Parent)
            ancestor = ancestor || up == other;
        if (ancestor)
            continue;
        std::unique_ptr<TMenuNode> moved = detach(other);
        moved->Parent = node;
        node->Children.push_back(std::move(moved));
    }
    return node;
}

void TMenuTree::SetStates() {
    setStates(&m_root);
}

// Gives false and adds nothing when the menu is not in the tree. The state is set here from the
// right's own flags, without another SetStates.
bool TMenuTree::AddExtraRight(const TStructMenu& right) {
    TMenuNode* menu = Find(right.ParentKey);
    if (!menu || menu->isExtraRight())
        return false;
    auto owned = std::make_unique<TMenuNode>();
    owned->Data = right;
    owned->Data.Kind = 2;
    owned->Parent = menu;
    owned->State = owned->loadedState();
    menu->Children.push_back(std::move(owned));
    return true;
}

TMenuNode* TMenuTree::Find(const QString& key) {
    std::vector<TMenuNode*> nodes;
    collect(&m_root, nodes);
    for (TMenuNode* node : nodes) {
        if (!node->isExtraRight() && node->Data.Key == key)
            return node;
    }
    return nullptr;
}

bool MenuStateClick(TMenuNode* node) {
    if (node->State == msRole)
        return false;
    // Switching on marks the node and its ancestors but not its children, whereas switching off
    // clears everything below and leaves the ancestors as they are.
    if (node->State == msNone) {
        node->State = msOwn;
        MenuExpandAll(node, true);
        setAbove(node, msOwn);
    } else {
        node->State = msNone;
        MenuExpandAll(node, false);
        setBelow(node, msNone);
    }
    return true;
}

// Unlike a click, this also marks everything below, and it works below a role node too, whose own
// state stays.
void MenuSelectAll(TMenuNode* node) {
    if (node->State != msRole)
        node->State = msOwn;
    setAbove(node, msOwn);
    setBelow(node, msOwn);
    MenuExpandAll(node, true);
}

void MenuCancelAll(TMenuNode* node) {
    if (node->State != msRole)
        node->State = msNone;
    setBelow(node, msNone);
    MenuExpandAll(node, false);
}

void MenuExpandAll(TMenuNode* node, bool expanded) {
    node->Expanded = expanded;
    for (const auto& child : node->Children)
        MenuExpandAll(child.get(), expanded);
}
