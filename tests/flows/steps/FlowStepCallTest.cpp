#include "flows/steps/FlowStepCall.h"

#include <algorithm>
#include <cerrno>

#include <gtest/gtest.h>

#include "tests/flows/FlowsFixture.h"
#include "tests/support/LabelledCase.h"

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"

extern "C" TCallFuncParam* GetParams(const char* params, char* message, int messageSize);
extern "C" void ReleaseParams(TCallFuncParam* record);

namespace {

QStringList itemsOf(const TCallFuncParam* record) {
    QStringList items;
    for (const char* const* item = &record->Item0; item <= &record->Item13; ++item)
        items << QString::fromUtf8(*item);
    return items;
}

struct ParamsCase : testsupport::LabelledCase {
    const char* params;
    QStringList items;
};

const QStringList kEmpty14 = QStringList(14, QString());

QStringList withFirst(const QStringList& first) {
    QStringList items = kEmpty14;
    for (int i = 0; i < first.size(); ++i)
        items[i] = first[i];
    return items;
}

const ParamsCase kParamsCases[] = {
    {{"TwoFields"}, "a|b", withFirst({"a", "b"})},
    {{"Empty"}, "", kEmpty14},
    {{"FourteenFieldsLeaveItem13Empty"},
     "0|1|2|3|4|5|6|7|8|9|10|11|12|13",
     withFirst({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"})},
    {{"ChineseTexts"}, "是|否", withFirst({"是", "否"})},
};

class GetParamsTest : public testing::TestWithParam<ParamsCase> {};

TEST_P(GetParamsTest, ExportFillsTheRecordAndReleaseFreesIt) {
    char message[64] = "untouched";
    TCallFuncParam* record = GetParams(GetParam().params, message, sizeof message);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(itemsOf(record), GetParam().items);
    EXPECT_STREQ(message, "untouched");
    ReleaseParams(record); // the sanitizer build reports a leak or a wrong free
}

INSTANTIATE_TEST_SUITE_P(Params, GetParamsTest, testing::ValuesIn(kParamsCases), testsupport::byLabel);

class FlowStepCallTest : public FlowsFixture {};

TEST_F(FlowStepCallTest, RunDllProcedureWithoutANameDoesNothing) {
    EXPECT_EQ(
        RunDLLProcedure(QString(), QStringLiteral("FlowAddInfo"), 0, QStringLiteral("F"), QStringLiteral("t"), 0, 0),
        -1);
    EXPECT_EQ(
        RunDLLProcedure(QStringLiteral("stepmill.dll"), QString(), 0, QStringLiteral("F"), QStringLiteral("t"), 0, 0),
        -1);
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_TRUE(m_sink.lines().empty());
    EXPECT_FALSE(hostLogHas(5, QStringLiteral("[RunDLLProcedure]FlowAddInfo")));
}

TEST_F(FlowStepCallTest, RunDllProcedureHandsTheLineToTheSink) {
    EXPECT_EQ(RunDLLProcedure(QStringLiteral("stepmill.dll"), QStringLiteral("FlowAddInfo"), 1, QStringLiteral("F"),
                              QStringLiteral("文本"), 0, 0),
              0);
    ASSERT_EQ(m_sink.lines().size(), 1u);
    EXPECT_EQ(m_sink.lines()[0].level, 1);
    EXPECT_EQ(m_sink.lines()[0].flowName, QStringLiteral("F"));
    EXPECT_EQ(m_sink.lines()[0].text, QStringLiteral("文本"));
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("[RunDLLProcedure]FlowAddInfo")));
}

/// Run from a menu, the host keeps no progress sink: the line is dropped and nothing is reported.
TEST_F(FlowStepCallTest, RunDllProcedureWithoutASinkDropsTheLineSilently) {
    mavu::host::FlowProgress::setSink(nullptr);
    EXPECT_EQ(RunDLLProcedure(QStringLiteral("STEPMILL.DLL"), QStringLiteral("FlowAddInfo"), 0, QStringLiteral("F"),
                              QStringLiteral("t"), 0, 0),
              0);
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_TRUE(m_sink.lines().empty());
    const std::vector<HostLogLine> log = hostLog();
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const HostLogLine& line) { return line.level == 0; }));
}

struct UnavailableCase : testsupport::LabelledCase {
    const char* library;
    const char* procedure;
    const char* text;
};

const UnavailableCase kUnavailableCases[] = {
    {{"OtherLibrary"}, "other.dll", "FlowAddInfo", "装载DLL文件\"other.dll\"出错!\r\n主机只提供流程库stepmill.dll"},
    {{"OtherProcedure"},
     "stepmill.dll",
     "FlowInfo",
     "定位DLL文件\"stepmill.dll\"中的函数\"FlowInfo\"错误!\r\n流程库只提供函数FlowAddInfo"},
};

class RunDllUnavailableTest : public FlowStepCallTest, public testing::WithParamInterface<UnavailableCase> {};

/// The reason is the failure's own, never a stale system error, and the box is an error box.
TEST_P(RunDllUnavailableTest, LogsShowsAndFails) {
    errno = EEXIST;
    const QString library = QString::fromUtf8(GetParam().library);
    EXPECT_EQ(RunDLLProcedure(library, QString::fromUtf8(GetParam().procedure), 0, QStringLiteral("F"),
                              QStringLiteral("t"), 0, 0),
              -1);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    const QString text = m_ui.boxes()[0].text;
    EXPECT_EQ(text, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("错误"));
    EXPECT_EQ(m_ui.boxes()[0].flags & mavu::host::MbFlag::IconMask, mavu::host::MbFlag::IconError);
    // The log file holds the text over two lines, split at its CR LF.
    const QString firstLine = text.section(QStringLiteral("\r\n"), 0, 0);
    const std::vector<HostLogLine> log = hostLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const HostLogLine& line) {
        return line.level == 0 && line.text.startsWith(firstLine);
    }));
    EXPECT_TRUE(m_sink.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Unavailable, RunDllUnavailableTest, testing::ValuesIn(kUnavailableCases),
                         testsupport::byLabel);

TEST(BracketQuotesTest, AlternatesOpeningAndClosingBrackets) {
    EXPECT_EQ(BracketQuotes(QStringLiteral("a'b'c'd'e")), QStringLiteral("a【b】c【d】e"));
    EXPECT_EQ(BracketQuotes(QStringLiteral("x'y")), QStringLiteral("x【y"));
    EXPECT_EQ(BracketQuotes(QStringLiteral("none")), QStringLiteral("none"));
}

struct FlowInfoRow {
    QString date, flow, text, type, fund, operatorNo, serial;
};

std::vector<FlowInfoRow> flowInfoRows(mavu::sql::Database& db) {
    const mavu::sql::ResultSet rows = db.query("select l_date, vc_flow_name, vc_information, c_info_type, l_fund_id, "
                                               "l_operator_no, l_serial_no from tflowinfo order by l_serial_no");
    std::vector<FlowInfoRow> result;
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        QStringList cells;
        for (size_t c = 0; c < 7; ++c)
            cells << (rows.isNull(r, c) ? QString() : QString::fromStdString(rows.value(r, c).toText()));
        result.push_back({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]});
    }
    return result;
}

TEST_F(FlowStepCallTest, FundLinesCarryEachFundsClearingDateAndTheFlowNameIntact) {
    QString sql;
    BuildFlowInfoSQL(QStringLiteral("4"), QStringLiteral("X'Y"), QStringLiteral("a'b'c'd'e"), QStringLiteral("3,5"),
                     sql);
    ExecuteSQLCmd(QStringLiteral("begin ") + sql + QStringLiteral(" commit; end;"));
    const std::vector<FlowInfoRow> rows = flowInfoRows(database());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fund, QStringLiteral("3"));
    EXPECT_EQ(rows[0].date, QStringLiteral("20241105"));
    EXPECT_EQ(rows[1].fund, QStringLiteral("5"));
    EXPECT_EQ(rows[1].date, QStringLiteral("20241104"));
    for (const FlowInfoRow& row : rows) {
        EXPECT_EQ(row.flow, QStringLiteral("X'Y"));
        EXPECT_EQ(row.text, QStringLiteral("a【b】c【d】e"));
        EXPECT_EQ(row.type, QStringLiteral("4"));
        EXPECT_EQ(row.operatorNo, QStringLiteral("1001"));
    }
    EXPECT_EQ(rows[1].serial.toInt(), rows[0].serial.toInt() + 1);
}

TEST_F(FlowStepCallTest, SystemLineHasFundZeroAndTheBusinessDate) {
    QString sql;
    BuildFlowInfoSQL(QStringLiteral("4"), QStringLiteral("日初始化"), QStringLiteral("t"), QStringLiteral("0"), sql);
    ExecuteSQLCmd(QStringLiteral("begin ") + sql + QStringLiteral(" commit; end;"));
    const std::vector<FlowInfoRow> rows = flowInfoRows(database());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].fund, QStringLiteral("0"));
    EXPECT_EQ(rows[0].date, QStringLiteral("20241105"));
}

struct CutCase : testsupport::LabelledCase {
    QString text;
    int storedBytes;
};

const CutCase kCutCases[] = {
    {{"LeadByteAt4000"}, QString(3999, u'a') + QStringLiteral("中"), 3999},
    {{"SingleByteAt4000"}, QString(4001, u'a'), 4000},
    {{"DoubleByteEndingAt4000"}, QString(3998, u'a') + QStringLiteral("中b"), 4000},
};

class FlowInfoCutTest : public FlowStepCallTest, public testing::WithParamInterface<CutCase> {};

TEST_P(FlowInfoCutTest, StoresAtMost4000BytesAndNeverHalfACharacter) {
    ASSERT_EQ(toGbk(GetParam().text).size(), 4001);
    QString sql;
    BuildFlowInfoSQL(QStringLiteral("4"), QStringLiteral("F"), GetParam().text, QStringLiteral("0"), sql);
    ExecuteSQLCmd(QStringLiteral("begin ") + sql + QStringLiteral(" commit; end;"));
    EXPECT_EQ(toGbk(scalar(QStringLiteral("select vc_information from tflowinfo"))).size(), GetParam().storedBytes);
}

INSTANTIATE_TEST_SUITE_P(Cuts, FlowInfoCutTest, testing::ValuesIn(kCutCases), testsupport::byLabel);

struct RefusedCase : testsupport::LabelledCase {
    const char* infoType;
    const char* fundIds;
};

const RefusedCase kRefusedCases[] = {
    {{"TypeNoInteger"}, "4 or 1=1", "0"},
    {{"FundNoInteger"}, "4", "3,5)--"},
    {{"FundListOfText"}, "4", "a,b"},
};

class FlowInfoRefusedTest : public FlowStepCallTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(FlowInfoRefusedTest, RaisesAndBuildsNothing) {
    QString sql = QStringLiteral("old");
    EXPECT_THROW(BuildFlowInfoSQL(QString::fromUtf8(GetParam().infoType), QStringLiteral("F"), QStringLiteral("t"),
                                  QString::fromUtf8(GetParam().fundIds), sql),
                 MavuError);
    EXPECT_TRUE(sql.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Refused, FlowInfoRefusedTest, testing::ValuesIn(kRefusedCases), testsupport::byLabel);

} // namespace
