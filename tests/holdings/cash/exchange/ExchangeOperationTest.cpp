/*
 * Checks the functions behind the exchange screens without opening a window: the arithmetic on
 * typed amounts, the rate lookup, the overdraft rule, the comparison of a re-entry, the memo and
 * the layout of the request packets. Amounts go in and come out as text, so separators, empty
 * input and formatting are part of what is tested. The arithmetic tests need no database; the
 * others run on the shared exchange fixture.
 */
#include <gtest/gtest.h>

#include "platform/dataset/QMQuery.h"
#include "tests/holdings/cash/ExchangeFixture.h"

namespace {

class ExchangeOperationTest : public ExchangeFixture {
protected:
    // Runs the rate query for fund 1; a hit comes back as "rate|unit amount", and no rate as an
    // empty list.
    QStringList rateOf(const char* source, const char* target, const char* date) {
        return rows(ExchangeRateSQL(QStringLiteral("1"), QString::fromLatin1(source), QString::fromLatin1(target),
                                    QString::fromLatin1(date)));
    }
    // The field names in packet order, so that a comparison also catches a field that has moved.
    static QStringList names(const TqmPackage& packet) {
        QStringList list;
        for (int i = 0; i < packet.Count(); ++i) {
            list.append(packet.Name(i));
        }
        return list;
    }
};

// The inputs are texts as typed into the controls, and `target` is the formatted text expected for
// them.
struct TargetCase {
    const char* rate;
    const char* source;
    const char* unit;
    const char* target;
};

class ExchangeTargetTest : public testing::TestWithParam<TargetCase> {};

// For example 92.5 x 1000 / 100 = 925.00, with the separator in "1,000" accepted. Empty or
// non-numeric text and a unit of 0 give "0.00" instead of an error or a division by zero.
TEST_P(ExchangeTargetTest, TheTargetIsRateTimesSourceByUnit) {
    EXPECT_EQ(ExchangeTargetBalance(QString::fromLatin1(GetParam().rate), QString::fromLatin1(GetParam().source),
                                    QString::fromLatin1(GetParam().unit)),
              QString::fromLatin1(GetParam().target));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExchangeTargetTest,
                         testing::Values(TargetCase{"7.1234", "1000", "1", "7,123.40"},
                                         TargetCase{"92.5", "1,000", "100", "925.00"},
                                         TargetCase{"7.1234", "", "1", "0.00"}, TargetCase{"", "1000", "1", "0.00"},
                                         TargetCase{"7.1234", "1000", "0", "0.00"},
                                         TargetCase{"7.1234", "abc", "1", "0.00"}));

TEST(ExchangeRateOfTargetTest, TheTypedTargetGivesTheRate) {
    EXPECT_EQ(ExchangeRateOfTarget(QStringLiteral("925"), QStringLiteral("100"), QStringLiteral("1000")),
              QStringLiteral("92.500000000"));
    // A source of 0 allows no rate; the result is empty, unlike the target calculation, which
    // falls back to "0.00".
    EXPECT_EQ(ExchangeRateOfTarget(QStringLiteral("925"), QStringLiteral("100"), QStringLiteral("0")), QString());
}

TEST_F(ExchangeOperationTest, TheRateComesFromTheFundsRateSetOnTheDate) {
    EXPECT_EQ(rateOf("USD", "CNY", "20261224"), QStringList{QStringLiteral("7.1234|1")});
    EXPECT_EQ(rateOf("HKD", "CNY", "20261224"), QStringList{QStringLiteral("92.5|100")});
    // A rate holds for one direction: USD to CNY is not inverted to answer CNY to USD.
    EXPECT_EQ(rateOf("CNY", "USD", "20261224"), QStringList());
    // Nor is the rate of another day used when the date has none.
    EXPECT_EQ(rateOf("USD", "CNY", "20261223"), QStringList());
    // Put into the statement as it is, the quote would end the literal early; the query has to run
    // and find nothing.
    EXPECT_EQ(rateOf("US'D", "CNY", "20261224"), QStringList());
}

// One question to the overdraft rule, asked for a unit of fund 1; `refused` tells whether the
// refusal text or an empty string is expected.
struct OverdraftCase {
    const char* asset;
    const char* currency;
    const char* date;
    bool refused;
};

class ExchangeOverdraftTest : public ExchangeFixture, public testing::WithParamInterface<OverdraftCase> {};

TEST_P(ExchangeOverdraftTest, AUnitThatMayNotOverdrawNeedsASourceRowOnTheDate) {
    const QString refusal =
        ExchangeOverdraftRefusal(QStringLiteral("1"), QString::fromLatin1(GetParam().asset),
                                 QString::fromLatin1(GetParam().currency), QString::fromLatin1(GetParam().date));
    EXPECT_EQ(refusal, GetParam().refused
                           ? QStringLiteral("该资产单元不允许透支,且不存在该币种的资金信息,\r\n不允许进行操作!")
                           : QString());
}

// HKD on 20261224 is refused for unit 11 but not for unit 12, so the rule depends on the unit. CNY
// on 20261223 is refused although unit 11 holds CNY a day later, so later cash does not count.
INSTANTIATE_TEST_SUITE_P(Cases, ExchangeOverdraftTest,
                         testing::Values(OverdraftCase{"11", "USD", "20261224", false},
                                         OverdraftCase{"11", "HKD", "20261224", true},
                                         OverdraftCase{"11", "USD", "20261223", false},
                                         OverdraftCase{"11", "CNY", "20261223", true},
                                         OverdraftCase{"12", "HKD", "20261224", false}));

TEST_F(ExchangeOperationTest, TheReentryComparesAllButRateUnitAndRemark) {
    setParameter(30220, QStringLiteral("1"));
    const QString businNo = enter(usdToCny(), QStringLiteral("原备注")).section(u'|', 1);
    TExchangeRecord same = usdToCny();
    // Rate and unit amount differ from the entry, and the remark stored above has no counterpart
    // here, yet none of them counts. "100.00" matches the stored 100 because amounts are compared
    // by value.
    same.Rate = QStringLiteral("7.2");
    same.UnitAmount = QStringLiteral("10");
    same.SourceBalance = QStringLiteral("100.00");
    EXPECT_EQ(ExchangeReentryMismatch(businNo, same), QString());

    TExchangeRecord other = usdToCny();
    other.Fee = QStringLiteral("3");
    // Every mismatch starts with its own line break, so the pieces can be joined and placed in the
    // dialog's message as they are.
    EXPECT_EQ(ExchangeReentryMismatch(businNo, other), QStringLiteral("\r\n复核确认的手续费不符;"));
    other.AssetId = QStringLiteral("12");
    other.Date = QStringLiteral("20261223");
    // Mismatches are gathered instead of stopping at the first, and in a fixed order: date, unit,
    // fee, although the fee was changed first.
    EXPECT_EQ(ExchangeReentryMismatch(businNo, other),
              QStringLiteral("\r\n复核确认的日期不符;\r\n复核确认的资产单元不符;\r\n复核确认的手续费不符;"));
    // An unknown number gives a single message without the leading line break.
    EXPECT_EQ(ExchangeReentryMismatch(QStringLiteral("999"), same), QStringLiteral("找不到原有的待复核记录"));
}

TEST_F(ExchangeOperationTest, TheMemoIsTheNameWithTheTextCutTo64Bytes) {
    EXPECT_EQ(ExchangeMemo(QString()), QStringLiteral("外币兑换(手工)"));
    // The colon appears only when there is a text to follow the name.
    EXPECT_EQ(ExchangeMemo(QStringLiteral("本人取消")), QStringLiteral("外币兑换(手工):本人取消"));
    // 14 bytes of the name and ':' leave 49: 24 characters of two bytes and no half of the 25th
    const QString cut = ExchangeMemo(QString(30, QChar(0x6C47)));
    // 15 + 48 = 63 bytes; a further character would make 65.
    EXPECT_EQ(cut, QStringLiteral("外币兑换(手工):") + QString(24, QChar(0x6C47)));
}

// Entry and review packets share the head and the identity fields but not the middle: the check
// flag comes first there in an entry and third in a review.
TEST_F(ExchangeOperationTest, ThePacketsCarryTheirFieldsInOrder) {
    const QStringList head = {"l_busin_no",        "l_batch_no",        "l_date",
                              "l_fund_id",         "l_asset_id",        "l_operator_no",
                              "l_check_operator",  "l_unit_amount",     "en_exchange_price",
                              "en_source_balance", "en_target_balance", "en_fee"};
    const QStringList identity = {"vc_computer_name", "vc_mac", "vc_volserial_no"};
    const QStringList entryTail = {"c_check_flag", "vc_currency_source", "vc_currency_target", "vc_busin_opflag",
                                   "vc_memo",      "vc_check_memo"};
    const QStringList reviewTail = {
        "vc_currency_source", "vc_currency_target", "c_check_flag", "vc_busin_opflag", "vc_memo", "vc_check_memo"};
    EXPECT_EQ(names(ExchangeEntryPacket(usdToCny(), QString())), head + entryTail + identity);
    EXPECT_EQ(names(ExchangeReviewPacket(usdToCny(), QStringLiteral("3"), QString())), head + reviewTail + identity);
}

// The flag is 1 because parameter 30220 makes the entry wait for a review.
TEST_F(ExchangeOperationTest, TheRecordFlagIsReadBack) {
    setParameter(30220, QStringLiteral("1"));
    const QString businNo = enter(usdToCny()).section(u'|', 1);
    EXPECT_EQ(ExchangeRecordFlag(businNo), QStringLiteral("1"));
}

} // namespace
