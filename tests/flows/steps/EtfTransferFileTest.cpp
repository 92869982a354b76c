/*
 * Tests the step that imports a DBF transfer file and runs stored procedures on it. SetUp points
 * the interface path at a dated file name, writeTransferFile() creates that file, and run() starts
 * the step; the tests then read the loaded table, the recorded procedure calls, the flow's flag,
 * the progress lines and the message boxes. A complete run returns 0 or -1 depending on its first
 * parameter field, while -2 stands for a declined or failed run. So -1 still goes with a flow
 * marked as done.
 */
#include "flows/steps/EtfTransferFile.h"

#include <shapefil.h>

#include <gtest/gtest.h>

#include "tests/flows/FlowsFixture.h"
#include "tests/support/LabelledCase.h"

// The variant with a C buffer; run() below uses the one that takes QString instead.
extern "C" int DealZDETFGH(const char* params, char* message, int messageSize);

namespace {

using mavu::sql::FlowProcedureCall;

const QString kFlowName = QStringLiteral("中登ETF申赎过户文件处理");

class EtfTransferFileTest : public FlowsFixture {
protected:
    void SetUp() override {
        FlowsFixture::SetUp();
        // The file carries the business day 20241105, while the stored path keeps the YYYYMMDD
        // token, so the step finds the file only after expanding the path.
        m_file = m_dir.filePath(QStringLiteral("ZD_20241105.dbf"));
        setInterfacePath(m_dir.filePath(QStringLiteral("ZD_YYYYMMDD.dbf")), QStringLiteral("1"),
                         QStringLiteral("tzhongdengfundhb"));
    }

    // Replaces the row instead of adding one, so a test can call it again to override what SetUp
    // stored. The date check type is null, which the step reports as not checking dates.
    void setInterfacePath(const QString& path, const QString& fileCheck, const QString& table) {
        execute(QStringLiteral("delete from tinterfacepath where c_interface_type = 'f'"));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, "
                               "c_filecheck_type, c_datecheck_type, vc_target_table) values ('f', '2', '%1', '%2', "
                               "null, '%3')")
                    .arg(path, fileCheck, table));
    }

    /// The transfer file: one record per (account, seat).
    void writeTransferFile(const std::vector<std::pair<const char*, const char*>>& records) {
        // Written with fixed field widths, 20 characters for the account and 16 for the seat.
        // Tests that never call this method run without a file.
        DBFHandle dbf = DBFCreate(m_file.toUtf8().constData());
        DBFAddField(dbf, "HBDFZH", FTString, 20, 0);
        DBFAddField(dbf, "HBDFXW", FTString, 16, 0);
        for (int r = 0; r < int(records.size()); ++r) {
            // Writing to the record number just past the end appends a record, so the records must
            // be written in order from 0.
            DBFWriteStringAttribute(dbf, r, 0, records[r].first);
            DBFWriteStringAttribute(dbf, r, 1, records[r].second);
        }
        // Closing writes the last record and the header to disk; before that the step could not
        // read a complete file.
        DBFClose(dbf);
    }

    // Gives each recorded call as "procedure(funds)" in call order, so one comparison checks
    // names, funds and sequence.
    std::vector<std::string> procedureTrail() const {
        std::vector<std::string> trail;
        for (const FlowProcedureCall& call : mavu::sql::flowProcedureCalls())
            trail.push_back(call.procedure + "(" + call.funds + ")");
        return trail;
    }

    int run(const char* params, QString& errMsg) { return DealZDETFGH(QString::fromUtf8(params), errMsg); }

    QString dealFlag() { return scalar(QStringLiteral("select c_deal_flag from tflow where l_flow_id = 100")); }
    // Joins all rows into one text such as "A001:20241105,X999:20241105", which shows both the
    // accounts and the date they were loaded for.
    QString loadedAccounts() {
        return scalar(QStringLiteral("select sf_z9_concat(hbdfzh || ':' || l_date) from tzhongdengfundhb"));
    }

    // The tests read level 0 as progress, 1 as warnings and 2 as errors.
    std::vector<mavu::host::RecordingFlowProgressSink::Line> linesOfLevel(int level) const {
        std::vector<mavu::host::RecordingFlowProgressSink::Line> result;
        for (const auto& line : m_sink.lines())
            if (line.level == level)
                result.push_back(line);
        return result;
    }

    QString m_file;
};

TEST_F(EtfTransferFileTest, RollsBackThePreviousFileLoadsTheNewOneAndRunsTheProcedures) {
    // A001 belongs to a fund and X999 to none. Both are loaded and counted, but only the first
    // leads to procedure calls.
    writeTransferFile({{"A001", "S01"}, {"X999", "S99"}});
    QString errMsg = QStringLiteral("old");
    EXPECT_EQ(run("1", errMsg), 0);
    EXPECT_TRUE(errMsg.isEmpty());
    // Oracle names are case-insensitive; the engine reports them in lower case.
    EXPECT_EQ(procedureTrail(),
              (std::vector<std::string>{"sp_etffundhb_rollbackserver(5)", "sp_etffundhb_getdataserver(3)",
                                        "sp_etffundhb_dealetfserver(3)", "sp_verify(3)"}));
    // The earlier row A002:20241104 must be gone, as the new file replaces the table's content.
    EXPECT_EQ(loadedAccounts(), QStringLiteral("A001:20241105,X999:20241105"));
    EXPECT_EQ(dealFlag(), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tflowfundinfo")), QStringLiteral("0"));
    const auto lines = linesOfLevel(0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, QStringLiteral("开始") + kFlowName + QStringLiteral("..."));
    EXPECT_EQ(lines[1].text, QStringLiteral("导入条数：2"));
    EXPECT_TRUE(m_ui.boxes().empty());
    for (const HostLogLine& line : hostLog())
        EXPECT_FALSE(line.text.contains(GetDefaultPassword())) << line.text.toStdString();
}

struct RunFlagCase : testsupport::LabelledCase {
    const char* params;
    int result;
};

// Only the text before the first '|' counts, so "|1" is an empty field and gives -1. "1" and
// "true" in either case give 0, and all other texts here give -1.
const RunFlagCase kRunFlags[] = {
    {{"One"}, "1", 0},        {{"True"}, "True", 0}, {{"TrueLowerCase"}, "true|x", 0}, {{"Zero"}, "0", -1},
    {{"False"}, "False", -1}, {{"Empty"}, "", -1},   {{"Missing"}, "|1", -1},          {{"Text"}, "yes", -1},
};

class EtfRunFlagTest : public EtfTransferFileTest, public testing::WithParamInterface<RunFlagCase> {};

TEST_P(EtfRunFlagTest, CompleteRunAnswersByFieldZero) {
    writeTransferFile({{"A001", "S01"}});
    char message[256] = {};
    EXPECT_EQ(DealZDETFGH(GetParam().params, message, sizeof message), GetParam().result);
    EXPECT_STREQ(message, "");
    // The flow is marked even in the cases that return -1: the field changes the answer, not the
    // work.
    EXPECT_EQ(dealFlag(), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Flags, EtfRunFlagTest, testing::ValuesIn(kRunFlags), testsupport::byLabel);

TEST_F(EtfTransferFileTest, DoneFlowDeclinedChangesNothing) {
    writeTransferFile({{"A001", "S01"}});
    execute(QStringLiteral("update tflow set c_deal_flag = '1' where l_flow_id = 100"));
    // The answer must be queued before the run, because the step asks in the middle of it.
    m_ui.pushAnswer(mavu::host::MbResult::No);
    QString errMsg;
    EXPECT_EQ(run("1", errMsg), -2);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, kFlowName + QStringLiteral("步骤已经执行，是否回滚，并重新处理？"));
    // Other flags may be set in the same number, so only this bit is tested.
    EXPECT_NE(m_ui.boxes()[0].flags & mavu::host::MbFlag::DefaultButton2, 0);
    ASSERT_EQ(m_sink.lines().size(), 1u);
    EXPECT_EQ(m_sink.lines()[0].level, 0);
    EXPECT_EQ(m_sink.lines()[0].text, kFlowName + QStringLiteral("步骤已经执行，用户选择不重新处理！"));
    EXPECT_TRUE(procedureTrail().empty());
    // The old row is still there, which shows that the question comes before both rollback and
    // import.
    EXPECT_EQ(loadedAccounts(), QStringLiteral("A002:20241104"));
}

TEST_F(EtfTransferFileTest, DoneFlowRedoneWhenTheOperatorAgrees) {
    writeTransferFile({{"A001", "S01"}});
    execute(QStringLiteral("update tflow set c_deal_flag = '1' where l_flow_id = 100"));
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    QString errMsg;
    EXPECT_EQ(run("1", errMsg), 0);
    // After a yes the done flow runs in full, and the new file's row takes the place of A002.
    EXPECT_EQ(loadedAccounts(), QStringLiteral("A001:20241105"));
}

TEST_F(EtfTransferFileTest, MissingFileThatMayBeSkippedMarksTheFlowWithoutImport) {
    // File check type 3 lets a missing file pass, and this test writes none. SetUp's type 1 would
    // not allow the skip.
    setInterfacePath(m_dir.filePath(QStringLiteral("ZD_YYYYMMDD.dbf")), QStringLiteral("3"),
                     QStringLiteral("tzhongdengfundhb"));
    QString errMsg;
    // The -1 answers the "0" in the first field and is no failure: the flow still ends marked as
    // done.
    EXPECT_EQ(run("0", errMsg), -1);
    const auto warnings = linesOfLevel(1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text,
              QStringLiteral("文件检查异常：文件不存在，文件检查模式：文件不存在则跳过，日期检查模式："
                             "不检查日期，允许继续，跳过导入处理步骤！"));
    EXPECT_TRUE(procedureTrail().empty());
    EXPECT_EQ(loadedAccounts(), QStringLiteral("A002:20241104"));
    EXPECT_EQ(dealFlag(), QStringLiteral("1"));
}

TEST_F(EtfTransferFileTest, FailingProcedureIsShownAndLeavesTheFlowUnmarked) {
    writeTransferFile({{"A001", "S01"}});
    // The procedure is scripted to fail; the 7 comes back in brackets at the end of the error
    // text.
    mavu::sql::scriptFlowProcedureResult("sp_ETFfundhb_getdataserver", 1, 7);
    QString errMsg;
    EXPECT_EQ(run("1", errMsg), -2);
    // The caller gets no text. The same message goes to the box, the progress lines and the host
    // log instead.
    EXPECT_TRUE(errMsg.isEmpty());
    const QString text =
        kFlowName + QStringLiteral("异常：存储过程sp_ETFfundhb_getdataserver调用失败,错误信息：数据未准备好(7)");
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, text);
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("错误"));
    const auto errors = linesOfLevel(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, text);
    EXPECT_TRUE(hostLogHas(0, text));
    EXPECT_EQ(dealFlag(), QStringLiteral("0"));
    EXPECT_EQ(procedureTrail().size(), 2u); // rollback, then the failing getdata; nothing after it
}

// `removePath` deletes the interface path after it was set, and `textStart` is the beginning of
// the reason shown to the user.
struct FailureCase : testsupport::LabelledCase {
    const char* table;
    bool removePath;
    const char* textStart;
};

// The second name is refused because it is no plain identifier; the third is a valid name, but no
// such table exists.
const FailureCase kFailures[] = {
    {{"NoInterfacePath"}, "tzhongdengfundhb", true, "请维护"},
    {{"TargetNoIdentifier"}, "tzhongdengfundhb; delete from tflow", false, "DBF文件导入异常目标表名不合法"},
    {{"TargetNoTable"}, "tnosuchtable", false, "DBF文件导入异常"},
};

class EtfFailureTest : public EtfTransferFileTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(EtfFailureTest, EndsTheStepWithMinusTwo) {
    writeTransferFile({{"A001", "S01"}});
    setInterfacePath(m_dir.filePath(QStringLiteral("ZD_YYYYMMDD.dbf")), QStringLiteral("1"),
                     QString::fromUtf8(GetParam().table));
    if (GetParam().removePath)
        execute(QStringLiteral("delete from tinterfacepath"));
    QString errMsg;
    EXPECT_EQ(run("1", errMsg), -2);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    // Only the beginning is compared, as the text after it is not fixed by these cases.
    const QString prefix = kFlowName + QStringLiteral("异常：") + QString::fromUtf8(GetParam().textStart);
    EXPECT_TRUE(m_ui.boxes()[0].text.startsWith(prefix)) << m_ui.boxes()[0].text.toStdString();
    EXPECT_EQ(dealFlag(), QStringLiteral("0"));
    // The flow row must survive the case whose table name carries a delete statement.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tflow")), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Failures, EtfFailureTest, testing::ValuesIn(kFailures), testsupport::byLabel);

// Both skips in one run: with no earlier rows there is nothing to roll back, and a file whose
// accounts match no fund gives the other procedures no fund to run for. The import and the flow's
// mark still happen.
TEST_F(EtfTransferFileTest, EmptyTableBeforeTheRunCallsNoRollbackAndUnmatchedFileNoProcedure) {
    execute(QStringLiteral("delete from tzhongdengfundhb"));
    writeTransferFile({{"X999", "S99"}});
    QString errMsg;
    EXPECT_EQ(run("1", errMsg), 0);
    EXPECT_TRUE(procedureTrail().empty());
    EXPECT_EQ(loadedAccounts(), QStringLiteral("X999:20241105"));
    EXPECT_EQ(dealFlag(), QStringLiteral("1"));
}

} // namespace
