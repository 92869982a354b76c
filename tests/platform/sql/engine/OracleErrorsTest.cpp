// Failures that need more than one connection, or a procedure, to be produced.

#include <gtest/gtest.h>

#include "platform/sql/Database.h"
#include "tests/platform/sql/engine/EngineTestSupport.h"
#include "tests/support/LabelledCase.h"

using namespace mavu::sql;
using mavu::sql::test::scalar;
using mavu::sql::test::TempDatabase;

namespace {

// The same statement is run twice: first while another connection holds the database, then after
// it has let go.
struct BusyCase : testsupport::LabelledCase {
    const char* sql;
    const char* named; ///< how the message names the statement that waited
};

class BusyTest : public ::testing::TestWithParam<BusyCase> {};

TEST_P(BusyTest, AWaitThatRanOutNamesTheStatementThatWaited) {
    // Declared before the connections so that it is destroyed after them, when both have closed
    // the file.
    TempDatabase file;
    Database holder(file.path());
    holder.executeScript("create table counter (n number(10)); insert into counter values (1);");
    OpenOptions impatient;
    // With no time to wait, the statement fails at once, which is why the expected message says 0
    // s.
    impatient.busyTimeoutMs = 0;
    Database waiter(file.path(), impatient);
    holder.begin();
    // The update inside an open transaction holds the write lock until the commit. The waiter was
    // opened earlier, so only its statement meets the lock.
    holder.execute("update counter set n = 2");
    try {
        waiter.execute(GetParam().sql);
        FAIL() << "no error";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.message().toStdString(),
                  std::string("ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired: the "
                              "database is busy with another connection's work; this statement waited 0 s for it "
                              "and did not run: ") +
                      GetParam().named);
    }
    holder.commit();
    // The same text now runs on the same connection, taking n from the holder's 2 to 10.
    waiter.execute(GetParam().sql);
    EXPECT_EQ(scalar(waiter, "select n from counter"), 10);
}

// In the second case the line breaks and indentation of the block shrink to single spaces in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Statements, BusyTest,
    ::testing::Values(BusyCase{{"Update"}, "update counter set n = 10", "update counter set n = 10"},
                      BusyCase{{"BlockOnSeveralLines"},
                               "begin\n  update counter set n = 10;\nend;",
                               "begin update counter set n = 10; end;"}),
    testsupport::byLabel);

TEST(OracleErrorsTest, ALongStatementIsNamedByItsBeginning) {
    TempDatabase file;
    Database holder(file.path());
    holder.executeScript("create table t (vc_x varchar2(4000));");
    OpenOptions impatient;
    impatient.busyTimeoutMs = 0;
    Database waiter(file.path(), impatient);
    holder.begin();
    holder.execute("insert into t values ('a')");
    const std::string long_(300, 'x');
    try {
        waiter.execute("insert into t values ('" + long_ + "')");
        FAIL() << "no error";
    } catch (const SqlError& e) {
        // The message shows the first 200 characters and then three dots. The text before the x's
        // takes 23 of them, which leaves 177 of the 300 x's.
        const std::string shown = "insert into t values ('" + long_.substr(0, 200 - 23) + "...";
        // Only the end is compared, since BusyTest already checks the full wording.
        EXPECT_TRUE(e.message().toStdString().ends_with(": " + shown)) << e.message().toStdString();
    }
    holder.rollback();
}

TEST(OracleErrorsTest, AProcedureSeesOraclesTextOfTheStatementItRan) {
    Database db(QStringLiteral(":memory:"));
    db.executeScript("create table terr (l_id number(10) not null, constraint pk_terr primary key (l_id)); "
                     "insert into terr values (1);");
    QString seen;
    // The procedure catches the error itself, so the block succeeds and the text is checked
    // outside through the captured variable.
    db.registerProcedure("sp_insert_twice", [&seen](ProcedureCall& call) {
        try {
            call.database().execute("insert into terr values (1)");
        } catch (const SqlError& e) {
            seen = e.message();
        }
    });
    db.execute("begin sp_insert_twice; end;");
    // The constraint was named in lower case, but the message gives it in upper case with its
    // schema, as Oracle does.
    EXPECT_EQ(seen, QStringLiteral("ORA-00001: unique constraint (MAVU.PK_TERR) violated"));
}

} // namespace
