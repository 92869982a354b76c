/*
 * Exercises a statement's whole run: binding values, sharing prepared statements, naming result
 * columns, and calling functions and aggregates written in C++. Most tests create their own tables
 * in the fixture's new in-memory database, run text through it and compare the rows as lines.
 * Literals are bound like variables, so texts that differ only in literals can share one prepared
 * statement; several tests count preparations and also check the rows, because sharing is useful
 * only if every run gets its own values. The function tests run statements from inside other
 * statements, where each must keep its own state.
 */
#include <gtest/gtest.h>

#include "platform/sql/Database.h"
#include "tests/platform/sql/engine/EngineTestSupport.h"

#include "tests/support/LabelledCase.h"

using namespace mavu::sql;
using mavu::sql::test::rowsOf;
using mavu::sql::test::scalar;

namespace {

class RunTest : public ::testing::Test {
protected:
    Database db{QStringLiteral(":memory:")};
};

struct BindCase : testsupport::LabelledCase {
    const char* sql;
    Binds binds;
    std::string expected;
};

// RunTest already derives from testing::Test, so the parameter comes through WithParamInterface,
// which does not add a second Test base.
class BindTest : public RunTest, public ::testing::WithParamInterface<BindCase> {};

// Builds binds by name. A name may carry its colon and differ in case from the text: ":NAME"
// supplies :Name in the table below.
Binds named(std::initializer_list<std::pair<const char*, Value>> values) {
    Binds b;
    for (const auto& [name, v] : values)
        b.set(name, v);
    return b;
}

// Builds binds by place. Values go to variables in order of first appearance, so "a" and "b" for
// :x || :y || :x give "aba".
Binds positional(std::initializer_list<Value> values) {
    Binds b;
    b.positional = values;
    return b;
}

const BindCase kBindCases[] = {
    {"named", "select :a - :b from dual", named({{"a", Value::integer(10)}, {"b", Value::integer(3)}}), "7"},
    {"named_any_case", "select :Name from dual", named({{":NAME", Value::text("x")}}), "x"},
    {"named_twice_is_one_value", "select :a * :a from dual", named({{"a", Value::integer(4)}}), "16"},
    {"positional_in_order", "select :1 || '-' || :2 from dual",
     positional({Value::text("first"), Value::text("second")}), "first-second"},
    {"positional_by_first_appearance", "select :x || :y || :x from dual",
     positional({Value::text("a"), Value::text("b")}), "aba"},
    {"named_before_positional", "select :p || :q from dual",
     [] {
         // Mixes both kinds: :q finds its value by name, so the single positional value goes to :p
         // and the result is "posnamed".
         Binds b = positional({Value::text("pos")});
         b.set("q", Value::text("named"));
         return b;
     }(),
     "posnamed"},
    {"utf8_text", "select :t from dual", named({{"t", Value::text("基金")}}), "基金"},
    {"empty_text_is_null", "select nvl(:t, 'null') from dual", named({{"t", Value::text("")}}), "null"},
    {"text_holding_a_nul_is_whole", "select :t || '.' from dual", named({{"t", Value::text(std::string("a\0b", 3))}}),
     std::string("a\0b.", 4)},
};

TEST_P(BindTest, BindsValues) {
    const BindCase& c = GetParam();
    EXPECT_EQ(rowsOf(db, c.sql, c.binds), std::vector<std::string>{c.expected});
}

// The labels become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Run, BindTest, ::testing::ValuesIn(kBindCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(RunTest, MissingBindIsAnError) {
    try {
        // Only :a has a value; the missing :b must raise an error and not be read as NULL.
        db.query("select :a, :b from dual", named({{"a", Value::integer(1)}}));
        FAIL() << "ran with an unbound variable";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("ORA-01008: not all variables bound"));
    }
}

TEST_F(RunTest, EmptyTextBindIsStoredAsNull) {
    db.execute("create table t (id number(10), name varchar2(10))");
    Binds binds = named({{"id", Value::integer(1)}, {"name", Value::text("")}});
    db.execute("insert into t (id, name) values (:id, :name)", &binds);
    db.execute("insert into t (id, name) values (2, '')");
    // Oracle treats empty text as NULL. One row got it from a bind and the other from a literal,
    // so both must count.
    EXPECT_EQ(scalar(db, "select count(*) from t where name is null"), 2);
}

TEST_F(RunTest, BindsAndLiteralsOfOneStatementKeepTheirPlaces) {
    db.execute("create table t (id number(10), name varchar2(10), note varchar2(10))");
    Binds binds = named({{"id", Value::integer(7)}, {"note", Value::text("n")}});
    // Variables and literals alternate here, so a value bound in the wrong place would show. For
    // :note = 'n' the text is 'nabc', and its first two characters are 'na'.
    db.execute("insert into t (id, name, note) values (:id, 'x', substr(:note || 'abc', 1, 2))", &binds);
    // The same binds still hold note, which this statement does not name; the extra value does no
    // harm.
    db.execute("update t set name = 'y' where id = :id", &binds);
    EXPECT_EQ(rowsOf(db, "select id, name, note from t"), std::vector<std::string>{"7|y|na"});
}

TEST_F(RunTest, ResultDescribesColumns) {
    db.execute("create table t (id number(10), name varchar2(10), amount number(15,2))");
    // The NULL comes first on purpose: the type of the name column has to be taken from the second
    // row.
    db.execute("insert into t values (1, null, 2.5)");
    db.execute("insert into t values (2, 'b', 3)");
    const ResultSet rs = db.query("select id, name, amount, id + 1 as next from t order by id");
    ASSERT_EQ(rs.columnCount(), 4u);
    ASSERT_EQ(rs.rowCount(), 2u);
    EXPECT_EQ(rs.columns()[0].declaredType, "NUMBER(10)");
    EXPECT_EQ(rs.columns()[1].declaredType, "VARCHAR2(10)");
    // An expression has no declared type, unlike the columns read straight from the table.
    EXPECT_EQ(rs.columns()[3].declaredType, "");
    EXPECT_EQ(rs.columns()[1].firstType, Value::Type::Text); // the first row's NULL does not count
    EXPECT_EQ(rs.columns()[2].firstType, Value::Type::Real);
    EXPECT_EQ(rs.text(1, 1), "b");
}

TEST_F(RunTest, ExecuteReturnsChangedRows) {
    db.execute("create table t (id number(10))");
    for (int i = 0; i < 5; ++i)
        db.execute("insert into t values (" + std::to_string(i) + ")");
    // The ids are 0 to 4, so 2, 3 and 4 change and become 12, 13 and 14.
    EXPECT_EQ(db.execute("update t set id = id + 10 where id > 1"), 3);
    // A block returns the count of its last statement, not the sum: the first delete removes one
    // row and the second three, and the result is 3, not 4.
    EXPECT_EQ(db.execute("begin delete from t where id = 0; delete from t where id > 10; end;"), 3);
}

/// The backend statements that running `work` prepared.
template <typename Work> std::uint64_t preparedDuring(Database& db, Work work) {
    // The counter belongs to the connection and keeps growing, so only the difference tells what
    // the work itself prepared.
    const std::uint64_t before = db.statementsPrepared();
    work();
    return db.statementsPrepared() - before;
}

TEST_F(RunTest, InsertsOfOneShapeShareOnePreparedStatement) {
    db.execute("create table cached_t (id number(10), name varchar2(10))");
    // The create table runs before the counting starts. The 100 texts differ only in their two
    // literals, so the first one prepares the statement and the other 99 reuse it.
    EXPECT_EQ(preparedDuring(db,
                             [&] {
                                 for (int i = 0; i < 100; ++i)
                                     db.execute("insert into cached_t (id, name) values (" + std::to_string(i) +
                                                ", 'n" + std::to_string(i) + "')");
                             }),
              1);
    // If a reused statement kept the values of an earlier run, there would be fewer than 100
    // different names.
    EXPECT_EQ(scalar(db, "select count(distinct name) from cached_t"), 100);
}

// A text without literals is found again by its text alone, on the statement its shape prepared.
TEST_F(RunTest, ABoundInsertRunsAgainOnItsOneStatement) {
    db.execute("create table cached_t (id number(10), name varchar2(10))");
    const std::string insert = "insert into cached_t (id, name) values (:1, :2)";
    EXPECT_EQ(preparedDuring(db,
                             [&] {
                                 for (int i = 0; i < 100; ++i) {
                                     Binds binds;
                                     // New binds for every run, with id i and name 'n' followed by
                                     // i, while the text stays the same.
                                     binds.positional = {Value::integer(i), Value::text("n" + std::to_string(i))};
                                     db.execute(insert, &binds);
                                 }
                             }),
              1);
    EXPECT_EQ(scalar(db, "select count(distinct name) from cached_t"), 100);
}

TEST_F(RunTest, BlockOfSimilarInsertsSharesOnePreparedStatement) {
    db.execute("create table cached_t (id number(10), name varchar2(10))");
    std::string block = "begin ";
    for (int i = 0; i < 500; ++i)
        block += "insert into cached_t (id, name) values (" + std::to_string(i) + ", 'n" + std::to_string(i) + "'); ";
    // The commit at the end of the block adds nothing to the count of prepared statements.
    EXPECT_EQ(preparedDuring(db, [&] { db.execute(block + "commit; end;"); }), 1);
    // The ids run from 0 to 499, so the sum is 124750; a lost or repeated row would change it.
    EXPECT_EQ(scalar(db, "select sum(id) from cached_t"), 499 * 500 / 2);
}

TEST_F(RunTest, SelectsOfOneShapeShareOnePreparedStatement) {
    db.execute("create table cached_t (id number(10), name varchar2(10))");
    db.execute("insert into cached_t select 1, 'a' from dual union all select 2, 'b' from dual");
    EXPECT_EQ(preparedDuring(db,
                             [&] {
                                 // The id alternates between 1 and 2, so a reused statement that
                                 // kept its old value or old rows would return the wrong name: i =
                                 // 0 reads 'a' and i = 1 reads 'b'.
                                 for (int i = 0; i < 100; ++i)
                                     EXPECT_EQ(rowsOf(db, "select name from cached_t where id = " +
                                                              std::to_string(i % 2 + 1)),
                                               std::vector<std::string>{i % 2 ? "b" : "a"});
                             }),
              1);
}

// The rownum limit stays in the prepared text instead of being bound. The six runs use the limits
// 1, 2 and 3 twice, so the first round prepares three statements and the second finds them again.
TEST_F(RunTest, SelectsThatDifferInAKeptLiteralPrepareTheirOwn) {
    db.execute("create table cached_t (id number(10))");
    db.execute("insert into cached_t select 1 from dual union all select 2 from dual union all select 3 from dual");
    EXPECT_EQ(preparedDuring(db,
                             [&] {
                                 for (int round = 0; round < 2; ++round)
                                     for (int n = 1; n <= 3; ++n)
                                         EXPECT_EQ(scalar(db, "select count(*) from (select id from cached_t where "
                                                              "rownum <= " +
                                                                  std::to_string(n) + ")"),
                                                   n);
                             }),
              3);
}

struct HeadingCase : testsupport::LabelledCase {
    const char* sql;
    const char* heading;
};

class HeadingTest : public RunTest, public ::testing::WithParamInterface<HeadingCase> {};

// An unnamed select item is named by its text as written, literals included, though they are bound.
const HeadingCase kHeadingCases[] = {
    {"text", "select 'a' from dual", "'a'"},
    {"number", "select 1 from dual", "1"},
    {"quote_in_text", "select 'a''b' from dual", "'a''b'"},
    {"expression", "select nvl(null, '-') || 'x' from dual", "NVL(NULL,'-')||'x'"},
    {"alias", "select 'a' name from dual", "name"},
    {"sub_select", "select (select 2 from dual) from dual", "(SELECT2FROMDUAL)"},
};

TEST_P(HeadingTest, NamesTheColumnAsWritten) {
    const ResultSet rs = db.query(GetParam().sql);
    ASSERT_EQ(rs.columnCount(), 1u);
    // Outside quoted text the heading is in upper case and without spaces, so a sub-select reads
    // (SELECT2FROMDUAL). An alias is kept as written.
    EXPECT_EQ(rs.columns()[0].name, GetParam().heading);
}
INSTANTIATE_TEST_SUITE_P(Run, HeadingTest, ::testing::ValuesIn(kHeadingCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Texts that differ only in the literals of a column named by its text each name it as written.
TEST_F(RunTest, HeadingsOfOneShapeAreEachTheirOwn) {
    // The second round meets statements that the first has already prepared. 'a' and 'b' have one
    // shape, so a heading stored with the shared statement would come back with the wrong literal.
    for (int round = 0; round < 2; ++round)
        for (const char* literal : {"'a'", "'b'", "1", "2"}) {
            // The literal appears twice, but only the unnamed column takes its heading from it;
            // the other is always x.
            const ResultSet rs = db.query(std::string("select ") + literal + ", " + literal + " x from dual");
            ASSERT_EQ(rs.columnCount(), 2u);
            EXPECT_EQ(rs.columns()[0].name, literal);
            EXPECT_EQ(rs.columns()[1].name, "x");
        }
}

TEST_F(RunTest, FunctionMayRerunTheStatementThatCallsIt) {
    // The outer statement is still stepping when the function runs the same text again.
    db.registerFunction("sf_depth", 1, [](Database& d, std::span<const Value> args) {
        // Ends the recursion. Starting from 3, the calls go 2, 1, 0; the last returns 100 and each
        // of the three above adds 1, giving 103.
        if (args[0].toInt() == 0)
            return Value::integer(100);
        Binds inner;
        inner.set("n", Value::integer(args[0].toInt() - 1));
        // Runs the same text as the caller with a smaller value. The caller's statement is still
        // in use, so its binding and position must not be touched.
        return Value::integer(d.query("select sf_depth(:n) from dual", inner).integer(0, 0) + 1);
    });
    EXPECT_EQ(scalar(db, "select sf_depth(:n) from dual", named({{"n", Value::integer(3)}})), 103);
}

TEST_F(RunTest, RowNumbersOfAStatementRunFromAnotherAreItsOwn) {
    // The inner statement numbers its own rows; the outer one goes on from where it was.
    db.execute("create table tnum (l_n number(10))");
    db.execute("begin insert into tnum values (1); insert into tnum values (2); insert into tnum values (3); end;");
    db.registerFunction("sf_inner_rows", 0, [](Database& d, std::span<const Value>) {
        // Counts 2 of the three rows on every call. With a row counter shared by both statements,
        // either this count or the outer limit of 3 would go wrong.
        return Value::integer(d.query("select count(*) from tnum where rownum <= 2").integer(0, 0));
    });
    EXPECT_EQ(rowsOf(db, "select l_n, sf_inner_rows from tnum where rownum <= 3 order by l_n"),
              (std::vector<std::string>{"1|2", "2|2", "3|2"}));
}

TEST_F(RunTest, ZeroArgumentFunctionNeedsNoParentheses) {
    db.registerFunction("sf_answer", 0, [](Database&, std::span<const Value>) { return Value::integer(42); });
    // Without parentheses the name looks like a column, so the engine has to recognise it as a
    // registered function.
    EXPECT_EQ(scalar(db, "select sf_answer from dual"), 42);
}

TEST_F(RunTest, FunctionErrorFailsTheStatementWithItsMessage) {
    // The return type is spelled out because the body only throws and would otherwise be deduced
    // as void.
    db.registerFunction("sf_fail", 0, [](Database&, std::span<const Value>) -> Value {
        throw SqlError(QStringLiteral("ORA-20001: no business date"));
    });
    try {
        db.query("select sf_fail() from dual");
        FAIL() << "the statement succeeded";
    } catch (const SqlError& e) {
        // Looks for the text inside the message, so the engine may add words of its own around it.
        EXPECT_TRUE(e.message().contains(QStringLiteral("ORA-20001: no business date"))) << e.message().toStdString();
    }
}

TEST_F(RunTest, BusinessDateComesFromTheSystemRecord) {
    db.execute("create table tsysteminfo (l_init_date number(8))");
    // The table exists but is empty, which gives NULL and not an error. The function is not
    // registered here, so it comes with the engine.
    EXPECT_EQ(rowsOf(db, "select sf_init_date from dual"), std::vector<std::string>{"NULL"});
    db.execute("insert into tsysteminfo values (20240105)");
    // The same text now has to see the new row; a NULL remembered from the first query would fail
    // here.
    EXPECT_EQ(scalar(db, "select sf_init_date from dual"), 20240105);
}

// Counts the values that are not NULL. The running count is kept in the object, so every group
// needs an object of its own.
class CountAggregate : public Aggregate {
public:
    void step(std::span<const Value> args) override { m_count += args[0].isNull() ? 0 : 1; }
    Value result() override { return Value::integer(m_count); }

private:
    int64_t m_count = 0;
};

TEST_F(RunTest, RegisteredAggregateRunsPerGroup) {
    // Registers a factory, not an object, so that groups can start again from zero. Group 1 holds
    // 1 and NULL and gives 1; with a shared object, group 2 would give 2.
    db.registerAggregate("count_set", 1, [] { return std::make_unique<CountAggregate>(); });
    db.execute("create table t (g number(1), v number(1))");
    db.executeScript("insert into t values (1, 1); insert into t values (1, null); insert into t values (2, 5);");
    EXPECT_EQ(rowsOf(db, "select g, count_set(v) from t group by g order by g"),
              (std::vector<std::string>{"1|1", "2|1"}));
    // No row matches, so result() has to answer without any step() before it, and the initial 0 is
    // returned.
    EXPECT_EQ(rowsOf(db, "select count_set(v) from t where g = 3"), std::vector<std::string>{"0"});
}

TEST_F(RunTest, UnsupportedTextRunsNothing) {
    db.execute("create table t (id number(10))");
    EXPECT_THROW(db.execute("merge into t using t s on (t.id = s.id) when matched then update set t.id = 1"),
                 UnsupportedSql);
    // The connect by has no condition. translate() reports this without the text being executed.
    EXPECT_THROW(db.translate("select id from t connect by"), UnsupportedSql);
    EXPECT_EQ(scalar(db, "select count(*) from t"), 0);
}

} // namespace
