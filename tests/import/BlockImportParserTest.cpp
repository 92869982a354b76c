// A small parser over code,value rows run through the block-writing import run.
#include "import/BlockImportParser.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

#include "common/syspublic/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/ParserDialogs.h"
#include "import/QmImportPublic.h"
#include "platform/base/Gbk.h"
#include "tests/common/MessagingFixture.h"
#include "tests/support/NativeSql.h"
#include "tests/support/TestFiles.h"

namespace {

// Both fields stay text, so a value that is no number can still reach CheckRecord and be reported
// as it stood in the source.
struct TTestValue : TImportRecord {
    QString Code;
    QString Value;
};

/// Writes code,value rows into ttestimport; a value that is no number fails its check, the value "skip" is
/// refused without being counted. Its source and run log are shown in the base dialogs, or have no windows.
class TTestBlockImport : public TBlockImportParser {
public:
    // The "#" must equal the c_interface_subtype of the tinterfacepath row the fixture inserts,
    // and the title is the text the tests look for in the logs. Without windows a null dialogs
    // pointer goes to the base.
    explicit TTestBlockImport(QObject* owner, bool windows = true)
        : TBlockImportParser(owner, QStringLiteral("#"), QStringLiteral("测试导入"), 2,
                             windows ? std::make_unique<TParserDialogs>(QStringLiteral("#"), TConfigFactory(), nullptr)
                                     : nullptr) {}

    // The cast to a reference throws std::bad_cast when the run log is not the progress window, so
    // this serves only a parser built with windows.
    TQmImportDataProgressFrm& ProgressForm() const { return dynamic_cast<TQmImportDataProgressFrm&>(RunLog()); }

    // Called before the row is judged, so it sees rows that then fail or are skipped too. It may
    // be empty.
    std::function<void(const TTestValue&)> onCheck;
    // The names of the hooks in the order they ran. Nothing here clears it, so a second Execute on
    // the same parser appends to the first run's names.
    QStringList calls;

protected:
    void PrepareRun() override { calls.append(QStringLiteral("prepare")); }
    // Fields are found by header name, so the order of the columns in the file does not matter.
    // RowNo is not set here; the base run has to supply it before CheckRecord reports it.
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int) override {
        return record(file.FieldByName(QStringLiteral("code")).GetValue(),
                      file.FieldByName(QStringLiteral("value")).GetValue());
    }
    // Numbers are turned into text, so rows of a table go through the same check as rows of a
    // file.
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int) override {
        return record(table.GetFieldValue(QStringLiteral("vc_code")).toString(),
                      table.GetFieldValue(QStringLiteral("en_value")).toString());
    }
    // The cast holds because both read methods build their rows through record(). Rows with equal
    // codes count as the same record.
    QString RecordKey(const TImportRecord& row) const override { return static_cast<const TTestValue&>(row).Code; }
    QString ReadEndText() const override { return QStringLiteral("读取结束"); }
    void AfterReading() override { calls.append(QStringLiteral("read")); }
    TRowCheck CheckRecord(TImportRecord& row) override {
        const auto& value = static_cast<const TTestValue&>(row);
        if (onCheck) {
            onCheck(value);
        }
        // This has to come before the number check: "skip" is no number and would otherwise be
        // logged and counted as a failed row.
        if (value.Value == u"skip") {
            return TRowCheck::Skipped;
        }
        if (!QmImportPublic::IsValidFloat(value.Value)) {
            RunLog().AddRowError(row.RowNo, QStringLiteral("数值"), value.Value, QStringLiteral("不是数字"));
            return TRowCheck::Failed;
        }
        return TRowCheck::Passed;
    }
    // The code is quoted but the value goes in bare, which relies on CheckRecord having let only
    // numbers through. The closing semicolon is needed because the statements of several rows are
    // joined into one block. Row A,1.5 gives: insert into ttestimport (vc_code, en_value) values
    // ('A', 1.5);
    QString RecordSQL(TImportRecord& row) override {
        const auto& value = static_cast<const TTestValue&>(row);
        return QStringLiteral("insert into ttestimport (vc_code, en_value) values (%1, %2);")
            .arg(QuotedStr(value.Code), value.Value);
    }
    void AfterWriting() override { calls.append(QStringLiteral("written")); }
    // Expected after stopped and failed runs as well, where "written" is absent.
    void ReleaseRun() override { calls.append(QStringLiteral("release")); }

private:
    static std::unique_ptr<TImportRecord> record(const QString& code, const QString& value) {
        auto row = std::make_unique<TTestValue>();
        row->Code = code;
        row->Value = value;
        return row;
    }
};

class BlockImportParserTest : public MessagingFixture {
protected:
    // The base fixture goes first because the table and the path row need its database. A failed
    // ASSERT here keeps the test body from running, so no test meets an unconnected parser.
    void SetUp() override {
        MessagingFixture::SetUp();
        // The primary key is what lets a test make a block fail: a code already in the table is
        // refused.
        testsupport::createTables(database(),
                                  "create table ttestimport (vc_code varchar2(8) primary key, en_value number(10,2))");
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) "
                               "values ('9', '#', '%1')")
                    .arg(sourceFile()));
        writeSource("code,value\nA,1.5\nB,x\nC,3\n");
        m_parser = std::make_unique<TTestBlockImport>(nullptr);
        ASSERT_TRUE(m_parser->InitConnection(GetMainDatabaseName()));
    }
    void TearDown() override {
        // The parser goes while the fixture's database is still there.
        m_parser.reset();
        MessagingFixture::TearDown();
    }
    QString sourceFile() const { return m_dir.filePath(QStringLiteral("values.csv")); }
    // ASSERT_TRUE needs a void function, and its failure leaves only this one: the calling test is
    // marked failed but goes on.
    void writeSource(const QByteArray& text) { ASSERT_TRUE(testsupport::writeFile(sourceFile(), text)); }
    // Reads through the fixture parser's query, also in tests that run a parser of their own.
    QString scalar(const QString& sql) { return FetchSQL(m_parser->Query(), sql, 0).toString(); }
    QString log() const { return m_parser->ProgressForm().LogLines().join(u'\n'); }
    /// The operation-log remarks of the run's row.
    QString runRemarks() {
        // The exact match leaves out the separate row a failed block writes under '测试导入出错'.
        return scalar(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '测试导入'"));
    }

    std::unique_ptr<TTestBlockImport> m_parser;
};

TEST_F(BlockImportParserTest, ARunCountsItsRowsAndLogsItsStatistics) {
    // A row that fails its check does not make the run fail; Execute still returns true.
    EXPECT_TRUE(m_parser->Execute());

    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport")), QStringLiteral("2"));
    EXPECT_EQ(m_parser->calls, QStringList({"prepare", "read", "written", "release"}));
    const QString statistics =
        QStringLiteral("导入记录统计，总计：3条，有效记录：3条，成功：2条，失败：1条，异常：0条.");
    EXPECT_TRUE(log().contains(statistics)) << log().toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("第 3 行数据有误：数值 [ x ] --- 不是数字!")));
    EXPECT_TRUE(log().contains(QStringLiteral("读取结束")));
    EXPECT_TRUE(log().contains(QStringLiteral("测试导入结束！")));
    EXPECT_TRUE(m_parser->ProgressForm().WarningText().contains(QStringLiteral("结果可能异常,需要查看导入状态窗口:")));
    EXPECT_EQ(runRemarks(), QStringLiteral("测试导入详细信息为:导入用户:") + m_parser->OperNo() + u';' + statistics);
    const QString daily =
        m_dir.filePath(QStringLiteral("logs/DataImport_Log_") +
                       QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt"));
    // The daily log is written in GBK and has to be decoded before the search.
    EXPECT_TRUE(fromGbk(testsupport::fileBytes(daily)).contains(statistics));
    EXPECT_EQ(m_parser->ProgressForm().btnStop->text(), QStringLiteral("确定(&O)"));
}

TEST_F(BlockImportParserTest, WithoutWindowsARunReadsItsSourceAndKeepsItsLog) {
    // This parser does the run; the fixture's one only lends its query to scalar().
    TTestBlockImport parser(nullptr, false);
    ASSERT_TRUE(parser.InitConnection(GetMainDatabaseName()));
    EXPECT_EQ(parser.GetProgressForm(), nullptr);
    EXPECT_TRUE(parser.Execute());

    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport")), QStringLiteral("2"));
    EXPECT_FALSE(parser.RunLog().Running());
    const QString lines = parser.RunLog().LogLines().join(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("第 3 行数据有误：数值 [ x ] --- 不是数字!")));
    EXPECT_TRUE(lines.contains(QStringLiteral("导入记录统计，总计：3条，有效记录：3条，成功：2条，失败：1条")));
    EXPECT_TRUE(parser.RunLog().ResultText().contains(QStringLiteral(":测试导入结果:")));
}

TEST_F(BlockImportParserTest, ALaterRowWithTheSameKeyReplacesTheEarlierOne) {
    writeSource("code,value\nA,1\nB,2\nA,3\n");
    QStringList order;
    m_parser->onCheck = [&order](const TTestValue& row) { order.append(row.Code + row.Value); };

    EXPECT_TRUE(m_parser->Execute());
    EXPECT_TRUE(log().contains(QStringLiteral("第2行数据与第4 行数据相同。"))) << log().toStdString();
    // The first A was dropped before any check, and its replacement took the last place, so B is
    // checked first and A only once, with 3.
    EXPECT_EQ(order, QStringList({"B2", "A3"}));
    EXPECT_EQ(scalar(QStringLiteral("select en_value from ttestimport where vc_code = 'A'")), QStringLiteral("3"));
}

TEST_F(BlockImportParserTest, AnEmptySourceLogsThatNothingWasImported) {
    writeSource("code,value\n");
    EXPECT_TRUE(m_parser->Execute());
    // With no rows the remark has a wording of its own instead of the statistics line.
    EXPECT_EQ(runRemarks(),
              QStringLiteral("测试导入,导入用户:") + m_parser->OperNo() + QStringLiteral(";导入0条信息."));
}

TEST_F(BlockImportParserTest, TheStopButtonEndsTheRunBeforeTheNextRow) {
    // The click lands while B is being checked. B is still judged and fails on "x", then the run
    // stops before C.
    m_parser->onCheck = [this](const TTestValue& row) {
        if (row.Code == u"B") {
            m_parser->ProgressForm().btnStop->click();
        }
    };
    EXPECT_FALSE(m_parser->Execute());

    EXPECT_TRUE(log().contains(QStringLiteral("测试导入被用户中止！")));
    // Row A waited in the unwritten block, row C was never checked.
    EXPECT_TRUE(runRemarks().contains(QStringLiteral("失败：1条，异常：0条,未导：2条."))) << runRemarks().toStdString();
    // "written" is missing because a stopped run does not reach AfterWriting.
    EXPECT_EQ(m_parser->calls, QStringList({"prepare", "read", "release"}));

    // The next run starts afresh.
    m_parser->onCheck = nullptr;
    EXPECT_TRUE(m_parser->Execute());
    // Two rows also show that the stopped run left no A behind, since the primary key would have
    // refused a second one.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport")), QStringLiteral("2"));
}

TEST_F(BlockImportParserTest, RowsGoInBlocksAndAFailedBlockLosesOnlyItsRows) {
    QByteArray text = "code,value\n";
    for (int i = 1; i <= 300; ++i) {
        text += "R" + QByteArray::number(i) + ",1\n";
    }
    writeSource(text);
    // This row collides with the 150th row of the source and makes the block holding it fail.
    execute(QStringLiteral("insert into ttestimport values ('R150', 9)"));

    EXPECT_TRUE(m_parser->Execute());
    // The block length is not fixed here, so the counts are taken from the remark and only checked
    // against each other.
    const QRegularExpressionMatch counts =
        QRegularExpression(QStringLiteral("成功：(\\d+)条，失败：0条，异常：(\\d+)条")).match(runRemarks());
    ASSERT_TRUE(counts.hasMatch()) << runRemarks().toStdString();
    const int exceptions = counts.captured(2).toInt();
    // The rows' statements are joined past the block length: no single row's block, no whole-run block.
    EXPECT_GT(exceptions, 1);
    EXPECT_LT(exceptions, 300 / 2);
    EXPECT_EQ(counts.captured(1).toInt(), 300 - exceptions);
    // The extra one is the R150 inserted beforehand, which outlives the rollback.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport")), QString::number(300 - exceptions + 1));
    // The failed block rolled back whole, the rows before and after it were written.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport where vc_code in ('R149', 'R151')")),
              QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport where vc_code in ('R1', 'R300')")),
              QStringLiteral("2"));
    EXPECT_TRUE(log().contains(QStringLiteral("测试导入出错,详细信息请查看操作日志！")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '测试导入出错' and "
                                    "vc_remarks like '错误:%' and l_cancel_flag = 0")),
              QStringLiteral("1"));
}

TEST_F(BlockImportParserTest, ATableSourceIsReadByColumnName) {
    testsupport::createTables(database(), "create table tifvalues (vc_code varchar2(8), en_value number(10,2))");
    execute(QStringLiteral("insert into tifvalues values ('X', 2.5)"));
    execute(QStringLiteral("insert into tifvalues values ('Y', 4)"));
    // The path is changed before the parser below is created and connected, so it finds the table
    // and not the CSV file.
    execute(QStringLiteral("update tinterfacepath set vc_path = 'ORACLE@tifvalues' where c_interface_subtype = '#'"));
    auto parser = std::make_unique<TTestBlockImport>(nullptr);
    ASSERT_TRUE(parser->InitConnection(GetMainDatabaseName()));

    EXPECT_TRUE(parser->Execute());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ttestimport where vc_code in ('X', 'Y')")),
              QStringLiteral("2"));
}

TEST_F(BlockImportParserTest, AMissingFileEndsTheRunWithItsFinish) {
    ASSERT_TRUE(QFile::remove(sourceFile()));
    EXPECT_FALSE(m_parser->Execute());
    EXPECT_TRUE(log().contains(QStringLiteral("不存在或无法访问.导入被终止！"))) << log().toStdString();
    EXPECT_FALSE(m_parser->LastError.isEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("测试导入结束！")));
    // "read" is missing because the run ended before its source was read, yet the release hook and
    // the finish still ran.
    EXPECT_EQ(m_parser->calls, QStringList({"prepare", "release"}));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '测试导入'")),
              QStringLiteral("1"));
}

TEST(ImportRowListTest, AReplacedRowIsFreedAndTheNewOneGoesLast) {
    TImportRowList list;
    // Append returns the RowNo of the row it replaced, or 0 when it replaced none.
    const auto add = [&list](const QString& key, int row) {
        auto record = std::make_unique<TImportRecord>();
        record->RowNo = row;
        return list.Append(key, std::move(record));
    };
    EXPECT_EQ(add(QStringLiteral("a"), 1), 0);
    EXPECT_EQ(add(QStringLiteral("b"), 2), 0);
    // Rows with an empty key are not matched with each other, so both 3 and 4 stay.
    EXPECT_EQ(add(QString(), 3), 0);
    EXPECT_EQ(add(QString(), 4), 0);
    EXPECT_EQ(add(QStringLiteral("a"), 5), 1);
    // The answer is 5 and not 1: the key now stands for the row that replaced row 1.
    EXPECT_EQ(add(QStringLiteral("a"), 6), 5);
    std::vector<int> rows;
    for (const auto& record : list.rows()) {
        rows.push_back(record->RowNo);
    }
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 4, 6}));
}

} // namespace
