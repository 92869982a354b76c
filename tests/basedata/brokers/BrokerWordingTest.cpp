// The broker window's pages by extra rights and site type, and the broker-dealer wording.
#include "basedata/brokers/BrokerWording.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"

namespace {

struct PlanCase {
    const char* rights;
    const char* site;
    bool brokerPage;
    QStringList pages;
    // It is -1 when no page is planned and 0 when the broker page is. It is 1 when only later
    // pages are, because the broker page's place is still counted.
    int first;
};

class BrokerPagePlanTest : public testing::TestWithParam<PlanCase> {};

TEST_P(BrokerPagePlanTest, GivesThePagesAndTheFirstPage) {
    const PlanCase& c = GetParam();
    const TBrokerPagePlan plan = PlanBrokerPages(QString::fromLatin1(c.rights), QString::fromLatin1(c.site));
    QStringList pages;
    for (const TBrokerPage& page : plan.pages) {
        pages.append(page.name);
    }
    EXPECT_EQ(plan.brokerPage, c.brokerPage);
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(plan.firstPageIndex, c.first);
}

// Right 3 gives the channel page at site 0 but not at 7 or 9, so "23" at site 7 leaves the
// configuration page alone. The last row lists the rights from 6 down to 1, yet the pages come in
// their usual order.
INSTANTIATE_TEST_SUITE_P(
    Rights, BrokerPagePlanTest,
    testing::Values(
        PlanCase{"1", "0", true, {}, 0}, PlanCase{"23", "7", false, {"tbsBrokerConfig"}, 1},
        PlanCase{"3", "9", false, {}, -1}, PlanCase{"3", "0", false, {"tbsBrokerChannel"}, 1},
        PlanCase{"46", "0", false, {"tsAccountMgnt"}, 1}, PlanCase{"", "0", false, {}, -1},
        PlanCase{
            "654321", "0", true, {"tbsBrokerConfig", "tbsBrokerChannel", "tbsAccountVerify", "tsAccountMgnt"}, 0}));

TEST(BrokerPagePlan, TheClearingCaptionFollowsTheWording) {
    // value(0) gives a default page when the list is empty, so a missing page fails on the caption
    // instead of reading past the end.
    EXPECT_EQ(PlanBrokerPages(QStringLiteral("2"), QStringLiteral("9")).pages.value(0).caption,
              QStringLiteral("经纪商清算配置信息维护"));
    EXPECT_EQ(PlanBrokerPages(QStringLiteral("2"), QStringLiteral("0")).pages.value(0).caption,
              QStringLiteral("券商清算配置信息维护"));
}

TEST(BrokerDealerText, ReplacesTheBrokerWordBeforeTheBranchWord) {
    EXPECT_EQ(BrokerDealerText(QStringLiteral("该券商已经维护了营业部信息")),
              QStringLiteral("该经纪商已经维护了分仓通道信息"));
}

} // namespace
