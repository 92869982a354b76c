/*
 * Checks how the fund, group type and business flag tabs of the operator dialog turn edited rights
 * into database changes, log texts and notices. Rights are strings of digits in the tables and
 * three 0/1 columns in the flat trees. A test fills a tree or a list of changed rows, builds a
 * TRightsStep from it, runs the step through the save pipeline and reads the tables back. The
 * rules for comparing digits and for ticks that depend on each other are tested without a
 * database.
 */
#include <gtest/gtest.h>

#include "admin/operators/dialog/FlatRightsSQL.h"
#include "admin/operators/dialog/FundRightSQL.h"
#include "tests/admin/operators/UserModifyFixture.h"

namespace {

/// The operator dialog fixture with the funds, group types and business flags of data/rights.sql.
class RightTabsSQLTest : public UserModifyFixture {
protected:
    void SetUp() override {
        UserModifyFixture::SetUp();
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_OPERATORS_DATA_DIR "/rights.sql")).toStdString());
    }
    // Sends one step through the same pipeline a save uses; the title passed to run becomes the
    // part before the bar in the log rows.
    void run(const TRightsStep& step) {
        TRightsSavePipeline pipeline;
        pipeline.add(step);
        pipeline.run(QStringLiteral("修改操作员"));
    }
    // A level that does not apply holds -1, which sorts before real ids, so a fund's own row comes
    // before its asset units and these before their combis.
    QStringList fundRights(int code = 15) {
        return rows(QStringLiteral("select c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights from "
                                   "topfundright where l_operator_no = %1 order by 2, 3, 4")
                        .arg(code));
    }
    // Org and OldOrg start out equal, so no organisation change is involved unless a test sets
    // one. Depth 1 edits funds, 2 asset units and 3 combis.
    TFundRightSave save(int depth) const {
        TFundRightSave save;
        save.Code = 15;
        save.Org = save.OldOrg = QStringLiteral("0");
        save.FundSource = QStringLiteral(" tfundinfo ");
        save.Depth = depth;
        return save;
    }
};

// The order of the digits is ignored but repeats count: 112 and 122 use the same two digits and
// still differ.
TEST(SameRightsTest, DigitsCompareAsSets) {
    const struct {
        const char* old;
        const char* now;
        bool same;
    } cases[] = {{"21", "12", true},    {"", "", true},         {"1", "", false},      {"", "1", false},
                 {"112", "122", false}, {"123", "1234", false}, {"1245", "5421", true}};
    for (const auto& c : cases)
        EXPECT_EQ(SameRights(QString::fromLatin1(c.old), QString::fromLatin1(c.now)), c.same) << c.old << "/" << c.now;
}

// Column numbers start at 1 while the array starts at 0. Column 1 is the base of the others:
// ticking 2 or 3 ticks it too, and clearing it clears all three. When linked, column 3 also needs
// column 2, so ticking 3 on {0, 0, 0} gives {1, 1, 1}, and clearing 2 on {1, 1, 1} gives {1, 0, 0}
// rather than {1, 0, 1}.
TEST(FlatRightsTest, ATickCarriesItsDependants) {
    const struct {
        std::array<int, 3> before;
        int column;
        bool linked;
        std::array<int, 3> after;
    } cases[] = {
        {{0, 0, 0}, 2, false, {1, 1, 0}}, {{0, 0, 0}, 3, false, {1, 0, 1}}, {{0, 0, 0}, 3, true, {1, 1, 1}},
        {{1, 1, 1}, 1, false, {0, 0, 0}}, {{1, 1, 1}, 2, true, {1, 0, 0}},  {{1, 1, 1}, 2, false, {1, 0, 1}},
        {{0, 0, 0}, 1, true, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        // The toggle changes the array in place, so it works on a copy of the case's input.
        std::array<int, 3> rights = c.before;
        ToggleFlatRight(rights, c.column, c.linked);
        EXPECT_EQ(rights, c.after) << c.column << " linked " << c.linked;
    }
}

// A command sets a fixed state instead of flipping one, yet follows the same dependencies:
// frOperateAll turns {0, 0, 1} into {1, 1, 1}, keeping column 3 and adding column 1, and
// frOperateNone takes column 3 along just when the rights are linked.
TEST(FlatRightsTest, PopupCommandsSetTheirRights) {
    const struct {
        TFlatRightCommand command;
        bool linked;
        std::array<int, 3> before;
        std::array<int, 3> after;
    } cases[] = {
        {frAll, false, {0, 0, 0}, {1, 1, 1}},         {frQueryNone, false, {1, 1, 1}, {0, 0, 0}},
        {frOperateAll, false, {0, 0, 1}, {1, 1, 1}},  {frOperateNone, true, {1, 1, 1}, {1, 0, 0}},
        {frOperateNone, false, {1, 1, 1}, {1, 0, 1}}, {frOtherAll, true, {0, 0, 0}, {1, 1, 1}},
        {frOtherAll, false, {0, 0, 0}, {1, 0, 1}},    {frOtherNone, false, {1, 1, 1}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        std::array<int, 3> rights = c.before;
        ApplyFlatRightCommand(rights, c.command, c.linked);
        EXPECT_EQ(rights, c.after) << int(c.command);
    }
}

TEST_F(RightTabsSQLTest, GroupTypesReplaceOnlyTheListedTypesAndAnnounceEachChange) {
    TGroupRightTree tree;
    TRightNodeList<TGroupRight> nodes;
    ASSERT_TRUE(FillGroupTypeRightTree(nodes, GroupTypeRightSelect(15), tree));
    // The root has a heading node as its first child, and the rows to edit hang below that.
    auto& items = tree.RootNode()->Children.front()->Children;
    ASSERT_EQ(items.size(), 2u); // 'f' is never listed
    // Type 1 unchanged; type 2 (used by its creator) gets right 3, which needs only query.
    ToggleFlatRight(items[1]->Data_.Rights, 3, LinkedGroupRights(items[1]->Data_));
    QStringList changes;
    // Both types are passed, but the unchanged one adds no notice. The step can be inspected here
    // because nothing is written until it is run.
    const TRightsStep step = GetGroupRightSQL(15, false, {&items[0]->Data_, &items[1]->Data_}, changes);
    ASSERT_EQ(step.Notices.size(), 1u);
    EXPECT_EQ(step.Notices.front().Text, QStringLiteral("TOPGROUPTYPERIGHT|-1|15|2"));
    EXPECT_EQ(step.Notices.front().RefreshType, 1);
    run(step);
    // Columns 1 and 3 are ticked for type 2, hence the digits 13. The row of type f survives
    // although the tree did not offer it, so the statements must not clear all the operator's
    // rows.
    EXPECT_EQ(rows(QStringLiteral("select c_group_type, vc_rights from topgrouptyperight where l_operator_no = 15 "
                                  "order by 1")),
              (QStringList{QStringLiteral("1|12"), QStringLiteral("2|13"), QStringLiteral("f|1")}));
    EXPECT_EQ(changes, QStringList{QStringLiteral("1,15,2,13")});
    EXPECT_EQ(logRowsOf(QStringLiteral("基础数据维护")),
              QStringList{QStringLiteral(
                  "修改操作员|修改操作员:15,增加账户分组类型权限：2 自建组,权限：13(查询,查询他人账户分组);")});
}

TEST_F(RightTabsSQLTest, BusinessRightsKeepTheFlagsTheTreeDoesNotList) {
    TBusiRightTree tree;
    TRightNodeList<TBusiRight> nodes;
    ASSERT_TRUE(FillBusiRightTree(nodes, BusiRightSelect(15), tree));
    auto& items = tree.RootNode()->Children.front()->Children;
    ASSERT_EQ(items.size(), 2u);
    // Clearing column 1 takes the other two with it, so 502 loses its row and the log names the
    // old digits 123.
    ToggleFlatRight(items[1]->Data_.Rights, 1, false); // 502 loses everything
    ToggleFlatRight(items[0]->Data_.Rights, 2, false); // 501 gets query and operate
    run(GetBusiRightSQL(15, false, {&items[0]->Data_, &items[1]->Data_}));
    // Flag 40101 is not in the tree and must keep its stored right through the save.
    EXPECT_EQ(rows(QStringLiteral("select l_busin_flag, vc_rights from topbusinessright where l_operator_no = 15 "
                                  "order by 1")),
              (QStringList{QStringLiteral("501|12"), QStringLiteral("40101|1")}));
    EXPECT_EQ(
        logRowsOf(QStringLiteral("基础数据维护")),
        (QStringList{
            QStringLiteral("修改操作员|修改操作员:15,增加非投资类业务权限：501 费用支付,权限：12(查询,操作);"),
            QStringLiteral("修改操作员|修改操作员:15,删除非投资类业务权限：502 资金划拨,权限：123(查询,操作,复核);")}));
}

TEST_F(RightTabsSQLTest, FundStatementsFollowTheDepth) {
    const struct {
        int depth;
        // The values are fund, asset unit, combi, old rights, new rights and layer. In the first
        // case the new rights are empty, which removes the fund; with 12 the combi's 125 becomes
        // 12 plus its kept 5, and with 14 the 5 goes because 2 is gone.
        TFundRightRow row;
        QStringList after;
    } cases[] = {
        // Depth 1: removing a fund removes its asset-unit and combi rows too.
        {1, {1, -1, -1, "123", "", "1"}, {"1|3|-1|-1|1"}},
        // Depth 1: a change rewrites every row of the fund; the combi keeps '5' while '1' and '2' remain.
        {1, {1, -1, -1, "123", "12", "1"}, {"1|1|-1|-1|12", "2|1|11|-1|12", "3|1|11|111|125", "1|3|-1|-1|1"}},
        {1, {1, -1, -1, "123", "14", "1"}, {"1|1|-1|-1|14", "2|1|11|-1|14", "3|1|11|111|14", "1|3|-1|-1|1"}},
        // Depth 2: an asset unit's change reaches its combis.
        {2, {1, 11, -1, "12", "1", "2"}, {"1|1|-1|-1|123", "2|1|11|-1|1", "3|1|11|111|1", "1|3|-1|-1|1"}},
        // Depth 3: only the row itself.
        {3, {1, 11, 111, "125", "", "3"}, {"1|1|-1|-1|123", "2|1|11|-1|12", "1|3|-1|-1|1"}},
        {3,
         {2, -1, -1, "0", "13", "1"},
         {"1|1|-1|-1|123", "2|1|11|-1|12", "3|1|11|111|125", "1|2|-1|-1|13", "1|3|-1|-1|1"}},
        // A change of order only writes nothing.
        {3, {1, -1, -1, "123", "321", "1"}, {"1|1|-1|-1|123", "2|1|11|-1|12", "3|1|11|111|125", "1|3|-1|-1|1"}},
    };
    for (const auto& c : cases) {
        // Each case changes the rows, so the starting state is rebuilt: fund 1 with unit 11 and
        // combi 111, and fund 3 as a neighbour that has to stay as it is.
        execute(QStringLiteral("delete from topfundright where l_operator_no = 15"));
        execute(QStringLiteral("insert into topfundright values (-1, 15, '1', 1, -1, -1, '123')"));
        execute(QStringLiteral("insert into topfundright values (-1, 15, '2', 1, 11, -1, '12')"));
        execute(QStringLiteral("insert into topfundright values (-1, 15, '3', 1, 11, 111, '125')"));
        execute(QStringLiteral("insert into topfundright values (-1, 15, '1', 3, -1, -1, '1')"));
        std::vector<TFundRightRow> rowsNow{c.row};
        run(FundRightStep(save(c.depth), rowsNow));
        QStringList sorted = fundRights();
        QStringList expected = c.after;
        // Both sides are sorted as text, so the order in which a case lists its rows does not
        // matter.
        sorted.sort();
        expected.sort();
        EXPECT_EQ(sorted, expected) << c.depth << " " << c.row.NewRights.toStdString();
    }
}

TEST_F(RightTabsSQLTest, AnOrganisationChangeUnderIsolationRemovesEveryStoredRow) {
    TFundRightSave moved = save(3);
    // The new organisation differs from OldOrg, and together with isolation that deletes the
    // stored rows of operator 15 even though no edited row is passed. Operator 151 must keep his.
    moved.Org = QStringLiteral("2");
    moved.Isolation = true;
    std::vector<TFundRightRow> working;
    run(FundRightStep(moved, working));
    EXPECT_TRUE(fundRights().isEmpty());
    EXPECT_EQ(fundRights(151), (QStringList{QStringLiteral("1|1|-1|-1|12"), QStringLiteral("1|4|-1|-1|1")}));
}

TEST_F(RightTabsSQLTest, AllCompanyRightsReplaceEveryRightAndAnnounceTheKeysInOrder) {
    TFundRightSave all = save(3);
    all.AllCompanyRights = true;
    // The tree loaded with the full digits; combi 111 was then left with query alone.
    std::vector<TFundRightRow> working{{1, 11, 111, "12345", "1", "3"}};
    const TRightsStep step = FundRightStep(all, working);
    run(step);
    // Digit 5 is not written, so the full rights arrive as 1234. Combi 111 is the exception,
    // because its edited row asks for 1 alone. Funds 2 and 4, which had no row among the removed
    // keys below, now have one.
    EXPECT_EQ(fundRights(), (QStringList{QStringLiteral("1|1|-1|-1|1234"), QStringLiteral("2|1|11|-1|1234"),
                                         QStringLiteral("3|1|11|111|1"), QStringLiteral("1|2|-1|-1|1234"),
                                         QStringLiteral("2|2|21|-1|1234"), QStringLiteral("1|3|-1|-1|1234"),
                                         QStringLiteral("1|4|-1|-1|1234")}));
    QStringList batches;
    for (const TRightsBatch& batch : step.Batches)
        batches.append(QString::number(batch.RefreshType) + u':' + batch.Keys.join(u' '));
    // A key reads operator, fund, asset unit, combi. The first batch carries the four old keys,
    // fund by fund; the second carries all seven new ones, funds first, then units, then the
    // combi. The edited combi follows with type 3, and batches without keys are still present in
    // their places.
    EXPECT_EQ(batches, (QStringList{QStringLiteral("2:15,1,-1,-1 15,1,11,-1 15,1,11,111 15,3,-1,-1"),
                                    QStringLiteral("1:15,1,-1,-1 15,2,-1,-1 15,3,-1,-1 15,4,-1,-1 15,1,11,-1 "
                                                   "15,2,21,-1 15,1,11,111"),
                                    QStringLiteral("1:"), QStringLiteral("3:15,1,11,111"), QStringLiteral("2:")}));
    // The edited combi is announced on its own, with the refresh type 3 of its batch, besides the
    // general notices with type 0.
    EXPECT_TRUE(m_bus.notices().contains(QStringLiteral("TCombi|111:3"))) << m_bus.notices().join(u' ').toStdString();
    EXPECT_TRUE(m_bus.notices().contains(QStringLiteral("TFundInfo:0")));
}

} // namespace
