/*
 * Checks how transactions nest, what other connections see of them, and how TransactionGuard ties
 * a level to a scope. Each begin needs its own commit or rollback, and work becomes permanent when
 * the outermost level commits. Tests with more than one connection open the same temporary file,
 * because they need a database to share. The guard tests leave the scope by an exception, by a
 * plain exit and by an explicit rollback, and then look at both the rows and the open level.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/sql/Database.h"
#include "platform/sql/TransactionGuard.h"
#include "tests/platform/sql/engine/EngineTestSupport.h"

using namespace mavu::sql;
using mavu::sql::test::rowsOf;
using mavu::sql::test::scalar;
using mavu::sql::test::TempDatabase;

namespace {

TEST(TransactionTest, NestedLevelsCommitOnlyAtTheOutermost) {
    Database db(QStringLiteral(":memory:"));
    db.execute("create table t (id number(10))");
    db.begin();
    db.execute("insert into t values (1)");
    db.begin();
    db.execute("insert into t values (2)");
    db.rollback(); // the inner level only
    db.begin();
    db.execute("insert into t values (3)");
    db.commit();
    // The commit above closed the second level; the first is still open, and row 3 still depends
    // on it.
    EXPECT_TRUE(db.inTransaction());
    db.commit();
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(rowsOf(db, "select id from t order by id"), (std::vector<std::string>{"1", "3"}));
}

TEST(TransactionTest, CommitWithoutBeginIsAnError) {
    Database db(QStringLiteral(":memory:"));
    // With no level open there is nothing to end, so both calls must throw rather than pass
    // silently.
    EXPECT_THROW(db.commit(), SqlError);
    EXPECT_THROW(db.rollback(), SqlError);
}

TEST(TransactionTest, WorkOfAnOpenTransactionIsInvisibleToOthersUntilCommit) {
    TempDatabase file;
    Database a(file.path());
    Database b(file.path());
    a.executeScript("create table t (id number(10)); create sequence seqv;");
    a.begin();
    a.execute("insert into t values (1)");
    EXPECT_EQ(scalar(b, "select count(*) from t"), 0);
    a.commit();
    EXPECT_EQ(scalar(b, "select count(*) from t"), 1);
    // A select of nextval commits the advance by itself.
    EXPECT_EQ(scalar(a, "select seqv.nextval from dual"), 1);
    // Connection b gets 2 though a never called commit after its select.
    EXPECT_EQ(scalar(b, "select seqv.nextval from dual"), 2);
}

TEST(TransactionTest, AUnitThatReadsFirstHoldsTheWriteLockFromItsBeginning) {
    TempDatabase file;
    Database a(file.path());
    a.executeScript("create table counter (n number(10)); insert into counter values (1);");
    // Another writer waits for the lock; given no time to wait, it is refused.
    OpenOptions impatient;
    // Without this, b would wait for a lock that this same thread releases only further down.
    impatient.busyTimeoutMs = 0;
    Database b(file.path(), impatient);
    a.begin();
    const int64_t n = scalar(a, "select n from counter");
    // So far a has done no more than read, and b is refused all the same, so the lock dates from
    // begin. If b could write here, a would overwrite its change with a value worked out from an
    // old read.
    EXPECT_THROW(b.execute("update counter set n = 10"), SqlError);
    a.execute("update counter set n = " + std::to_string(n + 1));
    a.commit();
    b.execute("update counter set n = n * 10");
    // Starting from 1, a writes 2 and b then makes it 20. A result of 10 would mean that the
    // increment was lost.
    EXPECT_EQ(scalar(b, "select n from counter"), 20);
}

TEST(TransactionTest, TwoConnectionsWritingConcurrentlyLoseNothing) {
    TempDatabase file;
    {
        Database setup(file.path());
        setup.executeScript("create table t (id number(10) primary key, writer number(1)); "
                            "create table counter (n number(10)); insert into counter values (0); "
                            "create sequence seqw;");
    }
    constexpr int kRounds = 100;
    // Each thread opens its own connection. Rounds alternate between a block that commits itself
    // and a transaction driven from C++, 50 of each per writer. An exception must not leave this
    // function, as std::thread would end the process.
    const auto writer = [&](int tag) {
        Database db(file.path());
        for (int i = 0; i < kRounds; ++i) {
            const std::string tagText = std::to_string(tag);
            if (i % 2 == 0) {
                db.execute("begin insert into t values (seqw.nextval, " + tagText +
                           "); update counter set n = n + 1; commit; end;");
            } else {
                db.begin();
                db.execute("insert into t values (seqw.nextval, " + tagText + ")");
                db.execute("update counter set n = n + 1");
                db.commit();
            }
        }
    };
    std::thread first(writer, 1);
    std::thread second(writer, 2);
    first.join();
    second.join();

    Database db(file.path());
    EXPECT_EQ(scalar(db, "select count(*) from t"), 2 * kRounds);
    EXPECT_EQ(scalar(db, "select count(distinct id) from t"), 2 * kRounds);
    // Together with 200 distinct ids, a highest id of 200 shows that the sequence gave 1 to 200
    // with neither repeats nor gaps.
    EXPECT_EQ(scalar(db, "select max(id) from t"), 2 * kRounds);
    EXPECT_EQ(scalar(db, "select n from counter"), 2 * kRounds);
    EXPECT_EQ(rowsOf(db, "select writer, count(*) from t group by writer order by writer"),
              (std::vector<std::string>{"1|100", "2|100"}));
}

} // namespace

TEST(TransactionGuardTest, ASecondStatementThatFailsTakesTheFirstBackWithIt) {
    Database db(QStringLiteral(":memory:"));
    db.executeScript("create table t (id number(10) primary key); insert into t values (1);");
    // The guard opens a level when it is built. If an insert throws, commit is not reached and the
    // guard's destructor undoes what the level did.
    const auto save = [&db](int second) {
        TransactionGuard transaction(db);
        db.execute("insert into t values (2)");
        db.execute("insert into t values (" + std::to_string(second) + ")");
        transaction.commit();
    };
    EXPECT_THROW(save(1), SqlError); // the second insert repeats a key
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(rowsOf(db, "select id from t order by id"), (std::vector<std::string>{"1"}));
    // Inserting 2 again succeeds only because the failed attempt took its own 2 back.
    save(3);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(rowsOf(db, "select id from t order by id"), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(TransactionGuardTest, LeftWithoutACommitItUndoesItsOwnWorkOnly) {
    Database db(QStringLiteral(":memory:"));
    db.execute("create table t (id number(10))");
    db.begin();
    db.execute("insert into t values (1)");
    {
        TransactionGuard inner(db);
        db.execute("insert into t values (2)");
    }
    {
        TransactionGuard inner(db);
        db.execute("insert into t values (3)");
        // After an explicit rollback the destructor must not end a further level; it would be the
        // outer one, which the checks below expect to be open still.
        inner.rollback();
    }
    EXPECT_TRUE(db.inTransaction());
    db.commit();
    EXPECT_EQ(rowsOf(db, "select id from t order by id"), (std::vector<std::string>{"1"}));
}
