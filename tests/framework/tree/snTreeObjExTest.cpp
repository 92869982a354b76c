/*
 * Checks how a tree of nodes is flattened into visible rows. Row indexes count from 0 in pre-order
 * and leave the root out. A node's AllCount less its HiddenCount is the number of rows shown below
 * it, so expanding, hiding, adding and deleting have to correct these counts up to the root. Small
 * fixed trees cover single rules; the last test applies random changes and compares the counts and
 * lookups with a plain recursive walk.
 */
#include "framework/tree/snTreeObjEx.h"

#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Root with three children, each with two children; captions "c<i>" and "c<i>.<j>".
class ThreeByTwo : public testing::Test {
protected:
    void SetUp() override {
        // Set before the nodes are added, so that the groups start collapsed.
        root.SetDefaultExpand(efCollapse);
        for (int i = 1; i <= 3; ++i) {
            // A null parent puts the node directly below the root.
            TsnTreeNode* child = root.AddChild(nullptr, QStringLiteral("c%1").arg(i));
            for (int j = 1; j <= 2; ++j) {
                root.AddChild(child, QStringLiteral("c%1.%2").arg(i).arg(j));
            }
        }
    }
    // Counts from 1 to match the captions. After a deletion the numbers shift, so child(1) can
    // then be c2.
    TsnTreeNode* child(int i) { return root.GetChild(i - 1); }
    QString row(int index) {
        const TsnTreeNode* node = root.GetVisibleNode(index);
        return node ? node->Caption : QStringLiteral("<null>");
    }

    TsnTreeNode root;
};

TEST_F(ThreeByTwo, CollapsedGroupsShowOnlyTheChildren) {
    EXPECT_EQ(root.RowCount(), 3);
    EXPECT_EQ(root.AllCount, 9);
    EXPECT_FALSE(child(2)->IsExpanded());
    child(2)->SetExpanded(true);
    // The rows are c1, c2, c2.1, c2.2, c3.
    EXPECT_EQ(root.RowCount(), 5);
    EXPECT_EQ(row(3), QStringLiteral("c2.2"));
    EXPECT_EQ(row(4), QStringLiteral("c3"));
    EXPECT_TRUE(child(2)->IsExpanded());
}

TEST_F(ThreeByTwo, RowsOutsideTheRangeAreNull) {
    // RowCount is the first index past the end. Index -1 gives null too, not the root.
    EXPECT_EQ(root.GetVisibleNode(root.RowCount()), nullptr);
    EXPECT_EQ(root.GetVisibleNode(-2), nullptr);
    EXPECT_EQ(root.GetVisibleNode(-1), nullptr);
}

TEST_F(ThreeByTwo, HidingTakesTheSubtreeOutOfTheCount) {
    child(2)->SetExpanded(true);
    child(2)->SetVisible(false);
    // The hidden c2 takes its two shown children along, 5 - 3 = 2. It stays expanded meanwhile, so
    // showing it again brings back three rows.
    EXPECT_EQ(root.RowCount(), 2);
    EXPECT_EQ(row(1), QStringLiteral("c3"));
    child(2)->SetVisible(true);
    EXPECT_EQ(root.RowCount(), 5);
}

TEST_F(ThreeByTwo, AHiddenGrandchildStaysOutWhenItsParentExpands) {
    child(1)->GetChild(0)->SetVisible(false);
    // The grandchild was already out of sight in the collapsed c1, so hiding it must not lower the
    // root's count a second time.
    EXPECT_EQ(root.RowCount(), 3);
    child(1)->SetExpanded(true);
    EXPECT_EQ(root.RowCount(), 4);
    EXPECT_EQ(row(1), QStringLiteral("c1.2"));
}

TEST_F(ThreeByTwo, LookupsAfterACollapseGiveTheNewRows) {
    root.ExpandAll(true);
    // Read before the collapse, so that a position kept from this lookup would show up as a wrong
    // row afterwards.
    EXPECT_EQ(row(4), QStringLiteral("c2.1"));
    child(1)->SetExpanded(false);
    EXPECT_EQ(row(0), QStringLiteral("c1"));
    // The rows are now c1, c2, c2.1, c2.2, c3 and the two children of c3.
    EXPECT_EQ(row(4), QStringLiteral("c3"));
    EXPECT_EQ(root.RowCount(), 7);
}

TEST_F(ThreeByTwo, RemovingNodesKeepsTheCounts) {
    child(2)->SetExpanded(true);
    // Deleting a node unlinks it from its parent and corrects the counts above it.
    delete child(2)->GetChild(0);
    EXPECT_EQ(root.RowCount(), 4);
    delete child(1);
    EXPECT_EQ(root.RowCount(), 3);
    // Of nine nodes c2.1 is gone, then c1 with its two children: 9 - 1 - 3 = 5.
    EXPECT_EQ(root.AllCount, 5);
    EXPECT_EQ(row(0), QStringLiteral("c2"));
    root.Clear();
    EXPECT_EQ(root.RowCount(), 0);
    EXPECT_EQ(root.AllCount, 0);
}

TEST_F(ThreeByTwo, LastShownChildSkipsHiddenSiblings) {
    EXPECT_FALSE(child(2)->IsLastShownChild());
    child(3)->SetVisible(false);
    EXPECT_TRUE(child(2)->IsLastShownChild());
    // The root has no siblings and counts as last.
    EXPECT_TRUE(root.IsLastShownChild());
}

TEST_F(ThreeByTwo, SortIsStableAndUsesTheTreesComparison) {
    root.SetCompare([](TsnTreeNode*, TsnTreeNode* a, TsnTreeNode* b) {
        // By the last character of the caption only, so "c1.1" and "c2.1" compare equal.
        return a->Caption.back().unicode() - b->Caption.back().unicode();
    });
    TsnTreeNode* group = root.AddChild(nullptr, QStringLiteral("g"));
    for (const char* caption : {"b2", "a1", "b1", "a2", "c1"}) {
        root.AddChild(group, QString::fromLatin1(caption));
    }
    group->Sort(false);
    QStringList order;
    for (int i = 0; i < group->ChildCount(); ++i) {
        order.append(group->GetChild(i)->Caption);
    }
    // The texts ending in 1 come first as a1, b1, c1 and then b2, a2, both in the order they were
    // added.
    EXPECT_EQ(order, (QStringList{"a1", "b1", "c1", "b2", "a2"}));
}

TEST(DefaultExpand, NewGroupsStartExpanded) {
    TsnTreeNode root;
    root.SetDefaultExpand(efExpand);
    TsnTreeNode* group = root.AddChild(nullptr, QStringLiteral("g"));
    root.AddChild(group, QStringLiteral("a"));
    root.AddChild(group, QStringLiteral("b"));
    EXPECT_EQ(root.RowCount(), 3);
    EXPECT_TRUE(group->IsExpanded());
    // Position 0 puts the node before a and b, which is row 1, just after the group itself.
    const TsnTreeNode* first = root.AddOrInsertChild(group, QStringLiteral("first"), 0, false);
    EXPECT_EQ(first, group->GetChild(0));
    EXPECT_EQ(root.GetVisibleNode(1)->Caption, QStringLiteral("first"));
}

// Every change below keeps the counts right: after each, the rows read in any order (forward,
// backward, jumping) are the shown nodes in pre-order, and every node's counts meet the invariant.
TEST(VisibleRows, MatchAPlainWalkAfterRandomChanges) {
    // The fixed seed repeats the same changes in each run, so a reported step can be reproduced.
    std::mt19937 random(20240105);
    TsnTreeNode root;
    std::vector<TsnTreeNode*> nodes{&root};
    for (int i = 0; i < 120; ++i) {
        // The parent is drawn from the nodes made so far, root included, which gives uneven
        // depths.
        TsnTreeNode* parent = nodes[random() % nodes.size()];
        nodes.push_back(root.AddChild(parent == &root ? nullptr : parent, QString::number(i)));
    }
    // Counts the rows below a node from the Visible flags, whatever the state of its ancestors. A
    // group whose HiddenCount equals its AllCount shows nothing: with two leaves and both hidden,
    // 2 - 2 = 0. The root is taken as expanded in any case.
    const std::function<int(const TsnTreeNode*)> shown = [&](const TsnTreeNode* node) {
        const bool expanded = !node->Parent || node->HiddenCount < node->AllCount;
        int rows = 0;
        for (int i = 0; expanded && i < node->ChildCount(); ++i) {
            rows += node->GetChild(i)->Visible ? 1 + shown(node->GetChild(i)) : 0;
        }
        return rows;
    };
    // Lists the shown nodes in pre-order as the reference for the row lookups.
    const std::function<void(TsnTreeNode*, std::vector<TsnTreeNode*>&)> walk = [&](TsnTreeNode* node,
                                                                                   std::vector<TsnTreeNode*>& rows) {
        if (node->Parent && node->HiddenCount == node->AllCount) {
            return;
        }
        for (int i = 0; i < node->ChildCount(); ++i) {
            if (node->GetChild(i)->Visible) {
                rows.push_back(node->GetChild(i));
                walk(node->GetChild(i), rows);
            }
        }
    };
    for (int step = 0; step < 300; ++step) {
        // Skips index 0, the root, because the last case below goes through the node's parent.
        TsnTreeNode* node = nodes[1 + random() % (nodes.size() - 1)];
        switch (random() % 4) {
        case 0:
            node->SetExpanded(!node->IsExpanded());
            break;
        case 1:
            node->SetVisible(!node->Visible);
            break;
        case 2:
            node->ChangeExpand(static_cast<int>(random() % 2), true);
            break;
        default:
            // For a top-level node the parent is the root, so changes made at the root are covered
            // as well.
            node->Parent->ChangeExpand(1, false);
            break;
        }
        std::vector<TsnTreeNode*> expected;
        walk(&root, expected);
        ASSERT_EQ(root.RowCount(), static_cast<int>(expected.size())) << "step " << step;
        for (TsnTreeNode* n : nodes) {
            ASSERT_EQ(n->AllCount - n->HiddenCount, shown(n))
                << "step " << step << " node " << n->Caption.toStdString();
        }
        // The walk can come out empty when no top-level node is visible, and the remainder below
        // would then divide by zero.
        for (int probe = 0; probe < 8 && !expected.empty(); ++probe) {
            const int index = static_cast<int>(random() % expected.size());
            ASSERT_EQ(root.GetVisibleNode(index), expected[static_cast<size_t>(index)]) << "step " << step;
            // The way back from node to row must agree with the lookup.
            ASSERT_EQ(expected[static_cast<size_t>(index)]->VisibleRowIndex(), index);
        }
    }
}

} // namespace
