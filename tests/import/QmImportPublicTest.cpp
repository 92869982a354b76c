// The import framework's public routines on a schema database, with the service bus recorded.
#include "import/QmImportPublic.h"

#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/syspublic/QMADOQuery.h"
#include "platform/base/Gbk.h"
#include "platform/middleware/PackEx.h"
#include "tests/common/MessagingFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

class QmImportPublicTest : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        m_query = std::make_unique<TQMADOQuery>(nullptr, QStringLiteral("TADOQuery"));
        m_query->SetConnectionString(m_file);
    }
    void TearDown() override {
        m_query.reset();
        MessagingFixture::TearDown();
    }

    QString scalar(const QString& sql) {
        TQMADOQuery reader(nullptr, QStringLiteral("TADOQuery"));
        reader.SetConnectionString(m_file);
        return FetchSQL(reader, sql, 0).toString();
    }

    std::unique_ptr<TQMADOQuery> m_query;
};

struct ParameterCase : testsupport::LabelledCase {
    const char* value; ///< nullptr: no row
    QVariant defaultValue;
    QVariant expected;
};

class QmImportParameterTest : public QmImportPublicTest, public testing::WithParamInterface<ParameterCase> {};

TEST_P(QmImportParameterTest, ReadsThroughTheQueryInTheDefaultsType) {
    const ParameterCase& c = GetParam();
    setParameter(99001, c.value ? std::optional<QString>(QString::fromUtf8(c.value)) : std::nullopt);

    const QVariant value = QmImportPublic::GetSysParameter(99001, c.defaultValue, m_query.get());

    EXPECT_EQ(value.isValid(), c.expected.isValid());
    if (c.expected.isValid()) {
        EXPECT_EQ(value.typeId(), c.expected.typeId());
        EXPECT_EQ(value, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QmImportParameterTest,
    testing::Values(ParameterCase{{"MissingRowIsEmpty"}, nullptr, QVariant(7), QVariant()},
                    ParameterCase{{"IntegerText"}, "12", QVariant(7), QVariant(12)},
                    ParameterCase{{"FractionUnderIntegerDefault"}, "1.5", QVariant(7), QVariant(1.5)},
                    ParameterCase{{"BoolIsOne"}, "1", QVariant(false), QVariant(true)},
                    ParameterCase{{"BoolOtherText"}, "2", QVariant(true), QVariant(false)},
                    ParameterCase{{"Text"}, "abc", QVariant(QStringLiteral("x")), QVariant(QStringLiteral("abc"))},
                    ParameterCase{{"Int64"}, "9000000000", QVariant(qlonglong(1)), QVariant(qlonglong(9000000000))}),
    testsupport::byLabel);

TEST_F(QmImportPublicTest, CachedParameterWithoutQueryGivesTheDefault) {
    setParameter(99002, std::nullopt);
    EXPECT_EQ(QmImportPublic::GetSysParameter(99002, QVariant(QStringLiteral("d"))), QVariant(QStringLiteral("d")));
}

struct PieceCase : testsupport::LabelledCase {
    int leading;       ///< ASCII characters before a double-byte one
    int expectedChars; ///< characters of the piece of 10 bytes
};

class GbkPieceTest : public testing::TestWithParam<PieceCase> {};

TEST_P(GbkPieceTest, TakesTheCharacterWhoseLeadByteIsLast) {
    const PieceCase& c = GetParam();
    const QString text = QString(c.leading, u'a') + QStringLiteral("中文") + QStringLiteral("zzzz");
    EXPECT_EQ(GbkPiece(text, 10).size(), c.expectedChars);
}

INSTANTIATE_TEST_SUITE_P(Cases, GbkPieceTest,
                         testing::Values(PieceCase{{"LeadByteAtTheLimit"}, 9, 10},
                                         PieceCase{{"WholeCharacterBeforeTheLimit"}, 8, 9},
                                         PieceCase{{"SingleByteAtTheLimit"}, 10, 10}),
                         testsupport::byLabel);

TEST_F(QmImportPublicTest, OperateLogOfThirtyPiecesWritesEveryRow) {
    // 2010 characters, then 2000 behind each continuation prefix: 30 rows.
    const QString remarks = QString(2010 + 29 * 2000, u'r');

    QmImportPublic::WriteOperateLog(5, QStringLiteral("导入"), remarks, *m_query);

    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tsystemlog")), QStringLiteral("30"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tsystemlog where vc_remarks like '[续前一条]%'")),
              QStringLiteral("29"));
    EXPECT_EQ(scalar(QStringLiteral("select distinct vc_opclass || '/' || l_operator_no || '/' || vc_sysname || "
                                    "'/' || coalesce(vc_menu_code, 'null') from tsystemlog")),
              QStringLiteral("基础数据维护/1001/Z92/null"));
}

TEST_F(QmImportPublicTest, LogKindOneIsSpelledAsTheImportLogSpellsIt) {
    EXPECT_EQ(GetLogKindText(1), QStringLiteral("登陆日志"));
    EXPECT_EQ(GetLogKindText(0x80 | 9), QStringLiteral("导出"));
    EXPECT_EQ(GetLogKindText(10), QString());
}

struct MessageCase : testsupport::LabelledCase {
    const char* kind;
    const char* type;
    int messageBytes;
    const char* target1;
    const char* target2;
    bool expected;
    int firstBytes;
    int extraBytes;
};

class SendMessageRecordTest : public QmImportPublicTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(SendMessageRecordTest, WritesOneRowSplittingLongTexts) {
    const MessageCase& c = GetParam();
    // Double-byte characters, so that a split inside a character would show.
    const QString message = QString(c.messageBytes / 2, QChar(0x4E2D)) + QString(c.messageBytes % 2, u'x');

    EXPECT_EQ(SendMessageRecord(*m_query, QString::fromLatin1(c.kind), QString::fromLatin1(c.type), message,
                                QString::fromLatin1(c.target1), QString::fromLatin1(c.target2), QStringLiteral("t")),
              c.expected);

    if (!c.expected) {
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from tsendmessage")), QStringLiteral("0"));
        return;
    }
    const auto bytes = [this](const char* column) {
        return int(toGbk(scalar(QStringLiteral("select %1 from tsendmessage").arg(QLatin1String(column)))).size());
    };
    EXPECT_EQ(bytes("vc_message"), c.firstBytes);
    EXPECT_EQ(bytes("vc_message_extra"), c.extraBytes);
    EXPECT_EQ(scalar(QStringLiteral("select vc_target from tsendmessage")),
              QString::fromLatin1(*c.kind == '1' ? c.target1 : c.target2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SendMessageRecordTest,
    testing::Values(MessageCase{{"KindTwoLongIsSplit"}, "2", "1", 4000, "", "ops", true, 3800, 200},
                    MessageCase{{"KindOneLongStaysWhole"}, "1", "1", 3950, "ops", "", true, 3950, 0},
                    MessageCase{{"KindTwoShortStaysWhole"}, "2", "1", 3900, "", "ops", true, 3900, 0},
                    MessageCase{{"KindOneWithoutTarget1"}, "1", "1", 10, "", "ops", false, 0, 0},
                    MessageCase{{"KindTwoWithoutTarget2"}, "2", "1", 10, "ops", "", false, 0, 0},
                    MessageCase{{"WithoutType"}, "2", "", 10, "", "ops", false, 0, 0},
                    MessageCase{{"EmptyMessage"}, "2", "1", 0, "", "ops", false, 0, 0}),
    testsupport::byLabel);

// The middleware query tells no row count: the row it inserted still counts as sent.
TEST_F(QmImportPublicTest, AMessageRowOnTheMiddlewareQueryCountsAsSent) {
    TQMADOQuery query(nullptr, QStringLiteral("TQMQuery"));
    query.SetDatabaseName(GetMainDatabaseName());
    EXPECT_TRUE(SendMessageRecord(query, QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("text"), QString(),
                                  QStringLiteral("a@x"), QStringLiteral("t")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tsendmessage")), QStringLiteral("1"));
}

TEST_F(QmImportPublicTest, BackupOfAMissingFileOrDriveGives255) {
    QString name;
    QString error;
    const QString missing = m_dir.filePath(QStringLiteral("none.xls"));
    EXPECT_EQ(BackupImportFile(QStringLiteral("bak"), missing, name, error), 255);
    EXPECT_EQ(error, QStringLiteral("文件[") + missing + QStringLiteral("]不存在或无法访问."));
    EXPECT_EQ(BackupImportFile(QStringLiteral("bak"), QStringLiteral("Q:\\data\\a.xls"), name, error), 255);
    EXPECT_EQ(error, QStringLiteral("盘符[Q:]不存在或无法访问."));
    EXPECT_TRUE(name.isEmpty());
}

TEST_F(QmImportPublicTest, BackupCopiesBesideTheHostUnderATimeStamp) {
    const QString source = m_dir.filePath(QStringLiteral("in/a.xls"));
    QDir().mkpath(QFileInfo(source).absolutePath());
    ASSERT_TRUE(testsupport::writeFile(source, "cells"));
    QString name;
    QString error;

    ASSERT_EQ(BackupImportFile(QStringLiteral("bak"), source, name, error), 0) << error.toStdString();

    const QFileInfo backup(name);
    EXPECT_EQ(backup.absolutePath(), QDir(m_dir.path()).absoluteFilePath(QStringLiteral("bak")));
    EXPECT_TRUE(backup.fileName().contains(QRegularExpression(QStringLiteral("^\\d{8}-\\d{6}_a\\.xls$"))));
    EXPECT_EQ(testsupport::fileBytes(name), QByteArray("cells"));
}

TEST_F(QmImportPublicTest, OpenTableRefusesWhatIsNoTableName) {
    OpenTable(m_query.get(), QStringLiteral("tsysteminfo"));
    EXPECT_TRUE(m_query->GetActive());
    for (const char* name : {"tsysteminfo where 1=0", "tsysteminfo;delete from tsysteminfo", "tnosuchtable"}) {
        m_query->Close();
        OpenTable(m_query.get(), QString::fromLatin1(name));
        EXPECT_FALSE(m_query->GetActive()) << name;
    }
    OpenTable(nullptr, QStringLiteral("tsysteminfo"));
    // The name is quoted as an identifier and matched as the dictionary keeps it.
    OpenTable(m_query.get(), QStringLiteral("TSysTemInfo"));
    EXPECT_TRUE(m_query->GetActive());
}

TEST_F(QmImportPublicTest, FetchFailureNamesTheRoutineAndTheSQL) {
    try {
        FetchSQL(*m_query, QStringLiteral("select x from tnosuchtable"), 0);
        FAIL();
    } catch (const MavuError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("函数FetchSQL出错!")));
        EXPECT_TRUE(error.message().endsWith(QStringLiteral("\r\n出错SQL: select x from tnosuchtable")));
    }
}

TEST_F(QmImportPublicTest, ServerTimeIsSixDigits) {
    setServerClock(QDateTime(QDate(2024, 1, 5), QTime(9, 5, 7)));
    EXPECT_EQ(QmImportPublic::GetServerTimeStr(*m_query).size(), 6);
    EXPECT_EQ(GetLastInitDate(*m_query), scalar(QStringLiteral("select l_lastinit_date from tsysteminfo")));
}

TEST_F(QmImportPublicTest, LinkCodesWithoutAModelOfTheMarketAreTheDefault) {
    const QmImportPublic::RLinkCode codes = QmImportPublic::GetLinkCodes(
        QStringLiteral("600000"), QStringLiteral("x"), QStringLiteral("Z"), QStringLiteral("d"), true);
    for (const QString& code : {codes.EntrustFrozenCode, codes.EntrustRelaFrozenCode, codes.AssignCode,
                                codes.AssetRelativeCode, codes.MatchRelativeCode1, codes.MatchRelativeCode2}) {
        EXPECT_EQ(code, QStringLiteral("d"));
    }
}

struct LastPosCase : testsupport::LabelledCase {
    const char* sub;
    const char* s;
    int expected;
};

class LastPosTest : public testing::TestWithParam<LastPosCase> {};

TEST_P(LastPosTest, IsOneBased) {
    EXPECT_EQ(LastPos(QString::fromLatin1(GetParam().sub), QString::fromLatin1(GetParam().s)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LastPosTest,
                         testing::Values(LastPosCase{{"LastOfTwo"}, "ab", "abcab", 4},
                                         LastPosCase{{"Absent"}, "x", "abc", 0},
                                         LastPosCase{{"EmptySub"}, "", "abc", 0}),
                         testsupport::byLabel);

class QmImportSendMsgTest : public QmImportPublicTest {
protected:
    void SetUp() override {
        QmImportPublicTest::SetUp();
        execute(QStringLiteral("insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name) "
                               "values ('600000', '1', '600000', 'x')"));
    }
    QStringList keyRow(const RecordedCall& call) {
        const TUnPackEx packet(call.field("vc_key_word"));
        QStringList values;
        for (int f = 0; f < packet.FieldCount(); ++f) {
            values.append(packet.FieldName(f) + u'=' + packet.Value(0, f));
        }
        return values;
    }
};

TEST_F(QmImportSendMsgTest, SecurityLooksUpItsCodesAndRefreshesTheRow) {
    QmImportPublic::SysSendMsg(QStringLiteral("tstockinfo|600000"), false, 3);

    ASSERT_EQ(services(), QStringList({"svc_sendrefmsg", "svc_ref_tabmem"}));
    EXPECT_EQ(m_calls[0].field("c_refresh_type"), QStringLiteral("3"));
    EXPECT_EQ(keyRow(m_calls[0]), QStringList({"vc_inter_code=600000", "c_market_no=1", "vc_report_code=600000"}));
    EXPECT_EQ(m_calls[1].field("c_refresh_type"), QStringLiteral("4"));
    EXPECT_EQ(m_calls[1].field("vc_key_word"), QStringLiteral("600000"));
}

TEST_F(QmImportSendMsgTest, GivenCodesAreSentWithoutLookup) {
    QmImportPublic::SysSendMsg(QStringLiteral("TStockInfo|600000|2|A1"), false, 1);
    EXPECT_EQ(keyRow(m_calls[0]), QStringList({"vc_inter_code=600000", "c_market_no=2", "vc_report_code=A1"}));
}

TEST_F(QmImportSendMsgTest, QuotesInTheInterCodeAreData) {
    QmImportPublic::SysSendMsg(QStringLiteral("tstockinfo|x' or '1'='1"), false, 3);
    EXPECT_EQ(keyRow(m_calls[0]), QStringList({"vc_inter_code=x' or '1'='1", "c_market_no=", "vc_report_code="}));
}

TEST_F(QmImportSendMsgTest, OtherTablesAreAnnouncedWhole) {
    QmImportPublic::SysSendMsg(QStringLiteral("TCurrencyRate|USD"), false, 3);

    ASSERT_EQ(services(), QStringList({"svc_sendrefmsg", "svc_ref_tabmem"}));
    EXPECT_EQ(m_calls[0].field("c_refresh_type"), QStringLiteral("0"));
    EXPECT_EQ(m_calls[0].field("vc_key_word"), QString());
    EXPECT_EQ(m_calls[1].field("c_refresh_type"), QStringLiteral("0"));
    EXPECT_EQ(m_calls[1].field("vc_key_word"), QStringLiteral("USD"));
}

TEST_F(QmImportSendMsgTest, ServerListCallsEachServerAndStopsAtABadEntry) {
    setParameter(60961, QStringLiteral("10.0.0.1:7001;10.0.0.2"));

    QmImportPublic::SysSendMsg(QStringLiteral("tdictionary"), false, 0);

    ASSERT_EQ(services(), QStringList({"svc_sendrefmsg", "svc_ref_tabmem"}));
    EXPECT_EQ(m_calls[1].server, QStringLiteral("10.0.0.1:7001"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"多机部署服务器配置中IP或端口配置错误!"}));
}

TEST_F(QmImportSendMsgTest, AServerThatFailsIsNamedInTheImportsWordsAndTheRoundGoesOn) {
    setParameter(60961, QStringLiteral("10.0.0.1:7001;10.0.0.2:7002;"));
    m_answer = [](const RecordedCall& call, QString& reply) {
        reply = QStringLiteral("down");
        return call.server == QStringLiteral("10.0.0.1:7001") ? -1 : 0;
    };
    QmImportPublic::SysSendMsg(QStringLiteral("tdictionary"), false, 0);
    EXPECT_EQ(services(), QStringList({"svc_sendrefmsg", "svc_ref_tabmem", "svc_ref_tabmem"}));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"调服务出错\r\n错误原因：down", "出错的机器IP为:10.0.0.1"}));
    // The import copy writes no host log lines of the round.
    EXPECT_FALSE(hostLogHas(5, QStringLiteral("支持多机部署,参数为10.0.0.1:7001;10.0.0.2:7002;")));
}

TEST_F(QmImportSendMsgTest, ServiceFailureIsShownAndTheRefreshGoesOn) {
    m_answer = [](const RecordedCall& call, QString& reply) {
        reply = QStringLiteral("down");
        return call.service == QStringLiteral("svc_sendrefmsg") ? -1 : 0;
    };
    QmImportPublic::SysSendMsg(QStringLiteral("tdictionary"), false, 0);
    EXPECT_EQ(services(), QStringList({"svc_sendrefmsg", "svc_ref_tabmem"}));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"调服务出错\r\n错误原因：down"}));
}

TEST_F(QmImportPublicTest, StockTypeUnitComesFromTheCachedType) {
    execute(QStringLiteral("insert into tstocktype (c_market_no, c_stock_type, vc_stocktype_name, en_unit_value) "
                           "values ('1', 'z', '测试', 0.25)"));
    mavu::memtable::clearAll();
    EXPECT_EQ(GetStockTypeUnit(QStringLiteral("z"), QStringLiteral("1")), QStringLiteral("0.25"));
    EXPECT_EQ(GetStockTypeUnit(QStringLiteral("z"), QStringLiteral("2")), QStringLiteral("0"));
}

TEST_F(QmImportPublicTest, InstructionAdjustReportsTheServiceError) {
    m_answer = [](const RecordedCall&, QString& reply) {
        reply = QStringLiteral("no");
        return -1;
    };
    QString reply;
    EXPECT_EQ(RefreshInstructionAdjust(reply), -1);
    EXPECT_EQ(reply, QStringLiteral("调服务出错\r\n错误原因：no"));
    EXPECT_EQ(m_calls.at(0).field("vc_inter_code"), QString());
}

} // namespace
