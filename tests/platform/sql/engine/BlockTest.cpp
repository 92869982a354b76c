/*
 * Runs PL/SQL blocks against an in-memory database and checks what they leave in table t. The
 * primary key on id is the usual means of failure: a repeated insert raises in the middle of a
 * block, and ids() then shows which rows survived. The cases cover commit, rollback and exception
 * handlers inside a block, a block within a caller's transaction, and registered procedures that
 * take arguments and set out binds. Blocks that cannot be resolved or translated must leave the
 * table empty.
 */
#include <gtest/gtest.h>

#include "platform/sql/Database.h"
#include "tests/platform/sql/engine/EngineTestSupport.h"

#include "tests/support/LabelledCase.h"

using namespace mavu::sql;
using mavu::sql::test::rowsOf;
using mavu::sql::test::scalar;

namespace {

class BlockTest : public ::testing::Test {
protected:
    void SetUp() override { db.execute("create table t (id number(10) primary key)"); }
    // Sorted, so that the comparisons do not depend on the order in which rows are stored.
    std::vector<std::string> ids() { return rowsOf(db, "select id from t order by id"); }

    Database db{QStringLiteral(":memory:")};
};

struct AtomicityCase : testsupport::LabelledCase {
    const char* block;
    // Whether the error reaches the caller. This is separate from what is kept: a handler that
    // does not raise can hide the error and still roll the work back.
    bool fails;
    std::vector<std::string> remaining;
};

class BlockAtomicityTest : public BlockTest, public ::testing::WithParamInterface<AtomicityCase> {};

// The third insert repeats a key, so it fails after two inserts that succeeded.
const AtomicityCase kAtomicityCases[] = {
    {"third_fails_leaves_nothing",
     "begin insert into t values (1); insert into t values (2); insert into t values (1); end;",
     true,
     {}},
    {"handler_raises_leaves_nothing",
     "begin insert into t values (1); insert into t values (2); insert into t values (1); commit; "
     "exception when others then rollback; raise; end;",
     true,
     {}},
    {"handler_without_raise_swallows_and_leaves_nothing",
     "begin insert into t values (1); insert into t values (2); insert into t values (1); commit; "
     "exception when others then rollback; end;",
     false,
     {}},
    {"commit_keeps_what_came_before",
     "begin insert into t values (1); commit; insert into t values (2); insert into t values (1); end;",
     true,
     {"1"}},
    {"handler_without_rollback_keeps_the_statements_that_succeeded",
     "begin insert into t values (1); insert into t values (1); exception when others then null; end;",
     false,
     {"1"}},
    {"rollback_step_undoes_and_work_goes_on",
     "begin insert into t values (1); rollback; insert into t values (2); end;",
     false,
     {"2"}},
    {"success_commits_at_the_end", "begin insert into t values (1); insert into t values (2); end;", false, {"1", "2"}},
};

TEST_P(BlockAtomicityTest, LeavesOnlyCommittedWork) {
    const AtomicityCase& c = GetParam();
    if (c.fails)
        EXPECT_THROW(db.execute(c.block), SqlError);
    else
        EXPECT_NO_THROW(db.execute(c.block));
    EXPECT_EQ(ids(), c.remaining);
    // Whether it succeeded or failed, a block started outside a transaction must not leave one
    // open.
    EXPECT_FALSE(db.inTransaction());
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockAtomicityTest, ::testing::ValuesIn(kAtomicityCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(BlockTest, FailingBlockInsideCallerTransactionUndoesOnlyItself) {
    db.begin();
    db.execute("insert into t values (5)");
    // The block inserts 6 and then fails on the repeated 5. Its own 6 is undone, while the
    // caller's uncommitted 5 stays.
    EXPECT_THROW(db.execute("begin insert into t values (6); insert into t values (5); end;"), SqlError);
    EXPECT_EQ(ids(), std::vector<std::string>{"5"});
    // Inside the caller's transaction the block's commit is not final: the rollback that follows
    // removes both 7 and 5.
    db.execute("begin insert into t values (7); commit; end;");
    db.rollback();
    EXPECT_TRUE(ids().empty());
}

// The arguments are an expression (1 + 1 = 2), a bind with a value (40) and a bind without one.
// The procedure writes 2 + 40 = 42 to the third, which adds "result" to the caller's binds. The
// bind set as "A" is found as :a, so case does not matter.
TEST_F(BlockTest, ProcedureWritesOutBindsAndReadsExpressionArguments) {
    db.registerProcedure("sp_add", [](ProcedureCall& call) {
        ASSERT_EQ(call.argumentCount(), 3u);
        EXPECT_FALSE(call.isBind(0));
        EXPECT_TRUE(call.isBind(1));
        EXPECT_TRUE(call.argument(2).isNull()); // out-only bind the caller did not set
        call.setOut(2, Value::integer(call.argument(0).toInt() + call.argument(1).toInt()));
    });
    Binds binds;
    binds.set("A", Value::integer(40));
    db.execute("begin sp_add(1 + 1, :a, :result); end;", &binds);
    ASSERT_NE(binds.find("result"), nullptr);
    EXPECT_EQ(binds.find("result")->toInt(), 42);
}

// :id has no value when the block starts. The insert gets 9 only if binds are read as each step
// runs, not once at the beginning.
TEST_F(BlockTest, OutValueIsSeenByLaterStepsOfTheBlock) {
    db.registerProcedure("sp_next_id", [](ProcedureCall& call) { call.setOut(0, Value::integer(9)); });
    Binds binds;
    db.execute("begin sp_next_id(:id); insert into t values (:id); end;", &binds);
    EXPECT_EQ(ids(), std::vector<std::string>{"9"});
}

// The argument 3 is a literal with no bind to receive a value, so setOut raises, and the row
// inserted before the call is undone with the block.
TEST_F(BlockTest, SettingAnExpressionArgumentFailsTheBlock) {
    db.registerProcedure("sp_bad", [](ProcedureCall& call) { call.setOut(0, Value::integer(1)); });
    EXPECT_THROW(db.execute("begin insert into t values (1); sp_bad(3); end;"), SqlError);
    EXPECT_TRUE(ids().empty());
}

TEST_F(BlockTest, ProcedureWorkIsUndoneWithTheBlock) {
    db.registerProcedure("sp_insert", [](ProcedureCall& call) {
        Binds binds;
        binds.positional.push_back(call.argument(0));
        // Runs through the call's database and so within the block's transaction. When the later
        // insert of 2 repeats the key, the rows written by both procedure calls go too.
        call.database().execute("insert into t values (:1)", &binds);
    });
    EXPECT_THROW(db.execute("begin sp_insert(1); sp_insert(2); insert into t values (2); end;"), SqlError);
    EXPECT_TRUE(ids().empty());
    db.execute("begin sp_insert(3); end;");
    EXPECT_EQ(ids(), std::vector<std::string>{"3"});
}

TEST_F(BlockTest, UnknownProcedureRunsNothing) {
    try {
        db.execute("begin insert into t values (1); sp_missing(1); end;");
        // Reached only if execute did not throw; without it the test would pass over a block that
        // ran.
        FAIL() << "the block ran";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("ORA-06550: PLS-00201: identifier 'SP_MISSING' must be declared"));
    }
    EXPECT_TRUE(ids().empty());
}

// The handler would swallow an error raised while running and keep rows 1 and 2. That the error
// gets out and the table is empty shows that the merge is refused before the first insert runs.
TEST_F(BlockTest, UntranslatableStatementRunsNothing) {
    EXPECT_THROW(db.execute("begin insert into t values (1); insert into t values (2); "
                            "merge into t using t s on (t.id = s.id) when matched then update set t.id = 1; "
                            "exception when others then null; end;"),
                 UnsupportedSql);
    EXPECT_TRUE(ids().empty());
}

TEST_F(BlockTest, TranslateShowsOneLinePerStep) {
    db.registerProcedure("sp_p", [](ProcedureCall&) {});
    const std::string text = db.translate("begin delete from t; sp_p(:a); commit; exception when others then "
                                          "rollback; raise; end;");
    const QStringList lines = QString::fromStdString(text).split('\n');
    ASSERT_EQ(lines.size(), 6) << text;
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("DELETE FROM"), Qt::CaseInsensitive)) << text;
    // Each step and handler step has a line of its own, with "exception" marking where the handler
    // starts; begin and end have none. That makes six lines with the delete.
    EXPECT_EQ(lines.mid(1), (QStringList{"call sp_p(:a)", "commit", "exception", "rollback", "raise"}));
    EXPECT_EQ(scalar(db, "select count(*) from t"), 0);
}

} // namespace
