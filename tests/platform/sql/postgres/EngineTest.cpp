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
#include "platform/sql/NativeStatement.h"
#include "platform/sql/SqlError.h"
#include "platform/sql/postgres/Schema.h"
#include "tests/platform/sql/postgres/PgClient.h"

namespace mavu::test {
namespace {

using sql::Binds;
using sql::Database;
using sql::SqlError;
using sql::Value;

// Runs Oracle statements through Database on a real server and checks the values read, the error
// texts and the rows left behind. Each test of the fixture class works in a cloned database that
// starts with this table, this sequence and one committed row, id 1 with code F1, on which the
// expected results build. Statements go through m_db; failureOf turns an error into a text to
// compare, and committedCodes reads the codes over a fresh connection, so that open work does not
// show. Tests of locks open a second Database beside m_db. The last test needs no server.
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
        if (server == nullptr || *server == '\0')
            GTEST_SKIP() << "MAVU_TEST_PG is not set: the PostgreSQL tests run under scripts/with-postgres (make test)";
        // The process id keeps test programs that run side by side apart, and the counter keeps
        // the tests of one process apart: process 4711 makes mavu_engine_4711_1, then
        // mavu_engine_4711_2.
        static std::atomic<int> made{0};
        m_name = "mavu_engine_" + std::to_string(getpid()) + "_" + std::to_string(++made);
        m_admin = std::make_unique<PgClient>(server);
        // run gives the failure's text, empty on success. The server refuses to copy a template
        // while another session is connected to it, so nothing may stay connected to
        // mavu_template.
        ASSERT_EQ(m_admin->run("CREATE DATABASE " + m_name + " TEMPLATE mavu_template"), "");
        m_connection = QString::fromUtf8(server) + QStringLiteral(" dbname=") + QString::fromStdString(m_name);
        m_db = open();
        // The fixture is written with Oracle's types, so schemaText has to turn it into the
        // server's before executeNative can run it.
        m_db->executeNative(sql::postgres::schemaText(kFixture));
        // No transaction is open, so the row is committed at once and other connections see it
        // from the start.
        m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code, en_asset) values (1, 'F1', 100.25)");
    }
    // The test's own connection closes first. FORCE ends any session still connected to the clone,
    // which would otherwise make the server refuse the drop.
    void TearDown() override {
        m_db.reset();
        // Null when SetUp skipped the test: GoogleTest calls TearDown then as well.
        if (m_admin)
            m_admin->run("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
    }

    // Opens one more session on the test's clone. The timeout bounds the wait for a lock another
    // session holds; the busy test passes 200 ms so that its wait ends soon.
    std::unique_ptr<Database> open(int busyTimeoutMs = 10000) {
        sql::OpenOptions options;
        options.busyTimeoutMs = busyTimeoutMs;
        return std::make_unique<Database>(m_connection, options);
    }
    /// The fund codes, in id order, as another connection reads them.
    std::string committedCodes() {
        // A session of its own sees committed rows only: while m_db holds an uncommitted F2, this
        // still gives "F1".
        const auto other = open();
        const sql::ResultSet rows = other->query("select vc_fund_code from t_pg_fund order by l_fund_id");
        std::string codes;
        for (size_t r = 0; r < rows.rowCount(); ++r)
            codes += (codes.empty() ? "" : ",") + rows.value(r, 0).toText();
        return codes;
    }
    // Runs the statement for its failure. One that succeeds keeps its effect and gives "no
    // failure", so callers compare with that text to tell the two apart. Only SqlError is caught;
    // another exception fails the test.
    static std::string failureOf(Database& db, const std::string& sql) {
        try {
            db.execute(sql);
        } catch (const SqlError& e) {
            return e.message().toStdString();
        }
        return "no failure";
    }

    std::string m_name;
    // The clone's connection text, from which open() makes each further session.
    QString m_connection;
    // Connected to the server's own database rather than the clone, as a session cannot drop the
    // database it is connected to.
    std::unique_ptr<PgClient> m_admin;
    std::unique_ptr<Database> m_db;
};

TEST_F(ServerDatabaseTest, ValuesComeBackAsTheEngineHoldsThem) {
    const QDateTime built(QDate(2026, 3, 14), QTime(9, 26, 53));
    Binds binds;
    binds.set("id", Value::integer(2));
    binds.set("code", Value::text("F2"));
    // The largest value number(18,2) holds: 16 digits before the point and 2 after. A double would
    // round it to 10000000000000000, so equality below shows that no step went through one.
    binds.set("asset", Value::exactNumber("9999999999999999.99"));
    // 0.125 is a power of two, exact in a double, so it can be compared for equality after the
    // round trip.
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
    // Type and length are run together: "VARCHAR2" and "16". The rows come in the table's column
    // order, so the code is first, then the date, then the status.
    EXPECT_EQ(types.value(0, 1).toText() + types.value(0, 2).toText(), "VARCHAR216");
    EXPECT_EQ(types.value(1, 1).toText() + types.value(1, 2).toText(), "DATE7");
    EXPECT_EQ(types.value(2, 1).toText() + types.value(2, 2).toText(), "CHAR1");

    // Literals in place: texts that differ in a literal alone give their own rows.
    EXPECT_EQ(m_db->query("select vc_fund_code from t_pg_fund where l_fund_id = 1").value(0, 0), Value::text("F1"));
    EXPECT_EQ(m_db->query("select vc_fund_code from t_pg_fund where l_fund_id = 2").value(0, 0), Value::text("F2"));
    EXPECT_EQ(m_db->query("select en_asset from t_pg_fund where l_fund_id = 1").value(0, 0), Value::real(100.25));
    // execute returns the number of rows the update changed.
    EXPECT_EQ(m_db->execute("update t_pg_fund set vc_remark = 'x' where l_fund_id in (1, 2)"), 2);
}

TEST_F(ServerDatabaseTest, SequencesAndSysdateAreTheServers) {
    // The sequence starts at 5 and steps by 2, so two calls give 5 and 7, and currval stays at 7.
    // currval is known only in a session that has called nextval, so it has to come last.
    EXPECT_EQ(m_db->query("select s_pg_fund.nextval from dual").value(0, 0), Value::integer(5));
    EXPECT_EQ(m_db->query("select s_pg_fund.nextval from dual").value(0, 0), Value::integer(7));
    EXPECT_EQ(m_db->query("select s_pg_fund.currval from dual").value(0, 0), Value::integer(7));

    const QDateTime fixed(QDate(2025, 1, 2), QTime(3, 4, 5));
    m_db->setClock([fixed] { return fixed; });
    // This is the first statement to read sysdate under the new clock, and its division by zero
    // makes it fail. The next query must still see the fixed time, so the engine may not take the
    // setting for made after a failure.
    EXPECT_NE(failureOf(*m_db, "select sysdate, l_fund_id / 0 from t_pg_fund"), "no failure"); // undoes its setting
    EXPECT_EQ(m_db->query("select sysdate from dual").value(0, 0).toDateTime(), fixed);
    m_db->execute("update t_pg_fund set d_build = sysdate where l_fund_id = 1");
    // Needs no condition: the table holds only the fixture's row at this point.
    EXPECT_EQ(m_db->query("select d_build from t_pg_fund").value(0, 0).toDateTime(), fixed);
    // A rollback undoes the session's clock setting with the rest: it is set again.
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code, d_build) values (3, 'F3', sysdate)");
    m_db->rollback();
    EXPECT_EQ(m_db->query("select sysdate from dual").value(0, 0).toDateTime(), fixed);
    m_db->setClock([] { return QDateTime::currentDateTime(); });
    // The two clock readings are taken one after the other, so they may differ a little; abs
    // allows for either being the later one.
    EXPECT_LT(
        std::abs(m_db->query("select sysdate from dual").value(0, 0).toDateTime().secsTo(QDateTime::currentDateTime())),
        5);
}

TEST_F(ServerDatabaseTest, TheServersFailuresInOraclesWords) {
    // A second row is needed for the case where a subquery returns more than one row. With F1
    // alone it would succeed.
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    struct Case {
        const char* sql;
        const char* message;
    };
    // The cases run in turn on one connection, and since each fails, none changes the rows for the
    // next. en_asset has room for 16 digits before the point, and 17 are given. The Chinese text
    // has 9 characters, counted as two bytes each: 18, over the column's 16. The currval case
    // holds because this session has not called nextval.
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
    // Only the start is compared, as long as the expected text, so a message may go on with
    // further detail.
    for (const Case& c : cases)
        EXPECT_EQ(failureOf(*m_db, c.sql).substr(0, std::string(c.message).size()), c.message) << c.sql;
    // The failures left the rows and the connection as they were.
    EXPECT_EQ(committedCodes(), "F1,F2");
}

// The server prepares a statement when it first runs: the block's names are looked up before its first step runs,
// as Oracle compiles a block, and inside a transaction the lookup leaves the transaction's work.
TEST_F(ServerDatabaseTest, ABlockNamingAMissingTableOrColumnRunsNoneOfItsSteps) {
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    // The missing table stands in an inner block whose handler swallows everything, yet the error
    // comes out: the lookup fails before any step runs, so no handler is in force and F3 is not
    // inserted.
    EXPECT_EQ(failureOf(*m_db, "begin insert into t_pg_fund (l_fund_id, vc_fund_code) values (3, 'F3'); "
                               "begin insert into t_pg_nosuch values (1); exception when others then null; end; end;"),
              "ORA-06550: PL/SQL: ORA-00942: table or view does not exist: T_PG_NOSUCH");
    EXPECT_EQ(failureOf(*m_db, "begin insert into t_pg_fund (l_fund_id, vc_fund_code) values (3, 'F3'); "
                               "update t_pg_fund set vc_nosuch = 'x'; exception when others then null; end;"),
              "ORA-06550: PL/SQL: ORA-00904: \"VC_NOSUCH\": invalid identifier");
    // After an error PostgreSQL answers a commit by rolling back, unless the failed part was
    // undone by itself. F2 among the committed codes shows that both failed lookups left the
    // transaction usable.
    m_db->commit();
    EXPECT_EQ(committedCodes(), "F1,F2");
}

// The server deduces a text bound of unknown type twice there (text selected, varchar compared): it is bound as text.
TEST_F(ServerDatabaseTest, ATextBothSelectedAndComparedWithAColumnIsBoundOnce) {
    // The step keeps the copies' keys free: row 1 is copied to 11 and row 2 to 12. In id order the
    // codes are then F1, F2, F1, F2. The statement runs once outside a transaction and once inside
    // one, with another code.
    const std::string copy = "insert into t_pg_fund (l_fund_id, vc_fund_code, vc_remark) "
                             "select l_fund_id + :step, :code, vc_fund_code from t_pg_fund where vc_fund_code = :code";
    Binds binds;
    binds.set("step", Value::integer(10));
    binds.set("code", Value::text("F1"));
    m_db->execute(copy, &binds);
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    binds.set("code", Value::text("F2"));
    m_db->execute(copy, &binds);
    m_db->commit();
    EXPECT_EQ(committedCodes(), "F1,F2,F1,F2");
    const sql::ResultSet remarks = m_db->query("select vc_remark from t_pg_fund where l_fund_id > 10 order by 1");
    ASSERT_EQ(remarks.rowCount(), 2u);
    // Sorted by the remark itself, F1 comes first, so the second row is the copy made with the
    // second bind.
    EXPECT_EQ(remarks.value(1, 0).toText(), "F2");
}

// The server matches a grouped select's expressions with its GROUP BY as written: their literals stay in the text.
TEST_F(ServerDatabaseTest, AGroupedSelectByAnExpressionWithLiteralsGivesEachOnesOwnGroups) {
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (3, 'G3')");
    // Builds the same select with another start position. The position stands in the select list,
    // the GROUP BY and the ORDER BY; as three separate parameters the server could not see them as
    // one expression and would refuse the column as not grouped.
    const auto groups = [&](int from) {
        const std::string at = std::to_string(from);
        const sql::ResultSet rows = m_db->query("select substr(vc_fund_code, " + at +
                                                ", 1), count(*) from t_pg_fund "
                                                "group by substr(vc_fund_code, " +
                                                at +
                                                ", 1) having count(*) > 0 "
                                                "order by substr(vc_fund_code, " +
                                                at + ", 1)");
        std::string text;
        for (size_t r = 0; r < rows.rowCount(); ++r)
            text += rows.value(r, 0).toText() + ":" + rows.value(r, 1).toText() + " ";
        return text;
    };
    // The first characters of F1, F2 and G3 make two groups, the second characters three. The
    // second call follows the first at once, so a statement reused with the old position would
    // show.
    EXPECT_EQ(groups(1), "F:2 G:1 ");
    EXPECT_EQ(groups(2), "1:1 2:1 3:1 ");
}

TEST_F(ServerDatabaseTest, AFailingStatementInsideATransactionLeavesItsEarlierWork) {
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    // PostgreSQL by itself refuses every further statement of a transaction after an error. The
    // insert of F3 that follows works only if the failed statement alone was undone.
    EXPECT_NE(failureOf(*m_db, "insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'again')"), "no failure");
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (3, 'F3')");
    // The transaction is still open: neither the failure nor the insert after it committed F2 or
    // F3.
    EXPECT_EQ(committedCodes(), "F1");
    m_db->commit();
    EXPECT_EQ(committedCodes(), "F1,F2,F3");

    // The first statement of a transaction fails: the transaction goes on.
    m_db->begin();
    // Here no earlier statement of the transaction precedes the failure, so the way back has to
    // exist before the first statement runs.
    EXPECT_NE(failureOf(*m_db, "insert into t_pg_fund (l_fund_id) values (4)"), "no failure");
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (4, 'F4')");
    m_db->commit();
    EXPECT_EQ(committedCodes(), "F1,F2,F3,F4");
}

TEST_F(ServerDatabaseTest, ACommitAfterAFailureASwallowingHandlerMetKeepsTheOtherRows) {
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    m_db->execute("begin "
                  "  insert into t_pg_fund (l_fund_id, vc_fund_code) values (3, 'F3'); "
                  "  begin "
                  "    insert into t_pg_fund (l_fund_id, vc_fund_code) values (1, 'duplicate'); "
                  "  exception when others then null; "
                  "  end; "
                  "  insert into t_pg_fund (l_fund_id, vc_fund_code) values (4, 'F4'); "
                  "end;");
    // The server does not report an error when it commits a failed transaction, it rolls back
    // instead. Only the rows read afterwards tell whether F2, F3 and F4 were kept.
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
    // The insert of row 6 lacks its code and is undone alone; F5, inserted before the inner block,
    // is committed by the block itself.
    EXPECT_EQ(committedCodes(), "F1,F2,F3,F4,F5");
}

/// A cell as the engine reads it: its type's letter and its text.
std::string cellOf(const Value& v) {
    // Null is tested first, as it would otherwise fall through to "T". An integer 5 gives "I:5"
    // and a null "N:", so a value of the right text but the wrong type still differs.
    return (v.isNull()                         ? "N"
            : v.type() == Value::Type::Integer ? "I"
            : v.type() == Value::Type::Real    ? "R"
                                               : "T") +
           std::string(":") + v.toText();
}

/// The first row of the statement's translation with its literals in the text, run untranslated.
std::string inTextRow(Database& db, const std::string& sql) {
    sql::NativeStatement native = db.prepareNative(db.translateForServer(sql));
    std::string row;
    // No row gives an empty text, which matches no cell, since even a null reads "N:".
    if (!native.step())
        return row;
    for (size_t c = 0; c < native.columnCount(); ++c) {
        // Starts as null, so the Null case below has nothing to set.
        Value v;
        switch (native.type(c)) {
        case Value::Type::Integer:
            v = Value::integer(native.integer(c));
            break;
        case Value::Type::Real:
            // Goes through a double, so digits beyond its precision are lost here. That is why
            // cases marked exactDigits are not compared with this row.
            v = Value::real(native.real(c));
            break;
        case Value::Type::Text:
            v = Value::text(std::string(native.text(c)));
            break;
        case Value::Type::Null:
            break;
        }
        row += (c ? " | " : "") + cellOf(v);
    }
    return row;
}

TEST_F(ServerDatabaseTest, LiteralsOfEveryKindGiveTheSameRowsAsParametersAsInTheText) {
    // The cases below look this row up by its code, its date and its status; the doubled quote
    // stores the code it's.
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code, c_status, d_build) values "
                  "(2, 'it''s', 'A', to_date('2026-03-14', 'yyyy-mm-dd'))");
    struct Case {
        const char* expression;
        const char* value; ///< as the engine reads it
        bool exactDigits;  ///< more digits than a double holds: the text's own translation is not compared
    };
    // Several values sit on a border between types. 1.5e3 is whole and so reads as an integer;
    // 2147483647 + 1 passes the 32-bit range; 2.675 rounds to 2.68 only in decimal arithmetic, as
    // the nearest double lies just below it. An empty text joined to 'x' counts as nothing instead
    // of making the result null.
    const Case cases[] = {
        {"12345678901234567890123456789012345678", "R:12345678901234567890123456789012345678", true},
        {"1234567890.123456789", "R:1234567890.123456789", true},
        {"-42", "I:-42", false},
        {"- 0.5 * 3", "R:-1.5", false},
        {"1.5e3", "I:1500", false},
        {"2147483647 + 1", "I:2147483648", false},
        {"'it''s'", "T:it's", false},
        {"''", "N:", false},
        {"null", "N:", false},
        {"'' || 'x'", "T:x", false},
        {"case when '' is null then 'empty' else 'not' end", "T:empty", false},
        {"nvl('', 'x') || 'y'", "T:xy", false},
        {"substr('abcdef', 2, 3)", "T:bcd", false},
        {"lpad('7', 5, '0')", "T:00007", false},
        {"round(2.675, 2)", "R:2.68", false},
        {"to_char(to_date('2026-03-14 09:26:53', 'yyyy-mm-dd hh24:mi:ss'), 'yyyymmdd hh24miss')", "T:20260314 092653",
         false},
        {"to_date('2026-03-14', 'yyyy-mm-dd') + 1 - to_date('2026-03-14', 'yyyy-mm-dd')", "I:1", false},
        {"(select vc_fund_code from t_pg_fund where vc_fund_code = 'it''s')", "T:it's", false},
        {"(select l_fund_id from t_pg_fund where d_build = to_date('20260314', 'yyyymmdd'))", "I:2", false},
        {"(select count(*) from t_pg_fund where en_asset = 100.25 and l_fund_id in (1, -1))", "I:1", false},
        {"(select count(*) from t_pg_fund where c_status = 'A')", "I:1", false},
        {"(select count(*) from t_pg_fund where l_fund_id = '2')", "I:1", false},
    };
    for (const Case& c : cases) {
        const std::string sql = std::string("select ") + c.expression + " from dual";
        // query sends the literals as parameters, while inTextRow leaves them in the statement.
        // Both have to give the same type and text.
        const std::string lifted = cellOf(m_db->query(sql).value(0, 0));
        EXPECT_EQ(lifted, c.value) << sql;
        if (!c.exactDigits) {
            EXPECT_EQ(lifted, inTextRow(*m_db, sql)) << sql;
        }
    }
    // A text bind in a place that tells no type is a text too.
    Binds binds;
    binds.set("t", Value::text("v"));
    EXPECT_EQ(
        cellOf(m_db->query("select case when :t is null then 'none' else :t || 'w' end from dual", binds).value(0, 0)),
        "T:vw");
    // Texts that differ in their literals alone share one prepared statement (the empty text, Oracle's NULL, is
    // a shape of its own).
    const uint64_t before = m_db->statementsPrepared();
    // The last code matches no row; the counts do not matter here, only how many statements were
    // prepared.
    for (const char* code : {"'F1'", "'it''s'", "'none'"})
        m_db->query(std::string("select count(*) from t_pg_fund where vc_fund_code = ") + code + " and l_fund_id > 0");
    EXPECT_EQ(m_db->statementsPrepared() - before, 1U);

    // A block's run whose number literals go between integers and fractions keeps every value.
    m_db->execute("begin "
                  "insert into t_pg_fund (l_fund_id, vc_fund_code, en_asset) values (10, 'A', 100); "
                  "insert into t_pg_fund (l_fund_id, vc_fund_code, en_asset) values (11, 'B', 100.5); "
                  "insert into t_pg_fund (l_fund_id, vc_fund_code, en_asset) values (12, 'C', 7); "
                  "insert into t_pg_fund (l_fund_id, vc_fund_code, en_asset) values (13, 'D', 1234567890123456.78); "
                  "insert into t_pg_fund (l_fund_id, vc_fund_code, en_asset) values (14, 'E', -7); "
                  "end;");
    const sql::ResultSet rows = m_db->query("select en_asset from t_pg_fund where l_fund_id >= 10 order by l_fund_id");
    std::string values;
    for (size_t r = 0; r < rows.rowCount(); ++r)
        values += (r ? " " : "") + cellOf(rows.value(r, 0));
    // Each value keeps its own type whatever its neighbours are: 100 stays an integer before
    // 100.5. If the first row's integer type held for the whole run, the fractions of the second
    // and fourth rows would be lost.
    EXPECT_EQ(values, "I:100 R:100.5 I:7 R:1234567890123456.78 I:-7");
}

TEST_F(ServerDatabaseTest, ALiteralTheStatementDependsOnStaysInItsText) {
    m_db->execute("begin "
                  "insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'E2'); "
                  "insert into t_pg_fund (l_fund_id, vc_fund_code) values (3, 'D_3'); "
                  "end;");
    // Joins the first column of the rows, so a wrong order shows as well as a wrong set.
    const auto column = [&](const std::string& sql) {
        const sql::ResultSet rows = m_db->query(sql);
        std::string out;
        for (size_t r = 0; r < rows.rowCount(); ++r)
            out += (r ? "," : "") + rows.value(r, 0).toText();
        return out;
    };
    struct Case {
        const char* sql;
        const char* rows;
    };
    // Each pair differs in a literal alone, the second run right after the first.
    const Case cases[] = {
        {"select vc_fund_code from t_pg_fund order by 1", "D_3,E2,F1"},
        {"select vc_fund_code, l_fund_id from t_pg_fund order by 2", "F1,E2,D_3"},
        {"select l_fund_id from (select l_fund_id from t_pg_fund order by l_fund_id) where rownum <= 1", "1"},
        {"select l_fund_id from (select l_fund_id from t_pg_fund order by l_fund_id) where rownum <= 2", "1,2"},
        {"select l_fund_id from t_pg_fund where rownum < 3 order by l_fund_id", "1,2"},
        {"select l_fund_id from t_pg_fund where rownum < 2 order by l_fund_id", "1"},
        {"select l_fund_id from t_pg_fund where vc_fund_code like 'D\\_%' escape '\\'", "3"},
        {"select l_fund_id from t_pg_fund where vc_fund_code like 'D!_%' escape '!'", "3"},
        {"select l_fund_id from t_pg_fund where vc_fund_code like '_2' order by 1", "2"},
        {"select to_char(to_date('2026-03-14', 'yyyy-mm-dd'), 'yyyy') from dual", "2026"},
        {"select to_char(to_date('2026-03-14', 'yyyy-mm-dd'), 'mm') from dual", "03"},
        {"select to_char(1234.5, '9999.99') from dual", " 1234.50"},
        {"select to_char(1234.5, '9999') from dual", " 1235"},
        {"select count(*) from (select rownum n from dual connect by rownum <= 3)", "3"},
        {"select count(*) from (select rownum n from dual connect by rownum <= 5)", "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(column(c.sql), c.rows) << c.sql;
}

TEST_F(ServerDatabaseTest, AFailingRowOfABlocksRunOfInsertsFailsAloneWithItsOwnError) {
    // Leaves the block open: each case adds its own "end;" or a handler before it.
    const auto insertRun = [](std::initializer_list<const char*> rows) {
        std::string block = "begin ";
        for (const char* row : rows)
            block += std::string("insert into t_pg_fund (l_fund_id, vc_fund_code) values (") + row + "); ";
        return block;
    };
    struct Case {
        std::string block;
        const char* message; ///< the failure's start; empty: none
        const char* codes;   ///< committed afterwards
    };
    // The cases share one database and run in order, so each list of codes builds on the one
    // before. The first two leave F1 alone, which frees ids 2 to 4 for the third. In the fifth,
    // row 6 has 17 characters for 16 places; its handler commits, and F5 stays.
    const Case cases[] = {
        // Without a handler the block is undone whole.
        {insertRun({"2, 'F2'", "3, 'F3'", "1, 'again'", "4, 'F4'"}) + "end;",
         "ORA-00001: unique constraint (MAVU.PK_T_PG_FUND) violated", "F1"},
        {insertRun({"2, 'F2'", "3, null", "4, 'F4'"}) + "end;",
         "ORA-01400: cannot insert NULL into (\"MAVU\".\"T_PG_FUND\".\"VC_FUND_CODE\")", "F1"},
        // The failing row alone is undone: the handler keeps the rows before it; those after it never ran.
        {insertRun({"2, 'F2'", "3, 'F3'", "1, 'again'", "4, 'F4'"}) + "exception when others then null; end;", "",
         "F1,F2,F3"},
        {insertRun({"1, 'first'", "5, 'F5'"}) + "exception when others then null; end;", "", "F1,F2,F3"},
        {insertRun({"5, 'F5'", "6, '12345678901234567'"}) + "exception when others then commit; end;", "",
         "F1,F2,F3,F5"},
        {insertRun({"7, 'F7'", "8, 'F8'", "9, 'F9'"}) + "end;", "", "F1,F2,F3,F5,F7,F8,F9"},
    };
    for (const Case& c : cases) {
        const std::string failure = failureOf(*m_db, c.block);
        // An empty message asks for "no failure" exactly; otherwise the start of the failure has
        // to match.
        EXPECT_EQ(*c.message ? failure.substr(0, std::string(c.message).size()) : failure,
                  *c.message ? c.message : "no failure")
            << c.block;
        EXPECT_EQ(committedCodes(), c.codes) << c.block;
    }

    // Inside a transaction a failing block leaves the transaction's earlier work, and the connection goes on.
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (10, 'F10')");
    EXPECT_EQ(failureOf(*m_db, insertRun({"11, 'F11'", "10, 'again'", "12, 'F12'"}) + "end;").substr(0, 9),
              "ORA-00001");
    // Ids 11 and 12 can be inserted now because the failed block took its own row 11 back, while
    // F10 from before it stays. The block counts as 1, not as the two rows it inserted.
    EXPECT_EQ(m_db->execute(insertRun({"11, 'F11'", "12, 'F12'"}) + "end;"), 1);
    m_db->commit();
    EXPECT_EQ(committedCodes(), "F1,F2,F3,F5,F7,F8,F9,F10,F11,F12");
}

TEST_F(ServerDatabaseTest, AProceduresArgumentsAreEvaluatedOnTheServer) {
    std::vector<Value> seen;
    m_db->registerProcedure("sp_pg_args", [&](sql::ProcedureCall& call) {
        // The procedure receives values, not expressions: with n = 4 the first argument arrives as
        // 8. Places count from 0, so setOut(2) writes the third argument.
        seen = {call.argument(0), call.argument(1)};
        call.setOut(2, Value::text("done"));
    });
    Binds binds;
    binds.set("n", Value::integer(4));
    // Bound as null beforehand, so that the call has a bind to put the result in.
    binds.set("out", Value());
    m_db->execute("begin sp_pg_args(:n * 2, nvl(null, 'x') || 'y', :out); end;", &binds);
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].toInt(), 8);
    EXPECT_EQ(seen[1], Value::text("xy"));
    EXPECT_EQ(*binds.find("out"), Value::text("done"));
}

TEST_F(ServerDatabaseTest, ARowAnotherConnectionHoldsIsBusyAfterTheLockTimeout) {
    const auto other = open(200);
    m_db->begin();
    // The row stays locked until the commit below, so the other session's update first waits its
    // 200 ms and then fails.
    m_db->execute("update t_pg_fund set vc_remark = 'mine' where l_fund_id = 1");
    const std::string failure = failureOf(*other, "update t_pg_fund set vc_remark = 'theirs' where l_fund_id = 1");
    EXPECT_EQ(failure.substr(0, 9), "ORA-00054") << failure;
    m_db->commit();
    // The same update now succeeds, which shows that the timeout left the other connection usable.
    other->execute("update t_pg_fund set vc_remark = 'theirs' where l_fund_id = 1");
    EXPECT_EQ(m_db->query("select vc_remark from t_pg_fund").value(0, 0), Value::text("theirs"));
}

TEST_F(ServerDatabaseTest, TwoConnectionsWaitingForEachOtherAreADeadlock) {
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    // Keeps the default wait of 10 seconds, long enough for the server to find the deadlock first.
    // With a short one an update could end as busy instead.
    const auto other = open();
    m_db->begin();
    other->begin();
    // Each session locks its own row first, m_db row 1 and other row 2. Only then does each ask
    // for the other's row, which closes the circle.
    m_db->execute("update t_pg_fund set vc_remark = 'a' where l_fund_id = 1");
    other->execute("update t_pg_fund set vc_remark = 'b' where l_fund_id = 2");
    // Each gives its locks up after its update, so that the other's wait ends once the server chose one to fail.
    const auto update = [](Database& db, const char* sql) {
        std::string failure = failureOf(db, sql);
        db.rollback();
        return failure;
    };
    std::string first;
    // The two updates need two threads, since each blocks until the server ends the wait. The
    // result goes into first, which may be read only after join.
    std::thread waiting([&] { first = update(*m_db, "update t_pg_fund set vc_remark = 'a' where l_fund_id = 2"); });
    const std::string second = update(*other, "update t_pg_fund set vc_remark = 'b' where l_fund_id = 1");
    waiting.join();
    // One of them fails, the other goes on.
    const bool firstFailed = first != "no failure";
    // Which session the server picks is not fixed, so either may be the one that fails, but
    // exactly one must.
    EXPECT_EQ((firstFailed ? second : first), "no failure");
    EXPECT_EQ((firstFailed ? first : second).substr(0, 55), "ORA-00060: deadlock detected while waiting for resource");
}

// Counts 500 million generated rows. It has to run well beyond 300 ms: if it finished sooner, the
// test would see no failure to check.
constexpr const char* kLongSelect = "select count(*) from (select rownum n from dual connect by rownum <= 500000000)";

TEST_F(ServerDatabaseTest, TheTimeLimitAndAnInterruptCancelAStatementOnTheServer) {
    // Inside a transaction the cancelled statement alone is undone.
    m_db->setStatementTimeout(300);
    m_db->begin();
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (2, 'F2')");
    std::string failure = failureOf(*m_db, kLongSelect);
    EXPECT_EQ(failure.substr(0, 9), "ORA-01013") << failure;
    // Runs in the same transaction as the cancelled select, so it works only if the cancel undid
    // that statement alone.
    m_db->execute("insert into t_pg_fund (l_fund_id, vc_fund_code) values (3, 'F3')");
    m_db->commit();
    // Lifts the limit before the second part. Both ways of cancelling give ORA-01013, so with the
    // limit still on the test could not tell that interrupt() ended the select.
    m_db->setStatementTimeout(0);
    EXPECT_EQ(committedCodes(), "F1,F2,F3");

    // The interrupt has to come from another thread, as this one is blocked in the select. The
    // pause gives the statement time to start on the server.
    std::thread interrupting([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        m_db->interrupt();
    });
    failure = failureOf(*m_db, kLongSelect);
    interrupting.join();
    EXPECT_EQ(failure.substr(0, 9), "ORA-01013") << failure;
    // The connection still answers after the interrupt, and the three committed rows are there.
    EXPECT_EQ(m_db->query("select count(*) from t_pg_fund").value(0, 0), Value::integer(3));
}

TEST(ServerConnectionTest, APasswordInTheConnectionTextIsRefusedUnread) {
    try {
        // The host does not exist, so a mere connection failure would throw too. The check for
        // .pgpass in the message tells the refusal from that.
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
    for (const Case& c :
         {Case{"service=mavu", true}, Case{"host=/tmp dbname=mavu", true}, Case{"postgresql://db.example/mavu", true},
          Case{"var/mavu.db", false}, Case{"/home/a=b/mavu.db", false}})
        EXPECT_EQ(Database::isServerConnection(QString::fromUtf8(c.description)), c.server) << c.description;
}

} // namespace
} // namespace mavu::test
