/*
 * Checks the conversion between QDateTime and Julian day numbers in both directions. Round trips
 * cover whole seconds over nearly ten thousand years and each millisecond of one second, and
 * SQLite's own julianday() serves as the reference for the number itself. Input that stands for no
 * date must give an invalid QDateTime.
 */
#include "platform/sql/functions/JulianDay.h"

#include <memory>

#include "platform/sql/Database.h"
#include <gtest/gtest.h>

namespace {

using mavu::sql::fromJulianDay;
using mavu::sql::toJulianDay;

TEST(JulianDayTest, wholeSecondsRoundTripExactly) {
    // A prime step in seconds visits every time of day and dates from year 1 to 9999.
    const QDateTime first(QDate(1, 1, 1), QTime(0, 0, 0));
    // A step is 91 days, 15:45:13, so hours, minutes and seconds all change from one sample to the
    // next.
    for (int64_t s = 0; s < 315'500'000'000LL; s += 7'919'113) {
        const QDateTime dt = first.addSecs(s);
        ASSERT_EQ(fromJulianDay(toJulianDay(dt)), dt) << dt.toString(Qt::ISODate).toStdString();
    }
}

// Near this date neighbouring doubles are about 40 microseconds apart, so a millisecond survives
// only if the way back rounds to the nearest one.
TEST(JulianDayTest, millisecondsRoundTrip) {
    const QDateTime dt(QDate(2026, 3, 5), QTime(9, 7, 3, 123));
    for (int ms = 0; ms < 1000; ++ms)
        ASSERT_EQ(fromJulianDay(toJulianDay(dt.addMSecs(ms))), dt.addMSecs(ms)) << ms;
}

TEST(JulianDayTest, agreesWithTheDatabasesJulianday) {
    mavu::sql::Database db(QStringLiteral(":memory:"));
    ASSERT_EQ(db.dialect(), mavu::sql::Dialect::Sqlite);
    for (const char* text : {"2000-01-01 12:00:00.000", "2026-03-05 09:07:03.123", "1900-02-28 23:59:59.999",
                             "0001-01-01 00:00:00.000", "9999-12-31 23:59:59.000"}) {
        mavu::sql::NativeStatement stmt = db.prepareNative("select julianday(?)");
        stmt.bindText(1, text);
        ASSERT_TRUE(stmt.step());
        const double expected = stmt.real(0);
        const QDateTime dt = QDateTime::fromString(QString::fromLatin1(text), u"yyyy-MM-dd HH:mm:ss.zzz");
        // Equality is exact, so toJulianDay must produce the very double SQLite does.
        EXPECT_EQ(toJulianDay(dt), expected) << text;
        EXPECT_EQ(fromJulianDay(expected), dt) << text;
    }
    // Julian days begin at noon, so a whole number is 12:00.
    EXPECT_EQ(fromJulianDay(2451545.0), QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
}

TEST(JulianDayTest, outOfRangeIsInvalid) {
    EXPECT_FALSE(fromJulianDay(1e300).isValid());
    EXPECT_FALSE(fromJulianDay(std::numeric_limits<double>::quiet_NaN()).isValid());
}

} // namespace
