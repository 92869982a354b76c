#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

/// A menu or extra-right node of a menu-rights tree: for a menu its parent menu, number and name; for an extra
/// right its menu, letter and remarks; and whether the operator (or role) holds it himself and through a role.
struct TStructMenu {
    QString ParentKey;
    QString Key;
    QString Caption;
    int Kind = 1; ///< 1 menu, 2 extra right
    bool HasOwnRight = false;
    bool HasRoleRight = false;
};

/// Node states of a menu-rights tree: the state images.
enum TMenuState : int {
    msOwn = 1,  ///< held by the operator himself
    msNone = 2, ///< not held
    msRole = 4, ///< held through a role: never changed by clicks
};

/// A node of a menu-rights tree; the root has no record.
struct TMenuNode {
    TStructMenu Data;
    int State = msNone;
    bool Expanded = false;
    TMenuNode* Parent = nullptr;
    std::vector<std::unique_ptr<TMenuNode>> Children;

    bool isRoot() const { return Parent == nullptr; }
    bool isExtraRight() const { return !isRoot() && Data.Kind == 2; }
    /// The state as loaded: 4 held through a role, else 1 held himself, else 2.
    int loadedState() const;
};

/// The tree of one subsystem: a root captioned with the subsystem's name, the menus under their parents and the
/// extra rights under their menus.
class TMenuTree {
public:
    explicit TMenuTree(QString caption = {});

    TMenuNode* Root() { return &m_root; }
    const TMenuNode* Root() const { return &m_root; }
    const QString& Caption() const { return m_caption; }
    void Clear();
    /// Places a menu under the first node whose key is its parent key (else the root), then moves under it every
    /// node below the root read before it whose parent key is its key (compared without regard to case), unless
    /// `adoptEarlier` is false.
    TMenuNode* AddMenu(const TStructMenu& menu, bool adoptEarlier = true);
    /// Gives every menu its state from the leaves below it (4 when a leaf is held through a role, else 1 when
    /// one is held himself, else 2), the root likewise.
    void SetStates();
    /// Appends an extra right under its menu, with the state of its own flags; false when the menu is not in the
    /// tree.
    bool AddExtraRight(const TStructMenu& right);
    /// The first node of that key, depth first; nullptr when there is none.
    TMenuNode* Find(const QString& key);

    /// The node the view's cursor is on.
    TMenuNode* Focused = nullptr;
    /// Set by the view: called after the tree changed.
    std::function<void()> Changed = [] {};

private:
    QString m_caption;
    TMenuNode m_root;
};

/// A click on the state image of `node`: 4 stays; 2 becomes 1, expanding it with its descendants and giving its
/// ancestors not in state 4 state 1; any other state becomes 2, collapsing it and giving its descendants not in
/// state 4 state 2. True when the click changed anything.
bool MenuStateClick(TMenuNode* node);
/// "全部选中": the node, its ancestors and its descendants not in state 4 become 1; expanded with its descendants.
void MenuSelectAll(TMenuNode* node);
/// "全部取消": the node and its descendants not in state 4 become 2; collapsed with its descendants.
void MenuCancelAll(TMenuNode* node);
/// Expands or collapses `node` and all its descendants.
void MenuExpandAll(TMenuNode* node, bool expanded);
