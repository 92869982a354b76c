// Signals between sessions (dbms_alert.signal) on the server: sent when the signalling transaction commits, received
// by every session that watches the name without waiting for a poll, and never sent by work rolled back.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QObject>
#include <QTemporaryDir>

#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"
#include "tests/platform/sql/postgres/ServerClone.h"

namespace mavu::test {
namespace {

using sql::Database;

/// A table of the SQLite case (the server's cases write the schema's version table).
constexpr const char* kTable = "create table t_alert_row (l_id number(10) not null, "
                               "constraint pk_t_alert_row primary key (l_id))";

/// The signals of one name a session's watch received, in order.
struct Received {
    QObject context;
    std::vector<std::string> messages;

    void watch(Database& db, const std::string& name) {
        ASSERT_TRUE(db.watchAlerts(name, &context, [this](const std::string& m) { messages.push_back(m); }));
    }
    /// Waits for the message `last`, and gives every message received until then.
    std::vector<std::string> until(const std::string& last) {
        processEventsUntil([&] { return !messages.empty() && messages.back() == last; });
        return messages;
    }
};

class AlertsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!serverAvailable())
            GTEST_SKIP() << "MAVU_TEST_PG is not set: the PostgreSQL tests run under scripts/with-postgres (make test)";
        ensureApplication();
        m_clone = std::make_unique<ServerClone>();
        m_watcher = std::make_unique<Database>(m_clone->connection("watcher"));
        m_signaller = std::make_unique<Database>(m_clone->connection("signaller"));
    }
    void TearDown() override {
        m_watcher.reset();
        m_signaller.reset();
        m_clone.reset();
    }

    std::unique_ptr<ServerClone> m_clone;
    std::unique_ptr<Database> m_watcher;
    std::unique_ptr<Database> m_signaller;
};

TEST_F(AlertsTest, ASignalCommittedByOneSessionReachesTheOthersWatchAtOnce) {
    Received received;
    received.watch(*m_watcher, "mavu_test");
    Received other;
    other.watch(*m_watcher, "mavu_other");

    m_signaller->execute("begin insert into mavu_memtable_refresh (table_name) values ('a'); "
                         "dbms_alert.signal('MAVU_TEST', 'first'); end;");
    EXPECT_EQ(received.until("first"), std::vector<std::string>{"first"});
    EXPECT_EQ(other.messages, std::vector<std::string>{});

    sql::Binds binds;
    binds.set("m", sql::Value::integer(42));
    m_signaller->begin();
    m_signaller->execute("begin dbms_alert.signal('mavu_test', :m); end;", &binds);
    m_signaller->execute("insert into mavu_memtable_refresh (table_name) values ('b')");
    m_signaller->commit();
    EXPECT_EQ(received.until("42"), (std::vector<std::string>{"first", "42"}));
}

TEST_F(AlertsTest, WorkRolledBackSendsNoSignal) {
    Received received;
    received.watch(*m_watcher, "mavu_test");

    m_signaller->begin();
    m_signaller->execute("begin dbms_alert.signal('mavu_test', 'rolled back'); end;");
    m_signaller->rollback();
    // A block that fails after its signal rolls back with it (the key exists).
    m_signaller->execute("insert into mavu_memtable_refresh (table_name) values ('a')");
    EXPECT_THROW(m_signaller->execute("begin dbms_alert.signal('mavu_test', 'failed block'); "
                                      "insert into mavu_memtable_refresh (table_name) values ('a'); end;"),
                 sql::SqlError);
    // A handler that undoes the statement after the signal keeps the signal, as it keeps the work before.
    m_signaller->execute(
        "begin dbms_alert.signal('mavu_test', 'kept'); "
        "begin insert into mavu_memtable_refresh (table_name) values ('a'); exception when others then null; end; "
        "end;");
    // Signals come in commit order: had the others been sent they would stand before this one.
    EXPECT_EQ(received.until("kept"), std::vector<std::string>{"kept"});
}

TEST_F(AlertsTest, AWatchStartedInsideATransactionThatRollsBackStillReceives) {
    Received received;
    m_watcher->begin();
    m_watcher->execute("insert into mavu_memtable_refresh (table_name) values ('a')");
    received.watch(*m_watcher, "mavu_test");
    m_watcher->rollback();
    m_signaller->execute("begin dbms_alert.signal('mavu_test', 'after'); end;");
    EXPECT_EQ(received.until("after"), std::vector<std::string>{"after"});
}

TEST_F(AlertsTest, TheSignallingSessionReceivesItsOwnSignalAfterItsCommit) {
    Received received;
    received.watch(*m_signaller, "mavu_test");
    m_signaller->execute(
        "begin insert into mavu_memtable_refresh (table_name) values ('a'); dbms_alert.signal('mavu_test', 'own'); "
        "end;");
    // Read with the commit's answer, not from the socket: handed on through the event loop.
    EXPECT_EQ(received.until("own"), std::vector<std::string>{"own"});
}

TEST_F(AlertsTest, ANameThatIsNoIdentifierIsRefused) {
    QObject context;
    for (const char* name : {"", "two words", "mavu\"x", "1abc", "a_name_longer_than_thirty_bytes"}) {
        EXPECT_THROW(m_watcher->watchAlerts(name, &context, [](const std::string&) {}), sql::SqlError) << name;
        EXPECT_THROW(m_signaller->execute("begin dbms_alert.signal('" + std::string(name) + "', 'x'); end;"),
                     sql::SqlError)
            << name;
    }
    EXPECT_THROW(m_signaller->execute("begin dbms_alert.signal('mavu_test'); end;"), sql::SqlError);
}

TEST(SqliteAlertsTest, ASignalRunsAndNothingIsWatched) {
    ensureApplication();
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("alerts.db")));
    QObject context;
    EXPECT_FALSE(db.watchAlerts("mavu_test", &context, [](const std::string&) {}));
    db.execute(kTable);
    db.execute("begin insert into t_alert_row (l_id) values (1); dbms_alert.signal('mavu_test', 'x'); end;");
    EXPECT_EQ(db.query("select count(*) from t_alert_row").integer(0, 0), 1);
}

} // namespace
} // namespace mavu::test
