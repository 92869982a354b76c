// The share-capital import's new securities: one per code and market from its last staged row, the linked
// securities it names, the refusals and their counts, and the failed batches.
#include "tests/basedata/securities/GBxxFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Replaces the checking procedure, so each test decides through its rows alone what the import has
// to add or refuse.
class GBxxNewStocksTest : public GBxxFixture {
protected:
    void SetUp() override {
        GBxxFixture::SetUp();
        // The checking stand-in: every staged row names a security to add.
        database().registerProcedure("sp_stock_checkdata", [](mavu::sql::ProcedureCall& call) {
            // The procedure works on the staging table, so the verdict is written there, where the
            // import finds it after the call.
            call.database().execute("update tstockinfo_import set c_check = '2'");
        });
    }
    /// The run's statistics line.
    QString statistics() const {
        // The last matching line is taken, so after several runs the newest counts. Without such a
        // line the result is empty, and the contains checks fail.
        const QStringList lines = m_parser->ProgressForm().LogLines().filter(QStringLiteral("导入记录统计"));
        return lines.isEmpty() ? QString() : lines.last();
    }
    // Several securities with the same report code are joined by semicolons, so an unwanted
    // duplicate breaks the comparison; an unknown code gives an empty string. nvl shows a missing
    // linked code as '-'.
    QString stock(const char* code) {
        return rows(QStringLiteral("select vc_inter_code, c_stock_type, vc_stock_name, nvl(vc_frozen_code, '-'), "
                                   "nvl(vc_assign_code, '-'), vc_stock_spell from tstockinfo where vc_report_code = "
                                   "'%1'")
                        .arg(QString::fromLatin1(code)))
            .join(u';');
    }
};

// The three rows share one code and market and differ in name; the linked codes stand in the last
// row only.
TEST_F(GBxxNewStocksTest, OneSecurityPerCodeFromItsLastRowWithItsLinkedSecurities) {
    ASSERT_TRUE(runFile({{{"ZQDM", "000300"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}, {"ZQJC", "甲"}},
                         {{"ZQDM", "000300"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}, {"ZQJC", "乙"}},
                         {{"ZQDM", "000300"},
                          {"JYSC", "2"},
                          {"ZQLB", "E"},
                          {"ZCLB", "1"},
                          {"ZQJC", "丙"},
                          {"ZDYFL", "1"},
                          {"WTDM", "000301"},
                          {"FKDM", "000302"},
                          {"FKSC", "2"},
                          {"GZDM", "000302"},
                          {"GZSC", "2"}}}));
    // The name comes from row 3. WTDM supplies the frozen code 000301SZ, taking the row's own
    // market 2 since no market is given for it, and FKDM with FKSC supplies the assigned code
    // 000302SZ.
    EXPECT_EQ(stock("000300"), QStringLiteral("000300SZ|E|丙|000301SZ|000302SZ|null"));
    // The first two fields are the internal code and the type: a linked security that did not
    // exist is created with type E of the row naming it.
    EXPECT_EQ(stock("000301").section(u'|', 0, 1), QStringLiteral("000301SZ|E"));
    EXPECT_EQ(stock("000302").section(u'|', 0, 1), QStringLiteral("000302SZ|E"));
    // GZDM with GZSC ends up in the asset relative code. It names the same 000302 as FKDM, and
    // that security is still created once.
    EXPECT_EQ(rows(QStringLiteral("select vc_asset_relative_code from tstockinfo where vc_report_code = '000300'")),
              QStringList{QStringLiteral("000302SZ")});
    // ZDYFL is stored in a table of its own, under organisation 0.
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code, l_org_id, vc_custom_class from tcustomclass")),
              QStringList{QStringLiteral("000300SZ|0|1")});
    // Successes count file rows, not securities: all three rows succeed, though two of them were
    // superseded by the last.
    EXPECT_TRUE(statistics().contains(QStringLiteral("成功：3条，失败：0条，异常：0条"))) << statistics().toStdString();
}

TEST_F(GBxxNewStocksTest, ARowTheCellCheckRefusedCountsAsAFailureOnly) {
    // The checking stand-in adds every row it is given, the refused one (marked '0') left out.
    database().registerProcedure("sp_stock_checkdata", [](mavu::sql::ProcedureCall& call) {
        // nvl is needed because a comparison with null is never true in SQL: without it, rows with
        // no verdict yet would be skipped along with the refused ones.
        call.database().execute("update tstockinfo_import set c_check = '2' where nvl(c_check, '-') <> '0'");
    });
    // The middle row holds "abc" in ZGB, a numeric cell, and is refused before the procedure is
    // called. The valid rows around it must be unaffected.
    ASSERT_TRUE(runFile({{{"ZQDM", "000320"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}},
                         {{"ZQDM", "000321"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}, {"ZGB", "abc"}},
                         {{"ZQDM", "000322"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}}}));
    // The three counts add up to the total, 2 + 1 + 0 = 3, so the refused row is not counted a
    // second time by a later step.
    EXPECT_TRUE(statistics().contains(QStringLiteral("总计：3条")) &&
                statistics().contains(QStringLiteral("成功：2条，失败：1条，异常：0条")))
        << statistics().toStdString();
}

// FKDM and PDM1 name the code that is just being added. Both links must resolve to 000310SZ, and
// the single result row shows that no second security was created for them.
TEST_F(GBxxNewStocksTest, OwnCodesLinkToTheNewSecurityItself) {
    ASSERT_TRUE(runFile({{{"ZQDM", "000310"},
                          {"JYSC", "2"},
                          {"ZQLB", "E"},
                          {"ZCLB", "1"},
                          {"FKDM", "000310"},
                          {"FKSC", "2"},
                          {"PDM1", "000310"}}}));
    EXPECT_EQ(rows(QStringLiteral("select vc_assign_code, vc_match_relative1_code from tstockinfo where "
                                  "vc_report_code = '000310'")),
              QStringList{QStringLiteral("000310SZ|000310SZ")});
}

// The file rows, the exact log line expected, and the number of rows counted as failures.
struct RefusalCase : testsupport::LabelledCase {
    std::vector<GBxxFixture::Row> rows;
    const char* line;
    int failures;
};

class GBxxRefusalTest : public GBxxNewStocksTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(GBxxRefusalTest, RefusedRowsAddNothingAndCount) {
    const RefusalCase& c = GetParam();
    // Refused rows do not fail the run as a whole, so runFile still has to return true.
    ASSERT_TRUE(runFile(c.rows));
    EXPECT_TRUE(progressHas(QString::fromUtf8(c.line)))
        << m_parser->ProgressForm().LogLines().join(u'\n').toStdString();
    EXPECT_TRUE(statistics().contains(QStringLiteral("失败：%1条").arg(c.failures))) << statistics().toStdString();
    // The patterns cover the new codes and also the linked code 101501, so a refused row must not
    // leave its linked security behind either.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockinfo where vc_report_code like '0004%' or "
                                  "vc_report_code like '1015%'")),
              QStringList{QStringLiteral("0")});
}

// The line number in a message is that of the row the security is built from. In no_stock_type
// that is row 3 of three with the same code, and all three count as failures;
// linked_code_without_type also names its last row, 2, but counts one failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, GBxxRefusalTest,
    testing::Values(
        RefusalCase{{"no_stock_type"},
                    {{{"ZQDM", "000400"}, {"JYSC", "2"}, {"ZCLB", "1"}},
                     {{"ZQDM", "000400"}, {"JYSC", "2"}, {"ZCLB", "1"}},
                     {{"ZQDM", "000400"}, {"JYSC", "2"}, {"ZCLB", "1"}}},
                    "第 3 行数据有误：证券类别 [  ] --- 新增证券时,证券类别不能为空!",
                    3},
        RefusalCase{{"no_asset_class"},
                    {{{"ZQDM", "000401"}, {"JYSC", "2"}, {"ZQLB", "E"}}},
                    "第 1 行数据有误：资产类别 [  ] --- 新增证券时,资产类别不能为空!",
                    1},
        RefusalCase{{"linked_code_without_type"},
                    {{{"ZQDM", "000402"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}},
                     {{"ZQDM", "000402"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}, {"WTDM", "X402"}}},
                    "第 2 行数据有误：委托冻结代码，市场 [ X402,2 ] --- 找不到对应的证券类别!",
                    1},
        RefusalCase{{"linked_code_in_interbank"},
                    {{{"ZQDM", "101500"}, {"JYSC", "5"}, {"ZQLB", "3"}, {"ZCLB", "3"}, {"GLDM", "101501"}}},
                    "第 1 行数据有误：关联冻结代码，市场 [ 101501,5 ] --- 市场代码不是1或2，不新增冻结关联代码!",
                    1},
        RefusalCase{{"foreign_code_unknown"},
                    {{{"ZQDM", "000403"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}, {"FKDM", "US0000000000"}}},
                    "第 1 行数据有误：风控关联代码 [ US0000000000 ] --- 找不到对应的国际代码（境外市场）!",
                    1},
        RefusalCase{
            {"valuation_market_other"},
            {{{"ZQDM", "000404"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}, {"GZDM", "101600"}, {"GZSC", "5"}}},
            "第 1 行数据有误：估值关联代码，估值关联市场 [ 101600,5 ] --- 市场代码不是1或2，不新增估值代码!",
            1}),
    testsupport::byLabel);

TEST_F(GBxxNewStocksTest, WithoutSynchronisedUpdateNothingIsCreated) {
    // The synchronisation setting belongs to the interface path row of type '9' and subtype '3'.
    execute(QStringLiteral("update tinterfacepath set c_sync_type = '0' where c_interface_type = '9' and "
                           "c_interface_subtype = '3'"));
    // The parser is replaced after the update, so the run starts from the changed setting.
    newParser();
    ASSERT_TRUE(runFile({{{"ZQDM", "000410"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}},
                         {{"ZQDM", "000410"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}},
                         {{"ZQDM", "000411"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}}}));
    // Only part of the line is compared, as the row number in front of it varies.
    EXPECT_TRUE(progressContains(QStringLiteral("行数据有误：股本信息同步更新参数值 [ 0 ] --- 不同步更新!")));
    // Failures count file rows: two for 000410 and one for 000411 make three.
    EXPECT_TRUE(statistics().contains(QStringLiteral("成功：0条，失败：3条"))) << statistics().toStdString();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockinfo where vc_report_code like '0004%'")),
              QStringList{QStringLiteral("0")});
}

TEST_F(GBxxNewStocksTest, AFailedBatchCountsItsRowsAsExceptions) {
    // The insert into the security table is refused for this one code, so the rows pass the checks
    // and fail only when written.
    refuseStockInsert("000420");
    ASSERT_TRUE(runFile({{{"ZQDM", "000420"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}},
                         {{"ZQDM", "000420"}, {"JYSC", "2"}, {"ZQLB", "E"}, {"ZCLB", "1"}}}));
    EXPECT_TRUE(progressHas(QStringLiteral("证券分析数据导入出错,详细信息请查看操作日志！")));
    // Both rows of the code count as exceptions, apart from the failures, which stand for rows
    // refused by a check.
    EXPECT_TRUE(statistics().contains(QStringLiteral("成功：0条，失败：0条，异常：2条"))) << statistics().toStdString();
    // The batch leaves one entry in the system log, not one for each of its two rows.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '证券分析数据导入出错' and "
                                  "vc_remarks like '错误:%'")),
              QStringList{QStringLiteral("1")});
}

} // namespace
