/*
 * Tests the stock pool tab, from loading its tree to saving the ticks in toptradetype. The tree is
 * a flat vector of rows linked by their Show and Parent keys, with the rights as leaves below the
 * pools. Rows are read first and ticked from the stored rights afterwards; clicks then change leaf
 * states in the vector, and the save gathers them into one digit string per pool. Some tests use
 * these functions directly, others go through the dialog.
 */
#include <gtest/gtest.h>

#include "admin/operators/dialog/StockPoolSQL.h"
#include "tests/admin/operators/UserModifyFixture.h"
#include "tests/support/NativeSql.h"

namespace {

/// The stock pools of data/rights.sql.
class StockPoolRightsTest : public UserModifyFixture {
protected:
    void SetUp() override {
        UserModifyFixture::SetUp();
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_OPERATORS_DATA_DIR "/rights.sql")).toStdString());
    }
    // Ticking is a second pass over the rows already read, so it has to follow the select.
    static std::vector<TStockPoolRow> tree(int code, int org, bool isolation) {
        TStockPoolQuery query;
        query.Code = code;
        query.Org = org;
        query.Isolation = isolation;
        query.OrgName = QStringLiteral("本公司");
        std::vector<TStockPoolRow> rows = ReadStockPoolRows(StockPoolTreeSelect(query));
        TickStockPoolRights(rows, code);
        return rows;
    }
    // A node is written as key<parent and a leaf as key<parent=state; sorting makes the result
    // independent of the load order.
    static QStringList keys(const std::vector<TStockPoolRow>& rows, bool leaves) {
        QStringList found;
        for (const TStockPoolRow& row : rows) {
            if (row.isLeaf() == leaves)
                found.append(row.Show + u'<' + row.Parent + (leaves ? u'=' + QString::number(row.State) : QString()));
        }
        found.sort();
        return found;
    }
    // Gives a position in the vector, or -1 when no row has that key, so a caller must be sure of
    // the key before using the result as an index.
    static int leaf(const std::vector<TStockPoolRow>& rows, const QString& show) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].Show == show)
                return int(i);
        }
        return -1;
    }
    QStringList stored(int code = 15) {
        return rows(QStringLiteral("select l_serial_id, vc_right from toptradetype where l_operator_no = %1 order by 1")
                        .arg(code));
    }
};

TEST_F(StockPoolRightsTest, TheTreeHoldsThePoolsTheOperatorMaySeeWithHisTicks) {
    const std::vector<TStockPoolRow> rows = tree(15, 0, false);
    EXPECT_EQ(keys(rows, false),
              (QStringList{
                  QStringLiteral("-2<-3"), QStringLiteral("000000-1<-2"), QStringLiteral("000000-1_-999_000007<-2"),
                  QStringLiteral("000000-1_0000-999_401<000000-1_-999_000007"), QStringLiteral("000000-1_101<000000-1"),
                  QStringLiteral("000000-1_102<000000-1_101"), QStringLiteral("000000-3<-2"),
                  QStringLiteral("00000001<-2"), QStringLiteral("00000001_201<00000001"), QStringLiteral("00000003<-2"),
                  QStringLiteral("00000003_301<00000003")}));
    QStringList ticked;
    for (const QString& key : keys(rows, true)) {
        // State 2 means ticked and 1 unticked. The stored 101|12 and 201|2 therefore give three
        // ticked leaves: both rights of pool 101 and right 2 of pool 201.
        if (key.endsWith(QStringLiteral("=2")))
            ticked.append(key.section(u'<', 0, 0));
    }
    EXPECT_EQ(ticked, (QStringList{QStringLiteral("abc_1_000000-1_101"), QStringLiteral("abc_2_000000-1_101"),
                                   QStringLiteral("abc_2_00000001_201")}));
}

TEST_F(StockPoolRightsTest, UnderIsolationFundsOfOtherOrganisationsAndTheirPoolsAreAbsent) {
    // The operator's own record is moved to organisation 3 as well, to agree with the organisation
    // passed to the query.
    execute(QStringLiteral("update toperator set l_org_id = 3 where l_operator_no = 151"));
    QStringList nodes;
    for (const QString& key : keys(tree(151, 3, true), false))
        nodes.append(key.section(u'<', 0, 0));
    // Fund 4 and its pool 601 are present, while funds 1 and 3 with pools 201 and 301, seen
    // without isolation, are gone.
    EXPECT_EQ(nodes,
              (QStringList{QStringLiteral("-2"), QStringLiteral("000000-1"), QStringLiteral("000000-1_-999_000007"),
                           QStringLiteral("000000-1_0000-999_401"), QStringLiteral("000000-1_101"),
                           QStringLiteral("000000-1_102"), QStringLiteral("000000-6"), QStringLiteral("00000004"),
                           QStringLiteral("00000004_601")}));
}

// Right 2 is query and right 1 is change, which is of no use without query. Ticking 1 therefore
// ticks 2, and clearing 2 clears 1, but clearing 1 leaves 2 ticked.
TEST_F(StockPoolRightsTest, RightOneNeverStaysTickedWithoutRightTwo) {
    const struct {
        const char* clicked;
        const char* companion;
        int after;
    } cases[] = {{"abc_1_000000-1_102", "abc_2_000000-1_102", 2},
                 {"abc_2_000000-1_101", "abc_1_000000-1_101", 1},
                 {"abc_1_000000-1_101", "abc_2_000000-1_101", 2}};
    for (const auto& c : cases) {
        // A click changes the rows, so each case loads the tree again.
        std::vector<TStockPoolRow> rows = tree(15, 0, false);
        const int clicked = leaf(rows, QString::fromLatin1(c.clicked));
        ASSERT_GE(clicked, 0) << c.clicked;
        ClickStockPoolLeaf(rows, clicked);
        EXPECT_EQ(rows[std::size_t(leaf(rows, QString::fromLatin1(c.companion)))].State, c.after) << c.clicked;
    }
}

TEST_F(StockPoolRightsTest, TheSaveWritesOneRowPerPoolWithTickedLeavesAndLogsTheChanges) {
    std::vector<TStockPoolRow> rows = tree(15, 0, false);
    ClickStockPoolLeaf(rows, leaf(rows, QStringLiteral("abc_2_000000-1_101"))); // both rights of 101 go
    ClickStockPoolLeaf(rows, leaf(rows, QStringLiteral("A_2_0000-999_401")));
    TRightsSavePipeline pipeline;
    pipeline.add(GetTradeRightSQL(15, false, rows, QStringLiteral("基金")));
    pipeline.run(QStringLiteral("修改操作员"));
    // Pool 101 has no ticked leaf left and loses its row, 201 is untouched, and 401 gets a new row
    // with right 2.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("201|2"), QStringLiteral("401|2")}));
    // Changes are logged per leaf: the two rights removed from pool 101 and the one added to 401.
    EXPECT_EQ(logRowsOf(QStringLiteral("基础数据维护")).size(), 3);
    EXPECT_TRUE(logRowsOf(QStringLiteral("基础数据维护"))
                    .contains(QStringLiteral(
                        "修改操作员|修改操作员:15,增加维度管理权限：基金=<-999>维度=<401维度池>操作=<查询>")))
        << logRowsOf(QStringLiteral("基础数据维护")).join(u'\n').toStdString();
}

TEST_F(StockPoolRightsTest, TheExportListsTheOperatorsPoolRights) {
    // The export orders by operator and pool only: the two rights of pool 101 may come in either order.
    const QStringList exported = rows(StockPoolExportSelect(15, 0, QStringLiteral(" and (o.c_operator_status<>'3') ")));
    ASSERT_EQ(exported.size(), 3) << exported.join(u'\n').toStdString();
    // Right 2 of pool 201 is exported by its name, 查询, rather than by its digit.
    EXPECT_EQ(exported.front(), QStringLiteral("15|一号池|查询"));
    QStringList companyPool = exported.mid(1);
    companyPool.sort();
    EXPECT_EQ(companyPool, (QStringList{QStringLiteral("15|公司池|增删改"), QStringLiteral("15|公司池|查询")}));
    EXPECT_TRUE(rows(StockPoolExportSelect(151, 3, QString())).isEmpty());
}

TEST_F(StockPoolRightsTest, AFailedTreeLoadIsShownAndLeavesTheRowsUntouched) {
    withDialog(15, false, QStringLiteral("29"), [this](TFrmUserModify& dialog) {
        // The table is dropped after the dialog is built but before the page is shown, so it is
        // the loading of this page that fails.
        testsupport::dropTable(database(), "ttradetypes");
        showPage(dialog, dialog.TabSheet9);
        EXPECT_TRUE(dialog.StockPoolRows().empty());
        // Saving now is the critical step: an empty tree taken for an edited one would delete the
        // operator's stored pool rights.
        dialog.qmbtnokClick();
    });
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_TRUE(m_ui.boxTexts().first().startsWith(QStringLiteral("取证券池基础数据错误\r\nError Message:")))
        << m_ui.boxTexts().join(u'/').toStdString();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("101|12"), QStringLiteral("201|2")}));
}

TEST_F(StockPoolRightsTest, TheTabSavesItsClicks) {
    withDialog(15, false, QStringLiteral("29"), [](TFrmUserModify& dialog) {
        showPage(dialog, dialog.TabSheet9);
        const std::vector<TStockPoolRow>& rows = dialog.StockPoolRows();
        // Pool 301 has no rights yet, so clicking right 1 ticks right 2 as well.
        dialog.dxtreeTypeClick(leaf(rows, QStringLiteral("abc_1_00000003_301")));
        // SetStockPoolRights works on the focused row, so the pool node has to be focused first;
        // false then clears both rights of pool 101.
        dialog.focusStockPoolRow(leaf(rows, QStringLiteral("000000-1_101")));
        dialog.SetStockPoolRights(false);
        dialog.qmbtnokClick();
    });
    // The codes follow the tree's rows, whose right leaves come in descending order.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("201|2"), QStringLiteral("301|21")}));
}

// The picker reports the whole new choice, so the previous one is needed to see what was clicked.
// From nothing, 1 becomes 12 because change brings query. From 12, a choice of 1 means that query
// was cleared, so change goes too and nothing remains.
TEST(StockPoolRightsRuleTest, TheDefaultRightsPickerKeepsQueryWithChange) {
    const struct {
        const char* before;
        const char* chosen;
        const char* after;
    } cases[] = {{"", "1", "12"}, {"12", "1", ""}, {"12", "2", "2"}, {"2", "12", "12"}, {"", "2", "2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StockPoolRightsAfterChange(QString::fromLatin1(c.before), QString::fromLatin1(c.chosen)),
                  QString::fromLatin1(c.after))
            << c.before << "/" << c.chosen;
    }
}

} // namespace
