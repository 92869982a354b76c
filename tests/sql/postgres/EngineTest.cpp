// The engine through Database on the PostgreSQL server: values both ways, the server's failures in Oracle's words,
// Oracle's transaction behaviour, the lock timeout and the time limit.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"
#include "platform/sql/postgres/Schema.h"
#include "tests/sql/postgres/PgClient.h"

namespace mavu::test {
namespace {

using sql::Binds;
using sql::Database;
using sql::SqlError;
using sql::Value;

// Written as Oracle DDL, which schemaText turns into the server's. The tests depend on its
// details: the constraint's name appears in ORA-00001, the two not null columns give the NULL
// failures, and vc_fund_code's length of 16 is the limit in ORA-12899. The sequence starts at 5 in
// steps of 2, so its values 5 and 7 can't be mistaken for those of a sequence with default
// settings.
constexpr const char* kFixture = R"(
create table t_pg_fund (
    l_fund_id number(10) not null,
    vc_fund_code varchar2(16) not null,
    vc_remark varchar2(32),
    en_asset number(18,2),
    en_ratio number(20,10),
    d_build date,
    c_status char(1),
    constraint pk_t_pg_fund primary key (l_fund_id)
);
create sequence s_pg_fund start with 5 increment by 2;
)";

/// A database of the test's own, cloned from the template scripts/with-postgres made, with the fixture's tables;
/// dropped at the end.
class ServerDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* server = std::getenv("MAVU_TEST_PG");
        // The skip returns from SetUp and keeps the test body from running. TearDown still runs,
        // with m_admin and m_db null.
        if (server == nullptr || *server == '\0')
            GTEST_SKIP() << "MAVU_TEST_PG is not set: the PostgreSQL tests run under scripts/with-postgres (make test)";
        // The process id keeps test processes that run at once apart, the counter the tests within
        // one process: the second test of process 4711 gets mavu_engine_4711_2.
        static std::atomic<int> made{0};
        m_name = "mavu_engine_" + std::to_string(getpid()) + "_" + std::to_string(++made);
        // This connection stays on the database that MAVU_TEST_PG names and is kept until
        // TearDown, because PostgreSQL can't drop a database over a connection to that same
        // database.
        m_admin = std::make_unique<PgClient>(server);
        ASSERT_EQ(m_admin->run("CREATE DATABASE " + m_name + " TEMPLATE mavu_template"), "");
        // The variable has to hold keyword=value pairs, not a URL, since dbname is appended as one
        // more pair.
        m_connection = QString::fromUtf8(server) + QStringLiteral(" dbname=") + QString::fromStdString(m_name);
        m_db = open();
        // The text is already in the server's dialect here, so it goes through executeNative. The
        // insert below is Oracle SQL and goes through execute.
        m_db->executeNative(sql::postgres::schemaText(kFixture));
        // The starting row of the tests in this fixture. No transaction is open, so it is
        // committed at once and other connections see it.
        m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code, en_asset) values (1, 'F1', 100.25)");
    }
    void TearDown() override {
        // The test's own connection closes before the drop. FORCE ends sessions that are still
        // connected, which would otherwise make the drop fail and leave the database behind.
        m_db.reset();
        if (m_admin)
            m_admin->run("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
    }

    // Each call opens a further connection to the test's database. The timeout is how long a
    // statement waits for a lock held by another connection before it fails with ORA-00054.
    std::unique_ptr<Database> open(int busyTimeoutMs = 10000) {
        sql::OpenOptions options;
        options.busyTimeoutMs = busyTimeoutMs;
        return std::make_unique<Database>(m_connection, options);
    }
    /// The fund codes, in id order, as another connection reads them.
    std::string committedCodes() {
        // A new connection sees committed rows only. While m_db has an open transaction that added
        // F2, the result is still F1.
        const auto other = open();
        const sql::ResultSet rows = other->query("select vc_fund_code from t_pg_fund order by l_fund_id");
        std::string codes;
        for (size_t r = 0; r < rows.rowCount(); ++r)
            codes += (codes.empty() ? "" : ",") + rows.value(r, 0).toText();
        return codes;
    }
    // Returns the message of the failure, or the fixed text "no failure" when the statement
    // succeeds, which callers compare with. Only SqlError is caught: an exception of another type
    // leaves the helper and fails the test.
    static std::string failureOf(Database& db, const std::string& sql) {
        try {
            db.execute(sql);
        } catch (const SqlError& e) {
            return e.message().toStdString();
        }
        return "no failure";
    }

    std::string m_name;
    QString m_connection;
    std::unique_ptr<PgClient> m_admin;
    std::unique_ptr<Database> m_db;
};

TEST_F(ServerDatabaseTest, ValuesComeBackAsTheEngineHoldsThem) {
    const QDateTime built(QDate(2026, 3, 14), QTime(9, 26, 53));
    Binds binds;
    binds.set("id", Value::integer(2));
    binds.set("code", Value::text("F2"));
    // These eighteen digits are more than a double can hold: it would round the value to
    // 10000000000000000. It is therefore given as decimal text, and the doubled value in the query
    // below has to be exact as well.
    binds.set("asset", Value::exactNumber("9999999999999999.99"));
    // 0.125 is a power of two, so a double holds it exactly and the comparison below needs no
    // tolerance.
    binds.set("ratio", Value::real(0.125));
    binds.set("built", Value::date(built));
    binds.set("remark", Value::text(""));
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code, en_asset, en_ratio, d_build, vc_remark) "
                  "values (:id, :code, :asset, :ratio, :built, :remark)",
                  &binds);
    EXPECT_EQ(Database::isServerConnection(m_connection), true);
    EXPECT_EQ(m_db->dialect(), sql::Dialect::Postgres);

    Binds key;
    key.set("id", Value::integer(2));
    const sql::ResultSet rows = m_db->query(
        "select l_fund_id, vc_fund_code, en_asset, en_ratio, d_build, vc_remark, en_asset * 2 from t_pg_fund "
        "where l_fund_id = :id",
        key);
    ASSERT_EQ(rows.rowCount(), 1U);
    EXPECT_EQ(rows.value(0, 0), Value::integer(2));
    EXPECT_EQ(rows.value(0, 1), Value::text("F2"));
    EXPECT_EQ(rows.value(0, 2), Value::exactNumber("9999999999999999.99")); // every digit
    EXPECT_EQ(rows.value(0, 3), Value::real(0.125));
    EXPECT_EQ(rows.value(0, 4).toDateTime(), built);
    EXPECT_TRUE(rows.columns()[4].isDate);
    EXPECT_TRUE(rows.value(0, 5).isNull()); // Oracle's '' is NULL
    EXPECT_EQ(rows.value(0, 6), Value::exactNumber("19999999999999999.98"));

    // Oracle's dictionary over the server's catalogue.
    const sql::ResultSet types = m_db->query("select column_name, data_type, data_length from user_tab_columns "
                                             "where table_name = 'T_PG_FUND' and column_name in "
                                             "('VC_FUND_CODE', 'D_BUILD', 'C_STATUS') order by column_id");
    ASSERT_EQ(types.rowCount(), 3U);
    // Type and length are joined into one text: VARCHAR2 and 16 give VARCHAR216, DATE and 7 give
    // DATE7. The columns come in the order of the table's definition, through column_id.
    EXPECT_EQ(types.value(0, 1).toText() + types.value(0, 2).toText(), "VARCHAR216");
    EXPECT_EQ(types.value(1, 1).toText() + types.value(1, 2).toText(), "DATE7");
    EXPECT_EQ(types.value(2, 1).toText() + types.value(2, 2).toText(), "CHAR1");

    // Literals in place: texts that differ in a literal alone give their own rows.
    EXPECT_EQ(m_db->query("select vc_fund_code from t_pg_fund where l_fund_id = 1").value(0, 0), Value::text("F1"));
    EXPECT_EQ(m_db->query("select vc_fund_code from t_pg_fund where l_fund_id = 2").value(0, 0), Value::text("F2"));
    EXPECT_EQ(m_db->query("select en_asset from t_pg_fund where l_fund_id = 1").value(0, 0), Value::real(100.25));
    // execute returns the number of rows the statement changed, here the rows 1 and 2.
    EXPECT_EQ(m_db->execute("update t_pg_fund set vc_remark = 'x' where l_fund_id in (1, 2)"), 2);
}

TEST_F(ServerDatabaseTest, SequencesAndSysdateAreTheServers) {
    EXPECT_EQ(m_db->query("select s_pg_fund.nextval from dual").value(0, 0), Value::integer(5));
    EXPECT_EQ(m_db->query("select s_pg_fund.nextval from dual").value(0, 0), Value::integer(7));
    // currval repeats the last number this session drew and draws none itself. It needs an earlier
    // nextval in the same session; without one it is the ORA-08002 of the failure cases.
    EXPECT_EQ(m_db->query("select s_pg_fund.currval from dual").value(0, 0), Value::integer(7));

    const QDateTime fixed(QDate(2025, 1, 2), QTime(3, 4, 5));
    m_db->setClock([fixed] { return fixed; });
    // This is the first statement to read sysdate after setClock. Its division by zero must not
    // leave the session on the server's own time, which the next select checks.
    EXPECT_NE(failureOf(*m_db, "select sysdate, l_fund_id / 0 from t_pg_fund"), "no failure"); // undoes its setting
    EXPECT_EQ(m_db->query("select sysdate from dual").value(0, 0).toDateTime(), fixed);
    m_db->execute("update t_pg_fund set d_build = sysdate where l_fund_id = 1");
    EXPECT_EQ(m_db->query("select d_build from t_pg_fund").value(0, 0).toDateTime(), fixed);
    // A rollback undoes the session's clock setting with the rest: it is set again.
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code, d_build) values (3, 'F3', sysdate)");
    // Takes back the row F3 too, but the select after it must still read the fixed time.
    m_db->rollback();
    EXPECT_EQ(m_db->query("select sysdate from dual").value(0, 0).toDateTime(), fixed);
    m_db->setClock([] { return QDateTime::currentDateTime(); });
    // The two times are read one after the other, so they can't be expected to be equal. A
    // difference below five seconds, in either direction, passes.
    EXPECT_LT(
        std::abs(m_db->query("select sysdate from dual").value(0, 0).toDateTime().secsTo(QDateTime::currentDateTime())),
        5);
}

TEST_F(ServerDatabaseTest, TheServersFailuresInOraclesWords) {
    // The second row is needed by the subquery case below, which fails only if t_pg_fund has more
    // than one row.
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    struct Case {
        const char* sql;
        const char* message;
    };
    // The values lie just outside the limits. 12345678901234567 has seventeen digits before the
    // point, where number(18,2) has room for sixteen. The nine Chinese characters count two bytes
    // each, which makes the 18 in the message, not the 27 they take in UTF-8. The currval case
    // works because nothing has called nextval in this session.
    const Case cases[] = {
        {"insert into t_pg_fund (l_fund_id, vc_fund_code) values (1, 'X')",
         "ORA-00001: unique constraint (MAVU.PK_T_PG_FUND) violated"},
        {"insert into t_pg_fund (l_fund_id) values (9)",
         "ORA-01400: cannot insert NULL into (\"MAVU\".\"T_PG_FUND\".\"VC_FUND_CODE\")"},
        {"update t_pg_fund set vc_fund_code = null where l_fund_id = 1",
         "ORA-01407: cannot update (\"MAVU\".\"T_PG_FUND\".\"VC_FUND_CODE\") to NULL"},
        {"update t_pg_fund set en_asset = 12345678901234567 where l_fund_id = 1",
         "ORA-01438: value larger than specified precision allowed for this column"},
        {"select l_fund_id from t_pg_fund where l_fund_id = 'x'", "ORA-01722: invalid number"},
        {"select * from t_pg_missing", "ORA-00942: table or view does not exist: T_PG_MISSING"},
        {"select t.vc_missing from t_pg_fund t", "ORA-00904: \"T\".\"VC_MISSING\": invalid identifier"},
        {"select (select l_fund_id from t_pg_fund) from dual",
         "ORA-01427: single-row subquery returns more than one row"},
        {"select l_fund_id / 0 from t_pg_fund", "ORA-01476: divisor is equal to zero"},
        {"select sqrt(l_fund_id - 2) from t_pg_fund where l_fund_id = 1", "ORA-01428: argument is out of range"},
        {"select ln(l_fund_id - 1) from t_pg_fund where l_fund_id = 1", "ORA-01428: argument is out of range"},
        {"select exp(1e308) from dual", "ORA-01426: numeric overflow"},
        {"update t_pg_fund set d_build = sysdate + 1e10 where l_fund_id = 1",
         "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {"select s_pg_fund.currval from dual",
         "ORA-08002: sequence S_PG_FUND.CURRVAL is not yet defined in this session"},
        {"update t_pg_fund set vc_fund_code = '12345678901234567' where l_fund_id = 1",
         "ORA-12899: value too large for column"},
        {"update t_pg_fund set vc_fund_code = '中文中文中文中文中' where l_fund_id = 1",
         "ORA-12899: value too large for column \"T_PG_FUND\".\"VC_FUND_CODE\" (actual: 18, maximum: 16)"},
    };
    // Only the beginning of each message is compared, up to the length of the expected text, so a
    // case may leave out the details that follow.
    for (const Case& c : cases)
        EXPECT_EQ(failureOf(*m_db, c.sql).substr(0, std::string(c.message).size()), c.message) << c.sql;
    // The failures left the rows and the connection as they were.
    EXPECT_EQ(committedCodes(), "F1,F2");
}

// The server prepares a statement when it first runs: the block's names are looked up before its first step runs,
// as Oracle compiles a block, and inside a transaction the lookup leaves the transaction's work.
TEST_F(ServerDatabaseTest, ABlockNamingAMissingTableOrColumnRunsNoneOfItsSteps) {
    // The transaction is opened first to show that F2, inserted before the two refused blocks, is
    // still there to be committed after them.
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    // The handlers in both blocks would swallow a failure of a running step. That ORA-06550
    // reaches the caller all the same shows that the block never started, and so F3 is not
    // inserted either.
    EXPECT_EQ(failureOf(*m_db, "begin insert into t_pg_fund (l_fund_id, vc_fund_code) values (3, 'F3'); "
                               "begin insert into t_pg_nosuch values (1); exception when others then null; end; end;"),
              "ORA-06550: PL/SQL: ORA-00942: table or view does not exist: T_PG_NOSUCH");
    EXPECT_EQ(failureOf(*m_db, "begin insert into t_pg_fund (l_fund_id, vc_fund_code) values (3, 'F3'); "
                               "update t_pg_fund set vc_nosuch = 'x'; exception when others then null; end;"),
              "ORA-06550: PL/SQL: ORA-00904: \"VC_NOSUCH\": invalid identifier");
    m_db->commit();
    EXPECT_EQ(committedCodes(), "F1,F2");
}

// The server deduces a text bound of unknown type twice there (text selected, varchar compared): it is bound as text.
TEST_F(ServerDatabaseTest, ATextBothSelectedAndComparedWithAColumnIsBoundOnce) {
    // :code appears twice, once as a selected value and once in the comparison, but is set once in
    // the binds. :step moves the copy to a free id: row 1 is copied to 11, row 2 to 12.
    const std::string copy = "insert into t_pg_fund (l_fund_id, vc_fund_code, vc_remark) "
                             "select l_fund_id + :step, :code, vc_fund_code from t_pg_fund where vc_fund_code = :code";
    Binds binds;
    binds.set("step", Value::integer(10));
    binds.set("code", Value::text("F1"));
    m_db->execute(copy, &binds);
    // The second copy runs the same text inside a transaction and with another value, so a type or
    // value kept from the first run would show.
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    binds.set("code", Value::text("F2"));
    m_db->execute(copy, &binds);
    m_db->commit();
    // In id order these are the rows 1, 2, 11 and 12, the originals before their copies.
    EXPECT_EQ(committedCodes(), "F1,F2,F1,F2");
    const sql::ResultSet remarks = m_db->query("select vc_remark from t_pg_fund where l_fund_id > 10 order by 1");
    ASSERT_EQ(remarks.rowCount(), 2u);
    EXPECT_EQ(remarks.value(1, 0).toText(), "F2");
}

TEST_F(ServerDatabaseTest, AFailingStatementInsideATransactionLeavesItsEarlierWork) {
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    // After an error PostgreSQL refuses the rest of a transaction until a rollback, while Oracle
    // undoes the failing statement alone. The insert of F3 that follows succeeds only if the
    // engine provides Oracle's behaviour.
    EXPECT_NE(failureOf(*m_db, "insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'again')"), "no failure");
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (3, 'F3')");
    // F2 and F3 are still uncommitted here, so the other connection reads F1 alone.
    EXPECT_EQ(committedCodes(), "F1");
    m_db->commit();
    EXPECT_EQ(committedCodes(), "F1,F2,F3");

    // The first statement of a transaction fails: the transaction goes on.
    m_db->begin();
    // Fails for want of vc_fund_code. No statement has succeeded in this transaction yet, so there
    // is no earlier work to return to.
    EXPECT_NE(failureOf(*m_db, "insert into t_pg_fund (l_fund_id) values (4)"), "no failure");
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (4, 'F4')");
    m_db->commit();
    EXPECT_EQ(committedCodes(), "F1,F2,F3,F4");
}

TEST_F(ServerDatabaseTest, ACommitAfterAFailureASwallowingHandlerMetKeepsTheOtherRows) {
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    // The inner insert repeats the key 1, and its handler swallows the failure. Only that insert
    // may be undone: F3 from before it and F4 from after it both belong to the commit.
    m_db->execute("begin "
                  "  insert into t_pg_fund (l_fund_id, vc_fund_code) values (3, 'F3'); "
                  "  begin "
                  "    insert into t_pg_fund (l_fund_id, vc_fund_code) values (1, 'duplicate'); "
                  "  exception when others then null; "
                  "  end; "
                  "  insert into t_pg_fund (l_fund_id, vc_fund_code) values (4, 'F4'); "
                  "end;");
    m_db->commit();
    EXPECT_EQ(committedCodes(), "F1,F2,F3,F4");

    // A block's own commit after the handler.
    m_db->execute("begin "
                  "  insert into t_pg_fund (l_fund_id, vc_fund_code) values (5, 'F5'); "
                  "  begin "
                  "    insert into t_pg_fund (l_fund_id) values (6); "
                  "  exception when others then null; "
                  "  end; "
                  "  commit; "
                  "end;");
    // Row 6 failed for want of its fund code and was swallowed. Row 5 is there because of the
    // commit inside the block, since no transaction was begun outside it.
    EXPECT_EQ(committedCodes(), "F1,F2,F3,F4,F5");
}

TEST_F(ServerDatabaseTest, AProceduresArgumentsAreEvaluatedOnTheServer) {
    std::vector<Value> seen;
    // The procedure is a function in this process, but its arguments are SQL expressions that are
    // worked out before it is called. With n = 4 it receives 8 and xy, not the expressions' texts.
    // Arguments are counted from 0, so setOut(2) writes to the bind named out.
    m_db->registerProcedure("sp_pg_args", [&](sql::ProcedureCall& call) {
        seen = {call.argument(0), call.argument(1)};
        call.setOut(2, Value::text("done"));
    });
    Binds binds;
    binds.set("n", Value::integer(4));
    binds.set("out", Value());
    m_db->execute("begin sp_pg_args(:n * 2, nvl(null, 'x') || 'y', :out); end;", &binds);
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].toInt(), 8);
    EXPECT_EQ(seen[1], Value::text("xy"));
    EXPECT_EQ(*binds.find("out"), Value::text("done"));
}

TEST_F(ServerDatabaseTest, ARowAnotherConnectionHoldsIsBusyAfterTheLockTimeout) {
    // The wait has to end by this connection's short timeout. Both connections are used from one
    // thread, so m_db can't commit while the other one waits for its row.
    const auto other = open(200);
    m_db->begin();
    m_db->execute("update t_pg_fund set vc_remark = 'mine' where l_fund_id = 1");
    const std::string failure = failureOf(*other, "update t_pg_fund set vc_remark = 'theirs' where l_fund_id = 1");
    EXPECT_EQ(failure.substr(0, 9), "ORA-00054") << failure;
    m_db->commit();
    // The commit has released the row, and the connection that timed out can be used again without
    // being reopened.
    other->execute("update t_pg_fund set vc_remark = 'theirs' where l_fund_id = 1");
    EXPECT_EQ(m_db->query("select vc_remark from t_pg_fund").value(0, 0), Value::text("theirs"));
}

TEST_F(ServerDatabaseTest, TwoConnectionsWaitingForEachOtherAreADeadlock) {
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    // Opened with the default of ten seconds, which gives the server time to notice the deadlock.
    // With a short lock timeout the wait could end as ORA-00054 instead.
    const auto other = open();
    m_db->begin();
    other->begin();
    // Each connection first takes a row of its own, m_db row 1 and the other row 2. Both locks
    // must be held before either asks for the other's row, or no circle would form.
    m_db->execute("update t_pg_fund set vc_remark = 'a' where l_fund_id = 1");
    other->execute("update t_pg_fund set vc_remark = 'b' where l_fund_id = 2");
    // Each gives its locks up after its update, so that the other's wait ends once the server chose one to fail.
    const auto update = [](Database& db, const char* sql) {
        std::string failure = failureOf(db, sql);
        db.rollback();
        return failure;
    };
    std::string first;
    // This update blocks on the other connection's row, so it needs a thread of its own for the
    // main thread to send the update that closes the circle. It does not matter which of the two
    // reaches the server first.
    std::thread waiting([&] { first = update(*m_db, "update t_pg_fund set vc_remark = 'a' where l_fund_id = 2"); });
    const std::string second = update(*other, "update t_pg_fund set vc_remark = 'b' where l_fund_id = 1");
    // The thread writes first, so that text may be read only after the join.
    waiting.join();
    // One of them fails, the other goes on.
    const bool firstFailed = first != "no failure";
    // Which connection fails is the server's choice, so the test finds out and then expects
    // exactly one failure.
    EXPECT_EQ((firstFailed ? second : first), "no failure");
    // 55 is the length of the expected text; what follows it in the message is not compared.
    EXPECT_EQ((firstFailed ? first : second).substr(0, 55), "ORA-00060: deadlock detected while waiting for resource");
}

// Generates and counts 500 million rows, so that it is still running when a limit or interrupt of
// 300 ms comes. It reads no table of the fixture and so waits for no lock.
constexpr const char* kLongSelect = "select count(*) from (select rownum n from dual connect by rownum <= 500000000)";

TEST_F(ServerDatabaseTest, TheTimeLimitAndAnInterruptCancelAStatementOnTheServer) {
    // Inside a transaction the cancelled statement alone is undone.
    m_db->setStatementTimeout(300);
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    std::string failure = failureOf(*m_db, kLongSelect);
    EXPECT_EQ(failure.substr(0, 9), "ORA-01013") << failure;
    // Succeeds only if the cancelled select left the transaction open, with F2 still in it.
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (3, 'F3')");
    m_db->commit();
    // Zero switches the limit off. Left at 300 ms, it could cancel the second long select before
    // the interrupt does, and both give the same ORA-01013.
    m_db->setStatementTimeout(0);
    EXPECT_EQ(committedCodes(), "F1,F2,F3");

    // The main thread is blocked in the select, so the interrupt comes from another one. The pause
    // lets the statement start first, as an interrupt sent earlier would find nothing to cancel.
    std::thread interrupting([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        m_db->interrupt();
    });
    failure = failureOf(*m_db, kLongSelect);
    interrupting.join();
    EXPECT_EQ(failure.substr(0, 9), "ORA-01013") << failure;
    // The connection still answers after the interrupt, and the three committed rows are all
    // there.
    EXPECT_EQ(m_db->query("select count(*) from t_pg_fund").value(0, 0), Value::integer(3));
}

TEST(ServerConnectionTest, APasswordInTheConnectionTextIsRefusedUnread) {
    try {
        // The host does not exist, so an attempt to connect would fail with another message. The
        // hint at .pgpass shows that the text is refused before that, and the message must not
        // repeat the password.
        Database db(QStringLiteral("host=/nonexistent dbname=mavu password=s3cret"));
        FAIL() << "opened";
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral(".pgpass"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("s3cret")));
    }
    struct Case {
        const char* description;
        bool server;
    };
    // Keyword pairs and the URL scheme both mean a server. An equals sign alone does not: in the
    // last case it is part of a directory's name, and the text remains the path of a local file.
    for (const Case& c :
         {Case{"service=mavu", true}, Case{"host=/tmp dbname=mavu", true}, Case{"postgresql://db.example/mavu", true},
          Case{"var/mavu.db", false}, Case{"/home/a=b/mavu.db", false}})
        EXPECT_EQ(Database::isServerConnection(QString::fromUtf8(c.description)), c.server) << c.description;
}

} // namespace
} // namespace mavu::test
