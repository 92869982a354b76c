/*
 * Tests the export that gives a bond the rate valid at a date. Each test stores a last
 * initialisation date and a rate schedule with schedule(), calls the export through run(), and
 * reads the bond's rate back with rateOf(). A rate counts when it begins after the last
 * initialisation date and no later than the date passed in; the latest such rate wins. On any
 * failure the result is -1 with a message, and the bond keeps its old rate.
 */
#include "flows/steps/BondRateInitial.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/flows/FlowsFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

// C linkage selects the exported entry point, which returns its text through a caller's buffer of
// the given size.
extern "C" int BondRateInitial(const char* params, char* message, int messageSize);

namespace {

// `rate` is kept as text so that it reaches the insert exactly as written here.
struct Rate {
    int begin;
    const char* rate;
};

/// One bond (current rate 0.05) with its schedule, the last initialisation date L, the parameters and the rate
/// the bond has afterwards.
struct RateCase : testsupport::LabelledCase {
    int last;
    const char* params;
    std::vector<Rate> rates;
    double expected;
};

// With L = 20240102 and the date 20240105, the rate beginning on L is out and those of the 3rd and
// 5th are in, so 0.03 wins. With the date 20240104 the 5th is out too and 0.02 remains. The first
// case also shows that text after '|' is ignored.
const RateCase kCases[] = {
    {{"LatestRateInWindowWins"},
     20240102,
     "20240105|x",
     {{20240102, "0.01"}, {20240103, "0.02"}, {20240105, "0.03"}},
     0.03},
    {{"WindowEndsAtTheDate"}, 20240102, "20240104", {{20240102, "0.01"}, {20240103, "0.02"}, {20240105, "0.03"}}, 0.02},
    {{"RateStartingOnLastInitDateDoesNotCount"}, 20240102, "20240105", {{20240102, "0.01"}}, 0.05},
    {{"RateStartingAfterTheDateDoesNotCount"}, 20240102, "20240105", {{20240106, "0.04"}}, 0.05},
    {{"BondWithoutRatesKeepsItsRate"}, 20240102, "20240105", {}, 0.05},
};

class BondRateInitialTest : public FlowsFixture {
protected:
    void SetUp() override {
        FlowsFixture::SetUp();
        // Rates left from the base data would join the window, so each test starts with an empty
        // schedule.
        execute(QStringLiteral("delete from tbondrate"));
        // The starting rate 0.05 appears in no schedule, so reading 0.05 afterwards means the bond
        // was not updated.
        execute(QStringLiteral("insert into tbondproperty (l_date, vc_inter_code, c_market_no, en_year_rate) "
                               "values (20241105, 'FLOAT1', '1', 0.05)"));
    }

    // Expects the bond FLOAT1 from SetUp. An empty `rates` sets only the date, which is the case
    // of a bond without a schedule.
    void schedule(int last, const std::vector<Rate>& rates) {
        execute(QStringLiteral("update tsysteminfo set l_lastinit_date = %1").arg(last));
        for (const Rate& rate : rates) {
            execute(QStringLiteral("insert into tbondrate (vc_inter_code, l_rate_begin_date, en_year_rate) "
                                   "values ('FLOAT1', %1, %2)")
                        .arg(rate.begin)
                        .arg(QString::fromLatin1(rate.rate)));
        }
    }

    double rateOf(const char* interCode) {
        return scalar(QStringLiteral("select en_year_rate from tbondproperty where vc_inter_code = '%1'")
                          .arg(QString::fromLatin1(interCode)))
            .toDouble();
    }

    /// Runs the export; its result and message.
    int run(const char* params, std::string& message) {
        // Zeroed so that the message reads as empty when the export writes nothing.
        char buffer[512] = {};
        const int result = BondRateInitial(params, buffer, sizeof buffer);
        message = buffer;
        return result;
    }
};

class BondRateWindowTest : public BondRateInitialTest, public testing::WithParamInterface<RateCase> {};

TEST_P(BondRateWindowTest, TakesTheLatestRateOfTheWindow) {
    const RateCase& c = GetParam();
    schedule(c.last, c.rates);
    std::string message;
    // The message is streamed so that a failing case shows the export's own reason.
    EXPECT_EQ(run(c.params, message), 0) << message;
    EXPECT_DOUBLE_EQ(rateOf("FLOAT1"), c.expected);
    EXPECT_EQ(message, "");
}

INSTANTIATE_TEST_SUITE_P(Windows, BondRateWindowTest, testing::ValuesIn(kCases), testsupport::byLabel);

// The first run must not move the window or add to the rate, or a repeated step would end with
// another value than 0.03.
TEST_F(BondRateInitialTest, SecondRunGivesTheSameRates) {
    schedule(20240102, {{20240103, "0.02"}, {20240105, "0.03"}});
    std::string message;
    ASSERT_EQ(run("20240105", message), 0);
    ASSERT_EQ(run("20240105", message), 0);
    EXPECT_DOUBLE_EQ(rateOf("FLOAT1"), 0.03);
    // BOND1 has no schedule, so two runs must leave its own rate untouched.
    EXPECT_DOUBLE_EQ(rateOf("BOND1"), 2.5);
}

// Each text breaks the date format in its own way: 20240230 has eight digits but is no calendar
// day, and the last entry starts with a valid date but has more text behind it.
const testsupport::LabelledText kBadDates[] = {
    {{"Letters"}, "abc"},
    {{"Empty"}, ""},
    {{"NoSuchDay"}, "20240230"},
    {{"SevenDigits"}, "2024010"},
    {{"SqlText"}, "20240105 or 1=1"},
};

class BondRateBadDateTest : public BondRateInitialTest,
                            public testing::WithParamInterface<testsupport::LabelledText> {};

TEST_P(BondRateBadDateTest, RefusesWithoutTouchingTheRates) {
    // This rate would count for a date such as 20240105, so the unchanged 0.05 shows that the
    // refusal came before any update.
    schedule(20240102, {{20240103, "0.02"}});
    std::string message;
    EXPECT_EQ(run(GetParam().text, message), -1);
    // The message repeats the input in front of the fixed text; for the empty input it starts with
    // the fixed text itself.
    EXPECT_EQ(message, std::string(GetParam().text) + "不是一个有效的日期(YYYYMMDD)");
    EXPECT_DOUBLE_EQ(rateOf("FLOAT1"), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Dates, BondRateBadDateTest, testing::ValuesIn(kBadDates), testsupport::byLabel);

TEST_F(BondRateInitialTest, MissingLastInitDateFails) {
    schedule(20240102, {{20240103, "0.02"}});
    // Has to follow schedule(), which writes a date into the same column.
    execute(QStringLiteral("update tsysteminfo set l_lastinit_date = null"));
    std::string message;
    EXPECT_EQ(run("20240105", message), -1);
    EXPECT_FALSE(message.empty());
    EXPECT_DOUBLE_EQ(rateOf("FLOAT1"), 0.05);
}

TEST_F(BondRateInitialTest, DatabaseErrorReturnsItsMessage) {
    // Only updates of tbondproperty are refused, so schedule() can still fill its own tables and
    // the failure comes from the export.
    testsupport::refuse(database(),
                        {.table = "tbondproperty", .write = testsupport::Write::Update, .message = "rate refused"});
    schedule(20240102, {{20240103, "0.02"}});
    std::string message;
    EXPECT_EQ(run("20240105", message), -1);
    // Searched for rather than compared, as other text may surround the database's message.
    EXPECT_NE(message.find("rate refused"), std::string::npos) << message;
    EXPECT_DOUBLE_EQ(rateOf("FLOAT1"), 0.05);
}

} // namespace
