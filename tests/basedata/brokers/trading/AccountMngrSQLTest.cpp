/*
 * Checks the rules that decide whether accounts and templates may change: overlapping items in
 * comma lists, holdings that block a cancel, combis linked within a group, and items already taken
 * by templates. The list comparison runs on plain texts, the rest on the seeded trading data. Some
 * tests update a row between two calls, so the later expectations depend on the updates above
 * them.
 */
#include "basedata/brokers/trading/AccountMngrSQL.h"

#include <gtest/gtest.h>

#include "tests/basedata/brokers/trading/TradingFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::LabelledCase;

// The label from the base struct becomes the test's name through byLabel.
struct OverlapCase : LabelledCase {
    const char* inUse;
    const char* chosen;
    const char* overlapping;
};

class FirstOverlappingItemTest : public testing::TestWithParam<OverlapCase> {};

TEST_P(FirstOverlappingItemTest, WholeItemsAreCompared) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(FirstOverlappingItem(QString::fromLatin1(c.inUse), QString::fromLatin1(c.chosen)),
              QString::fromLatin1(c.overlapping));
}

// With several shared items the order of the chosen list decides: "c,b" against "a,b,c" gives c,
// although b stands earlier in the list in use. ES does not match ES1, and an empty list on either
// side gives an empty result.
INSTANTIATE_TEST_SUITE_P(Cases, FirstOverlappingItemTest,
                         testing::Values(OverlapCase{{"SharedItem"}, "a,b", "c,b", "b"},
                                         OverlapCase{{"FirstOfSeveral"}, "a,b,c", "c,b", "c"},
                                         OverlapCase{{"PartOfAnItemIsNoOverlap"}, "ES1,NQ", "ES", ""},
                                         OverlapCase{{"NothingInUse"}, "", "a", ""},
                                         OverlapCase{{"NothingChosen"}, "a,b", "", ""}),
                         testsupport::byLabel);

class AccountMngrSQLTest : public TradingFixture {};

TEST_F(AccountMngrSQLTest, OnlyHoldingsAboveZeroOfTheAccountsCombiAndGroupBlock) {
    // Group 11's holding (account 21, combi C101) has quantity 0; group 12's (account 23, combi C201) 50.
    EXPECT_TRUE(CheckNoHoldings(11, hkGroup));
    EXPECT_TRUE(CheckNoHoldings(21, hkAccount));
    EXPECT_FALSE(CheckNoHoldings(12, hkGroup));
    EXPECT_FALSE(CheckNoHoldings(23, hkAccount));
    // Group 11 passes with hkGroup just above, so a kind of 3 reports a block even without
    // holdings.
    EXPECT_FALSE(CheckNoHoldings(11, 3));
    // A quantity of 1 is enough to block account 21, while account 22 stays free.
    execute(QStringLiteral("update tinstancestock set l_current_amount = 1 where l_batch_serial_no = 1"));
    EXPECT_FALSE(CheckNoHoldings(21, hkAccount));
    EXPECT_TRUE(CheckNoHoldings(22, hkAccount));
    // A cancelled account's holdings do not count.
    execute(QStringLiteral("update mavuaccount set c_account_status = '1' where l_account_id = 21"));
    EXPECT_TRUE(CheckNoHoldings(11, hkGroup));
}

// Account 21 is the link between group 11 and combi 101. Once it is cancelled with status 1, the
// link no longer counts, though its row remains.
TEST_F(AccountMngrSQLTest, ACombiIsLinkedByAnActiveAccountOfTheGroup) {
    EXPECT_TRUE(IsCombiLinkedInGroup(11, 101));
    EXPECT_FALSE(IsCombiLinkedInGroup(12, 101));
    EXPECT_FALSE(IsCombiLinkedInGroup(11, 201));
    execute(QStringLiteral("update mavuaccount set c_account_status = '1' where l_account_id = 21"));
    EXPECT_FALSE(IsCombiLinkedInGroup(11, 101));
}

// The last argument is the template to leave out, as when a template is compared with the others
// while being edited. Leaving out 101 removes a and b, so they came from that template.
TEST_F(AccountMngrSQLTest, TheItemsInUseAreThoseOfTheOtherValidTemplatesOfTheType) {
    EXPECT_EQ(TemplateItemsInUse(QStringLiteral("vc_market_no"), QStringLiteral("1"), -1, 0), u"a,b");
    EXPECT_EQ(TemplateItemsInUse(QStringLiteral("vc_market_no"), QStringLiteral("1"), -1, 101), u"");
    EXPECT_EQ(TemplateItemsInUse(QStringLiteral("vc_future_type"), QStringLiteral("2"), -1, 0), u"ES");
}

} // namespace
