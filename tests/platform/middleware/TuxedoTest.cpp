/*
 * Calls services by name through Tuxedo and TTuxedoService, then checks the result code, the reply
 * text and the rows left in tservicelog. The handlers write through the database of their context,
 * while the fixture counts rows over a separate connection, so a count shows what was committed
 * and not what a handler merely attempted. The registry and its interceptor belong to the whole
 * process, whereas the database file, the component and the login are rebuilt for each test.
 */
#include "platform/middleware/Tuxedo.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "platform/base/Session.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/ServiceRegistry.h"
#include "platform/sql/Database.h"

#include "tests/support/LabelledCase.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

// Writes through context.database and not a connection of its own, so the row shares the fate of
// the transaction the service runs in. A request without vc_text leaves text empty and still
// inserts a row.
void writeRow(ServiceContext& context) {
    QString text;
    context.request.GetItem(QStringLiteral("vc_text"), text);
    Binds binds;
    binds.set("op", Value::integer(context.operatorNo));
    binds.set("text", Value::text(text.toStdString()));
    context.database.execute("insert into tservicelog (l_operator_no, vc_text) values (:op, :text)", &binds);
}

void registerTestServices() {
    ServiceRegistry& bus = ServiceRegistry::instance();
    // Echoes every request item and adds the operator taken from the context. The result 5 is
    // neither zero nor negative, so a test can tell that the handler's own value came back.
    bus.registerService(QStringLiteral("svc_x"), [](ServiceContext& context) {
        for (int i = 0; i < context.request.Count(); ++i)
            context.reply.Add(context.request.Name(i), context.request.Value(i));
        context.reply.Add(QStringLiteral("operator"), context.operatorNo);
        return 5;
    });
    bus.registerService(QStringLiteral("svc_test_write"), [](ServiceContext& context) {
        writeRow(context);
        return 0;
    });
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    bus.registerService(QStringLiteral("svc_test_write_fail"), [](ServiceContext& context) -> int {
        writeRow(context);
        throw MavuError(QStringLiteral("写入后出错"));
    });
    // Fails by its result and not by an exception, after filling the reply, so the undone write
    // and the surviving reply can be checked together.
    bus.registerService(QStringLiteral("svc_test_write_refuse"), [](ServiceContext& context) {
        writeRow(context);
        context.reply.Add(QStringLiteral("vc_msg"), QStringLiteral("refused"));
        return -2;
    });
    // Calls another service while its own transaction is open. The inner reply stays in a local
    // string, so the outer reply is empty on success. With fail=1 the exception comes after the
    // inner call has already returned.
    bus.registerService(QStringLiteral("svc_test_nested"), [](ServiceContext& context) {
        QString reply;
        const int inner = Tuxedo::CallService(QStringLiteral("svc_test_write"), context.request.GetText(), reply);
        int fail = 0;
        context.request.GetItem(QStringLiteral("fail"), fail);
        if (fail != 0)
            throw MavuError(QStringLiteral("outer failed"));
        return inner;
    });
}

/// A fresh database file named by MAVU_DB with the "Z92Database" component on it, the test
/// services registered and operator 7 logged in.
class TuxedoTest : public testing::Test {
protected:
    // GoogleTest runs this for each suite, including those of the two derived fixtures, so the
    // same names are registered repeatedly when the suites share a process.
    static void SetUpTestSuite() { registerTestServices(); }

    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("mavu.db"));
        {
            // The inner scope closes this connection before the component is created on the same
            // file.
            mavu::sql::Database init(m_file);
            init.executeScript("create table tsysteminfo (l_init_date number(8));"
                               "create table tservicelog (l_operator_no number(10), vc_text varchar2(64));");
        }
        qputenv("MAVU_DB", m_file.toUtf8());
        m_database = std::make_unique<TQMDataBase>();
        m_database->SetDataBaseName(QStringLiteral("Z92Database"));
        mavu::Session::setOperator(7, QStringLiteral("tester"));
    }

    void TearDown() override {
        // Clearing the interceptor here also covers a test that left early through a failed
        // ASSERT, so the next test reaches the registered handlers again.
        ServiceRegistry::setInterceptor(nullptr);
        mavu::Session::clear();
        m_database.reset();
        qunsetenv("MAVU_DB");
    }

    // Opens a new connection on every call, so rows still pending in a service's transaction are
    // not counted.
    int64_t rows() {
        mavu::sql::Database db(m_file);
        return db.query("select count(*) from tservicelog").integer(0, 0);
    }

    // Declared before m_database because members are destroyed in reverse order: the component is
    // gone before the directory and its file are removed.
    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<TQMDataBase> m_database;
};

TEST_F(TuxedoTest, ReachesTheRegisteredHandler) {
    QString reply;
    EXPECT_EQ(Tuxedo::CallService(QStringLiteral("svc_x"), QStringLiteral("<a>1</a>"), reply), 5);
    const TqmPackage answer(reply);
    QString a;
    ASSERT_TRUE(answer.GetItem(QStringLiteral("a"), a));
    EXPECT_EQ(a, QStringLiteral("1"));
    QString missing;
    EXPECT_FALSE(answer.GetItem(QStringLiteral("b"), missing));
}

TEST_F(TuxedoTest, ARequestBeyondThePacketLimitIsRefusedUnread) {
    // The filler alone is kMaxTextLength characters long, so the 9 characters of the opening tag
    // and the 10 of the closing one take the request 19 beyond that length.
    const QString request =
        QStringLiteral("<vc_text>") + QString(TqmPackage::kMaxTextLength, u'x') + QStringLiteral("</vc_text>");
    QString reply;
    EXPECT_LT(Tuxedo::CallService(QStringLiteral("svc_test_write"), request, reply), 0);
    // The caller receives the same message that TqmPackage gives when it parses the text directly.
    // The row count then shows that the handler never wrote.
    EXPECT_EQ(reply, TqmPackage(request).Error());
    EXPECT_TRUE(reply.startsWith(QStringLiteral("报文长度[")));
    EXPECT_EQ(rows(), 0);
}

TEST_F(TuxedoTest, AnUnregisteredServiceFailsNamingIt) {
    QString reply;
    EXPECT_LT(Tuxedo::CallService(QStringLiteral("svc_nowhere"), QString(), reply), 0);
    EXPECT_EQ(reply, QStringLiteral("服务svc_nowhere不存在"));
}

TEST_F(TuxedoTest, AnUnregisteredHandlerIsGone) {
    ServiceRegistry::instance().registerService(QStringLiteral("svc_gone"), [](ServiceContext&) { return 0; });
    ServiceRegistry::instance().unregisterService(QStringLiteral("svc_gone"));
    QString reply;
    EXPECT_LT(Tuxedo::CallService(QStringLiteral("svc_gone"), QString(), reply), 0);
    EXPECT_EQ(reply, QStringLiteral("服务svc_gone不存在"));
}

// One call with its expected result, reply and number of committed rows. The leading string of
// each initializer goes to the LabelledCase base and becomes the test name, so labels must be
// unique.
struct OutcomeCase : testsupport::LabelledCase {
    const char* service;
    const char* request;
    int result;
    const char* reply;
    int64_t rows;
};

class TuxedoOutcome : public TuxedoTest, public testing::WithParamInterface<OutcomeCase> {};

// A write is kept only if the outermost handler returns without throwing and its result is not
// negative. The fixture starts with an empty table, so the expected count is the effect of this
// one call.
TEST_P(TuxedoOutcome, CommitsOnlyWhatSucceeded) {
    const OutcomeCase& c = GetParam();
    QString reply;
    EXPECT_EQ(Tuxedo::CallService(QString::fromUtf8(c.service), QString::fromUtf8(c.request), reply), c.result);
    EXPECT_EQ(reply, QString::fromUtf8(c.reply));
    EXPECT_EQ(rows(), c.rows);
}

// An exception becomes result -1 with its message as the reply, while a returned -2 passes through
// with the handler's own reply. In the nested cases the inner service succeeds both times: with
// fail=0 its row stays, giving 1, but with fail=1 it is undone with the outer call, giving 0. The
// inner call therefore must not commit by itself.
INSTANTIATE_TEST_SUITE_P(
    Services, TuxedoOutcome,
    testing::Values(OutcomeCase{"Written", "svc_test_write", "<vc_text>a</vc_text>", 0, "", 1},
                    OutcomeCase{"ThrowAfterWrite", "svc_test_write_fail", "<vc_text>a</vc_text>", -1, "写入后出错", 0},
                    OutcomeCase{"NegativeResult", "svc_test_write_refuse", "", -2, "<vc_msg>refused</vc_msg>", 0},
                    OutcomeCase{"NestedCallCommitted", "svc_test_nested", "<fail>0</fail>", 0, "", 1},
                    OutcomeCase{"NestedCallUndoneWithItsCaller", "svc_test_nested", "<fail>1</fail>", -1,
                                "outer failed", 0}),
    testsupport::byLabel);

// The packet claims operator 99 while the session holds 7. Both the echoed context and the stored
// row must show 7, so a request cannot choose whom it acts for.
TEST_F(TuxedoTest, HandlersSeeTheSessionsOperatorNotThePackets) {
    QString reply;
    ASSERT_EQ(Tuxedo::CallService(QStringLiteral("svc_x"), QStringLiteral("<l_operator_no>99</l_operator_no>"), reply),
              5);
    int op = 0;
    ASSERT_TRUE(TqmPackage(reply).GetItem(QStringLiteral("operator"), op));
    EXPECT_EQ(op, 7);

    ASSERT_EQ(Tuxedo::CallService(QStringLiteral("svc_test_write"), QStringLiteral("<l_operator_no>99</l_operator_no>"),
                                  reply),
              0);
    mavu::sql::Database db(m_file);
    EXPECT_EQ(db.query("select l_operator_no from tservicelog").integer(0, 0), 7);
}

TEST_F(TuxedoTest, AQueryRunsOutsideATransactionOfItsOwnAndAServiceInOne) {
    // One handler is registered both ways, so a differing answer can come only from the kind of
    // registration.
    const auto answerTransaction = [](ServiceContext& context) {
        context.reply.Add(QStringLiteral("inTransaction"), context.database.inTransaction() ? 1 : 0);
        return 0;
    };
    ServiceRegistry::instance().registerQuery(QStringLiteral("svc_test_query"), answerTransaction);
    ServiceRegistry::instance().registerService(QStringLiteral("svc_test_service"), answerTransaction);
    // std::pair deduces const char* from both literals, which gives the two entries one type
    // although the names differ in length.
    for (const auto& [service, expected] : {std::pair{"svc_test_query", 0}, std::pair{"svc_test_service", 1}}) {
        QString reply;
        ASSERT_EQ(Tuxedo::CallService(QString::fromLatin1(service), QString(), reply), 0) << reply.toStdString();
        // Starts at -1, a value the handler never reports, so it cannot be mistaken for either
        // answer.
        int inTransaction = -1;
        ASSERT_TRUE(TqmPackage(reply).GetItem(QStringLiteral("inTransaction"), inTransaction));
        EXPECT_EQ(inTransaction, expected) << service;
    }
    // The registry outlives the fixture, so names added inside a test are taken out again here.
    ServiceRegistry::instance().unregisterService(QStringLiteral("svc_test_query"));
    ServiceRegistry::instance().unregisterService(QStringLiteral("svc_test_service"));
}

TEST_F(TuxedoTest, WithoutTheModulesComponentUsesTheSettingsFile) {
    // With the component gone, the call has to open the file named by MAVU_DB itself. The row
    // count shows that it is the same file and that the write was committed.
    m_database.reset();
    QString reply;
    EXPECT_EQ(Tuxedo::CallService(QStringLiteral("svc_test_write"), QString(), reply), 0);
    EXPECT_EQ(rows(), 1);

    // The variable is changed between two calls and the second one already fails, so it is read at
    // call time. A file that does not exist is an error and is not replaced by a new database.
    qputenv("MAVU_DB", m_dir.filePath(QStringLiteral("missing.db")).toUtf8());
    EXPECT_LT(Tuxedo::CallService(QStringLiteral("svc_test_write"), QString(), reply), 0);
    EXPECT_TRUE(reply.startsWith(QStringLiteral("初始化TUXEDO失败"))) << reply.toStdString();
}

TEST_F(TuxedoTest, CallAServiceRunsOnTheEventLoop) {
    // The old text shows that CallAService empties the reply. Its 0 means only that the call was
    // accepted: the row appears once events are processed, so no handler result can be read from
    // the return value.
    QString reply = QStringLiteral("stale");
    EXPECT_EQ(Tuxedo::CallAService(QStringLiteral("svc_test_write"), QStringLiteral("<vc_text>async</vc_text>"), reply),
              0);
    EXPECT_TRUE(reply.isEmpty());
    EXPECT_EQ(rows(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(), 1);
}

TEST_F(TuxedoTest, ANamedServerCallsTheSameServices) {
    TTuxedoService server;
    // The test starts no server at this address, yet the connection succeeds and the handlers
    // registered in this process answer.
    ASSERT_TRUE(server.IniTuxedoConnection(QStringLiteral("10.0.0.2"), 7001));
    QString reply;
    EXPECT_EQ(server.CallService(QStringLiteral("svc_x"), QStringLiteral("<a>2</a>"), reply, true), 5);
    QString a;
    EXPECT_TRUE(TqmPackage(reply).GetItem(QStringLiteral("a"), a));
    EXPECT_EQ(a, QStringLiteral("2"));

    server.Disconnect();
    EXPECT_LT(server.CallService(QStringLiteral("svc_x"), QStringLiteral("<a>2</a>"), reply, true), 0);
    // The reply still held the echoed item from the first call, so this catches a failed call that
    // leaves an old answer behind.
    EXPECT_FALSE(reply.contains(QStringLiteral("<a>")));
}

struct EndpointCase : testsupport::LabelledCase {
    const char* address;
    int port;
};

class TuxedoBadEndpoint : public TuxedoTest, public testing::WithParamInterface<EndpointCase> {};

// A refused connection must also leave the object unable to call, even for svc_x, which is
// registered.
TEST_P(TuxedoBadEndpoint, DoesNotConnect) {
    TTuxedoService server;
    EXPECT_FALSE(server.IniTuxedoConnection(QString::fromUtf8(GetParam().address), GetParam().port));
    QString reply;
    EXPECT_LT(server.CallService(QStringLiteral("svc_x"), QString(), reply, true), 0);
}

// The two ports lie just outside the range 1 to 65535, and the blank address shows that spaces do
// not count as an address.
INSTANTIATE_TEST_SUITE_P(Endpoints, TuxedoBadEndpoint,
                         testing::Values(EndpointCase{"EmptyAddress", "", 7001},
                                         EndpointCase{"BlankAddress", "  ", 7001},
                                         EndpointCase{"PortZero", "10.0.0.1", 0},
                                         EndpointCase{"PortTooLarge", "10.0.0.1", 65536}),
                         testsupport::byLabel);

struct RecordedCall {
    QString server;
    QString service;
    QString request;
};

TEST_F(TuxedoTest, AnInterceptorTakesThePlaceOfTheBus) {
    std::vector<RecordedCall> calls;
    // The lambda holds calls by reference, so it must not be invoked after this test returns. It
    // answers 3 for every service, registered or not.
    ServiceRegistry::setInterceptor(
        [&calls](const QString& server, const QString& service, const QString& request, QString& reply) {
            calls.push_back({server, service, request});
            reply = QStringLiteral("<ok>1</ok>");
            return 3;
        });
    QString reply;
    EXPECT_EQ(Tuxedo::CallService(QStringLiteral("svc_sendrefmsg"), QStringLiteral("<vc_table_name>t</vc_table_name>"),
                                  reply),
              3);
    EXPECT_EQ(reply, QStringLiteral("<ok>1</ok>"));
    TTuxedoService server;
    ASSERT_TRUE(server.IniTuxedoConnection(QStringLiteral("10.0.0.3"), 7002));
    EXPECT_EQ(server.CallService(QStringLiteral("svc_test_write"), QString(), reply, true), 3);
    Tuxedo::CallAService(QStringLiteral("svc_ref_newmem"), QString(), reply);
    // The asynchronous call is recorded only when the event loop runs, so events are processed
    // before the calls are counted.
    QCoreApplication::processEvents();

    ASSERT_EQ(calls.size(), 3u);
    // The static calls carry an empty server, while a TTuxedoService passes its address and port
    // joined by a colon.
    EXPECT_EQ(calls[0].server, QString());
    EXPECT_EQ(calls[0].service, QStringLiteral("svc_sendrefmsg"));
    EXPECT_EQ(calls[0].request, QStringLiteral("<vc_table_name>t</vc_table_name>"));
    EXPECT_EQ(calls[1].server, QStringLiteral("10.0.0.3:7002"));
    EXPECT_EQ(calls[2].service, QStringLiteral("svc_ref_newmem"));
    // The registered svc_test_write was called above, but its handler never ran because the
    // interceptor answered first.
    EXPECT_EQ(rows(), 0);

    ServiceRegistry::setInterceptor(nullptr);
    // Without the interceptor the name is looked up in the registry again, where nothing is
    // registered under it.
    EXPECT_LT(Tuxedo::CallService(QStringLiteral("svc_sendrefmsg"), QString(), reply), 0);
}

} // namespace
