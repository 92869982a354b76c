/*
 * Tests the exchange service itself, through the entry and review calls of the fixture, by the
 * stored record and the cash it leaves. Without a review an entry is applied at once; with one it
 * waits as flag 1 until a pass (3) applies it, or a refusal (4) or the maker's void (5) closes it
 * with the cash untouched. Tests that need a review set parameter 30220 before entering and log in
 * as the reviewer afterwards.
 */
#include <gtest/gtest.h>

#include "tests/holdings/cash/ExchangeFixture.h"

namespace {

class ExchangeServicesTest : public ExchangeFixture {
protected:
    // Replies read "0|number" for an entry applied at once and "1|number" for one that waits.
    QString businNoOf(const QString& reply) { return reply.section(u'|', 1); }
};

// Cash of unit 11 around one standard exchange: 500 - 100 - 2 (fee) = 398 USD and 10000 + 712.34 =
// 10712.34 CNY.
const QStringList kCashBefore = {QStringLiteral("11|CNY|20261224|10000"), QStringLiteral("11|USD|20261224|500")};
const QStringList kCashAfter = {QStringLiteral("11|CNY|20261224|10712.34"), QStringLiteral("11|USD|20261224|398")};

TEST_F(ExchangeServicesTest, WithoutTheReviewPageAnEntryIsAppliedAtOnce) {
    for (const std::optional<QString>& value :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("0"))}) {
        SCOPED_TRACE(value.value_or(QStringLiteral("<absent>")).toStdString());
        // Both rounds share one database; without this reset the second would start from 10712.34
        // and 398.
        execute(QStringLiteral("update tassetday set en_current_cash = case vc_currency_no when 'CNY' then 10000 "
                               "else 500 end"));
        setParameter(30220, value);
        const QString reply = enter(usdToCny(), QStringLiteral("换汇"));
        ASSERT_TRUE(reply.startsWith(QStringLiteral("0|"))) << reply.toStdString();
        // Reviewer and check date stay 0 and the check memo empty, since nobody reviewed the
        // entry.
        EXPECT_EQ(record(businNoOf(reply)), QStringList{QStringLiteral("2|1002|0|0|外币兑换(手工):换汇|")});
        EXPECT_EQ(unitCash(), kCashAfter);
    }
}

TEST_F(ExchangeServicesTest, WithTheReviewPageAnEntryWaitsAndAPassAppliesItOnce) {
    setParameter(30220, QStringLiteral("1"));
    const QString reply = enter(usdToCny());
    ASSERT_TRUE(reply.startsWith(QStringLiteral("1|"))) << reply.toStdString();
    const QString businNo = businNoOf(reply);
    EXPECT_EQ(record(businNo), QStringList{QStringLiteral("1|1002|0|0|外币兑换(手工)|")});
    EXPECT_EQ(unitCash(), kCashBefore);

    // The maker, 1002, may not pass the exchange, so another operator has to.
    login(1001);
    QString answer;
    ASSERT_GE(reviewOf(businNo, "3", QStringLiteral("同意"), answer), 0) << answer.toStdString();
    EXPECT_EQ(record(businNo), QStringList{QStringLiteral("3|1002|1001|20261224|外币兑换(手工)|外币兑换(手工):同意")});
    EXPECT_EQ(unitCash(), kCashAfter);

    // A second pass must fail with a message. Applied again, it would leave 296 USD and 11424.68
    // CNY.
    EXPECT_LT(reviewOf(businNo, "3", QString(), answer), 0);
    EXPECT_FALSE(answer.isEmpty());
    EXPECT_EQ(unitCash(), kCashAfter);
}

// A review flag sent by an operator, whether the service takes it, and the record expected
// afterwards.
struct ClosingCase {
    const char* flag;
    int reviewer;
    bool accepted;
    const char* stored;
};

class ExchangeClosingTest : public ExchangeServicesTest, public testing::WithParamInterface<ClosingCase> {};

TEST_P(ExchangeClosingTest, ARefusalOrVoidChangesNoCash) {
    setParameter(30220, QStringLiteral("1"));
    const QString businNo = businNoOf(enter(usdToCny()));
    login(GetParam().reviewer);
    QString answer;
    const int result = reviewOf(businNo, GetParam().flag, QStringLiteral("本人取消"), answer);
    EXPECT_EQ(result >= 0, GetParam().accepted) << answer.toStdString();
    // A rejected call must leave the record as entered: flag 1, reviewer and date 0, no check
    // memo. The expected text holds Chinese characters, hence fromUtf8.
    EXPECT_EQ(record(businNo), QStringList{QString::fromUtf8(GetParam().stored)});
    EXPECT_EQ(unitCash(), kCashBefore);
}

// Flag 6 is turned down even for 1001, who may review, so the flag itself is checked and not just
// the right.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeClosingTest,
    testing::Values(ClosingCase{"4", 1001, true, "4|1002|1001|20261224|外币兑换(手工)|外币兑换(手工):本人取消"},
                    ClosingCase{"5", 1002, true, "5|1002|1002|20261224|外币兑换(手工)|外币兑换(手工):本人取消"},
                    // the void is the maker's; the review needs right '3'
                    ClosingCase{"5", 1001, false, "1|1002|0|0|外币兑换(手工)|"},
                    ClosingCase{"3", 1002, false, "1|1002|0|0|外币兑换(手工)|"},
                    ClosingCase{"6", 1001, false, "1|1002|0|0|外币兑换(手工)|"}));

TEST_F(ExchangeServicesTest, AMissingTargetRowIsCreatedOnTheBusinessDate) {
    TExchangeRecord entry = usdToCny();
    entry.TargetCurrency = QStringLiteral("HKD");
    entry.TargetBalance = QStringLiteral("780");
    // Without a fee the source falls by exactly the amount: 500 - 100 = 400.
    entry.Fee = QString();
    ASSERT_TRUE(enter(entry).startsWith(QStringLiteral("0|")));
    // The unit had no HKD row; one appears with the 780 that was sent, and the CNY row stays as it
    // was.
    EXPECT_EQ(unitCash(), (QStringList{QStringLiteral("11|CNY|20261224|10000"), QStringLiteral("11|HKD|20261224|780"),
                                       QStringLiteral("11|USD|20261224|400")}));
}

// Parameter 30220 is left unset, so a successful entry would reply "0|..."; its absence marks a
// refusal. The count and the cash at the end show that no refused entry was partly written.
TEST_F(ExchangeServicesTest, AnUnsoundEntryLeavesNothingBehind) {
    const auto withSame = [] {
        TExchangeRecord e = usdToCny();
        e.TargetCurrency = e.SourceCurrency;
        return e;
    };
    const auto withZero = [] {
        TExchangeRecord e = usdToCny();
        e.SourceBalance = QStringLiteral("0");
        return e;
    };
    // Fund 2 is combined with unit 11, which the other tests use under fund 1.
    const auto otherFund = [] {
        TExchangeRecord e = usdToCny();
        e.FundId = QStringLiteral("2");
        return e;
    };
    const auto noRight = [] {
        TExchangeRecord e = usdToCny();
        e.AssetId = QStringLiteral("12");
        return e;
    };
    for (const TExchangeRecord& entry : {withSame(), withZero(), otherFund()}) {
        EXPECT_FALSE(enter(entry).startsWith(QStringLiteral("0|")));
    }
    // The last case depends on the operator: unit 12 is refused to 1001, so the login changes just
    // before it.
    login(1001);
    EXPECT_FALSE(enter(noRight()).startsWith(QStringLiteral("0|")));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from texchangebusiness")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(unitCash(), kCashBefore);
}

} // namespace
