/*
 * Checks the rules that turn stored cash values into display texts. A rule is a function taking
 * the stored value and a way to look up other fields of the row, so rules whose text depends on
 * the business code, fund or date can be tested without a grid. The table lists a stored value,
 * the row's fields and the expected text for each case, and one parameterised test runs them all.
 * The influence rule also writes to the log and therefore has its own test.
 */
#include "holdings/cash/display/CashDisplayTexts.h"

#include <gtest/gtest.h>

#include <QHash>

#include "tests/holdings/cash/CashMgFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using cashtexts::TRule;
using testsupport::byLabel;
using testsupport::LabelledCase;

/// A rule's text for a stored value on a row of the given fields.
struct TextCase : LabelledCase {
    // Points to the function that creates the rule. The rule itself is made inside the test, after
    // the fixture has been set up.
    TRule (*rule)();
    const char* stored;
    // The keys must be in lower case, because the lookup in the test converts the requested name
    // to lower case.
    QHash<QString, QString> row;
    const char* shown;
};

class CashDisplayTextsTest : public CashMgFixture, public testing::WithParamInterface<TextCase> {};

TEST_P(CashDisplayTextsTest, TheRuleShowsTheStoredValueAsItsText) {
    const TextCase& c = GetParam();
    // The lookup below captures this copy by reference, so it must stay alive until the rule has
    // been called.
    const QHash<QString, QString> fields = c.row;
    // A field the case does not list gives an empty text.
    const TRowField row = [&fields](const QString& field) { return fields.value(field.toLower()); };
    // The first call creates the rule, the second applies it. Both texts are UTF-8 literals, since
    // many expected texts are Chinese.
    EXPECT_EQ(c.rule()(QString::fromUtf8(c.stored), row), QString::fromUtf8(c.shown));
}

using Row = QHash<QString, QString>;

// A row of code 107 with a return date. Both are needed for a return state: the cases with date 0
// or with code 101 show nothing.
const Row kRepay{{"vc_busin_opflag", "107"}, {"l_return_date", "20261230"}};

// Besides plain values the cases cover the edges of the rules. The time 93005 lacks its leading
// zero and is still shown as 09:30:05, and a date or time of 0 is shown empty. A share of 0 reads
// as computed in real time for codes 121 and 124 but as 0.00 for 125. The same date shows an
// amount for fund 1 and N/A for fund 2, whose business day differs.
INSTANTIATE_TEST_SUITE_P(
    Rules, CashDisplayTextsTest,
    testing::Values(
        TextCase{{"DateOfInteger"}, cashtexts::DateText, "20261224", {}, "2026-12-24"},
        TextCase{{"DateZeroIsEmpty"}, cashtexts::DateText, "0", {}, ""},
        TextCase{{"TimeOfInteger"}, cashtexts::TimeText, "93005", {}, "09:30:05"},
        TextCase{{"TimeZeroIsEmpty"}, cashtexts::TimeText, "0", {}, ""},
        TextCase{{"AmountGrouped"}, cashtexts::AmountText, "1234.5", {}, "1,234.50"},
        TextCase{{"AmountOfNoNumberIsEmpty"}, cashtexts::AmountText, "x", {}, ""},
        TextCase{{"BusinessDayAmountOnTheBusinessDay"},
                 cashtexts::BusinessDayAmountText,
                 "5",
                 {{"l_fund_id", "1"}, {"l_date", "20261224"}},
                 "5.00"},
        TextCase{{"BusinessDayAmountOnAnotherDay"},
                 cashtexts::BusinessDayAmountText,
                 "5",
                 {{"l_fund_id", "2"}, {"l_date", "20261224"}},
                 "N/A"},
        TextCase{{"CurrencyName"}, cashtexts::CurrencyText, "USD", {}, "美元"},
        TextCase{{"NoCurrency"}, cashtexts::CurrencyText, "", {}, ""},
        TextCase{{"FundName"}, cashtexts::FundNameText, "2", {}, "亚太基金"},
        TextCase{{"DealFlagDone"}, cashtexts::DealFlagText, "1", {}, "已处理"},
        TextCase{{"DealFlagOther"}, cashtexts::DealFlagText, "2", {}, ""},
        TextCase{{"DeletedRow"}, cashtexts::DelStatusText, "1", {}, "已删除"},
        TextCase{{"EnablePointDuringTheDay"}, cashtexts::EnablePointText, "4", {}, "日间"},
        TextCase{{"EnablePointUnknown"}, cashtexts::EnablePointText, "3", {}, ""},
        TextCase{{"ReturnPointAtTheEnd"}, cashtexts::ReturnPointText, "2", {}, "日终"},
        TextCase{{"ReturnedRepayment"}, cashtexts::ReturnStateText, "1", kRepay, "已返还"},
        TextCase{{"RepaymentNotReturned"}, cashtexts::ReturnStateText, "0", kRepay, "未返还"},
        TextCase{{"RepaymentWithoutReturnDate"},
                 cashtexts::ReturnStateText,
                 "1",
                 {{"vc_busin_opflag", "107"}, {"l_return_date", "0"}},
                 ""},
        TextCase{{"ReturnStateOfAnotherCode"},
                 cashtexts::ReturnStateText,
                 "1",
                 {{"vc_busin_opflag", "101"}, {"l_return_date", "20261230"}},
                 ""},
        TextCase{{"FreezeNotAffectingAvailability"},
                 cashtexts::ExpiryEffectText,
                 "0",
                 {{"vc_busin_opflag", "103"}},
                 "到期后不影响可用"},
        TextCase{{"UnfreezeAffectingAvailability"},
                 cashtexts::ExpiryEffectText,
                 "1",
                 {{"vc_busin_opflag", "104"}},
                 "到期后影响可用"},
        TextCase{{"FreezeRecordAffectingAvailability"}, cashtexts::FreezeExpiryText, "1", {}, "到期后影响可用"},
        TextCase{{"FreezeRecordNotAffectingAvailability"}, cashtexts::FreezeExpiryText, " ", {}, "到期后不影响可用"},
        TextCase{{"ReductionHasNoExpiryEffect"}, cashtexts::ExpiryEffectText, "0", {{"vc_busin_opflag", "102"}}, ""},
        TextCase{{"InvestmentOfShareZero"}, cashtexts::ShareChangeText, "0", {{"vc_busin_opflag", "121"}}, "实时计算"},
        TextCase{
            {"LastShareCodeOfShareZero"}, cashtexts::ShareChangeText, "0", {{"vc_busin_opflag", "124"}}, "实时计算"},
        TextCase{{"InvestmentOfAShare"}, cashtexts::ShareChangeText, "5", {{"vc_busin_opflag", "121"}}, "5.00"},
        TextCase{{"ShareZeroOfAnotherCode"}, cashtexts::ShareChangeText, "0", {{"vc_busin_opflag", "125"}}, "0.00"},
        TextCase{{"NotLinked"}, cashtexts::LinkStateText, "6", {}, "未联动"},
        TextCase{{"Yes"}, cashtexts::YesNoText, "1", {}, "是"}),
    byLabel);

using CashInfluenceTextTest = CashMgFixture;

TEST_F(CashInfluenceTextTest, TheTPlusZeroInfluenceIsNamedAndLoggedWithItsPrefix) {
    // The prefix is passed by the caller and must appear unchanged in the log, including its two
    // spaces.
    const TRule rule = cashtexts::InfluenceT0Text(QStringLiteral("chk  sInfluenceT0:="));
    // The row lookup returns nothing, which shows that this text depends on the stored value
    // alone.
    EXPECT_EQ(rule(QStringLiteral("2"), [](const QString&) { return QString(); }),
              QStringLiteral("仅对减少方向影响T+0可用"));
    // An unknown value has no text, but it is logged like a known one, as the last check confirms.
    EXPECT_EQ(rule(QStringLiteral("9"), [](const QString&) { return QString(); }), QString());
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("chk  sInfluenceT0:=2")));
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("chk  sInfluenceT0:=9")));
}

} // namespace
