/*
 * Checks sequences through the SQL that uses them: values per row, limits and cycling, the error
 * texts, and what outlives a connection. The value handed out next belongs to the database file,
 * while currval belongs to the session that called nextval. For that reason the order of calls
 * within each test matters, and a test that looks at currval first expects an error.
 */
#include <gtest/gtest.h>

#include "platform/sql/Database.h"
#include "tests/platform/sql/engine/EngineTestSupport.h"

#include "tests/support/LabelledCase.h"

using namespace mavu::sql;
using mavu::sql::test::rowsOf;
using mavu::sql::test::scalar;
using mavu::sql::test::TempDatabase;

namespace {

// Returns the message of the SqlError that the query raises, or an empty string if it succeeds, so
// comparing with an expected text also fails when no error comes. Other exception types pass
// through.
QString errorOf(Database& db, std::string_view sql) {
    try {
        db.query(sql);
    } catch (const SqlError& e) {
        return e.message();
    }
    return {};
}

TEST(SequencesTest, NextvalAndCurrvalGiveOneValuePerRow) {
    Database db(QStringLiteral(":memory:"));
    db.executeScript("create sequence seqt; create table src (n number(10)); create table t (a number(10), "
                     "b number(10)); insert into src values (1); insert into src values (2); "
                     "insert into src values (3);");
    // Both columns of a row must show the same number: currval follows the nextval of its own row
    // and does not advance the sequence again.
    db.execute("insert into t select seqt.nextval, seqt.currval from src");
    EXPECT_EQ(rowsOf(db, "select a, b from t order by a"), (std::vector<std::string>{"1|1", "2|2", "3|3"}));
    EXPECT_EQ(scalar(db, "select seqt.currval from dual"), 3);
}

TEST(SequencesTest, CurrvalBeforeNextvalIsAnError) {
    Database db(QStringLiteral(":memory:"));
    db.execute("create sequence seqa");
    EXPECT_EQ(errorOf(db, "select seqa.currval from dual"),
              QStringLiteral("ORA-08002: sequence SEQA.CURRVAL is not yet defined in this session"));
}

TEST(SequencesTest, MissingSequenceIsAnError) {
    Database db(QStringLiteral(":memory:"));
    EXPECT_EQ(errorOf(db, "select nosuchseq.nextval from dual"), QStringLiteral("ORA-02289: sequence does not exist"));
}

struct LimitCase : testsupport::LabelledCase {
    const char* ddl;
    std::vector<int64_t> values; ///< what successive nextvals give before the limit
    // True if one more nextval after the listed values must fail; a cycling sequence has no such
    // end.
    bool exhausts;
};

class SequenceLimitTest : public ::testing::TestWithParam<LimitCase> {};

// With start 5, step 10 and maxvalue 30 the values are 5, 15 and 25, since 35 would pass the
// limit; 30 itself is never given. The cycling row starts at 2 but restarts at minvalue 1, so the
// start value plays no part after the first round.
const LimitCase kLimitCases[] = {
    {"ascending_maxvalue", "create sequence seql start with 1 increment by 1 maxvalue 3", {1, 2, 3}, true},
    {"step_of_ten", "create sequence seql start with 5 increment by 10 maxvalue 30", {5, 15, 25}, true},
    {"cycle_restarts_at_minvalue",
     "create sequence seql start with 2 minvalue 1 maxvalue 3 cycle",
     {2, 3, 1, 2, 3, 1},
     false},
    {"descending_minvalue", "create sequence seql start with 3 increment by -1 minvalue 1 maxvalue 3", {3, 2, 1}, true},
};

TEST_P(SequenceLimitTest, StopsOrCyclesAtTheLimit) {
    const LimitCase& c = GetParam();
    Database db(QStringLiteral(":memory:"));
    db.execute(c.ddl);
    for (const int64_t expected : c.values)
        EXPECT_EQ(scalar(db, "select seql.nextval from dual"), expected);
    if (c.exhausts) {
        EXPECT_TRUE(
            errorOf(db, "select seql.nextval from dual").startsWith(QStringLiteral("ORA-08004: sequence SEQL")));
        // The refused nextval must leave currval at the last value that was given.
        EXPECT_EQ(scalar(db, "select seql.currval from dual"), c.values.back());
    }
}

// The label becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, SequenceLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SequencesTest, ValuesSurviveReopenAndCurrvalIsPerSession) {
    TempDatabase file;
    {
        // The inner scope closes this connection before the file is opened again.
        Database db(file.path());
        db.execute("create sequence seqp start with 10");
        EXPECT_EQ(scalar(db, "select seqp.nextval from dual"), 10);
        EXPECT_EQ(scalar(db, "select seqp.nextval from dual"), 11);
    }
    Database db(file.path());
    EXPECT_TRUE(errorOf(db, "select seqp.currval from dual").startsWith(QStringLiteral("ORA-08002")));
    // The failed currval used up no value, and the count goes on from 11.
    EXPECT_EQ(scalar(db, "select seqp.nextval from dual"), 12);
}

} // namespace
