/*
 * Checks what a tree over data records computes for its groups and root, and how edits, sorting
 * and conditions use it. Reading a node's text works out a group value from the children and keeps
 * it, so changes below a group must refresh or discard the kept values up to the root. Writing a
 * group's number goes the other way and shares it over the children. Sorting and locating work on
 * the node texts, and locating returns a row number.
 */
#include "framework/tree/snTreePub.h"

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "tests/framework/TreeFixture.h"

namespace {

// Group "g" over records 1-3 (10, 20, 30; kinds A, A, B) and group "h" over record 4 (5, A).
class Summaries : public testing::Test {
protected:
    Summaries()
        : f({{"600000", 10, "A"}, {"600001", 20, "A"}, {"600002", 30, "B"}, {"000001", 5, "A"}},
            {{QStringLiteral("g"), {1, 2, 3}}, {QStringLiteral("h"), {4}}}) {}
    void SetUp() override {
        f.tree.Open();
        // The nodes are there once the tree is open, so g is fetched after that.
        g = root()->GetChild(0);
    }
    TDBTreeNode* root() { return f.tree.RootNode(); }
    QString text(TsnTreeNode* node, TTreeField* field) { return root()->GetNodeText(node, field); }
    // Changes how a field is summarised and clears the kept value of g, which would otherwise be
    // returned again. The root's kept value is left as it is.
    void regroup(TTreeField* field, int groupType) {
        field->Companion()->GroupType = static_cast<quint8>(groupType);
        g->RowData->ClearField(field);
    }

    TreeFixture f;
    TsnTreeNode* g = nullptr;
};

TEST_F(Summaries, GroupsSumTheirChildrenAndTheRootSumsAll) {
    EXPECT_EQ(text(g, f.amount), QStringLiteral("60"));
    EXPECT_EQ(text(root(), f.amount), QStringLiteral("65"));
    EXPECT_EQ(text(g->GetChild(1), f.code), QStringLiteral("600001"));
    EXPECT_EQ(text(g, f.caption), QStringLiteral("g[3]"));
    // The number in brackets counts data records, 3 + 1 = 4, not the root's two children.
    EXPECT_EQ(text(root(), f.caption), QStringLiteral("全部汇总[4]"));
    // No summary is set for the code, so the group shows an empty text.
    EXPECT_EQ(text(g, f.code), QString());
}

TEST_F(Summaries, UnderCTVisibleAHiddenChildCountsForNothing) {
    root()->NodeCalcType = CTVisible;
    // Hides the 30, leaving 10 and 20. Type 1 then gives the sum 30, type 2 the average 15, type 3
    // the maximum 20 and type 4 the minimum 10.
    g->GetChild(2)->SetVisible(false);
    regroup(f.amount, 1);
    EXPECT_EQ(text(g, f.amount), QStringLiteral("30"));
    regroup(f.amount, 2);
    EXPECT_EQ(text(g, f.amount), QStringLiteral("15"));
    regroup(f.amount, 3);
    EXPECT_EQ(text(g, f.amount), QStringLiteral("20"));
    regroup(f.amount, 4);
    EXPECT_EQ(text(g, f.amount), QStringLiteral("10"));
}

TEST_F(Summaries, UnderCTAllAHiddenChildStillCounts) {
    g->GetChild(2)->SetVisible(false);
    regroup(f.amount, 2);
    // The hidden 30 stays in the average: 60 / 3 = 20.
    EXPECT_EQ(text(g, f.amount), QStringLiteral("20"));
}

TEST_F(Summaries, CommonValueIsMixedForTextsAndEmptyOtherwise) {
    // The kinds are A, A and B, so there is no common one; group h has a single child and shows
    // its A.
    EXPECT_EQ(text(g, f.kind), QStringLiteral("混合"));
    EXPECT_EQ(text(root()->GetChild(1), f.kind), QStringLiteral("A"));
    // The amounts differ as well, but a number field shows nothing instead of the word for mixed.
    regroup(f.amount, 5);
    EXPECT_EQ(text(g, f.amount), QString());
}

// The sums are read, and so kept, before the delete.
TEST_F(Summaries, DeletingALeafTakesItsAmountOutOfItsGroupAndTheRoot) {
    ASSERT_EQ(text(g, f.amount), QStringLiteral("60"));
    ASSERT_EQ(text(root(), f.amount), QStringLiteral("65"));
    // The kept sums have to lose the 20 at both levels: 60 becomes 40 and 65 becomes 45.
    f.tree.DeleteNode(g->GetChild(1));
    EXPECT_EQ(text(g, f.amount), QStringLiteral("40"));
    EXPECT_EQ(text(root(), f.amount), QStringLiteral("45"));
    EXPECT_EQ(g->ChildCount(), 2);
}

TEST_F(Summaries, AnEditedGroupSumIsSharedInProportion) {
    // Group "g" holds 10 and 20 once record 3 is moved out.
    delete g->GetChild(2);
    // The marking starts from a sibling that remains, as the deleted node can no longer lead to
    // its group.
    root()->MarkSummariesDirty(g->GetChild(0));
    EXPECT_EQ(text(g, f.amount), QStringLiteral("30"));
    EXPECT_EQ(text(root(), f.amount), QStringLiteral("35"));
    // The new sum is twice the old 30, so 10 becomes 20 and 20 becomes 40. The root gains the
    // difference of 30 and shows 65.
    root()->SetNodeFieldText(g->RowData.get(), f.amount, QStringLiteral("60"));
    EXPECT_EQ(text(g->GetChild(0), f.amount), QStringLiteral("20"));
    EXPECT_EQ(text(g->GetChild(1), f.amount), QStringLiteral("40"));
    EXPECT_EQ(text(g, f.amount), QStringLiteral("60"));
    EXPECT_EQ(text(root(), f.amount), QStringLiteral("65"));
}

TEST_F(Summaries, AGroupWhoseOldSumIsZeroSharesNothing) {
    TsnTreeNode* zero = root()->AddRowNode(nullptr, QStringLiteral("z"));
    TsnTreeNode* child = root()->AddRowNode(zero, QStringLiteral("c"));
    child->RowData->SetFieldText(f.amount, QStringLiteral("0"));
    // The old sum is 0 and gives no proportion to share by, so the child keeps its 0 while the
    // group shows the 50 it was given.
    root()->SetNodeFieldText(zero->RowData.get(), f.amount, QStringLiteral("50"));
    EXPECT_EQ(text(child, f.amount), QStringLiteral("0"));
    EXPECT_EQ(text(zero, f.amount), QStringLiteral("50"));
}

TEST_F(Summaries, EditEventsCanRefuseAndUnchangedTextsFireNone) {
    int before = 0;
    // Clearing canEdit refuses the change, and the old text stays.
    root()->OnBeforeEditValue = [&before](TsnTreeNode*, TTreeField*, bool& canEdit, const QVariant&, QVariant&) {
        ++before;
        canEdit = false;
    };
    TsnTreeNode* data = g->GetChild(0);
    // The node already holds "10", so the write ends before the event is raised.
    root()->SetNodeFieldText(data->RowData.get(), f.amount, QStringLiteral("10"));
    EXPECT_EQ(before, 0);
    root()->SetNodeFieldText(data->RowData.get(), f.amount, QStringLiteral("11"));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(text(data, f.amount), QStringLiteral("10"));
}

TEST_F(Summaries, SortingByFieldsKeepsTheBuildOrderOfEqualTexts) {
    const auto codes = [this](TsnTreeNode* group) {
        QStringList list;
        for (int i = 0; i < group->ChildCount(); ++i) {
            list.append(text(group->GetChild(i), f.code));
        }
        return list;
    };
    // Two children share kind A and must keep their order, with the B after them.
    root()->AddSortField(QStringLiteral("vc_kind"), true);
    root()->SortTree();
    EXPECT_EQ(codes(g), (QStringList{"600000", "600001", "600002"}));
    root()->ClearSortFields();
    root()->AddSortField(QStringLiteral("en_amount"), false);
    root()->SortTree();
    EXPECT_EQ(codes(g), (QStringList{"600002", "600001", "600000"}));
    // The groups are ordered by the same field: g with 60 stays before h with 5.
    EXPECT_EQ(root()->GetChild(0)->Caption, QStringLiteral("g"));
    root()->ClearSortFields();
    // Sorting without fields returns to the order in which the nodes were built.
    root()->SortTree();
    EXPECT_EQ(codes(g), (QStringList{"600000", "600001", "600002"}));
    EXPECT_THROW(root()->AddSortField(QStringLiteral("nothing"), true), MavuError);
}

TEST_F(Summaries, NumbersSortByValue) {
    TsnTreeNode* group = root()->AddRowNode(nullptr, QStringLiteral("n"));
    // Compared as texts, 9 would come after 100.
    for (const char* amount : {"9", "10", "100"}) {
        root()->AddRowNode(group, QString())->RowData->SetFieldText(f.amount, QString::fromLatin1(amount));
    }
    root()->AddSortField(QStringLiteral("en_amount"), true);
    root()->SortTree();
    EXPECT_EQ(text(group->GetChild(0), f.amount), QStringLiteral("9"));
    EXPECT_EQ(text(group->GetChild(2), f.amount), QStringLiteral("100"));
}

TEST_F(Summaries, ConditionsSearchEveryNodeAndExpandTheWay) {
    EXPECT_EQ(f.tree.RecordCount(), 2);
    const TLocateFilterOptions partial{false, false};
    // Row numbers count from 1 and 0 means not found. Expanding g gives g and its three children,
    // so 600002 is row 4.
    EXPECT_EQ(root()->LocateRecNo(QStringLiteral("[vc_code]='600002'"), {}), 4);
    EXPECT_TRUE(g->IsExpanded());
    // With g and now h expanded, the child of h is row 6. The star acts as a wildcard under these
    // options; with the defaults the same condition finds nothing.
    EXPECT_EQ(root()->LocateRecNo(QStringLiteral("[vc_code]='0000*'"), partial), 6);
    EXPECT_EQ(root()->LocateRecNo(QStringLiteral("[vc_code]='0000*'"), {}), 0);
    // The group's own amount of 60 would pass, but its kind is the word for mixed, so the first
    // match is 600001 in row 3.
    EXPECT_EQ(root()->LocateRecNo(QStringLiteral("[en_amount] > 15 and [vc_kind] = 'A'"), {}), 3);
    EXPECT_EQ(root()->LocateRecNo(QStringLiteral("[en_amount] * 2 = 60"), {}), 4);
    // The default compares case, so 'b' misses the B; the next search ignores it and finds row 4.
    EXPECT_EQ(root()->LocateRecNo(QStringLiteral("[vc_kind] like 'b' or [vc_code] in ('x')"), {}), 0);
    EXPECT_EQ(root()->LocateRecNo(QStringLiteral("[vc_kind] like 'b'"), {true, true}), 4);
    EXPECT_THROW(root()->LocateRecNo(QStringLiteral("[nothing]='1'"), {}), MavuError);
    // A field alone is not a condition that is true or false, and is refused.
    EXPECT_THROW(root()->LocateRecNo(QStringLiteral("[vc_code]"), {}), MavuError);
}

TEST_F(Summaries, RowsOutsideTheTreeAreReported) {
    try {
        root()->GetRowData(7);
        // Ends the test if the call returns, since reaching the end of the block without an error
        // would otherwise pass.
        FAIL() << "no error";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("GetRowData出错！无对应行7"));
    }
}

TEST_F(Summaries, DeletingDataRowsLeavesTheGroups) {
    root()->DeleteDataRows();
    EXPECT_EQ(root()->GetStockDataCount(), 0);
    // The two groups are left, and g stays a valid node with no data below it.
    EXPECT_EQ(root()->AllCount, 2);
    EXPECT_EQ(g->DataCount, 0);
}

} // namespace
