/*
 * Checks three groups of routines: base 35 text conversion, the shortening of report codes to
 * internal codes for markets 5 and 6, and date arithmetic on trading calendars. The text routines
 * need no database, while the other groups run on fixtures that add markets, stock types and
 * calendars. The code conversions rest on the base 35 form, which packs three decimal digits into
 * two characters so that codes of seven to nine characters fit into six plus the market suffix.
 * The date tests use December 2026 with two calendars that differ on the 25th, so a result tells
 * which calendar was consulted.
 */
#include "common/reference/Z9PublicTradeDays.h"

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "tests/common/BaseDataFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

// ---- Pure text routines --------------------------------------------------------------------------

struct BaseCase : testsupport::LabelledCase {
    const char* text;
    const char* expected;
};

class NumberToBaseTest : public testing::TestWithParam<BaseCase> {};

// Digits run from 0 to 9 and then from A, with A as 10. Thus 999 = 28 * 35 + 19 gives SJ, and
// three decimal digits always fit into two places.
TEST_P(NumberToBaseTest, WritesBase35WithTwoDigits) {
    EXPECT_EQ(NumberToBase(QString::fromUtf8(GetParam().text), 35, 2, false), QString::fromUtf8(GetParam().expected));
}

// Text that is no number counts as 0, a sign is dropped and a fraction is cut off: 70.9 becomes 70
// = 2 * 35 + 0, written 20.
INSTANTIATE_TEST_SUITE_P(Cases, NumberToBaseTest,
                         testing::Values(BaseCase{"Largest3Digits", "999", "SJ"}, BaseCase{"Zero", "0", "00"},
                                         BaseCase{"Twelve", "12", "0C"}, BaseCase{"NoNumber", "abc", "00"},
                                         BaseCase{"SignDropped", "-36", "11"}, BaseCase{"Fraction", "70.9", "20"}),
                         [](const auto& info) { return info.param.label; });

// The minus is added to the two digits and does not use up one of them; zero gets no sign.
TEST(NumberToBaseSign, KeepSignPutsMinusInFront) {
    EXPECT_EQ(NumberToBase(QStringLiteral("-36"), 35, 2, true), QStringLiteral("-11"));
    EXPECT_EQ(NumberToBase(QStringLiteral("0"), 35, 2, true), QStringLiteral("00"));
}

struct KindCase : testsupport::LabelledCase {
    const char* text;
    int expected;
};

class CodeCharKindTest : public testing::TestWithParam<KindCase> {};

// The position counts from 1 and the last letter wins: in 12a4b67 the b at place 5 decides. Digits
// alone or an empty text give 0, and a character that is neither an ASCII letter nor a digit gives
// -1.
TEST_P(CodeCharKindTest, GivesLastLetterPosition) {
    EXPECT_EQ(GetCodeCharKind(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CodeCharKindTest,
                         testing::Values(KindCase{"DigitsOnly", "123456", 0}, KindCase{"FirstLetter", "A123456", 1},
                                         KindCase{"LaterLetter", "12a4b67", 5}, KindCase{"Dash", "12-4567", -1},
                                         KindCase{"NonAsciiLetter", "12\xe4\xb8\xad", -1}, KindCase{"Empty", "", 0}),
                         [](const auto& info) { return info.param.label; });

// ---- Report codes of markets 5 and 6 -------------------------------------------------------------

class ReportCodeFixture : public BaseDataFixture {
protected:
    void SetUp() override {
        BaseDataFixture::SetUp();
        addMarket(QStringLiteral("5"), QStringLiteral("YH"));
        addMarket(QStringLiteral("6"), QStringLiteral("HK"));
        // Type 8 is of class 1 and type B of class 3; the bond prefix rule below applies to B and
        // leaves 8 alone.
        addStockType(QStringLiteral("5"), QStringLiteral("8"), QStringLiteral("1"));
        addStockType(QStringLiteral("5"), QStringLiteral("B"), QStringLiteral("3"));
    }
};

struct CodeCase : testsupport::LabelledCase {
    const char* code;
    const char* stockType; ///< market 5 only
    const char* expected;
};

class Market6Test : public ReportCodeFixture, public testing::WithParamInterface<CodeCase> {};

TEST_P(Market6Test, ConvertsReportCode) {
    EXPECT_EQ(ReportCodeToInterCode6(QString::fromUtf8(GetParam().code)), QString::fromUtf8(GetParam().expected));
}

// Nine digits are packed in threes: 123, 456 and 789 give 3I, D1 and MJ. In seven digits, places
// five and six become a letter counted from a = 0, so 1234 05 6 gives 1234f6. A value of 26 has no
// letter left, so 1234267 is extended to 991234267 and packed as SB, 6O and 7M. A leading letter
// is put in lower case: A1234567 gives a, 1, 6O and G7. Lengths of five and ten give an empty
// result.
INSTANTIATE_TEST_SUITE_P(Cases, Market6Test,
                         testing::Values(CodeCase{"SixChars", "123456", "", "123456HK"},
                                         CodeCase{"SevenFirstLetter", "A123456", "", "0a3ID1HK"},
                                         CodeCase{"SevenDigitsMonth05", "1234056", "", "1234f6HK"},
                                         CodeCase{"SevenDigitsAbove25GoesLong", "1234267", "", "SB6O7MHK"},
                                         CodeCase{"EightFirstLetter", "A1234567", "", "a16OG7HK"},
                                         CodeCase{"NineDigits", "123456789", "", "3ID1MJHK"},
                                         CodeCase{"TenChars", "1234567890", "", ""},
                                         CodeCase{"FiveChars", "12345", "", ""}),
                         [](const auto& info) { return info.param.label; });

// The three codes have seven, eight and nine characters, so the refusal is checked for each length
// that gets converted.
TEST_F(ReportCodeFixture, Market6RefusesOtherCharacters) {
    for (const QString& code : {QStringLiteral("12-4567"), QStringLiteral("1234.678"), QStringLiteral("12345678_")}) {
        try {
            ReportCodeToInterCode6(code);
            ADD_FAILURE() << code.toStdString();
        } catch (const MavuError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("非法字符,只允许输入数字和大小写字母"));
        }
    }
}

class Market5Test : public ReportCodeFixture, public testing::WithParamInterface<CodeCase> {};

TEST_P(Market5Test, ConvertsReportCode) {
    EXPECT_EQ(ReportCodeToInterCode5(QString::fromUtf8(GetParam().code), QString::fromUtf8(GetParam().stockType)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, Market5Test,
                         testing::Values(CodeCase{"RepoOfType8", "r001", "8", "HGR001YH"},
                                         CodeCase{"RepoOtherType", "r001", "1", "00r001YH"},
                                         CodeCase{"OptionRepo", "or123", "I", "HGO123YH"},
                                         CodeCase{"Short", "123", "1", "000123YH"},
                                         CodeCase{"SevenMonth05", "1234056", "1", "1234f6YH"},
                                         CodeCase{"BondRuleOffKeepsCode", "100123", "B", "100123YH"},
                                         CodeCase{"EightGoesLong", "12345678", "1", "Q29UJDYH"},
                                         CodeCase{"TenChars", "1234567890", "1", ""}),
                         [](const auto& info) { return info.param.label; });

class Market5BondTest : public ReportCodeFixture, public testing::WithParamInterface<CodeCase> {};

// Once the parameter is set, digits three and four of a bond code choose the prefix and drop out
// of the result: 99 03 88 becomes JC, 99 and 88. A kind without a prefix gives an empty result,
// and a type outside the bond class keeps its code.
TEST_P(Market5BondTest, UsesBondPrefixWhenRuleOn) {
    setParameter(40505, QStringLiteral("3"));
    EXPECT_EQ(ReportCodeToInterCode5(QString::fromUtf8(GetParam().code), QString::fromUtf8(GetParam().stockType)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, Market5BondTest,
                         testing::Values(CodeCase{"Kind00", "100023", "B", "GZ1023YH"},
                                         CodeCase{"Kind01", "100123", "B", "PJ1023YH"},
                                         CodeCase{"Kind03", "990388", "B", "JC9988YH"},
                                         CodeCase{"UnknownKind09", "100923", "B", ""},
                                         CodeCase{"NotABondType", "100123", "8", "100123YH"}),
                         [](const auto& info) { return info.param.label; });

// The B is removed first and the remaining five digits are then filled to six, giving 012345.
TEST_F(ReportCodeFixture, Market5DropsLeadingBWhenParameterSet) {
    setParameter(60274, QStringLiteral("1"));
    EXPECT_EQ(ReportCodeToInterCode5(QStringLiteral("B12345"), QStringLiteral("1")), QStringLiteral("012345YH"));
}

// ---- Trading days --------------------------------------------------------------------------------

class TradeDaysFixture : public BaseDataFixture {
protected:
    void SetUp() override {
        BaseDataFixture::SetUp();
        // Market 1 has an empty trade day type on purpose: it must fall back to calendar 00.
        addMarket(QStringLiteral("1"), QStringLiteral("SH"), QString());
        addMarket(QStringLiteral("2"), QStringLiteral("SZ"), QStringLiteral("02"));
        // Calendar "00": December 2026 with Christmas a holiday; "02" trades on Christmas.
        addCalendar(QStringLiteral("00"), 20261201, 20261231, {20261225});
        addCalendar(QStringLiteral("02"), 20261201, 20261231);
        // Fund 7 may trade only on market 2, whose calendar is open on the 25th.
        run(QStringLiteral("insert into tfundinfo (l_fund_id, vc_fund_code, vc_permit_market) values (7, 'F7', '2')"));
    }
};

struct TradeDateCase : testsupport::LabelledCase {
    int date;
    int n;
    const char* market;
    int mode;
    int fundId;
    int expected;
};

class GetTradeDateTest : public TradeDaysFixture, public testing::WithParamInterface<TradeDateCase> {};

TEST_P(GetTradeDateTest, ShiftsByMode) {
    const TradeDateCase& c = GetParam();
    EXPECT_EQ(GetTradeDate(c.date, c.n, QString::fromUtf8(c.market), c.mode, c.fundId), c.expected);
}

// Mode 2 counts trading days: one day after Thursday the 24th is Monday the 28th on calendar 00.
// Modes 1 and 4 add n calendar days first and then look for a trading day: 24 + 2 is Saturday the
// 26th, from which mode 1 goes back to the 24th and mode 4 on to the 28th. Past the calendar's
// end, mode 2 returns the given date and mode 1 the shifted one. A shift of 0 returns the date
// even in mode 7, which otherwise gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetTradeDateTest,
    testing::Values(TradeDateCase{"Mode2PreviousTradingDay", 20261224, -1, "1", 2, 0, 20261223},
                    TradeDateCase{"Mode2NextSkipsHolidayAndWeekend", 20261224, 1, "1", 2, 0, 20261228},
                    TradeDateCase{"Mode2OtherCalendar", 20261224, 1, "2", 2, 0, 20261225},
                    TradeDateCase{"Mode2OffCalendarGivesDate", 20261230, 5, "1", 2, 0, 20261230},
                    TradeDateCase{"Mode0CalendarDays", 20261224, -30, "1", 0, 0, 20261124},
                    TradeDateCase{"Mode1BackwardsFromDatePlusN", 20261224, 2, "1", 1, 0, 20261224},
                    TradeDateCase{"Mode4ForwardsFromDatePlusN", 20261224, 2, "1", 4, 0, 20261228},
                    TradeDateCase{"Mode1OffCalendarGivesDatePlusN", 20261230, 5, "1", 1, 0, 20270104},
                    TradeDateCase{"Mode3ThenForwards", 20261224, 1, "1", 3, 0, 20261228},
                    TradeDateCase{"Mode5", 20261223, 2, "1", 5, 0, 20261228},
                    TradeDateCase{"Mode7GivesZero", 20261224, 1, "1", 7, 0, 0},
                    TradeDateCase{"ZeroShiftGivesDateInAnyMode", 20261224, 0, "1", 7, 0, 20261224},
                    TradeDateCase{"AllMarketsUnion", 20261224, 1, "0", 2, 0, 20261225},
                    TradeDateCase{"FundMarketsOnly", 20261224, 1, "0", 2, 7, 20261225}),
    [](const auto& info) { return info.param.label; });

// For fund 7 on market 2 the result equals that of all markets together, so only a switch to a
// market on calendar 00 shows that the fund's list restricts the search. The 25th then no longer
// counts.
TEST_F(TradeDaysFixture, FundMarketsExcludeOtherCalendars) {
    run(QStringLiteral("update tfundinfo set vc_permit_market = '3' where l_fund_id = 7"));
    addMarket(QStringLiteral("3"), QStringLiteral("XX"), QStringLiteral("00"));
    EXPECT_EQ(GetTradeDate(20261224, 1, QStringLiteral("0"), 2, 7), 20261228);
}

TEST_F(TradeDaysFixture, IncDateRaisesForNoDate) {
    // Month 13 makes the value no date at all, and the calendar day shift of mode 0 raises an
    // error for it.
    EXPECT_THROW(GetTradeDate(20261332, 1, QStringLiteral("1"), 0, 0), MavuError);
}

TEST_F(TradeDaysFixture, EmptyTradeDayTypeMeansDefaultCalendar) {
    EXPECT_FALSE(IsMarketTradeDay(20261225, QStringLiteral("1")));
    EXPECT_TRUE(IsMarketTradeDay(20261225, QStringLiteral("2")));
}

TEST_F(TradeDaysFixture, TradeDayCountWithinCalendar) {
    // The old text shows that a successful count clears the message.
    QString msg = QStringLiteral("old");
    // 21st to 28th without the holiday: 22, 23, 24 and 28 (the later date counted, the earlier not).
    EXPECT_EQ(GetTradeDayCount(20261228, 20261221, msg, 0), 4);
    EXPECT_TRUE(msg.isEmpty());
    // With 1 as the last argument both end dates count, so the 21st joins the four days above. The
    // dates are also passed in the opposite order here.
    EXPECT_EQ(GetTradeDayCount(20261221, 20261228, msg, 1), 5);
}

TEST_F(TradeDaysFixture, TradeDayCountBeyondCalendar) {
    QString msg;
    // The range ends in January 2027, after the last calendar day of 31 December 2026. The count
    // is then -1 and the message asks for the calendar to be extended.
    EXPECT_EQ(GetTradeDayCount(20261201, 20270105, msg, 0), -1);
    EXPECT_EQ(msg, QStringLiteral("目前维护的交易日已经不够用，请先维护交易日再回来操作!"));
}

} // namespace
