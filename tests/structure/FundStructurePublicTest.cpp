/*
 * Checks the net asset of a fund against the default holdings data, and the org and department ids
 * that come from the environment. The ids are process-wide state: OrgDeptFilter keeps the values
 * of its first call, while the GetEnv functions read them afresh.
 */
#include <gtest/gtest.h>

#include <QtGlobal>

#include "common/syspublic/SysPublic.h"
#include "structure/FundStructurePublic.h"
#include "tests/holdings/common/HoldingsFixture.h"

namespace {

using FundStructurePublicTest = HoldingsFixture;

TEST_F(FundStructurePublicTest, TheNetAssetIsTheCashAndTheHoldingsOfTheAssetDayInTheFundsCurrency) {
    // 1000 cash, 100 x 10 and 10 x 20 USD at 7.2; the older day's 999 do not count.
    EXPECT_DOUBLE_EQ(FundNetAsset(1), 1000 + 1000 + 10 * 20 * 7.2);
    // The fund's row in another currency keeps its value.
    EXPECT_DOUBLE_EQ(
        ExecuteSQL(QStringLiteral("select en_fund_value from tfundasset where l_fund_id = 1 and vc_currency_no = "
                                  "'USD'"))
            .toDouble(),
        0);
    EXPECT_DOUBLE_EQ(FundNetAsset(2), 10);
}

TEST_F(FundStructurePublicTest, AFundWithoutAnAssetRowIsWorthNothing) {
    EXPECT_DOUBLE_EQ(FundNetAsset(3), 0);
}

TEST(OrgDeptFilter, ReadsTheIdsFromTheEnvironmentOnceAndLeadsWithAndInModeOne) {
    qputenv("l_org_id", "3");
    // Both variables must be set before the first call of OrgDeptFilter in the process, since that
    // call fixes the ids.
    qputenv("l_dept_id", "7");
    QString filter;
    OrgDeptFilter(1, QStringLiteral("t"), filter);
    EXPECT_EQ(filter, QStringLiteral(" and t.l_org_id=3 and t.l_dept_id =7   "));
    qputenv("l_org_id", "4");
    OrgDeptFilter(0, QString(), filter);
    // Still 3 although the variable now says 4. The spacing is part of the expected text.
    EXPECT_EQ(filter, QStringLiteral(" l_org_id=3 and l_dept_id =7   "));
}

TEST(EnvironmentIds, AMissingOrNonNumericIdIsZero) {
    // Removed explicitly, because another test in the same process may have set it.
    qunsetenv("l_dept_id");
    EXPECT_EQ(GetEnvDeptId(), 0);
    qputenv("l_org_id", "x3");
    EXPECT_EQ(GetEnvOrgId(), 0);
    qputenv("l_org_id", "12");
    EXPECT_EQ(GetEnvOrgId(), 12);
}

} // namespace
