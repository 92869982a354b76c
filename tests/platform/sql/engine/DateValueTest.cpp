/*
 * Checks that a date keeps being a date between a bind, the stored column and the value read back.
 * SetUp stores two rows, and the parameterized tests read them through a reader taken from the
 * test parameter, so one set of expectations covers both a whole result and a stepped cursor. What
 * tells a date from a number is the column or expression it comes from, since both columns of row
 * 1 hold the same number. The last test builds its own database and compares a bound date inside a
 * where clause.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QDateTime>

#include "platform/sql/Database.h"
#include "tests/support/LabelledCase.h"

using namespace mavu::sql;

namespace {

/// A date bound into a DATE column comes back a date; the same number in a NUMBER column stays a number.
struct ReadCase : testsupport::LabelledCase {
    std::function<Value(Database& db, const char* sql, size_t column)> read;
};

Value readByQuery(Database& db, const char* sql, size_t column) {
    return db.query(sql).value(0, column);
}

// The cursor stands before its first row until next() is called. The check is an EXPECT because
// the fatal ASSERT macros need a function returning void.
Value readByCursor(Database& db, const char* sql, size_t column) {
    Cursor cursor = db.cursor(sql);
    EXPECT_TRUE(cursor.next());
    return cursor.value(column);
}

class DateBoundaryTest : public ::testing::TestWithParam<ReadCase> {
protected:
    void SetUp() override {
        db.execute("create table tdates (l_id number(10), d_trade date, en_number number)");
        Binds binds;
        // Row 1 binds its date through a QVariant and row 2 through Value::date, so both ways in
        // are covered.
        binds.set("trade", Value::fromVariant(QVariant(trade)));
        binds.set("number", Value::real(Value::date(trade).toReal()));
        db.execute("insert into tdates values (1, :trade, :number)", &binds);
        // A date at noon is a whole Julian day, which the database may store as an integer.
        binds.set("trade", Value::date(noon));
        // Setting a name again replaces its value, which lets one Binds serve both inserts.
        binds.set("number", Value::integer(7));
        db.execute("insert into tdates values (2, :trade, :number)", &binds);
    }

    Database db{QStringLiteral(":memory:")};
    // The odd seconds give the stored day number a long fraction, so reading back must recover the
    // time to the second.
    const QDateTime trade{QDate(2026, 3, 9), QTime(9, 30, 15)};
    // Julian days begin at noon, so this moment is exactly 2461110 with no fraction.
    const QDateTime noon{QDate(2026, 3, 10), QTime(12, 0)};
};

TEST_P(DateBoundaryTest, ADateColumnReadsBackAsTheDateBound) {
    const Value date = GetParam().read(db, "select d_trade, en_number from tdates where l_id = 1", 0);
    EXPECT_TRUE(date.isDate());
    EXPECT_EQ(date.toDateTime(), trade);
    EXPECT_EQ(date.toVariant(), QVariant(trade));
    const Value atNoon = GetParam().read(db, "select d_trade from tdates where l_id = 2", 0);
    EXPECT_TRUE(atNoon.isDate());
    EXPECT_EQ(atNoon.toDateTime(), noon);
}

TEST_P(DateBoundaryTest, TheSameNumberInANumberColumnIsNoDate) {
    const Value number = GetParam().read(db, "select d_trade, en_number from tdates where l_id = 1", 1);
    EXPECT_FALSE(number.isDate());
    EXPECT_DOUBLE_EQ(number.toReal(), Value::date(trade).toReal());
    // A plain number gives an invalid QDateTime instead of being read as a day count.
    EXPECT_FALSE(number.toDateTime().isValid());
}

TEST_P(DateBoundaryTest, ADateExpressionIsADate) {
    // The sum has no declared column type, yet it must still be a date: 9 March 09:30:15 plus 1 is
    // 10 March 09:30:15.
    const Value next = GetParam().read(db, "select d_trade + 1 from tdates where l_id = 1", 0);
    EXPECT_TRUE(next.isDate());
    EXPECT_EQ(next.toDateTime(), trade.addDays(1));
}

INSTANTIATE_TEST_SUITE_P(Reads, DateBoundaryTest,
                         ::testing::Values(ReadCase{{"Query"}, readByQuery}, ReadCase{{"Cursor"}, readByCursor}),
                         testsupport::byLabel);

TEST(DateBoundary, ADateBindComparesWithTheStoredDate) {
    Database db(QStringLiteral(":memory:"));
    db.execute("create table tdates (l_id number(10), d_trade date)");
    const QDateTime first(QDate(2026, 3, 9), QTime(9, 30));
    const QDateTime second(QDate(2026, 3, 11), QTime(15, 0));
    for (const auto& [id, when] : {std::pair{1, first}, std::pair{2, second}}) {
        Binds binds;
        binds.set("id", Value::integer(id));
        binds.set("trade", Value::date(when));
        db.execute("insert into tdates values (:id, :trade)", &binds);
    }
    Binds after;
    // This bind is a QDate without a time. The rows lie on 9 and 11 March, so only row 2 is later,
    // whatever time of the 10th the bind stands for.
    after.set("after", Value::fromVariant(QVariant(QDate(2026, 3, 10))));
    const ResultSet rows = db.query("select l_id from tdates where d_trade > :after", after);
    ASSERT_EQ(rows.rowCount(), 1U);
    EXPECT_EQ(rows.integer(0, 0), 2);
}

} // namespace
