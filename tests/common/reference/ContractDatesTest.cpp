/*
 * Checks how a contract code is turned into its year and month, last trade date and settlement
 * date. Each test inserts a futures kind with a code template and a date rule, then passes a
 * contract code to the routine, which reads the kind and the trading calendar from the database.
 * The template splits the code into year and month, and the rule then derives the dates from that
 * month. Failures come back as negative results, except a non-numeric year, which raises an error.
 */
#include "common/reference/ContractDates.h"

#include <gtest/gtest.h>

#include "tests/common/BaseDataFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

/// Market "7" on calendar "00" for 2024 with Friday 2024-06-21 a holiday where a case asks for it.
class ContractDatesFixture : public BaseDataFixture {
protected:
    void SetUp() override {
        BaseDataFixture::SetUp();
        addMarket(QStringLiteral("7"), QStringLiteral("ZJ"));
        // The calendar covers 2024 only. Rules that need trading days outside it fail, which two
        // of the cases rely on.
        addCalendar(QStringLiteral("00"), 20240101, 20241231);
    }
    // The kind must be inserted before a contract is looked up by its number. The default type "1"
    // is the one the futures cases use; "2" is used for options, whose month letters are read
    // differently.
    void addKind(int kindNo, const QString& code, const QString& rule, const QString& dateCalc,
                 const QString& type = QStringLiteral("1")) {
        // The four texts are filled in by one arg call, so a percent sign inside one of them is
        // not taken for a placeholder.
        run(QStringLiteral("insert into tfuturekind (l_kind_no, c_market_no, vc_kind_code, vc_contract_rule, "
                           "vc_datecalc_type, c_type) values (%1, '7', '%2', '%3', '%4', '%5')")
                .arg(kindNo)
                .arg(code, rule, dateCalc, type));
    }
};

struct DatesCase : testsupport::LabelledCase {
    const char* kindCode;
    // The template starts with the kind code, followed by placeholders for year and month in
    // either order. IFYYMM reads IF2406 as 2024 and 06, while CLMY reads CLM6 as month letter M
    // and year digit 6.
    const char* rule;
    // The first character picks the rule for the last trade date; an optional second one counts
    // trading days from there to settlement. With "32", '3' gives Friday 2024-06-21 and '2' moves
    // on past the weekend to Tuesday 2024-06-25. Case matters: 'b' and 'B' are different rules.
    const char* dateCalc;
    // Decides how a month letter is read. For a future, M is June. For an option, A to L are the
    // calls of January to December and M to X the puts, so C and O both mean March and M means
    // January.
    const char* type;
    const char* contract;
    // 0 is success. -1 is a code longer than its template, such as IF24061 against IFYYMM; -2 a
    // code of another kind, such as IC2406; -3 a month letter outside the series, such as Z for an
    // option; -4 an unknown rule or a date the calendar cannot supply.
    int result;
    // Empty for -1 and -2, where the code was never split. With -3 the year is already known and
    // the month stays 00, giving "202400"; with -4 it is complete.
    const char* yearMonth;
    // Not necessarily a trading day: rule 't' goes two trading days back from 2024-08-01 to
    // 2024-07-30, then 30 calendar days to Sunday 2024-06-30. Rule 'a' ignores the contract month
    // and adds three months to the business date, giving 2027-03-24 for IF2406.
    int lastTrade;
    // Can be missing while the last trade date is set. In the SettlementBeyondCalendar case the
    // last trade date is 2024-12-18, but the offset runs past 2024-12-31, so the result is -4 and
    // this stays 0.
    int lastSettle;
};

class GetContractDatesTest : public ContractDatesFixture, public testing::WithParamInterface<DatesCase> {};

TEST_P(GetContractDatesTest, AppliesTemplateAndRule) {
    const DatesCase& c = GetParam();
    addKind(1, QString::fromUtf8(c.kindCode), QString::fromUtf8(c.rule), QString::fromUtf8(c.dateCalc),
            QString::fromUtf8(c.type));
    // Both dates start at 0, the value the rows that find no date expect.
    int lastTrade = 0;
    int lastSettle = 0;
    QString yearMonth;
    EXPECT_EQ(GetContractDates(1, QString::fromUtf8(c.contract), lastTrade, lastSettle, yearMonth), c.result);
    EXPECT_EQ(yearMonth, QString::fromUtf8(c.yearMonth));
    EXPECT_EQ(lastTrade, c.lastTrade);
    EXPECT_EQ(lastSettle, c.lastSettle);
}

// June 2024 begins on a Saturday; 2024-06-21 is its third Friday. Every rule of the date rule's table has a row
// (with one character the delivery date is the last trade date); the business date is 2026-12-24.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetContractDatesTest,
    testing::Values(
        DatesCase{"ThirdFridaySettleTwoLater", "IF", "IFYYMM", "32", "1", "IF2406", 0, "202406", 20240621, 20240625},
        DatesCase{"OffsetZero", "IF", "IFYYMM", "30", "1", "IF2406", 0, "202406", 20240621, 20240621},
        DatesCase{"NoOffset", "IF", "IFYYMM", "3", "1", "IF2406", 0, "202406", 20240621, 20240621},
        DatesCase{"SettleOneTradingDayLater", "IF", "IFYYMM", "31", "1", "IF2406", 0, "202406", 20240621, 20240624},
        DatesCase{"SecondFriday", "IF", "IFYYMM", "2", "1", "IF2406", 0, "202406", 20240614, 20240614},
        DatesCase{"FirstTdBefore", "IF", "IFYYMM", "1", "1", "IF2406", 0, "202406", 20240531, 20240531},
        DatesCase{"NextMonthTdMinus2", "IF", "IFYYMM", "4", "1", "IF2406", 0, "202406", 20240627, 20240627},
        DatesCase{"ThirdWednesdayTdMinus2", "IF", "IFYYMM", "e", "1", "IF2406", 0, "202406", 20240617, 20240617},
        DatesCase{"LastThursday", "IF", "IFYYMM", "n", "1", "IF2406", 0, "202406", 20240627, 20240627},
        DatesCase{"ThirdMonday", "IF", "IFYYMM", "D", "1", "IF2406", 0, "202406", 20240617, 20240617},
        DatesCase{"FirstTradingDayFlag", "IF", "IFYYMM", "h", "1", "IF2406", 0, "202406", 20240527, 20240527},
        DatesCase{"CalendarDaysAfterFirst", "IF", "IFYYMM", "A", "1", "IF2406", 0, "202406", 20240621, 20240621},
        DatesCase{"OnOrBeforeThenTd", "IF", "IFYYMM", "C", "1", "IF2406", 0, "202406", 20240613, 20240613},
        DatesCase{"FuturesMonthLetter", "CL", "CLMY", "l", "1", "CLM6", 0, "202606", 20260617, 20260617},
        DatesCase{"CallMonthLetter", "IO", "IOYYM", "l", "2", "IO24C", 0, "202403", 20240320, 20240320},
        DatesCase{"PutMonthLetter", "IO", "IOYYM", "l", "2", "IO24O", 0, "202403", 20240320, 20240320},
        DatesCase{"FirstCallLetter", "IO", "IOYYM", "l", "2", "IO24A", 0, "202401", 20240117, 20240117},
        DatesCase{"FirstPutLetter", "IO", "IOYYM", "l", "2", "IO24M", 0, "202401", 20240117, 20240117},
        DatesCase{"OptionLetterOutsideSeries", "IO", "IOYYM", "l", "2", "IO24Z", -3, "202400", 0, 0},
        DatesCase{"CodeLongerThanTemplate", "IF", "IFYYMM", "32", "1", "IF24061", -1, "", 0, 0},
        DatesCase{"OtherKind", "IF", "IFYYMM", "32", "1", "IC2406", -2, "", 0, 0},
        DatesCase{"Rule5_TdMinus7BeforeNextMonth", "IF", "IFYYMM", "5", "1", "IF2406", 0, "202406", 20240620, 20240620},
        DatesCase{"Rule6_DayFourteenTdPlus1", "IF", "IFYYMM", "6", "1", "IF2406", 0, "202406", 20240617, 20240617},
        DatesCase{"Rule7_TenTdAfterTheLastOfThePreviousMonth", "IF", "IFYYMM", "7", "1", "IF2406", 0, "202406",
                  20240614, 20240614},
        DatesCase{"Rule8_FiveTdAfterTheLastOfThePreviousMonth", "IF", "IFYYMM", "8", "1", "IF2406", 0, "202406",
                  20240607, 20240607},
        DatesCase{"Rule9_TdBeforeThePreviousMonth", "IF", "IFYYMM", "9", "1", "IF2406", 0, "202406", 20240430,
                  20240430},
        DatesCase{"Rulea_BusinessDatePlusThreeMonths", "IF", "IFYYMM", "a", "1", "IF2406", 0, "202406", 20270324,
                  20270324},
        DatesCase{"Ruleb_TdBeforeDayFifteen", "IF", "IFYYMM", "b", "1", "IF2406", 0, "202406", 20240614, 20240614},
        DatesCase{"Rulec_ThreeTdBeforeThe25thOfThePreviousMonth", "IF", "IFYYMM", "c", "1", "IF2406", 0, "202406",
                  20240522, 20240522},
        DatesCase{"Ruled_TdMinus3BeforeNextMonth", "IF", "IFYYMM", "d", "1", "IF2406", 0, "202406", 20240626, 20240626},
        DatesCase{"Ruleg_TdMinus8BeforeNextMonth", "IF", "IFYYMM", "g", "1", "IF2406", 0, "202406", 20240619, 20240619},
        DatesCase{"Rulei_TdBeforeTheSecondFriday", "IF", "IFYYMM", "i", "1", "IF2406", 0, "202406", 20240613, 20240613},
        DatesCase{"Rulej_TdBeforeTheThirdWednesday", "IF", "IFYYMM", "j", "1", "IF2406", 0, "202406", 20240618,
                  20240618},
        DatesCase{"Rulek_NineTdBeforeTheThirdFriday", "IF", "IFYYMM", "k", "1", "IF2406", 0, "202406", 20240610,
                  20240610},
        DatesCase{"Rulem_TwoTdBeforeDayTen", "IF", "IFYYMM", "m", "1", "IF2406", 0, "202406", 20240606, 20240606},
        DatesCase{"Ruleo_FourTdBeforeThe25thOfThePreviousMonth", "IF", "IFYYMM", "o", "1", "IF2406", 0, "202406",
                  20240521, 20240521},
        DatesCase{"Rulep_SixTdBeforeThe25thOfThePreviousMonth", "IF", "IFYYMM", "p", "1", "IF2406", 0, "202406",
                  20240517, 20240517},
        DatesCase{"Ruleq_FourTdBeforeANonTradingFirstDay", "IF", "IFYYMM", "q", "1", "IF2406", 0, "202406", 20240528,
                  20240528},
        DatesCase{"Ruler_FourTdBeforeThePreviousMonth", "IF", "IFYYMM", "r", "1", "IF2406", 0, "202406", 20240425,
                  20240425},
        DatesCase{"Rules_TdMinus5BeforeNextMonth", "IF", "IFYYMM", "s", "1", "IF2406", 0, "202406", 20240624, 20240624},
        DatesCase{"Rulet_ThirtyDaysBeforeTwoTdBeforeTheMonthAfterNext", "IF", "IFYYMM", "t", "1", "IF2406", 0, "202406",
                  20240630, 20240630},
        DatesCase{"Ruleu_TdBeforeNextMonth", "IF", "IFYYMM", "u", "1", "IF2406", 0, "202406", 20240628, 20240628},
        DatesCase{"Rulev_ThreeTdAfterTheLastOfThePreviousMonth", "IF", "IFYYMM", "v", "1", "IF2406", 0, "202406",
                  20240605, 20240605},
        DatesCase{"Rulew_TdMinus17BeforeNextMonth", "IF", "IFYYMM", "w", "1", "IF2406", 0, "202406", 20240606,
                  20240606},
        DatesCase{"Rulex_TdMinus9BeforeNextMonth", "IF", "IFYYMM", "x", "1", "IF2406", 0, "202406", 20240618, 20240618},
        DatesCase{"Ruley_TdMinus11BeforeNextMonth", "IF", "IFYYMM", "y", "1", "IF2406", 0, "202406", 20240614,
                  20240614},
        DatesCase{"Rulez_SixteenDaysBeforeTheFirst", "IF", "IFYYMM", "z", "1", "IF2406", 0, "202406", 20240516,
                  20240516},
        DatesCase{"RuleBUpper_ThirtyDaysBeforeTheThirdFridayOfNextMonth", "IF", "IFYYMM", "B", "1", "IF2406", 0,
                  "202406", 20240619, 20240619},
        DatesCase{"UnknownRule", "IF", "IFYYMM", "#", "1", "IF2406", -4, "202406", 0, 0},
        DatesCase{"CalendarTooShort", "IF", "IFYYMM", "f", "1", "IF2501", -4, "202501", 0, 0},
        DatesCase{"SettlementBeyondCalendar", "IF", "IFYYMM", "l:", "1", "IF2412", -4, "202412", 20241218, 0}),
    [](const auto& info) { return info.param.label; });

TEST_F(ContractDatesFixture, HolidayMovesTheFridayBack) {
    // Flag '2' takes the third Friday out of the trading days.
    run(QStringLiteral("update tmarkettradeday set c_trade_flag = '2' where l_date = 20240621"));
    addKind(1, QStringLiteral("IF"), QStringLiteral("IFYYMM"), QStringLiteral("32"));
    int lastTrade = 0;
    int lastSettle = 0;
    QString yearMonth;
    EXPECT_EQ(GetContractDates(1, QStringLiteral("IF2406"), lastTrade, lastSettle, yearMonth), 0);
    EXPECT_EQ(lastTrade, 20240620);
    // Settlement is counted from the moved date. From Thursday the 20th the closed Friday is
    // skipped, so the two trading days are the 24th and 25th, the same settlement date as without
    // the holiday.
    EXPECT_EQ(lastSettle, 20240625);
}

// The futures and option windows call the routine by this name.
TEST_F(ContractDatesFixture, ANonNumericYearRaisesAConversionError) {
    addKind(1, QStringLiteral("CL"), QStringLiteral("CLMY"), QStringLiteral("l"));
    int lastTrade = 0;
    int delivery = 0;
    QString month;
    // A valid code goes first, to show that the kind and template work and that only the year
    // character causes the error below.
    EXPECT_EQ(BuildFutureContractCodes(1, QStringLiteral("CLM6"), lastTrade, delivery, month), 0);
    EXPECT_EQ(month, QStringLiteral("202606"));
    try {
        // M is accepted as the month, and X then stands where the year digit belongs. The
        // conversion error reaches the caller as an exception, not as a negative result.
        BuildFutureContractCodes(1, QStringLiteral("CLMX"), lastTrade, delivery, month);
        ADD_FAILURE() << "no conversion error";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("'X' is not a valid integer value"));
    }
}

// Pairs a code whose year has a single digit with the full year and month it must stand for.
struct YearCase : testsupport::LabelledCase {
    const char* contract;
    const char* yearMonth;
};

class OneDigitYearTest : public ContractDatesFixture, public testing::WithParamInterface<YearCase> {};

// The business date of the seed lies in 2026.
TEST_P(OneDigitYearTest, TakesTheDecadeOfTheBusinessYear) {
    addKind(1, QStringLiteral("CL"), QStringLiteral("CLMY"), QStringLiteral("l"));
    int lastTrade = 0;
    int lastSettle = 0;
    QString yearMonth;
    // The result and the dates are not checked here; only the year and month matter.
    GetContractDates(1, QString::fromUtf8(GetParam().contract), lastTrade, lastSettle, yearMonth);
    // A digit below that of the business year belongs to the next decade: with 2026, 5 becomes
    // 2035 while 6 stays 2026. Month letters follow the futures series, F for January and Z for
    // December, and a plain digit is taken as the month number, so CL36 is March 2026.
    EXPECT_EQ(yearMonth, QString::fromUtf8(GetParam().yearMonth));
}

INSTANTIATE_TEST_SUITE_P(Cases, OneDigitYearTest,
                         testing::Values(YearCase{"EarlierDigitNextDecade", "CLZ5", "203512"},
                                         YearCase{"SameYear", "CLF6", "202601"},
                                         YearCase{"DigitMonth", "CL36", "202603"}),
                         [](const auto& info) { return info.param.label; });

} // namespace
