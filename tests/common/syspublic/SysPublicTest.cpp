// SQL execution on the shared query and the operation log.
#include "common/syspublic/SysPublic.h"

#include <vector>

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostInterface.h"
#include "tests/common/CommonFixture.h"

#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

const QString kContinued = QStringLiteral("[续前一条]");
const QString kTuxedoDown = QStringLiteral("初始化TUXEDO失败: 服务未启动");

class SysPublicTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        SetSQLRetryPause([this](int ms) { m_pauses.push_back(ms); });
        testsupport::createTables(database(),
                                  "create table ttestrows (l_id number(10), vc_name varchar2(32), d_day date);");
        for (int id = 1; id <= 3; ++id) {
            execute(QStringLiteral("insert into ttestrows values (%1, 'row %1', sysdate)").arg(id));
        }
    }
    void TearDown() override {
        SysPublicFinalize();
        SetSQLRetryPause({});
        CommonFixture::TearDown();
    }

    /// The rows of tsystemlog in the order they were written.
    std::unique_ptr<TQMQuery> logRows() {
        return ExecuteSQLQuery(QStringLiteral("select * from tsystemlog order by l_serial_no"));
    }
    int logCount() { return ExecuteSQL(QStringLiteral("select count(*) from tsystemlog")).toInt(); }

    std::vector<int> m_pauses;
};

TEST_F(SysPublicTest, ExecuteSqlReturnsFirstValueAndLeavesAllRowsInTheSharedQuery) {
    const QVariant first = ExecuteSQL(QStringLiteral("select l_id, vc_name from ttestrows order by l_id"), 20, 0, 0);
    EXPECT_EQ(first.toInt(), 1);

    TQMQuery* query = SysPublicQuery();
    ASSERT_TRUE(query->Active());
    EXPECT_EQ(query->RecNo(), 1);
    QStringList names;
    for (query->First(); !query->Eof(); query->Next()) {
        names << query->FieldByName(QStringLiteral("vc_name"))->AsString();
    }
    EXPECT_EQ(names, QStringList({"row 1", "row 2", "row 3"}));
}

TEST_F(SysPublicTest, NextCallReplacesTheSharedRows) {
    ExecuteSQL(QStringLiteral("select l_id from ttestrows order by l_id"));
    ExecuteSQLCmd(QStringLiteral("update ttestrows set vc_name = 'x' where l_id = 2"));
    EXPECT_FALSE(SysPublicQuery()->Active());
    EXPECT_EQ(ExecuteSQL(QStringLiteral("select vc_name from ttestrows where l_id = 2")).toString(), "x");
}

TEST_F(SysPublicTest, ExecuteSqlQueryGivesAnOwnQueryAndKeepsTheSharedOne) {
    ExecuteSQL(QStringLiteral("select vc_name from ttestrows where l_id = 3"));
    const std::unique_ptr<TQMQuery> own = ExecuteSQLQuery(QStringLiteral("select l_id from ttestrows order by l_id"));
    EXPECT_EQ(own->RecordCount(), 3);
    EXPECT_EQ(own->Fields(0)->AsInteger(), 1);
    EXPECT_EQ(SysPublicQuery()->Fields(0)->AsString(), "row 3");
}

struct DefaultCase : testsupport::LabelledCase {
    const char* sql;
    QVariant expected;
};

class ExecuteSqlDefaultTest : public SysPublicTest, public testing::WithParamInterface<DefaultCase> {};

TEST_P(ExecuteSqlDefaultTest, NoRowOrNullGivesTheDefaultOfTheFirstColumnType) {
    const QVariant result = ExecuteSQL(QString::fromUtf8(GetParam().sql));
    EXPECT_EQ(result.isValid(), GetParam().expected.isValid());
    EXPECT_EQ(result.typeId(), GetParam().expected.typeId());
    EXPECT_EQ(result, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExecuteSqlDefaultTest,
    testing::Values(DefaultCase{"NoRowNumber", "select l_id from ttestrows where l_id = 9", QVariant(0)},
                    DefaultCase{"NoRowText", "select vc_name from ttestrows where l_id = 9", QVariant(QString())},
                    DefaultCase{"NoRowDate", "select d_day from ttestrows where l_id = 9", QVariant(0)},
                    DefaultCase{"NullNumber", "select max(l_id) from ttestrows where l_id = 9", QVariant(0)},
                    DefaultCase{"NullText", "select max(vc_name) from ttestrows where l_id = 9", QVariant(QString())},
                    DefaultCase{"NullDate", "select max(d_day) from ttestrows where l_id = 9", QVariant(0)},
                    DefaultCase{"NullUntyped", "select null from dual", QVariant()}),
    testsupport::byLabel);

TEST_F(SysPublicTest, FailedInitialisationIsTriedRetryPlusOneTimesThenRaised) {
    TQMDataBase::setConnectFailure(kTuxedoDown);
    const QString sql = QStringLiteral("select l_id from ttestrows");
    const QString expected =
        QStringLiteral("函数ExecuteSQL出错!") + kTuxedoDown + QStringLiteral("\r\n出错SQL: ") + sql;
    try {
        ExecuteSQL(sql, 20, 20240105, 20240106);
        FAIL() << "no error raised";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), expected);
    }
    EXPECT_EQ(m_pauses, std::vector<int>(20, 50));
    EXPECT_EQ(SysPublicQuery()->BeginDate(), 0);
    EXPECT_EQ(SysPublicQuery()->EndDate(), 0);
    // The host log writes the line's breaks as "\n".
    QString logged = expected + QStringLiteral("\r\n");
    EXPECT_TRUE(hostLogHas(0, logged.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"))));
}

TEST_F(SysPublicTest, RetrySucceedsWithBothDatesReset) {
    TQMDataBase::setConnectFailure(kTuxedoDown);
    SetSQLRetryPause([this](int ms) {
        m_pauses.push_back(ms);
        if (m_pauses.size() == 3) {
            TQMDataBase::setConnectFailure(QString());
        }
    });
    EXPECT_EQ(ExecuteSQL(QStringLiteral("select count(*) from ttestrows"), 20, 20240105, 20240106).toInt(), 3);
    EXPECT_EQ(m_pauses.size(), 3u);
    EXPECT_EQ(SysPublicQuery()->BeginDate(), 0);
    EXPECT_EQ(SysPublicQuery()->EndDate(), 0);
}

TEST_F(SysPublicTest, DatesReachTheQueryWhenNoRetryHappens) {
    ExecuteSQL(QStringLiteral("select count(*) from ttestrows"), 20, 20240105, 20240106);
    EXPECT_EQ(SysPublicQuery()->BeginDate(), 20240105);
    EXPECT_EQ(SysPublicQuery()->EndDate(), 20240106);
}

TEST_F(SysPublicTest, RetryZeroAndOtherErrorsAreRaisedAtOnce) {
    TQMDataBase::setConnectFailure(kTuxedoDown);
    EXPECT_THROW(ExecuteSQL(QStringLiteral("select 1 from dual"), 0), MavuError);
    EXPECT_THROW(ExecuteSQLCmd(QStringLiteral("delete from ttestrows"), 0), MavuError);
    TQMDataBase::setConnectFailure(QString());
    try {
        ExecuteSQLCmd(QStringLiteral("delete from tnosuchtable"), 20);
        FAIL() << "no error raised";
    } catch (const MavuError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("函数ExecuteSQL出错!")));
        EXPECT_TRUE(error.message().endsWith(QStringLiteral("\r\n出错SQL: delete from tnosuchtable")));
    }
    EXPECT_TRUE(m_pauses.empty());
}

TEST_F(SysPublicTest, ExecuteSqlCmdRetriesAsExecuteSql) {
    TQMDataBase::setConnectFailure(kTuxedoDown);
    EXPECT_THROW(ExecuteSQLCmd(QStringLiteral("delete from ttestrows"), 20), MavuError);
    EXPECT_EQ(m_pauses.size(), 20u);
}

TEST(SysPublicQuoting, TextsBecomeLiteralsWithQuotesDoubled) {
    EXPECT_EQ(QuotedStr(QStringLiteral("abc")), "'abc'");
    EXPECT_EQ(QuotedStr(QStringLiteral("O'Brien's")), "'O''Brien''s'");
    EXPECT_EQ(QuotedStr(QString()), "''");
}

struct LogClassCase {
    int kind;
    const char* text;
};

void PrintTo(const LogClassCase& c, std::ostream* os) {
    *os << "Kind" << c.kind;
}

class LogClassTextTest : public testing::TestWithParam<LogClassCase> {};

TEST_P(LogClassTextTest, KindGivesItsText) {
    EXPECT_EQ(GetLogClassText(static_cast<std::uint8_t>(GetParam().kind)), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LogClassTextTest,
                         testing::Values(LogClassCase{1, "登录日志"}, LogClassCase{2, "菜单操作"},
                                         LogClassCase{3, "系统管理"}, LogClassCase{4, "财务操作"},
                                         LogClassCase{5, "基础数据维护"}, LogClassCase{6, "流程操作"},
                                         LogClassCase{7, "查询"}, LogClassCase{8, "打印"}, LogClassCase{9, "导出"},
                                         LogClassCase{10, "新版自动交易"}, LogClassCase{0, ""}, LogClassCase{11, ""},
                                         LogClassCase{0x85, "基础数据维护"}, LogClassCase{0x80, ""}),
                         [](const testing::TestParamInfo<LogClassCase>& info) {
                             return "Kind" + std::to_string(info.param.kind);
                         });

TEST_F(SysPublicTest, LongRemarksGiveContinuationRowsWithWholeCharacters) {
    m_sources->hostAddresses.insert(QStringLiteral("WS-TEST"), QStringLiteral("10.1.2.3"));
    // A double-byte character begins at byte 2010, so the first row takes 2011 bytes.
    QString remarks = QString(2009, QLatin1Char('a')) + QString(1245, QChar(0x4E2D)) + QLatin1Char('b');
    ASSERT_EQ(toGbk(remarks).size(), 4500);

    WriteOperateLog(5, QStringLiteral("增加币种"), remarks, QStringLiteral("1"), 0, 0, true);

    const std::unique_ptr<TQMQuery> rows = logRows();
    ASSERT_EQ(rows->RecordCount(), 3);
    const int businessDate = ExecuteSQL(QStringLiteral("select sf_init_date from dual")).toInt();
    QString joined;
    std::vector<int> lengths;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const auto field = [&](const char* name) { return rows->FieldByName(QString::fromUtf8(name)); };
        QString chunk = field("vc_remarks")->AsString();
        lengths.push_back(static_cast<int>(toGbk(chunk).size()));
        if (rows->RecNo() > 1) {
            ASSERT_TRUE(chunk.startsWith(kContinued));
            chunk = chunk.mid(kContinued.size());
        }
        joined += chunk;
        EXPECT_EQ(field("vc_sysname")->AsString(), "Z92");
        EXPECT_EQ(field("vc_volserial_no")->AsString(), GetMachineIdEx());
        EXPECT_EQ(field("vc_computer_name")->AsString(), "WS-TEST");
        EXPECT_EQ(field("vc_mac")->AsString(), "00155DA1B2C3");
        EXPECT_EQ(field("vc_ipaddress")->AsString(), "10.1.2.3");
        EXPECT_EQ(field("vc_opclass")->AsString(), "基础数据维护");
        EXPECT_EQ(field("vc_opcontent")->AsString(), "增加币种");
        EXPECT_EQ(field("vc_menu_code")->AsString(), "-1");
        EXPECT_EQ(field("c_client_type")->AsString(), "1");
        EXPECT_EQ(field("l_cancel_flag")->AsInteger(), 0);
        EXPECT_EQ(field("l_operator_no")->AsInteger(), 1001);
        EXPECT_TRUE(field("l_check_operator")->IsNull());
        EXPECT_EQ(field("l_date")->AsInteger(), businessDate);
        EXPECT_FALSE(field("l_time")->IsNull());
    }
    EXPECT_EQ(lengths, std::vector<int>({2011, 2010, 499}));
    EXPECT_EQ(joined, remarks);
}

TEST_F(SysPublicTest, EachRowRunsInABlockOfItsOwn) {
    WriteOperateLog(5, QStringLiteral("增加币种"), QString(4500, QLatin1Char('x')));
    const QString block = SysPublicQuery()->SqlText();
    EXPECT_TRUE(block.startsWith(QStringLiteral("begin insert into tsystemlog")));
    EXPECT_EQ(block.count(QStringLiteral("insert into tsystemlog")), 1);
    EXPECT_TRUE(block.contains(QStringLiteral("'[续前一条]") + QString(490, QLatin1Char('x')) + u'\''));
    EXPECT_TRUE(block.endsWith(QStringLiteral(" commit; exception when others then rollback; raise; end;")));
    EXPECT_EQ(logCount(), 3);
}

TEST_F(SysPublicTest, AFailingRowKeepsTheRowsBeforeIt) {
    // The third row will draw serial 3 from the sequence, which is taken already.
    execute(QStringLiteral("insert into tsystemlog (l_serial_no, l_date) values (3, 20240105)"));
    try {
        WriteOperateLog(5, QStringLiteral("增加币种"), QString(4500, QLatin1Char('x')));
        FAIL() << "no error raised";
    } catch (const MavuError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("[WriteOperateLog]写日志出错!函数ExecuteSQL出错!")));
    }
    EXPECT_EQ(ExecuteSQL(QStringLiteral("select sf_z9_concat(l_serial_no) from (select l_serial_no from tsystemlog "
                                        "where vc_opcontent = '增加币种' order by l_serial_no)"))
                  .toString(),
              QStringLiteral("1,2"));
}

TEST_F(SysPublicTest, LogStatementsJoinTheCallersBlock) {
    const QString block =
        QStringLiteral("begin update ttestrows set vc_name = 'y'; ") +
        WriteOperateLogSQL(3, QStringLiteral("修改"), QStringLiteral("详情"), QStringLiteral("1"), 0, 0, true) +
        QStringLiteral("insert into tnosuchtable values (1); "
                       " commit; exception when others then rollback; raise; end;");
    EXPECT_THROW(ExecuteSQLCmd(block), MavuError);
    EXPECT_EQ(logCount(), 0);
    EXPECT_EQ(ExecuteSQL(QStringLiteral("select count(*) from ttestrows where vc_name = 'y'")).toInt(), 0);
}

TEST_F(SysPublicTest, QuotesInTextsAreStoredAsGiven) {
    WriteOperateLog(3, QStringLiteral("O'Brien"), QStringLiteral("it's'; drop table tsystemlog; --"));
    const std::unique_ptr<TQMQuery> rows = logRows();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("vc_opcontent"))->AsString(), "O'Brien");
    EXPECT_EQ(rows->FieldByName(QStringLiteral("vc_remarks"))->AsString(), "it's'; drop table tsystemlog; --");
}

struct SplitCase : testsupport::LabelledCase {
    QString remarks;
    std::vector<int> bytes; ///< GBK length of each row's vc_remarks
};

class OperateLogSplitTest : public SysPublicTest, public testing::WithParamInterface<SplitCase> {};

TEST_P(OperateLogSplitTest, RemarksAreCutAt2010Bytes) {
    WriteOperateLog(5, QStringLiteral("拆分"), GetParam().remarks);
    const std::unique_ptr<TQMQuery> rows = logRows();
    std::vector<int> bytes;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        bytes.push_back(static_cast<int>(toGbk(rows->FieldByName(QStringLiteral("vc_remarks"))->AsString()).size()));
    }
    EXPECT_EQ(bytes, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OperateLogSplitTest,
    testing::Values(SplitCase{"Empty", QString(), {0}},
                    SplitCase{"Exactly2010", QString(2010, QLatin1Char('a')), {2010}},
                    SplitCase{"Bytes2011", QString(2011, QLatin1Char('a')), {2010, 11}},
                    SplitCase{"LeadByteAt2010", QString(2009, QLatin1Char('a')) + QChar(0x4E2D), {2011}},
                    SplitCase{
                        "LeadByteAt2010ThenMore", QString(2009, QLatin1Char('a')) + QChar(0x4E2D) + "b", {2011, 11}},
                    SplitCase{"AllDoubleByte", QString(1006, QChar(0x4E2D)), {2010, 12}},
                    SplitCase{"OnlyThePrefix", QStringLiteral("[续前一条]"), {}}),
    testsupport::byLabel);

struct OperatorCase : testsupport::LabelledCase {
    int operatorNo;
    int checkOperatorNo;
    bool useLoginOperator;
    int expectedOperator;
    QVariant expectedCheck; ///< invalid: NULL
};

class OperateLogOperatorTest : public SysPublicTest, public testing::WithParamInterface<OperatorCase> {};

TEST_P(OperateLogOperatorTest, OperatorAndCheckOperator) {
    const OperatorCase& c = GetParam();
    WriteOperateLog(5, QStringLiteral("复核"), QStringLiteral("x"), QStringLiteral("1"), c.operatorNo,
                    c.checkOperatorNo, c.useLoginOperator);
    const std::unique_ptr<TQMQuery> rows = logRows();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("l_operator_no"))->AsInteger(), c.expectedOperator);
    const TField* check = rows->FieldByName(QStringLiteral("l_check_operator"));
    EXPECT_EQ(check->IsNull(), !c.expectedCheck.isValid());
    if (c.expectedCheck.isValid()) {
        EXPECT_EQ(check->AsInteger(), c.expectedCheck.toInt());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OperateLogOperatorTest,
                         testing::Values(OperatorCase{"LoginOperator", 0, 0, true, 1001, QVariant()},
                                         OperatorCase{"ReviewOfAnotherOperator", 12, 0, true, 12, QVariant(1001)},
                                         OperatorCase{"ExplicitCheckOperator", 12, 34, true, 12, QVariant(34)},
                                         OperatorCase{"NoLoginOperator", 0, 0, false, 0, QVariant()},
                                         OperatorCase{"NoLoginOperatorReview", 12, 0, false, 12, QVariant(0)}),
                         testsupport::byLabel);

class MenuHost : public mavu::host::HostApplication {
public:
    std::optional<QString> activeFormMenuNo() override { return QStringLiteral("2001"); }
    void closeHostForm(QWidget*) override {}
};

TEST_F(SysPublicTest, ActiveMenuNumberComesFromTheHost) {
    EXPECT_EQ(GetActiveFormMenuNo(), "-1");
    MenuHost host;
    mavu::host::HostInterface::setHost(&host);
    mavu::host::HostInterface::setExecutableName(QStringLiteral("Y8Dealdesk.exe"));
    const QString menuNo = GetActiveFormMenuNo();
    mavu::host::HostInterface::setExecutableName(QString());
    mavu::host::HostInterface::setHost(nullptr);
    EXPECT_EQ(menuNo, "2001");
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("[GetActiveFormMenuNo] 改成调用GetActiveFormMenuNOEx！")));
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("[GetActiveFormMenuNo] 返回值Result[2001]")));
}

TEST_F(SysPublicTest, ModuleEventsGoToTheHostLogAndNeverRaise) {
    LogModuleEvent(QStringLiteral("Enter"));
    bool found = false;
    for (const HostLogLine& line : hostLog()) {
        found = found || (line.level == 0 && line.text.startsWith(QStringLiteral("◇◇Enter[")) &&
                          line.text.endsWith(QLatin1Char(']')) && line.text.contains(QStringLiteral("][")));
    }
    EXPECT_TRUE(found);
    mavu::host::HostLog::setLibrary(mavu::host::HostLog::Library::Missing);
    EXPECT_NO_THROW(LogModuleEvent(QStringLiteral("Leave")));
}

} // namespace
