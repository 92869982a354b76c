// The message client between hosts on the PostgreSQL server (skipped without MAVU_TEST_PG): a message reaches its
// addressee's host when it is stored, sixteen hosts sending and taking messages lose and repeat none, and a host
// killed in the middle of saving rights leaves them as they were.
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/base/Session.h"
#include "platform/msgclient/MessageClient.h"
#include "platform/sql/Database.h"
#include "tests/platform/sql/postgres/ServerClone.h"

namespace {

using mavu::sql::Database;
using mavu::test::ServerClone;

constexpr int kSender = 5;
constexpr int kAddressee = 7;
/// The argument that makes the test binary a host that saves operator 7's message rights on a connection.
constexpr const char* kRightsHostArgument = "--rights-host";
constexpr const char* kRightsHostName = "rights_host";

TqmMsg message(int receiver) {
    TqmMsg msg;
    msg.MsgType = QStringLiteral("432");
    msg.MsgTitle = QStringLiteral("证券调整需要复核!");
    msg.Receivers = QString::number(receiver);
    return msg;
}

class ServerMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!mavu::test::serverAvailable())
            GTEST_SKIP() << "MAVU_TEST_PG is not set: the PostgreSQL tests run under scripts/with-postgres (make test)";
        m_clone = std::make_unique<ServerClone>();
    }
    void TearDown() override {
        mavu::Session::clear();
        m_clone.reset();
    }
    std::unique_ptr<Database> host(const std::string& name) {
        return std::make_unique<Database>(m_clone->connection(name));
    }
    static void login(int operatorNo) { mavu::Session::setOperator(operatorNo, QStringLiteral("op")); }

    std::unique_ptr<ServerClone> m_clone;
};

TEST_F(ServerMessagesTest, AMessageReachesTheAddresseesHostWhenItIsStored) {
    const auto receiving = host("host7");
    const auto sending = host("host5");
    TMessageClient receiver(*receiving);
    TMessageClient sender(*sending);
    std::vector<int> arrived;
    QObject::connect(&receiver, &TMessageClient::messageArrived, [&](int handle) { arrived.push_back(handle); });
    login(kAddressee);
    receiver.start();
    // No poll runs: the client's timer stops; the message's signal has the receiving host poll.
    for (QTimer* timer : receiver.findChildren<QTimer*>())
        timer->stop();

    login(kSender);
    sending->begin();
    sender.SendMsg(message(kAddressee));
    sending->rollback();
    const int kept = sender.SendMsg(message(kAddressee));
    login(kAddressee);
    EXPECT_TRUE(mavu::test::processEventsUntil([&] { return !arrived.empty(); }));
    EXPECT_EQ(arrived, std::vector<int>{kept});
}

// Sixteen hosts send messages to one operator at once, then sixteen hosts of that operator take them at once: every
// message is stored once and announced once.
TEST_F(ServerMessagesTest, SixteenHostsLoseNoMessageAndAnnounceEachOnce) {
    constexpr int kHosts = 16;
    constexpr int kEach = 20;
    std::vector<std::unique_ptr<Database>> sessions;
    std::vector<std::unique_ptr<TMessageClient>> clients;
    std::vector<std::vector<int>> announced(kHosts);
    for (int h = 0; h < kHosts; ++h) {
        sessions.push_back(host("host" + std::to_string(h)));
        clients.push_back(std::make_unique<TMessageClient>(*sessions.back()));
        QObject::connect(
            clients.back().get(), &TMessageClient::messageArrived, clients.back().get(),
            [&announced, h](int handle) { announced[h].push_back(handle); }, Qt::DirectConnection);
    }
    const auto runAll = [&](const std::function<void(TMessageClient&)>& work) {
        EXPECT_EQ(mavu::test::runAtOnce(kHosts, [&](int h) { work(*clients[h]); }), std::vector<std::string>(kHosts));
    };
    login(kSender);
    runAll([](TMessageClient& c) {
        for (int i = 0; i < kEach; ++i)
            c.SendMsg(message(kAddressee));
    });
    EXPECT_EQ(sessions[0]->query("select count(*), count(distinct l_msg_no) from tmavumessage").integer(0, 1),
              kHosts * kEach);
    EXPECT_EQ(sessions[0]->query("select count(*) from tmavumessage").integer(0, 0), kHosts * kEach);

    login(kAddressee);
    runAll([](TMessageClient& c) { c.poll(); });
    std::multiset<int> handles;
    for (const std::vector<int>& one : announced)
        handles.insert(one.begin(), one.end());
    EXPECT_EQ(handles.size(), static_cast<size_t>(kHosts * kEach));
    EXPECT_EQ(std::set<int>(handles.begin(), handles.end()).size(), static_cast<size_t>(kHosts * kEach));
    EXPECT_EQ(sessions[0]->query("select count(*) from tmavumessageread").integer(0, 0), kHosts * kEach);
}

// The host saves operator 7's rights (a delete and three inserts in one transaction); the third insert waits for a
// key this test holds, and the host is killed there.
TEST_F(ServerMessagesTest, AHostKilledWhileSavingRightsLeavesThemAsTheyWere) {
    mavu::test::PgClient& server = m_clone->client();
    ASSERT_EQ(server.run("INSERT INTO tmavumsgright VALUES (7, '401', '0'), (7, '402', '1')"), "");
    mavu::test::PgClient holder(m_clone->connection("holder").toStdString());
    ASSERT_EQ(holder.run("BEGIN; INSERT INTO tmavumsgright VALUES (7, '433', '1')"), "");

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl(QCoreApplication::applicationFilePath().toLocal8Bit().constData(), "msgclient_server_test",
              kRightsHostArgument, m_clone->connection(kRightsHostName).toLocal8Bit().constData(), nullptr);
        _exit(127);
    }
    const std::string waiting = std::string("SELECT count(*) FROM pg_stat_activity WHERE application_name = '") +
                                kRightsHostName + "' AND wait_event_type = 'Lock'";
    const bool blocked = mavu::test::processEventsUntil([&] { return server.value(waiting) == "1"; });
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(blocked) << "the host never reached the held key";
    EXPECT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(holder.run("ROLLBACK"), "");

    // Its session ends and its work with it: the rights are those before, and they can be saved again.
    const std::string gone =
        std::string("SELECT count(*) FROM pg_stat_activity WHERE application_name = '") + kRightsHostName + "'";
    EXPECT_TRUE(mavu::test::processEventsUntil([&] { return server.value(gone) == "0"; }));
    const auto rows = server.rows("SELECT vc_msg_type, c_receive FROM tmavumsgright WHERE l_operator_no = 7 "
                                  "ORDER BY vc_msg_type");
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"401", "0"}, {"402", "1"}}));
    const auto session = host("host5");
    TMessageClient client(*session);
    login(kSender);
    client.setEditedRights({{QStringLiteral("431"), false}});
    EXPECT_EQ(client.UpdateMsgRight(QStringLiteral("7")), 1);
    EXPECT_EQ(server.value("SELECT string_agg(vc_msg_type || c_receive, ',') FROM tmavumsgright"), "4310");
}

} // namespace

/// As a host on `connection`: saves operator 7's message rights 431, 432 and 433 as operator 5.
int runRightsHost(const QString& connection) {
    try {
        Database db(connection);
        mavu::Session::setOperator(kSender, QStringLiteral("op"));
        TMessageClient client(db);
        client.setEditedRights(
            {{QStringLiteral("431"), true}, {QStringLiteral("432"), false}, {QStringLiteral("433"), true}});
        return client.UpdateMsgRight(QStringLiteral("7")) == 1 ? 0 : 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QLatin1String(kRightsHostArgument))
        return runRightsHost(QString::fromLocal8Bit(argv[2]));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
