/*
 * Checks three links between a tree dataset and others: a master data source that fills statement
 * parameters and makes an open tree reopen, a source of the records under the groups, and a master
 * tree with its detail trees. The fixture supplies one tree and one master source, which the tests
 * join by hand. Reopening collapses the groups, so a fall from four rows to two is the sign that
 * it happened.
 */
#include <gtest/gtest.h>

#include "framework/tree/snTreeDataset.h"
#include "platform/base/MavuError.h"
#include "tests/framework/TreeFixture.h"

namespace {

// Returns the text of a thrown MavuError, or a fixed marker when the action ends normally, so a
// missing error shows up as a failed comparison.
QString messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const MavuError& error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

QStringList paramNames(TsnTreeDataSet& tree) {
    QStringList names;
    for (const auto& param : tree.Params()) {
        names.append(param->Name());
    }
    return names;
}

// A tree over groups "g" (xa, abc) and "h" (abd); the master is a source of three codes.
class TreeLinks : public testing::Test {
protected:
    // The group lists hold record positions counted from 1, so {1, 2} means xa and abc.
    TreeLinks()
        : f({{"xa", 10, "A"}, {"abc", 20, "A"}, {"abd", 30, "B"}},
            {{QStringLiteral("g"), {1, 2}}, {QStringLiteral("h"), {3}}}),
          master({{"m1", 1, "X"}, {"m2", 2, "Y"}, {"m3", 3, "Z"}}) {}

    TreeFixture f;
    // Declared after the tree, so it is destroyed first, while a linked tree still exists.
    FixedRows master;
};

TEST_F(TreeLinks, TheStatementsParametersAreParsedAndKeepTheirValues) {
    // The quoted colon and the one after the comment dashes give no parameter, and :FUND_ID is the
    // same one as :fund_id, listed once in its first spelling.
    f.tree.SQL().Add(QStringLiteral("select * from tfundinfo where l_fund_id = :fund_id and vc_name <> ':quoted'"));
    f.tree.SQL().Add(QStringLiteral(" -- :commented"));
    f.tree.SQL().Add(QStringLiteral(" and (l_fund_id = :FUND_ID or l_combi_id = :combi_id)"));
    EXPECT_EQ(paramNames(f.tree), (QStringList{"fund_id", "combi_id"}));
    f.tree.SQL().Clear();
    EXPECT_TRUE(f.tree.Params().empty());
}

TEST_F(TreeLinks, ARestatedParameterKeepsItsValueAndAGoneOneIsNotFound) {
    f.tree.SQL().Add(QStringLiteral("select * from t where a = :fund_id and b = :combi_id"));
    f.tree.ParamByName(QStringLiteral("fund_id"))->setValue(7);
    // Adding a line parses the text again, and the 7 must survive that. The open quote runs to the
    // end of the text, so :late lies inside it and is no parameter.
    f.tree.SQL().Add(QStringLiteral("and c = 'x:y' and d = 'unterminated :late"));
    EXPECT_EQ(paramNames(f.tree), (QStringList{"fund_id", "combi_id"}));
    EXPECT_EQ(f.tree.ParamByName(QStringLiteral("FUND_ID"))->Value().toInt(), 7);
    EXPECT_EQ(messageOf([&] { f.tree.ParamByName(QStringLiteral(":late")); }),
              QStringLiteral("Parameter 'late' not found"));
}

TEST_F(TreeLinks, AnOpenMasterGivesTheParametersItsFieldValues) {
    f.tree.SQL().Add(QStringLiteral("select * from t where vc_code = :vc_code and l_other = :l_other"));
    f.tree.setDataSource(&master);
    f.tree.ParamByName(QStringLiteral("l_other"))->setValue(5);
    EXPECT_TRUE(f.tree.ParamByName(QStringLiteral("vc_code"))->Value().isNull());
    master.Open();
    master.Next();
    EXPECT_EQ(f.tree.ParamByName(QStringLiteral("vc_code"))->AsString(), QStringLiteral("m2"));
    EXPECT_EQ(f.tree.ParamByName(QStringLiteral("l_other"))->Value().toInt(), 5);
}

TEST_F(TreeLinks, TheMastersMovesReopenAnOpenTreeOnceWithoutAskingBeforeOpen) {
    int beforeOpen = 0;
    int changes = 0;
    f.tree.BeforeOpen = [&beforeOpen](TsnTreeDataSet*) { ++beforeOpen; };
    QObject::connect(&f.tree, &TsnTreeDataSet::dataChanged, [&changes] { ++changes; });
    f.tree.setDataSource(&master);
    master.Open();
    EXPECT_FALSE(f.tree.Active());
    f.tree.Open();
    f.tree.ExpandCurrent(false);
    ASSERT_EQ(f.tree.RecordCount(), 4);
    changes = 0;
    master.Next();
    // The tree is back to its two collapsed groups, with one change signal and no further
    // BeforeOpen call.
    EXPECT_EQ(f.tree.RecordCount(), 2);
    EXPECT_EQ(beforeOpen, 1);
    EXPECT_EQ(changes, 1);
    f.tree.ExpandCurrent(false);
    // Closing the master leaves the rows alone: two groups plus the two children of g.
    master.Close();
    EXPECT_EQ(f.tree.RecordCount(), 4);
    f.tree.Close();
    f.tree.Open();
    EXPECT_EQ(beforeOpen, 2);
}

TEST_F(TreeLinks, TheMastersFieldChangesWaitForItsPost) {
    f.tree.setDataSource(&master);
    master.Open();
    f.tree.Open();
    f.tree.ExpandCurrent(false);
    master.Edit();
    master.FieldByName(QStringLiteral("vc_kind"))->setAsString(QStringLiteral("W"));
    // Four rows mean no reopening yet, as the edit is still pending in the master.
    EXPECT_EQ(f.tree.RecordCount(), 4);
    master.Post();
    EXPECT_EQ(f.tree.RecordCount(), 2);
}

TEST_F(TreeLinks, APendingEditIsPostedBeforeTheMasterReopensTheTree) {
    QStringList posted;
    f.tree.RootNode()->OnAfterEditValue = [&posted](TsnTreeNode* node, TTreeField*, const QVariant& value) {
        posted.append(node->Caption + u'=' + value.toString());
    };
    f.tree.setDataSource(&master);
    master.Open();
    f.tree.Open();
    f.tree.Edit();
    f.kind->setValue(QStringLiteral("Z"));
    // The edit is pending on group g, so the move has to post it before the tree reopens, or Z
    // would be lost.
    master.Next();
    EXPECT_EQ(posted, QStringList{"g=Z"});
    EXPECT_EQ(f.tree.State(), dsBrowse);
}

TEST_F(TreeLinks, TheSourceReopenedOrGoneIsReadSoundly) {
    auto source = std::make_unique<FixedRows>(std::vector<FixedRows::Row>{{"s1", 7, "A"}});
    f.tree.setQueryData(source.get());
    f.tree.Open();
    f.tree.ExpandCurrent(false);
    // Row 2 is the first child of g, which reads record 1 of the attached source.
    f.tree.Next();
    source->Close();
    source->Open();
    EXPECT_EQ(f.code->AsString(), QStringLiteral("s1"));
    // Destroying the source clears the tree's pointer to it, and the numeric field then reads 0.
    source.reset();
    EXPECT_EQ(f.tree.QueryData(), nullptr);
    EXPECT_EQ(f.amount->AsFloat(), 0);
}

TEST_F(TreeLinks, DeletingAMasterRecordWalksTheOpenDetailTreesRecordByRecord) {
    TreeFixture detail({{"d1", 1, "A"}, {"d2", 2, "A"}}, {{QStringLiteral("k"), {1}}, {QStringLiteral("l"), {2}}});
    TreeFixture closed({{"c1", 1, "A"}}, {{QStringLiteral("c"), {1}}});
    int detailDeletes = 0;
    int closedDeletes = 0;
    detail.tree.BeforeDelete = [&detailDeletes](TsnTreeDataSet*) { ++detailDeletes; };
    closed.tree.BeforeDelete = [&closedDeletes](TsnTreeDataSet*) { ++closedDeletes; };
    detail.tree.SetMasterTree(&f.tree);
    detail.tree.SetMasterTree(&f.tree);
    closed.tree.SetMasterTree(&f.tree);
    EXPECT_EQ(f.tree.DetailTrees().size(), 2);
    f.tree.Open();
    detail.tree.Open();
    // Fires BeforeDelete for both records of the open detail and skips the closed one. The row
    // counts stay at two all the same.
    f.tree.Delete();
    EXPECT_EQ(detailDeletes, 2);
    EXPECT_EQ(closedDeletes, 0);
    EXPECT_EQ(detail.tree.RecordCount(), 2);
    EXPECT_EQ(f.tree.RecordCount(), 2);
    // A new master replaces the old one, which drops the tree from its list.
    closed.tree.SetMasterTree(&detail.tree);
    EXPECT_EQ(f.tree.DetailTrees(), QList<TsnTreeDataSet*>{&detail.tree});
}

TEST(TreeMaster, AGoneMasterOrDetailLeavesTheLinkSound) {
    TreeFixture detail({{"d1", 1, "A"}}, {{QStringLiteral("k"), {1}}});
    {
        TreeFixture master({{"m1", 1, "A"}}, {{QStringLiteral("m"), {1}}});
        detail.tree.SetMasterTree(&master.tree);
        EXPECT_EQ(detail.tree.MasterTree(), &master.tree);
        {
            TreeFixture second({{"s1", 1, "A"}}, {{QStringLiteral("s"), {1}}});
            second.tree.SetMasterTree(&master.tree);
        }
        EXPECT_EQ(master.tree.DetailTrees(), QList<TsnTreeDataSet*>{&detail.tree});
    }
    // The master ended with its block, so the detail's pointer has to be null rather than
    // dangling.
    EXPECT_EQ(detail.tree.MasterTree(), nullptr);
}

} // namespace
