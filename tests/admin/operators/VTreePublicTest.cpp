/*
 * Fills trees of rights from literal select statements, checks what their nodes hold, then changes
 * one right on the focused node and compares the whole tree with the expected one. fill() loads
 * three layers into m_tree and registers their nodes in m_list; focus() looks a node up there,
 * SetFocusedRight() changes it and the nodes that depend on it, and tree() turns the outcome into
 * lines of text. The calls have to come in that order, because a node can be focused only once the
 * list knows it. Group types and businesses have smaller trees of their own, which cover captions
 * and bad input.
 */
#include "admin/operators/common/VTreePublic.h"

#include <gtest/gtest.h>

#include "tests/admin/operators/OperatorsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Funds 1 and 2; asset units 11 and 12 of fund 1 and 91 of fund 9, which is not loaded; combis 111 and 112 of
// asset unit 11. Columns: parent, key, name, right digits, status.
const QString kFunds = QStringLiteral("select '1', 'F1', '12', '1' from dual union all "
                                      "select '2', 'F2', '0', '6' from dual");
const QString kAssets = QStringLiteral("select '1', '11', 'A11', '1', '1' from dual union all "
                                       "select '1', '12', 'A12', '14', '1' from dual union all "
                                       "select '9', '91', 'A91', '1', '1' from dual");
// The digits name rights by position: '12459' sets rights 1, 2, 4 and 5, which reads 11011. The 9
// has no place among the five states and is dropped from them, though it stays in RightText.
const QString kCombis = QStringLiteral("select '11', '111', 'C111', '1', '1' from dual union all "
                                       "select '11', '112', 'C112', '12459', '1' from dual");

/// One node as "caption:states" (x for not applicable), indented by its depth.
void describe(const TFundRightNode& node, int depth, QStringList& lines) {
    QString states;
    // Each state takes one character, so the position in the text is the number of the right: in
    // "1001x" rights 1 and 4 are set and right 5 does not apply.
    for (const int state : node.Data_.Rights)
        states += state == rsNotApplicable ? QStringLiteral("x") : QString::number(state);
    lines.append(QString(depth, u' ') + node.Data_.Caption + u':' + states);
    for (const auto& child : node.Children)
        describe(*child, depth + 1, lines);
}

// Shares one tree and its list between the tests. Filling, focusing and describing work on these
// same two members, so a test can compare tree() before and after a single call.
class VTreePublicTest : public OperatorsFixture {
protected:
    /// The three layers filled with benchmark maintenance (60388) as given.
    void fill(const char* benchmark) {
        // Set ahead of the first layer, because the parameter decides while nodes are filled
        // whether right 5 of a combi is a real state or x.
        setParameter(60388, QString::fromLatin1(benchmark));
        // Parents go in before their children, since a row is attached to a node that is already
        // in the list. The third number is the layer (1 fund, 2 unit, 3 combi) and becomes part of
        // the list key: unit 12 is found under "12层次2".
        FillFundRightTree(m_list, -1, 0, 1, kFunds, m_tree, QString());
        FillFundRightTree(m_list, 0, 1, 2, kAssets, m_tree, QString());
        FillFundRightTree(m_list, 0, 1, 3, kCombis, m_tree, QString());
    }
    QStringList tree() const {
        QStringList lines;
        // Starts at the children of the root, so the root itself gives no line and a unit without
        // a loaded fund appears at depth 0, level with the top node. The const_cast only gives
        // access to RootNode(); nothing is changed through it.
        for (const auto& node : const_cast<TFundRightTree&>(m_tree).RootNode()->Children)
            describe(*node, 0, lines);
        return lines;
    }
    /// Focuses the node of that list key, or the top node for "-".
    void focus(const char* key) {
        // The top node has no key a test could name, hence the "-". It is the first child of the
        // root because it is there before the orphan A91 is added.
        m_tree.SetFocusedNode(*key == '-' ? m_tree.RootNode()->Children.front().get()
                                          : m_list.value(QString::fromUtf8(key)));
    }

    TFundRightTree m_tree;
    // Holds plain pointers to nodes that m_tree keeps in its Children, so an entry is usable only
    // as long as the tree still has that node.
    TRightNodeList<TRithtInfo> m_list;
};

TEST_F(VTreePublicTest, FillsEachLayerUnderItsParentWithTheLoadedRights) {
    fill("1");
    // A91 stands without indent after the whole 基金 branch, because its fund 9 was never loaded.
    // Funds and units show x for right 5 even with the parameter on; only the combis have a state
    // there.
    EXPECT_EQ(tree(), (QStringList{"基金:00000", " F1:1100x", "  A11:1000x", "   C111:10000", "   C112:11011",
                                   "  A12:1001x", " F2:0000x", "A91:1000x"}));
    const TRithtInfo& fund2 = m_list.value(QStringLiteral("2层次1"))->Data_;
    // The single digit '0' grants nothing, and such a node has an empty text rather than "0".
    EXPECT_EQ(fund2.RightText, QString());
    EXPECT_EQ(fund2.RightCaption, QString());
    EXPECT_EQ(fund2.Status, QStringLiteral("6"));
    const TRithtInfo& combi = m_list.value(QStringLiteral("112层次3"))->Data_;
    EXPECT_EQ(combi.RightText, QStringLiteral("12459"));
    // The words follow the digits 1, 2, 4 and 5 of '12459'; the 9 adds no word.
    EXPECT_EQ(combi.RightCaption, QStringLiteral("查询,操作,审批,基准维护"));
    EXPECT_EQ(combi.ParentKey, QStringLiteral("11"));
    EXPECT_EQ(combi.Layer, 3);
    const TRithtInfo& asset = m_list.value(QStringLiteral("12层次2"))->Data_;
    // OrgRights keeps what was loaded, with a plain 0 for right 5 where Rights has the not
    // applicable state.
    EXPECT_EQ(asset.OrgRights, (std::array<int, 5>{1, 0, 0, 1, 0}));
}

TEST_F(VTreePublicTest, WithoutBenchmarkMaintenanceRightFiveIsNotApplicableEverywhereButKeepsItsLoadedValue) {
    fill("0");
    EXPECT_EQ(tree(), (QStringList{"基金:00000", " F1:1100x", "  A11:1000x", "   C111:1000x", "   C112:1101x",
                                   "  A12:1001x", " F2:0000x", "A91:1000x"}));
    // Combi 112 was loaded with digit 5. Its Rights now show x in that place, but the loaded value
    // is still 1, so it is not lost while the right is switched off.
    EXPECT_EQ(m_list.value(QStringLiteral("112层次3"))->Data_.OrgRights[4], 1);
    const QStringList before = tree();
    focus("111层次3");
    // Ticking a right that does not apply must have no effect on the combi and must not grant
    // query or operate above it either, so the whole tree is compared.
    SetFocusedRight(m_tree, 5, 1);
    EXPECT_EQ(tree(), before);
}

// One change and the tree expected after it. The base part carries the label that names the test,
// which is why each case begins with a braced string of its own.
struct CascadeCase : testsupport::LabelledCase {
    const char* focused;
    // Rights 1 to 5 in the order of the states; 0 stands for all rights at once, as in the case
    // that turns unit 11 into 1111x.
    int right;
    int value;
    // Lists the nodes that must stay as they are too, so a change that spreads too far fails as
    // surely as one that stops short.
    QStringList after;
};

class CascadeTest : public VTreePublicTest, public testing::WithParamInterface<CascadeCase> {};

TEST_P(CascadeTest, KeepsTheRightsDependenciesThroughTheTree) {
    const CascadeCase& c = GetParam();
    fill("1");
    focus(c.focused);
    // Two directions meet here. Setting a right also sets what it needs and goes up: benchmark on
    // combi 111 gives it 11001 and lifts unit 11 from 1000x to 1100x. Clearing goes down: without
    // operate on unit 11, combi 112 falls from 11011 to 10010, as benchmark needs operate, while
    // fund 1 keeps 1100x.
    SetFocusedRight(m_tree, c.right, c.value);
    EXPECT_EQ(tree(), c.after);
}

// Approve stands apart from query. Unticking query on fund 1 leaves combi 112 with 00010, and
// approve on the top node turns fund 2 into 0001x without granting query, whereas review on the
// same fund gives 1010x. The top node reaches only its own branch, so A91 keeps 1000x there. A
// benchmark tick on a unit is ignored, since right 5 does not apply to it.
INSTANTIATE_TEST_SUITE_P(Rights, CascadeTest,
                         testing::Values(CascadeCase{{"operate_on_a_combi_goes_up_to_its_unit_and_fund"},
                                                     "111层次3",
                                                     2,
                                                     1,
                                                     {"基金:00000", " F1:1100x", "  A11:1100x", "   C111:11000",
                                                      "   C112:11011", "  A12:1001x", " F2:0000x", "A91:1000x"}},
                                         CascadeCase{{"unticking_query_on_a_fund_keeps_approve"},
                                                     "1层次1",
                                                     1,
                                                     0,
                                                     {"基金:00000", " F1:0000x", "  A11:0000x", "   C111:00000",
                                                      "   C112:00010", "  A12:0001x", " F2:0000x", "A91:1000x"}},
                                         CascadeCase{{"benchmark_on_a_combi_grants_query_and_operate_above"},
                                                     "111层次3",
                                                     5,
                                                     1,
                                                     {"基金:00000", " F1:1100x", "  A11:1100x", "   C111:11001",
                                                      "   C112:11011", "  A12:1001x", " F2:0000x", "A91:1000x"}},
                                         CascadeCase{{"benchmark_on_a_unit_changes_nothing"},
                                                     "11层次2",
                                                     5,
                                                     1,
                                                     {"基金:00000", " F1:1100x", "  A11:1000x", "   C111:10000",
                                                      "   C112:11011", "  A12:1001x", " F2:0000x", "A91:1000x"}},
                                         CascadeCase{{"unticking_operate_on_a_unit_clears_benchmark_below"},
                                                     "11层次2",
                                                     2,
                                                     0,
                                                     {"基金:00000", " F1:1100x", "  A11:1000x", "   C111:10000",
                                                      "   C112:10010", "  A12:1001x", " F2:0000x", "A91:1000x"}},
                                         CascadeCase{{"review_on_a_fund_implies_query_below"},
                                                     "2层次1",
                                                     3,
                                                     1,
                                                     {"基金:00000", " F1:1100x", "  A11:1000x", "   C111:10000",
                                                      "   C112:11011", "  A12:1001x", " F2:1010x", "A91:1000x"}},
                                         CascadeCase{{"all_rights_on_a_unit_go_down_and_up"},
                                                     "11层次2",
                                                     0,
                                                     1,
                                                     {"基金:00000", " F1:1111x", "  A11:1111x", "   C111:11111",
                                                      "   C112:11111", "  A12:1001x", " F2:0000x", "A91:1000x"}},
                                         CascadeCase{{"the_top_node_sets_every_node"},
                                                     "-",
                                                     4,
                                                     1,
                                                     {"基金:00010", " F1:1101x", "  A11:1001x", "   C111:10010",
                                                      "   C112:11011", "  A12:1001x", " F2:0001x", "A91:1000x"}},
                                         CascadeCase{{"an_orphan_unit_grants_nothing_above"},
                                                     "91层次2",
                                                     2,
                                                     1,
                                                     {"基金:00000", " F1:1100x", "  A11:1000x", "   C111:10000",
                                                      "   C112:11011", "  A12:1001x", " F2:0000x", "A91:1100x"}}),
                         testsupport::byLabel);

TEST_F(VTreePublicTest, NoFocusedNodeChangesNothing) {
    fill("1");
    const QStringList before = tree();
    // Cleared explicitly, so the test does not depend on whether filling leaves a node focused.
    m_tree.SetFocusedNode(nullptr);
    SetFocusedRight(m_tree, 1, 0);
    EXPECT_EQ(tree(), before);
}

TEST_F(VTreePublicTest, AFailingQueryIsShownAndKeepsTheNodesAddedSoFar) {
    fill("1");
    FillFundRightTree(m_list, 0, 1, 3, QStringLiteral("select no_such_column from dual"), m_tree, QString());
    // Exactly one box also shows that the three good fills before it raised none.
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    // The eight lines are the top node, two funds, three units and two combis; the failed query
    // neither removes nor adds a node.
    EXPECT_EQ(tree().size(), 8);
}

TEST_F(VTreePublicTest, GroupTypeRightsNameTheVariantOfTheOwnCreationFlag) {
    TGroupRightTree groups;
    TRightNodeList<TGroupRight> list;
    // The columns here are key, name, right digits and the own creation flag. The list key is key
    // and name run together, as in "1G1", with no layer in it.
    FillGroupTypeRightTree(list,
                           QStringLiteral("select '1', 'G1', '13', '0' from dual union all "
                                          "select '2', 'G2', '37', '1' from dual union all "
                                          "select '3', 'G3', '0', '0' from dual"),
                           groups);
    ASSERT_EQ(groups.RootNode()->Children.size(), 1u);
    EXPECT_EQ(groups.RootNode()->Children[0]->Data_.Caption, QStringLiteral("账户分组类型"));
    EXPECT_EQ(list.value(QStringLiteral("1G1"))->Data_.RightCaption, QStringLiteral("查询,修改他人创建分组"));
    // Digit 3 reads differently by flag: with flag 0 it is the right to modify groups created by
    // others, with flag 1 the right to query their account groups. The 7 in '37' is outside the
    // three rights and changes nothing.
    EXPECT_EQ(list.value(QStringLiteral("2G2"))->Data_.RightCaption, QStringLiteral("查询他人账户分组"));
    EXPECT_EQ(list.value(QStringLiteral("2G2"))->Data_.Rights, (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ(list.value(QStringLiteral("3G3"))->Data_.RightText, QString());
}

TEST_F(VTreePublicTest, AnOwnCreationFlagThatIsNoNumberIsReported) {
    TGroupRightTree groups;
    TRightNodeList<TGroupRight> list;
    FillGroupTypeRightTree(list,
                           QStringLiteral("select '1', 'G1', '1', '0' from dual union all "
                                          "select '2', 'G2', '1', 'x' from dual"),
                           groups);
    EXPECT_EQ(m_ui.boxes().size(), 1u);
    // Rows are taken one after the other, so G1 is already in the tree when the flag 'x' of G2
    // stops the fill, and it stays there.
    EXPECT_EQ(groups.RootNode()->Children[0]->Children.size(), 1u);
}

TEST_F(VTreePublicTest, BusinessRightsLoadDigitsOneToThree) {
    TBusiRightTree businesses;
    TRightNodeList<TBusiRight> list;
    FillBusiRightTree(list, QStringLiteral("select '7', 'B7', '234' from dual"), businesses);
    EXPECT_EQ(businesses.RootNode()->Children[0]->Data_.Caption, QStringLiteral("非投资类业务"));
    EXPECT_EQ(list.value(QStringLiteral("7B7"))->Data_.RightCaption, QStringLiteral("操作,复核"));
    // '234' sets rights 2 and 3. The 4 has no place in an array of three and gives no word in the
    // caption.
    EXPECT_EQ(list.value(QStringLiteral("7B7"))->Data_.OrgRights, (std::array<int, 3>{0, 1, 1}));
}

TEST_F(VTreePublicTest, ExpandAndFocusWalkTheSubtree) {
    fill("1");
    TFundRightNode* fund = m_list.value(QStringLiteral("1层次1"));
    ExpandSubtree(m_tree, fund, true);
    // Expansion reaches the combi two levels below the fund, although only the fund was passed.
    EXPECT_TRUE(m_list.value(QStringLiteral("111层次3"))->Expanded);
    ExpandSubtree(m_tree, fund, false);
    EXPECT_FALSE(m_list.value(QStringLiteral("11层次2"))->Expanded);
    // A null node is accepted and leaves nothing to do, so callers may pass a focused node without
    // checking it.
    ExpandSubtree(m_tree, static_cast<TFundRightNode*>(nullptr), true);
    FocusFirstNode(m_tree);
    // Layer -1 marks the top node, as against 1 to 3 for the loaded rows.
    EXPECT_EQ(m_tree.FocusedNode()->Data_.Layer, -1);
    EXPECT_TRUE(m_tree.FocusedNode()->Expanded);
}

} // namespace
