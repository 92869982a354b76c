/*
 * Runs the operator dialog's input rules as plain functions, without a dialog or a database:
 * domain user names, time windows, dependent fund rights, login numbers and station addresses.
 * Apart from the login numbers, each rule has a struct of input and expected result, one
 * parameterised test that compares them, and a table of cases. A new case therefore needs just a
 * line in its table, with a label that is unique there.
 */
#include "admin/operators/dialog/OperatorDialogRules.h"

#include <QVariant>

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

// The inner braces of each case fill the LabelledCase base, which comes before the fields declared
// here. The fields are filled by position, so changing their order changes the meaning of the
// cases.
struct DomainCase : testsupport::LabelledCase {
    const char* text;
    bool valid;
};

class DomainUserNameTest : public testing::TestWithParam<DomainCase> {};

TEST_P(DomainUserNameTest, TakesOneKindOfSeparatorBetweenTwoParts) {
    EXPECT_EQ(IsDomainUserName(QString::fromUtf8(GetParam().text)), GetParam().valid);
}

// The rule counts kinds of separator, not separators: "a/b/c" passes, while "a/b\c" mixes two
// kinds and fails. A separator at either end leaves one part empty and is refused.
INSTANTIATE_TEST_SUITE_P(Names, DomainUserNameTest,
                         testing::Values(DomainCase{{"slash"}, "a/b", true}, DomainCase{{"backslash"}, "a\\b", true},
                                         DomainCase{{"leading_slash"}, "/ab", false},
                                         DomainCase{{"trailing_slash"}, "ab/", false},
                                         DomainCase{{"leading_backslash"}, "\\ab", false},
                                         DomainCase{{"both_separators"}, "a/b\\c", false},
                                         DomainCase{{"two_slashes"}, "a/b/c", true},
                                         DomainCase{{"no_separator"}, "ab", false}, DomainCase{{"empty"}, "", false}),
                         testsupport::byLabel);

// Times are whole numbers of the form HHMMSS, so 115959 is one second before 120000. Morning hours
// have no leading zero, since C++ would read such a literal as octal. An empty refusal means that
// the window is accepted.
struct TimeCase : testsupport::LabelledCase {
    int begin;
    int end;
    const char* refusal;
};

class TimeWindowTest : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeWindowTest, RefusesAnOverlapWithTheWindowFrom12To15) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(TimeWindowRefusal({{120000, 150000}}, c.begin, c.end), QString::fromUtf8(c.refusal));
}

// Both ends belong to a window, so one that ends at 120000 already overlaps the stored one, while
// one that ends at 115959 does not. The last two cases lie clear of the stored window, so only the
// order of their own times can refuse them.
INSTANTIATE_TEST_SUITE_P(
    Windows, TimeWindowTest,
    testing::Values(TimeCase{{"touching_its_begin"}, 90000, 120000, "输入的时间段与已有的时间段不能有重叠！"},
                    TimeCase{{"a_second_before"}, 90000, 115959, ""},
                    TimeCase{{"touching_its_end"}, 150000, 160000, "输入的时间段与已有的时间段不能有重叠！"},
                    TimeCase{{"a_second_after"}, 150001, 160000, ""},
                    TimeCase{{"inside"}, 130000, 140000, "输入的时间段与已有的时间段不能有重叠！"},
                    TimeCase{{"around"}, 110000, 160000, "输入的时间段与已有的时间段不能有重叠！"},
                    TimeCase{{"end_equal_to_begin"}, 80000, 80000, "终止时间须大于起始时间！"},
                    TimeCase{{"end_before_begin"}, 80000, 70000, "终止时间须大于起始时间！"}),
    testsupport::byLabel);

// Rights are strings of digits: those held before, those ticked now, and those that must result.
struct FundRightsCase : testsupport::LabelledCase {
    const char* previous;
    const char* chosen;
    const char* result;
};

class FundRightsChangeTest : public testing::TestWithParam<FundRightsCase> {};

TEST_P(FundRightsChangeTest, KeepsTheRightsTheOthersNeed) {
    const FundRightsCase& c = GetParam();
    EXPECT_EQ(FundRightsAfterChange(QString::fromUtf8(c.previous), QString::fromUtf8(c.chosen)),
              QString::fromUtf8(c.result));
}

// The previous rights decide how a gap is closed. From "" to "5" the 5 is new and brings 1 and 2,
// giving "125". From "125" to "15" the 2 was taken away, so 5 goes as well and "1" is left.
// Removing 1 from "12345" takes 2, 3 and 5 with it, but not 4, which depends on none of them.
INSTANTIATE_TEST_SUITE_P(Digits, FundRightsChangeTest,
                         testing::Values(FundRightsCase{{"five_adds_one_and_two"}, "", "5", "125"},
                                         FundRightsCase{{"five_beside_three"}, "13", "135", "1235"},
                                         FundRightsCase{{"removing_one_removes_two_three_five"}, "12345", "2345", "4"},
                                         FundRightsCase{{"removing_two_removes_five"}, "125", "15", "1"},
                                         FundRightsCase{{"two_adds_one"}, "", "2", "12"},
                                         FundRightsCase{{"three_adds_one"}, "4", "34", "134"},
                                         FundRightsCase{{"four_alone"}, "", "4", "4"},
                                         FundRightsCase{{"comma_separated_input"}, "", "2,3", "123"}),
                         testsupport::byLabel);

// The prefix is padded to four digits but never cut, so "00123" keeps its five. The sequence is
// the largest one plus one, again in four digits: "0041" gives "00120042". A null value and a null
// string both start at 0001. After 9999 no number is left and the result is an empty string.
TEST(LoginNumberTest, FollowsTheLargestSequenceOfThePaddedOrganisationCode) {
    EXPECT_EQ(LoginNumberPrefix(QStringLiteral("12")), QStringLiteral("0012"));
    EXPECT_EQ(LoginNumberPrefix(QStringLiteral("00123")), QStringLiteral("00123"));
    EXPECT_EQ(NextLoginNumber(QStringLiteral("0012"), QVariant()), QStringLiteral("00120001"));
    EXPECT_EQ(NextLoginNumber(QStringLiteral("0012"), QVariant(QString())), QStringLiteral("00120001"));
    EXPECT_EQ(NextLoginNumber(QStringLiteral("0012"), QVariant(QStringLiteral("0041"))), QStringLiteral("00120042"));
    EXPECT_EQ(NextLoginNumber(QStringLiteral("0012"), QVariant(QStringLiteral("9998"))), QStringLiteral("00129999"));
    EXPECT_EQ(NextLoginNumber(QStringLiteral("0012"), QVariant(QStringLiteral("9999"))), QString());
}

struct IpCase : testsupport::LabelledCase {
    const char* text;
    bool valid;
};

class StationIpTest : public testing::TestWithParam<IpCase> {};

TEST_P(StationIpTest, TakesFourDecimalPartsUpTo255) {
    EXPECT_EQ(IsStationIp(QString::fromUtf8(GetParam().text)), GetParam().valid);
}

// A part may have at most three digits, so "0010" fails although its value is 10. The full-width
// digit must fail too; QChar::isDigit() would accept it, so that test alone is not enough for this
// rule.
INSTANTIATE_TEST_SUITE_P(
    Addresses, StationIpTest,
    testing::Values(IpCase{{"plain"}, "10.1.1.255", true}, IpCase{{"part_256"}, "10.1.1.256", false},
                    IpCase{{"two_dots"}, "10.1.1", false}, IpCase{{"four_dots"}, "1.1.1.1.1", false},
                    IpCase{{"empty_part"}, "10..1.1", false}, IpCase{{"four_digits"}, "0010.1.1.1", false},
                    IpCase{{"letters"}, "10.a.1.1", false}, IpCase{{"zeros"}, "0.0.0.0", true},
                    IpCase{{"full_width_digit"}, "10.1.1.１", false}),
    testsupport::byLabel);

} // namespace
