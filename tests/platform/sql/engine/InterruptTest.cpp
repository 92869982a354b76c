// Interrupting a statement and bounding its time: ORA-01013, and nothing of its work is kept.

#include <gtest/gtest.h>

#include "platform/sql/Database.h"
#include "tests/platform/sql/engine/EngineTestSupport.h"

using namespace mavu::sql;
using mavu::sql::test::rowsOf;
using mavu::sql::test::scalar;

namespace {

// Interrupts and timeouts both end in this same message, so the tests compare it whole.
constexpr const char* kCancelled = "ORA-01013: user requested cancel of current operation";
/// A select that runs until it is stopped.
constexpr const char* kEndless = "select count(*) from (select rownum rn from dual connect by rownum <= 1e30)";

// Every test starts from a table holding the single row 1, so any other id in ids() was left by a
// statement of the test.
class InterruptTest : public ::testing::Test {
protected:
    void SetUp() override { db.executeScript("create table t (l_id number(10)); insert into t values (1);"); }

    /// The message the statement fails with; empty when it succeeds.
    std::string failureOf(const std::string& sql) {
        // Only SqlError is turned into text; another exception leaves the helper and fails the
        // test.
        try {
            db.execute(sql);
        } catch (const SqlError& e) {
            return e.message().toStdString();
        }
        return {};
    }

    std::vector<std::string> ids() { return rowsOf(db, "select l_id from t order by l_id"); }

    Database db{QStringLiteral(":memory:")};
};

TEST_F(InterruptTest, ARequestBeforeAStatementStopsThatOneOnly) {
    // Nothing is running yet, so the request stays pending. The insert of 2 uses it up and the
    // insert of 3 runs normally.
    db.interrupt();
    EXPECT_EQ(failureOf("insert into t values (2)"), kCancelled);
    EXPECT_EQ(failureOf("insert into t values (3)"), "");
    EXPECT_EQ(ids(), (std::vector<std::string>{"1", "3"}));
}

TEST_F(InterruptTest, AStatementInterruptedWhileItRunsRollsBackItsBlock) {
    db.registerProcedure("sp_interrupt_endless", [](ProcedureCall& call) {
        // Interrupting from inside the running block needs no second thread or timing. The query
        // that follows fails, and its error passes through the procedure and ends the block,
        // taking the finished insert of 2 with it.
        call.database().interrupt();
        call.database().query(kEndless);
    });
    EXPECT_EQ(failureOf("begin insert into t values (2); sp_interrupt_endless; end;"), kCancelled);
    EXPECT_EQ(ids(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(scalar(db, "select count(*) from t"), 1);
}

TEST_F(InterruptTest, ACursorInterruptedWhileItStepsFailsAndTheNextStatementRuns) {
    // The cursor is opened before the request, so the interrupt must take effect in next().
    Cursor cursor = db.cursor(kEndless);
    db.interrupt();
    try {
        cursor.next();
        FAIL() << "no error";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.message().toStdString(), kCancelled);
    }
    // The failed cursor is still in scope here, and must not hinder a further statement.
    EXPECT_EQ(failureOf("insert into t values (2)"), "");
}

TEST_F(InterruptTest, AStatementPastItsTimeoutStopsAndKeepsNothing) {
    db.setStatementTimeout(50);
    // The first insert finishes well before the limit. The second gives its count only after 1e30
    // rows, so the timeout strikes there and both inserts are undone.
    EXPECT_EQ(failureOf(std::string("begin insert into t values (2); insert into t ") + kEndless + "; end;"),
              kCancelled);
    EXPECT_EQ(ids(), (std::vector<std::string>{"1"}));
    db.setStatementTimeout(0);
    EXPECT_EQ(failureOf("insert into t values (3)"), "");
}

} // namespace
