// The share-capital import: the cell check of the staged file, the database-table source, the checking thread's
// failure and the history refresh.
#include "basedata/securities/imports/ObjGBxxImport.h"

#include <QCheckBox>

#include "basedata/securities/imports/GBxxColumns.h"
#include "basedata/securities/imports/GBxxConfigfrm.h"
#include "basedata/securities/imports/GBxxImpProgressFrm.h"
#include "import/ImportRunLog.h"
#include "platform/base/MavuError.h"
#include "tests/basedata/securities/GBxxFixture.h"
#include "tests/support/NativeSql.h"

namespace {

class ObjGBxxImportTest : public GBxxFixture {};

TEST_F(ObjGBxxImportTest, BadCellsAreReportedEmptiedAndTheirRowsMarked) {
    // The checks below read the staging table after the run, so its rows have to survive the run.
    keepStagedRows();
    ASSERT_TRUE(runFile({{{"ZQDM", "600001"}, {"JYSC", "1"}, {"ZGB", "abc"}},
                         {{"ZQDM", "600002"}, {"JYSC", "1"}, {"RQ", ""}},
                         {{"ZQDM", "600003"}, {"JYSC", "1"}, {"RQ", "0"}},
                         {{"ZQDM", "600004"}, {"JYSC", "1"}, {"RQ", "20240231"}},
                         {{"ZQDM", "600005"}, {"JYSC", "1"}, {"CXJG", "财政部，国开行"}},
                         {{"ZQDM", "600006"}, {"JYSC", "1"}, {"CXJG", "财政部,无名,佚名"}},
                         {{"ZQDM", "600007"}, {"JYSC", "1"}, {"ZDYFL", "1,9"}},
                         {{"ZQDM", "600008"}, {"JYSC", "1"}, {"JYYWFL", "a"}}}));
    // Progress messages number the data rows from 1 and do not count the header, so 600001 is row
    // 1.
    EXPECT_TRUE(progressHas(QStringLiteral("第 1 行数据有误：总股本 [ abc ] --- 总股本不是一个有效的值!")));
    EXPECT_TRUE(
        progressHas(QStringLiteral("第 4 行数据有误：日期 [ 20240231 ] --- 日期格式不正确,格式应为：YYYYMMDD!")));
    // The cell also names 财政部, which exists. The message lists just the names that were not found.
    EXPECT_TRUE(
        progressHas(QStringLiteral("第 6 行数据有误：承销机构 [ 无名,佚名 ] --- 承销机构在发行人信息表均不存在!")));
    // Of the cell "1,9" the message names the 9 alone, as 1 is a known value.
    EXPECT_TRUE(progressHas(
        QStringLiteral("第 7 行数据有误：自定义分类 [ 9 ] --- 自定义分类属性不存在,请参考数据字典项60655!")));
    // A bad cell is emptied whole and its row gets c_check 0: rows 1, 4, 6 and 7. An empty date
    // and a date of 0 are no errors and end up as 20261224, whereas the impossible 20240231 is
    // left empty. Row 5 shows that a full-width comma separates names too, giving 7,8. Row 8 stays
    // unmarked.
    EXPECT_EQ(rows(QStringLiteral("select zqdm, nvl(zgb, '-'), nvl(rq, '-'), nvl(cxjg, '-'), nvl(c_check, '-') from "
                                  "tstockinfo_import order by row_num")),
              (QStringList{QStringLiteral("600001|-|20261224|-|0"), QStringLiteral("600002|-|20261224|-|-"),
                           QStringLiteral("600003|-|20261224|-|-"), QStringLiteral("600004|-|-|-|0"),
                           QStringLiteral("600005|-|20261224|7,8|-"), QStringLiteral("600006|-|20261224|-|0"),
                           QStringLiteral("600007|-|20261224|-|0"), QStringLiteral("600008|-|20261224|-|-")}));
}

TEST_F(ObjGBxxImportTest, UnderwriterCodesAreLookedUpByCodeWithTheOption) {
    keepStagedRows();
    // With this option the cell is read as issuer codes instead of names. IS8,IS7 turns into 8,7,
    // so the order of the cell is kept.
    m_parser->ConfigForm().chUnBankImportByCode->setChecked(true);
    ASSERT_TRUE(runFile({{{"ZQDM", "600005"}, {"JYSC", "1"}, {"CXJG", "IS8,IS7"}}}));
    EXPECT_EQ(rows(QStringLiteral("select cxjg from tstockinfo_import")), QStringList{QStringLiteral("8,7")});
}

TEST_F(ObjGBxxImportTest, DatabaseSourceLoadsTheConfiguredTable) {
    keepStagedRows();
    // The new table starts empty with the same columns. Both tables then get one row with
    // different codes, so finding 600010 and not 600020 proves which table was read.
    testsupport::copyEmptyTable(database(), "tifstockanalysis", "tmyanalysis");
    execute(QStringLiteral("insert into tmyanalysis (zqdm, jysc) values ('600010', '1')"));
    execute(QStringLiteral("insert into tifstockanalysis (zqdm, jysc) values ('600020', '1')"));
    setInterfacePath(QStringLiteral("ORACLE@tmyanalysis"));
    // The path has to be stored before the parser is built anew, so that this parser starts out
    // with the table as its source. The staged rows are then kept for its run as well.
    newParser();
    keepStagedRows();
    EXPECT_TRUE(m_parser->Execute()) << m_parser->LastError.toStdString();
    // The source row was inserted without a row number; the load numbers it 1.
    EXPECT_EQ(rows(QStringLiteral("select zqdm, row_num from tstockinfo_import")),
              QStringList{QStringLiteral("600010|1")});
}

TEST_F(ObjGBxxImportTest, TheRunWithoutWindowsLoadsTheConfiguredTable) {
    keepStagedRows();
    testsupport::copyEmptyTable(database(), "tifstockanalysis", "tmyanalysis");
    execute(QStringLiteral("insert into tmyanalysis (zqdm, jysc) values ('600010', '1')"));
    execute(QStringLiteral("insert into tmyanalysis (zqdm, jysc) values ('600011', '1')"));
    setInterfacePath(QStringLiteral("ORACLE@tmyanalysis"));
    // This run object works without the forms. It needs its connection opened before Execute, and
    // its messages are read from RunLog instead of the progress form.
    TGBxxRun plain;
    ASSERT_TRUE(plain.InitConnection(GetMainDatabaseName()));
    EXPECT_TRUE(plain.Execute()) << plain.LastError.toStdString();
    EXPECT_EQ(rows(QStringLiteral("select zqdm, row_num from tstockinfo_import order by row_num")),
              (QStringList{QStringLiteral("600010|1"), QStringLiteral("600011|2")}));
    EXPECT_TRUE(plain.RunLog().LogLines().join(u'\n').contains(QStringLiteral("总计：2条")))
        << plain.RunLog().LogLines().join(u'\n').toStdString();
}

TEST_F(ObjGBxxImportTest, ACheckThatRaisesEndsTheRunWithItsMessage) {
    // The error is thrown inside the check. It has to come back as a false result with its text in
    // LastError, and must not escape from Execute.
    database().registerProcedure("sp_stock_checkdata", [](mavu::sql::ProcedureCall&) {
        throw mavu::sql::SqlError(QStringLiteral("检查过程异常"));
    });
    EXPECT_FALSE(runFile({{{"ZQDM", "600001"}, {"JYSC", "1"}}}));
    EXPECT_TRUE(m_parser->LastError.contains(QStringLiteral("检查过程异常"))) << m_parser->LastError.toStdString();
    // The closing line is written on the failing way out too, next to the error text.
    EXPECT_TRUE(progressHas(QStringLiteral("证券分析数据导入结束！")));
    EXPECT_TRUE(progressContains(QStringLiteral("检查过程异常")));
}

TEST_F(ObjGBxxImportTest, MissingFileEndsTheRun) {
    m_parser->ConfigForm().edtFilePath->setText(m_dir.filePath(QStringLiteral("GBXX_none.XLS")));
    EXPECT_FALSE(m_parser->Execute());
    EXPECT_TRUE(m_parser->LastError.endsWith(QStringLiteral("导入被终止！"))) << m_parser->LastError.toStdString();
    // The run leaves exactly one entry in the system log although it never got to load a file.
    EXPECT_EQ(
        rows(QStringLiteral("select vc_opcontent from tsystemlog where vc_opcontent = '证券分析数据导入'")).size(), 1);
}

TEST_F(ObjGBxxImportTest, HistoryRefreshSkipsDaysThatAreNotTradingDays) {
    QStringList refreshed;
    // This version of the check moves all staged rows to the history table and empties the staging
    // table, so both dates of the file come up for a refresh.
    database().registerProcedure("sp_stock_checkdata", [](mavu::sql::ProcedureCall& call) {
        call.database().execute("insert into thisstockinfo_import select * from tstockinfo_import");
        call.database().execute("delete from tstockinfo_import");
    });
    // The date arrives as argument 0 and is recorded in the order of the calls. Arguments 1 and 2
    // are outputs and are set to 0, with which the run is expected to succeed.
    database().registerProcedure("sp_refresh_hisasset", [&refreshed](mavu::sql::ProcedureCall& call) {
        refreshed << QString::number(call.argument(0).toInt());
        call.setOut(1, mavu::sql::Value::integer(0));
        call.setOut(2, mavu::sql::Value::integer(0));
    });
    ASSERT_TRUE(runFile({{{"ZQDM", "600001"}, {"JYSC", "1"}, {"RQ", "20261223"}},
                         {{"ZQDM", "600002"}, {"JYSC", "1"}, {"RQ", "20261226"}}}));
    // 20261223 is a Wednesday and 20261226 a Saturday. The Saturday is passed over with a progress
    // line, and the run still counts as successful.
    EXPECT_EQ(refreshed, QStringList{QStringLiteral("20261223")});
    EXPECT_TRUE(progressHas(QStringLiteral("历史日期:20261226不是系统交易日，不刷新历史资产:")));
}

TEST_F(ObjGBxxImportTest, CheckingProcedureAppliesRowsToTheSecurityMaster) {
    // Only the history refresh is replaced here; the check itself is left as the fixture provides
    // it, because its effect on the tables is what this test reads.
    database().registerProcedure("sp_refresh_hisasset", [](mavu::sql::ProcedureCall& call) {
        call.setOut(1, mavu::sql::Value::integer(0));
        call.setOut(2, mavu::sql::Value::integer(0));
    });
    // Each row takes another way. The first updates an existing security, the second has an
    // earlier date and goes to the history table, the third creates 600100SH, and the fourth names
    // an unknown issuer. That last one is logged and does not make the run fail.
    ASSERT_TRUE(runFile({{{"ZQDM", "600000"}, {"JYSC", "1"}, {"ZGB", "1000"}, {"ZQJC", "浦发"}, {"FXR", "财政部"}},
                         {{"ZQDM", "000001"}, {"JYSC", "2"}, {"RQ", "20261223"}, {"LTGB", "500"}},
                         {{"ZQDM", "600100"}, {"JYSC", "1"}, {"ZQLB", "1"}, {"ZCLB", "1"}},
                         {{"ZQDM", "000002"}, {"JYSC", "2"}, {"FXR", "无名"}}}))
        << m_parser->ProgressForm().LogLines().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select l_total_amount, vc_stock_name, l_company_id from tstockinfo where "
                                  "vc_inter_code = '600000SH'")),
              QStringList{QStringLiteral("1000|浦发|7")});
    // The share capital is written to the market table as well as to the security master.
    EXPECT_EQ(rows(QStringLiteral("select l_total_amount from tstockmarketinfo where vc_inter_code = '600000SH'")),
              QStringList{QStringLiteral("1000")});
    EXPECT_EQ(rows(QStringLiteral("select zqdm, rq from thisstockinfo_import")),
              QStringList{QStringLiteral("000001|20261223")});
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code from tstockinfo where vc_report_code = '600100'")),
              QStringList{QStringLiteral("600100SH")});
    EXPECT_EQ(rows(QStringLiteral("select l_load_count, vc_task_name, vc_error_reason from timporterrorlog")),
              QStringList{QStringLiteral("1|股本信息导入|第4行:发行人[无名]不存在")});
    EXPECT_TRUE(progressHas(QStringLiteral("第4行:发行人[无名]不存在")));
}

TEST_F(ObjGBxxImportTest, AFailingCheckKeepsNothingAndEndsTheRunWithItsLoggedReason) {
    // The insert into the market table is refused, so the check breaks off partway through
    // applying its row.
    testsupport::refuse(database(), {.table = "tstockmarketinfo", .write = testsupport::Write::Insert});
    EXPECT_FALSE(runFile({{{"ZQDM", "600000"}, {"JYSC", "1"}, {"ZGB", "1000"}}}));
    // The new total of 1000 must not remain in the master when the market table could not be
    // written. An unset amount reads as 0.
    EXPECT_EQ(rows(QStringLiteral("select nvl(l_total_amount, 0) from tstockinfo where vc_inter_code = '600000SH'")),
              QStringList{QStringLiteral("0")});
    const QStringList logged = rows(QStringLiteral("select vc_error_reason from timporterrorlog"));
    // The size is asserted first because first() on an empty list is not allowed. The one logged
    // reason must then appear unchanged in the progress lines and in LastError.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.first().startsWith(QStringLiteral("执行存储过程失败:"))) << logged.first().toStdString();
    EXPECT_TRUE(progressHas(logged.first()));
    EXPECT_EQ(m_parser->LastError, logged.first());
}

} // namespace
