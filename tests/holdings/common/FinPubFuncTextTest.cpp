/*
 * Compares the rounding, text, naming and SQL fragment helpers with literal results. Nearly all of
 * them depend on their arguments alone, so plain tests and parameter tables are enough and no
 * database is set up. The fragment tests pin the exact text, because the pieces are joined into
 * larger statements. Only the market type condition is run as a query, on the tables of
 * FinPubFuncFixture.
 */
#include <gtest/gtest.h>

#include "holdings/common/FinPubFunc.h"
#include "holdings/common/voVadoverion.h"
#include "platform/base/Gbk.h"
#include "tests/holdings/common/FinPubFuncFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Mode 0 rounds to the nearest value, 1 cuts towards zero and 2 rounds up, each to the given
// number of decimal places.
struct RoundCase : LabelledCase {
    int digits;
    int mode;
    double value;
    double result;
};

class RoundByModeTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundByModeTest, RoundsTruncatesOrRoundsUp) {
    const RoundCase& c = GetParam();
    EXPECT_DOUBLE_EQ(RoundByMode(c.digits, c.mode, c.value), c.result);
}

// The values are chosen for their binary form. 1.005 is stored slightly below itself, so scaling
// by 100 and rounding would give 1.00 instead of 1.01. 1.1 times 100 comes out slightly above 110,
// so a bare ceiling would give 1.11. 123456789.001 is more than 12 billion in cents, which does
// not fit in 32 bits. Mode 3 is not known and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, RoundByModeTest,
    testing::Values(RoundCase{{"RoundsHalfUp"}, 2, 0, 1.005, 1.01}, RoundCase{{"RoundsDown"}, 2, 0, 1.004, 1.0},
                    RoundCase{{"Truncates"}, 2, 1, 1.009, 1.0}, RoundCase{{"TruncatesNegative"}, 2, 1, -1.009, -1.0},
                    RoundCase{{"TruncatesAWholeCent"}, 2, 1, 1.01, 1.01}, RoundCase{{"RoundsUp"}, 2, 2, 1.001, 1.01},
                    RoundCase{{"RoundsUpNothingOnAWholeCent"}, 2, 2, 1.1, 1.1},
                    RoundCase{{"RoundsUpBeyondThirtyTwoBits"}, 2, 2, 123456789.001, 123456789.01},
                    RoundCase{{"TruncatesBeyondThirtyTwoBits"}, 2, 1, 123456789.019, 123456789.01},
                    RoundCase{{"OtherModeIsZero"}, 2, 3, 5.5, 0}),
    byLabel);

// The limit counts encoded bytes, where a letter takes one and the Chinese character used here
// takes two.
struct CutCase : LabelledCase {
    QString text;
    int bytes;
    QString cut;
};

class CutStrByBytesTest : public testing::TestWithParam<CutCase> {};

TEST_P(CutStrByBytesTest, NeverSplitsACharacter) {
    const CutCase& c = GetParam();
    EXPECT_EQ(CutStrByBytes(c.text, c.bytes), c.cut);
}

// "ab中" is 4 bytes long, so a limit of 4 keeps it whole and a limit of 3 would fall inside the
// last character, which is then dropped. In the last row 127 letters leave one byte of 128 free,
// too little for the next character, so the result is one byte shorter than the limit.
INSTANTIATE_TEST_SUITE_P(
    Texts, CutStrByBytesTest,
    testing::Values(CutCase{{"LettersBeforeAChineseCharacter"}, QStringLiteral("ab中"), 3, QStringLiteral("ab")},
                    CutCase{{"WholeCharacterFits"}, QStringLiteral("ab中"), 4, QStringLiteral("ab中")},
                    CutCase{{"ShorterText"}, QStringLiteral("ab"), 64, QStringLiteral("ab")},
                    CutCase{
                        {"LeadByteAtTheLimit"}, QString(127, u'a') + QStringLiteral("中b"), 128, QString(127, u'a')}),
    byLabel);

// Blanks at both ends are removed before the text is split, otherwise " abc " would yield
// separators around them. A single character gets no separator, and a text of blanks becomes
// empty.
TEST(SplitChars, PutsTheSeparatorBetweenCharacters) {
    EXPECT_EQ(SplitChars(QStringLiteral(" abc "), QStringLiteral(",")), QStringLiteral("a,b,c"));
    EXPECT_EQ(SplitChars(QStringLiteral("a"), QStringLiteral(",")), QStringLiteral("a"));
    EXPECT_EQ(SplitChars(QStringLiteral("  "), QStringLiteral(",")), QString());
}

TEST(IfThenStr, ChoosesByTheFlag) {
    EXPECT_EQ(IfThenStr(true, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
    EXPECT_EQ(IfThenStr(false, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));
}

// The kind separates names that share one code; for 101 the name is the same with kind 0 and kind
// 2.
struct NameCase : LabelledCase {
    int code;
    int kind;
    const char* name;
};

class BusinOpFlagNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(BusinOpFlagNameTest, NamesTheCode) {
    EXPECT_EQ(GetBusinOpFlagName(GetParam().code, GetParam().kind), QString::fromUtf8(GetParam().name));
}

// Code 107 has one name for kind 1 and another for kind 2, and none for kind 0. Codes without a
// name, such as 100 below the table and 999, give an empty text and no error.
INSTANTIATE_TEST_SUITE_P(Codes, BusinOpFlagNameTest,
                         testing::Values(NameCase{{"SingleTransfer"}, 107, 1, "资金划转(手工)"},
                                         NameCase{{"BatchTransfer"}, 107, 2, "资金批量划转(手工)"},
                                         NameCase{{"TransferWithoutKind"}, 107, 0, ""},
                                         NameCase{{"CashBatchTransfer"}, 112, 0, ""},
                                         NameCase{{"StockBatchTransfer"}, 224, 0, ""},
                                         NameCase{{"Exchange"}, 501, 0, "外币兑换(手工)"},
                                         NameCase{{"LastFuturesCode"}, 172, 0, "期货保证金取消冻结(手工)"},
                                         NameCase{{"FirstCode"}, 101, 0, "资金增加(手工)"},
                                         NameCase{{"KindIgnored"}, 101, 2, "资金增加(手工)"},
                                         NameCase{{"SecurityCode"}, 273, 0, "证券利息收益调整(手工)"},
                                         NameCase{{"AccountCode"}, 302, 0, "科目余额减少(手工)"},
                                         NameCase{{"Unknown"}, 999, 0, ""}, NameCase{{"BelowTheTable"}, 100, 0, ""}),
                         byLabel);

// The last argument "2" adds the bond interest of the second alias, and the next test shows that
// "1" leaves it out. The case expression returns 0 for a holding without any amount, where the
// division would fail.
TEST(HoldingFragments, CostPriceWithInterestIsTheDocumentedText) {
    EXPECT_EQ(CostPriceSql("a", "b", "2"),
              QStringLiteral("(case when a.l_current_amount+a.l_sale_amount = 0 then 0        else "
                             "(a.en_untransfered_invest + a.en_buy_balance + a.en_buy_fee + "
                             "nvl(b.en_bond_interest_invest,0)) /(a.l_current_amount+a.l_sale_amount) end) "));
}

// Costs and amounts are summed separately and divided once, which gives the average cost over the
// whole group. Summing the prices of the single rows would be a different figure.
TEST(HoldingFragments, SumCostPriceIsTheDocumentedText) {
    EXPECT_EQ(SumCostPriceSql("a", "b", "1"),
              QStringLiteral("(case when sum(a.l_current_amount+a.l_sale_amount) = 0 then 0        else "
                             "(sum(a.en_untransfered_invest + a.en_buy_balance + a.en_buy_fee )) "
                             "/sum(a.l_current_amount+a.l_sale_amount) end) "));
}

// The interest occurs once inside the cost price, where it is multiplied by the sold amount, and
// once more as an amount added at the end.
TEST(HoldingFragments, HoldingCostCarriesTheInterestTwice) {
    EXPECT_EQ(HoldingCostSql("a", "b", "2"),
              QStringLiteral("a.en_untransfered_invest + a.en_buy_balance + a.en_buy_fee - a.l_sale_amount * ") +
                  CostPriceSql("a", "b", "2") + QStringLiteral("+ nvl(b.en_bond_interest_invest,0)"));
}

// This fragment takes no interest argument. The second alias is passed but does not occur in the
// text, so the sale profit uses the cost price without interest.
TEST(HoldingFragments, SaleProfitNeverCarriesTheInterest) {
    EXPECT_EQ(SaleProfitSql("a", "b"),
              QStringLiteral("a.en_sale_balance - a.en_sale_fee - a.l_sale_amount * (case when "
                             "a.l_current_amount+a.l_sale_amount = 0 then 0        else (a.en_untransfered_invest + "
                             "a.en_buy_balance + a.en_buy_fee ) /(a.l_current_amount+a.l_sale_amount) end) "));
}

TEST_F(FinPubFuncFixture, MarketTypeConditionTakesAnEmptyTypeForOne) {
    // Moving fund 3 to another market type gives the condition a row to leave out, so that funds 1
    // and 2 are a real selection.
    execute(QStringLiteral("update tfundinfo set c_market_type = '2' where l_fund_id = 3"));
    // The fragment stands directly between "where" and "order by" with no blanks added here, so it
    // must separate itself from both words. The alias is handed over with blanks around it and
    // still has to give a valid statement.
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id from tfundinfo a where") + MarketTypeSql(QStringLiteral(" a ")) +
                   QStringLiteral("order by l_fund_id")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

} // namespace
