/*
 * Exercises a tree dataset as a flat, record-based dataset: moving, searching, bookmarks, editing,
 * sorting, checking and filtering. Records are the shown nodes numbered from 1, so expanding or
 * collapsing a group renumbers what follows, and the expected numbers below depend on the
 * expansions done before them. One fixture opens its tree in SetUp with both groups collapsed; the
 * filter fixture leaves it closed, because its tests count what opening triggers. The last test
 * reads two switches from an INI file.
 */
#include "framework/tree/snTreeDataset.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "tests/framework/TreeFixture.h"

namespace {

// Gives the message of a MavuError for exact comparison; an exception of another type passes
// through and fails the test.
QString messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const MavuError& error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

// Group "g" over xa, abc, abd (10, 20, 30) and group "h" over abz (5); both start collapsed.
class TreeRecords : public testing::Test {
protected:
    TreeRecords()
        : f({{"xa", 10, "A"}, {"abc", 20, "A"}, {"abd", 30, "B"}, {"abz", 5, "A"}},
            {{QStringLiteral("g"), {1, 2, 3}}, {QStringLiteral("h"), {4}}}) {}
    void SetUp() override { f.tree.Open(); }
    QString current() { return f.caption->AsString(); }

    TreeFixture f;
};

TEST(TreeDataSetOpen, AnEmptyTreeHasNoRecords) {
    TreeFixture f({}, {});
    f.tree.Open();
    EXPECT_EQ(f.tree.RecordCount(), 0);
    EXPECT_EQ(f.tree.RecNo(), 0);
    EXPECT_TRUE(f.tree.Eof());
    EXPECT_EQ(f.tree.GetBookmark(), QByteArray());
    // Without a current record a text reads as empty instead of raising an error, and the field
    // still does not report null.
    EXPECT_TRUE(f.code->AsString().isEmpty());
    EXPECT_FALSE(f.code->IsNull());
}

TEST_F(TreeRecords, RecordsAreTheShownNodesInPreOrder) {
    EXPECT_EQ(f.tree.RecordCount(), 2);
    EXPECT_EQ(f.tree.RecNo(), 1);
    EXPECT_EQ(current(), QStringLiteral("g[3]"));
    // The rows are now g, xa, abc, abd, h, which makes five.
    f.tree.ExpandCurrent(false);
    EXPECT_EQ(f.tree.RecordCount(), 5);
    f.tree.Next();
    EXPECT_EQ(f.code->AsString(), QStringLiteral("xa"));
    EXPECT_EQ(f.amount->Value().toDouble(), 10);
    EXPECT_EQ(f.tree.CurrentLevel(), 2);
    f.tree.Last();
    EXPECT_EQ(current(), QStringLiteral("h[1]"));
    // The tree is already on its last record, so this step is what sets Eof.
    f.tree.Next();
    EXPECT_TRUE(f.tree.Eof());
    f.tree.setRecNo(1);
    f.tree.CollapseCurrent(false);
    EXPECT_EQ(f.tree.RecordCount(), 2);
}

TEST_F(TreeRecords, LocateFindsAPartialKeyInsideACollapsedGroup) {
    // The first option ignores case and the second accepts a partial key. In pre-order abc is the
    // first code starting with "ab"; its group is expanded to show it, so it becomes row 3 after g
    // and xa.
    EXPECT_TRUE(f.tree.Locate(QStringLiteral("vc_code"), QStringLiteral("ab"), {false, true}));
    EXPECT_EQ(f.code->AsString(), QStringLiteral("abc"));
    EXPECT_EQ(f.tree.RecNo(), 3);
    EXPECT_TRUE(f.tree.RootNode()->GetChild(0)->IsExpanded());
    // The default options want the whole value, and no code is exactly "ab".
    EXPECT_FALSE(f.tree.Locate(QStringLiteral("vc_code"), QStringLiteral("ab")));
    // Several fields take a list of values in the same order. Ignoring case, ABZ and a match the
    // record inside the still collapsed group h.
    EXPECT_TRUE(f.tree.Locate(QStringLiteral("vc_code;vc_kind"),
                              QVariantList{QStringLiteral("ABZ"), QStringLiteral("a")}, {true, false}));
    EXPECT_EQ(f.code->AsString(), QStringLiteral("abz"));
}

TEST_F(TreeRecords, LookupWithANullKeyMatchesAnEmptyField) {
    f.tree.Last();
    // A group has no code of its own, so the null key matches g, the first row. The search starts
    // from the top although the tree stands on h, and it leaves the tree on the row it found.
    EXPECT_EQ(f.tree.Lookup(QStringLiteral("vc_code"), QVariant(), QStringLiteral("caption")).toString(),
              QStringLiteral("g[3]"));
    EXPECT_EQ(f.tree.RecNo(), 1);
    // Several result fields come back as a list in the order asked for, numbers as doubles.
    const QVariant values =
        f.tree.Lookup(QStringLiteral("vc_code"), QStringLiteral("abd"), QStringLiteral("vc_kind;en_amount"));
    EXPECT_EQ(values.toList(), (QVariantList{QStringLiteral("B"), 30.0}));
    EXPECT_TRUE(f.tree.Lookup(QStringLiteral("vc_code"), QStringLiteral("none"), QStringLiteral("caption")).isNull());
}

TEST_F(TreeRecords, LocateTermsQuoteTextsAndRefuseOtherTypes) {
    // A quote inside a text is doubled, so it cannot end the literal early; numbers stay unquoted.
    EXPECT_EQ(f.tree.BuildLocateExpression(QStringLiteral("vc_code;en_amount"),
                                           QVariantList{QStringLiteral("o'k"), 2.5}, false),
              QStringLiteral("[vc_code]='o''k' and [en_amount]=2.5"));
    // A null value becomes an IS NULL term, and the partial option appends a star to the text.
    EXPECT_EQ(f.tree.BuildLocateExpression(QStringLiteral("en_amount;vc_code"),
                                           QVariantList{QVariant(), QStringLiteral("a")}, true),
              QStringLiteral("[en_amount] IS NULL and [vc_code]='a*'"));
    // A bare tree with one field is enough, since building the expression needs no records.
    TsnTreeDataSet other;
    other.AddField(QStringLiteral("c_flag"), ftBoolean);
    EXPECT_EQ(messageOf([&] { other.BuildLocateExpression(QStringLiteral("c_flag"), true, false); }),
              QStringLiteral("c_flag字段类型错误！"));
}

TEST_F(TreeRecords, ABookmarkSurvivesTheRowsAboveCollapsing) {
    f.tree.ExpandCurrent(false);
    f.tree.Last();
    // The last row was h, so this adds abz below it as row 6.
    f.tree.ExpandCurrent(false);
    f.tree.Last();
    ASSERT_EQ(f.code->AsString(), QStringLiteral("abz"));
    const QByteArray bookmark = f.tree.GetBookmark();
    EXPECT_EQ(TsnTreeDataSet::CompareBookmarks(bookmark, bookmark), 0);
    // A filled bookmark compares as -1 against an empty one.
    EXPECT_EQ(TsnTreeDataSet::CompareBookmarks(bookmark, QByteArray()), -1);
    f.tree.First();
    // Collapsing g takes out three rows, so abz moves from row 6 to row 3. The bookmark must
    // follow the node and not its old row number.
    f.tree.CollapseCurrent(false);
    EXPECT_TRUE(f.tree.BookmarkValid(bookmark));
    f.tree.GotoBookmark(bookmark);
    EXPECT_EQ(f.code->AsString(), QStringLiteral("abz"));
    EXPECT_EQ(f.tree.RecNo(), 3);
    // Row 2 is now h, and collapsing it hides abz. The bookmark is invalid from then on, because
    // its node is no longer a record.
    f.tree.setRecNo(2);
    f.tree.CollapseCurrent(false);
    EXPECT_FALSE(f.tree.BookmarkValid(bookmark));
    EXPECT_EQ(messageOf([&] { f.tree.GotoBookmark(bookmark); }), QStringLiteral("Bookmark not found"));
}

TEST_F(TreeRecords, AppendIsCancelledAndPostAddsNothing) {
    int created = 0;
    QString defaulted;
    f.tree.OnNewRecord = [&](TsnTreeDataSet*) {
        ++created;
        // Writing a field needs edit or insert state, so this succeeds only while Append is still
        // inserting.
        f.code->setValue(QStringLiteral("new"));
        defaulted = f.code->AsString();
    };
    f.tree.Append();
    EXPECT_EQ(defaulted, QStringLiteral("new"));
    EXPECT_EQ(f.tree.State(), dsBrowse);
    // The append was already cancelled, so there is nothing to post and OnNewRecord does not run
    // again.
    f.tree.Post();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(f.tree.RecordCount(), 2);
    // Delete leaves both groups in place here.
    f.tree.Delete();
    EXPECT_EQ(f.tree.RecordCount(), 2);
}

TEST_F(TreeRecords, EditsShowUntilPostedAndThenReachTheRow) {
    f.tree.ExpandCurrent(false);
    f.tree.setRecNo(2);
    f.tree.Edit();
    f.code->setValue(QStringLiteral("new"));
    EXPECT_EQ(f.code->AsString(), QStringLiteral("new"));
    f.tree.Cancel();
    EXPECT_EQ(f.code->AsString(), QStringLiteral("xa"));
    f.tree.Edit();
    f.amount->setValue(15);
    f.tree.Post();
    EXPECT_EQ(f.amount->AsString(), QStringLiteral("15"));
    // The group's sum follows the posted child: 15 + 20 + 30 = 65.
    f.tree.First();
    EXPECT_EQ(f.amount->AsString(), QStringLiteral("65"));
}

TEST_F(TreeRecords, PostingAGroupSumSharesItOverTheChildren) {
    f.tree.Edit();
    // The old sum is 60, so each child is doubled: xa goes from 10 to 20 and abd from 30 to 60.
    f.amount->setValue(120);
    f.tree.Post();
    f.tree.ExpandCurrent(false);
    f.tree.Next();
    EXPECT_EQ(f.amount->AsString(), QStringLiteral("20"));
    f.tree.Last();
    f.tree.Prior();
    EXPECT_EQ(f.amount->AsString(), QStringLiteral("60"));
}

TEST_F(TreeRecords, ARequiredFieldLeftBlankIsRefused) {
    f.code->Required = true;
    f.tree.Edit();
    // Blanks alone count as no value. The refused post stays in edit state, so the entry can still
    // be corrected.
    f.code->setValue(QStringLiteral("  "));
    EXPECT_EQ(messageOf([&] { f.tree.Post(); }), QStringLiteral("字段vc_code不能为空！"));
    EXPECT_EQ(f.tree.State(), dsEdit);
}

TEST_F(TreeRecords, EditingNeedsEditStateAndAWritableField) {
    EXPECT_EQ(messageOf([&] { f.code->setValue(QStringLiteral("x")); }),
              QStringLiteral("Dataset not in edit or insert mode"));
    f.tree.ReadOnly = true;
    EXPECT_EQ(messageOf([&] { f.tree.Edit(); }), QStringLiteral("Cannot modify a read-only dataset"));
    // Has to be reset, or the Edit below would fail before the check of the single field is
    // reached.
    f.tree.ReadOnly = false;
    f.kind->ReadOnly = true;
    // The message shows the display label rather than the field name.
    f.kind->DisplayLabel = QStringLiteral("类别");
    f.tree.Edit();
    EXPECT_EQ(messageOf([&] { f.kind->setValue(QStringLiteral("x")); }),
              QStringLiteral("Field '类别' cannot be modified"));
}

TEST_F(TreeRecords, IndexNamesSortAndAnUnknownNameChangesNothing) {
    f.tree.ExpandCurrent(false);
    // The last argument names the field to sort downwards, so abd with 30 comes first inside g.
    // Field names match without regard to case.
    f.tree.DefineIndex(QStringLiteral("byAmount"), QStringLiteral("EN_AMOUNT"), 0, QString(),
                       QStringLiteral("en_amount"));
    f.tree.setIndexName(QStringLiteral("byAmount"));
    EXPECT_EQ(current(), QStringLiteral("g[3]"));
    f.tree.Next();
    EXPECT_EQ(f.code->AsString(), QStringLiteral("abd"));
    // The name is refused before anything changes: the old index, its order and the current record
    // stay.
    EXPECT_EQ(messageOf([&] { f.tree.setIndexName(QStringLiteral("nothing")); }),
              QStringLiteral("qryTree: IndexName 'nothing' not found."));
    EXPECT_EQ(f.tree.IndexName(), QStringLiteral("byAmount"));
    EXPECT_EQ(f.code->AsString(), QStringLiteral("abd"));
    // Sorts at once but leaves the index name as it was. By code the children of g are abc, abd,
    // xa, so row 2 is abc.
    f.tree.setIndexFieldNames(QStringLiteral("vc_code"));
    EXPECT_EQ(f.tree.IndexName(), QStringLiteral("byAmount"));
    f.tree.setRecNo(2);
    EXPECT_EQ(f.code->AsString(), QStringLiteral("abc"));
    f.tree.DeleteIndex(QStringLiteral("BYAMOUNT"));
    EXPECT_TRUE(f.tree.IndexDefs().empty());
}

TEST(TreeDataSetOpen, TheDefaultSortFieldOrdersTheTreeAtOpening) {
    TreeFixture f({{"b", 1, "A"}, {"a", 2, "A"}, {"c", 3, "A"}}, {{QStringLiteral("g"), {1, 2, 3}}});
    f.tree.DefaultSortField = QStringLiteral("vc_code");
    f.tree.DefaultSortType = STDESC;
    // Opens the groups expanded, which makes the first child of g the second record.
    f.tree.setDefaulExpandFlag(efExpand);
    f.tree.Open();
    f.tree.Next();
    EXPECT_EQ(f.code->AsString(), QStringLiteral("c"));
    f.tree.DefaultSortField = QStringLiteral("nothing");
    // The tree was open before this call, and the failed reopening leaves it closed.
    EXPECT_EQ(messageOf([&] { f.tree.Open(); }), QStringLiteral("InternalOpen Error:排序时，字段nothing不存在！"));
    EXPECT_FALSE(f.tree.Active());
}

TEST_F(TreeRecords, CurrentNodeCommandsAndChecks) {
    EXPECT_FALSE(f.tree.IsCurrentExpanded());
    f.tree.SetCurrentExpanded(true);
    EXPECT_EQ(f.tree.RecordCount(), 5);
    EXPECT_FALSE(f.tree.IsCurrentLastChild());
    // Checking a group checks its children too, as xa shows after the move.
    f.tree.SetCurrentChecked(true);
    f.tree.Next();
    EXPECT_TRUE(f.tree.IsCurrentChecked());
    f.tree.SetCurrentChecked(false);
    f.tree.First();
    // With xa unchecked and its siblings still checked, the group reports -1 for mixed.
    EXPECT_EQ(f.tree.GetCurrentCheckState(), -1);
    EXPECT_EQ(f.tree.AllVisableGoupChildCount(), 2);
    f.tree.Close();
    // A closed tree has no current row; the second message shows the row looked for, -1.
    EXPECT_EQ(messageOf([&] { f.tree.IsCurrentExpanded(); }), QStringLiteral("GetExpanded 错误，"));
    EXPECT_EQ(messageOf([&] { f.tree.GetCurrentCheckState(); }), QStringLiteral("找不到节点:-1"));
}

TEST_F(TreeRecords, AHiddenGroupIsNoVisibleGroupChild) {
    f.tree.RootNode()->GetChild(1)->SetVisible(false);
    EXPECT_EQ(f.tree.AllVisableGoupChildCount(), 1);
}

TEST_F(TreeRecords, ATextLongerThanItsFieldIsCut) {
    // The limit applies when the value is read, so it can be set on an open tree: abc in row 3
    // reads as "ab".
    f.code->Size = 2;
    f.tree.ExpandCurrent(false);
    f.tree.setRecNo(3);
    EXPECT_EQ(f.code->AsString(), QStringLiteral("ab"));
}

TEST_F(TreeRecords, RowReadsUseTheGivenRowAndLeaveTheCurrentOne) {
    // A plain pointer into the node, which keeps ownership of its row data.
    TTreeRowData* h = f.tree.RootNode()->GetChild(1)->RowData.get();
    EXPECT_EQ(f.tree.GetFloatOfRow(f.amount, h), 5);
    EXPECT_EQ(f.tree.GetStringOfRow(f.caption, h), QStringLiteral("h[1]"));
    EXPECT_EQ(current(), QStringLiteral("g[3]"));
}

// A root whose filter hooks count their calls.
class CountingFilterRoot : public TDBTreeNode {
public:
    // Neither hook touches a node's visibility, so the row counts in the filter tests cannot
    // change through them.
    void ApplyFilter() override { ++applied; }
    void CancelFilter() override { ++cancelled; }
    int applied = 0;
    int cancelled = 0;
};

// Group "g" over xa and abc, the tree's root counting its filter hooks.
class TreeFilter : public testing::Test {
protected:
    TreeFilter()
        : root(new CountingFilterRoot),
          f({{"xa", 10, "A"}, {"abc", 20, "A"}}, {{QStringLiteral("g"), {1, 2}}}, as(root)) {}
    static std::unique_ptr<TDBTreeNode> as(CountingFilterRoot* root) { return std::unique_ptr<TDBTreeNode>(root); }

    // The tree owns the root; this pointer serves to read the counters and is valid as long as f
    // lives. It must be declared before f, whose initializer uses it.
    CountingFilterRoot* root;
    TreeFixture f;
};

TEST_F(TreeFilter, TheHooksRunWhenTheFilterIsSwitchedOrChangedAndHideNothing) {
    f.tree.setFilter(QStringLiteral("[vc_code]='xa'"));
    f.tree.setFiltered(true);
    // Setting and switching on a filter in a closed tree is merely remembered; opening runs the
    // hook.
    EXPECT_EQ(root->applied, 0);
    f.tree.Open();
    EXPECT_EQ(root->applied, 1);
    f.tree.ExpandCurrent(false);
    EXPECT_EQ(f.tree.RecordCount(), 3);
    f.tree.setRecNo(3);
    // The same text does not run the hook again, yet the tree still moves from row 3 to the first
    // record.
    f.tree.setFilter(QStringLiteral("[vc_code]='xa'"));
    EXPECT_EQ(root->applied, 1);
    EXPECT_EQ(f.tree.RecNo(), 1);
    f.tree.setFilterOptions({true, false});
    // Repeating equal options changes nothing, so the two calls add one run.
    f.tree.setFilterOptions({true, false});
    EXPECT_EQ(root->applied, 2);
    f.tree.setFiltered(false);
    EXPECT_EQ(root->cancelled, 1);
    // With filtering off the new text is stored without a run.
    f.tree.setFilter(QStringLiteral("[vc_code]='abc'"));
    EXPECT_EQ(root->applied, 2);
    EXPECT_EQ(f.tree.Filter(), QStringLiteral("[vc_code]='abc'"));
    EXPECT_EQ(f.tree.RecordCount(), 3);
}

TEST_F(TreeFilter, APostToAFilteredTreeRunsTheHookAgainAndStaysOnThePostedRecord) {
    f.tree.setFiltered(true);
    f.tree.Open();
    f.tree.ExpandCurrent(false);
    f.tree.setRecNo(3);
    f.tree.Edit();
    f.amount->setValue(5);
    f.tree.Post();
    // One run comes from opening and one from the post.
    EXPECT_EQ(root->applied, 2);
    EXPECT_EQ(f.tree.RecNo(), 3);
    EXPECT_EQ(f.code->AsString(), QStringLiteral("abc"));
}

TEST(TreeQueryGateIni, ReadsBothSwitchesWithFalseAsDefault) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dealdesk.ini"));
    // Without a file the gate reports that it was not set.
    EXPECT_FALSE(ReadTreeQueryGate(path).Set);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[TreeQueryGate]\nWriteSQL=true\n");
    // Closing flushes the text to disk before the file is read back.
    file.close();
    const TTreeQueryGate gate = ReadTreeQueryGate(path);
    EXPECT_TRUE(gate.WriteSQL);
    EXPECT_FALSE(gate.ShowStatus);
    EXPECT_TRUE(gate.Set);
}

} // namespace
