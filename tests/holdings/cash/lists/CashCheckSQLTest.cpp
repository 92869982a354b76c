#include <gtest/gtest.h>

#include "holdings/cash/lists/CashCheckSQL.h"
#include "platform/base/MavuError.h"
#include "tests/holdings/cash/CashReviewFixture.h"

namespace {

class CashCheckSQLTest : public CashReviewFixture {
protected:
    QStringList listed(TCashCheckList list, const std::optional<TCashCheckFinder>& finder = std::nullopt) {
        TCashCheckRequest request;
        request.list = list;
        request.businessDate = 20261224;
        request.finder = finder;
        return numbers(CashCheckSQL(request));
    }
};

TEST_F(CashCheckSQLTest, TheQueueListsThePendingUndeletedFuturesMarginRowsOfBothTables) {
    // Not 101 (a cash code), 106 (deleted), 109 (fund of market type '1'), 110 (unit without the right).
    EXPECT_EQ(listed(TCashCheckList::Review), (QStringList{"201", "111", "103", "102", "101"}));
}

TEST_F(CashCheckSQLTest, TheQueryListsTodaysUndeletedRowsThatNeededNoReviewOrPassed) {
    EXPECT_EQ(listed(TCashCheckList::Operations), (QStringList{"105", "104"}));
}

TEST_F(CashCheckSQLTest, TheRowsCarryTheirNamesStatesAndTheFreezesRemark) {
    TCashCheckRequest request;
    TQMQuery query;
    open(query, CashCheckSQL(request));
    EXPECT_EQ(records(query, {"l_busin_no", "c_check_box", "vc_busin_name", "vc_fund_name", "vc_asset_name",
                              "vc_operator_name", "vc_currency_name", "vc_check_flag", "vc_memo", "l_old_frozen_date",
                              "c_influence_t0", "vc_custodian_name"})
                  .last(),
              QStringLiteral("101|1|期货保证金增加(手工)|全球基金|全球一号|张伟|人民币|未复核|增加[原冻结]|20261220|1|"
                             "托管银行"));
}

TEST_F(CashCheckSQLTest, TheFundsCustodianReplacesTheUnitsWithSetting1) {
    TCashCheckRequest request;
    request.custodianSetting = QStringLiteral("1");
    TQMQuery query;
    open(query, CashCheckSQL(request));
    EXPECT_EQ(records(query, {"vc_custodian_name"}).last(), QStringLiteral("清算银行"));
    EXPECT_EQ(query.RecordCount(), 5);
}

struct FinderCase {
    const char* name;
    TCashCheckList list;
    TCashCheckFinder finder;
    QStringList rows;
};

class CashCheckFinderTest : public CashCheckSQLTest, public testing::WithParamInterface<FinderCase> {};

TEST_P(CashCheckFinderTest, TheFinderNarrowsBothTables) {
    EXPECT_EQ(listed(GetParam().list, GetParam().finder), GetParam().rows);
}

TCashCheckFinder states(const char* flags) {
    TCashCheckFinder finder;
    finder.checkFlags = QString::fromLatin1(flags);
    return finder;
}

TCashCheckFinder withEntryDates(TCashCheckFinder finder, int from, int to) {
    finder.entryFrom = from;
    finder.entryTo = to;
    return finder;
}

TCashCheckFinder deleted(const char* status) {
    TCashCheckFinder finder;
    finder.delStatus = QString::fromLatin1(status);
    return finder;
}

TCashCheckFinder codes(const char* opFlags, const char* makers) {
    TCashCheckFinder finder;
    finder.opFlags = QString::fromLatin1(opFlags);
    finder.operators = QString::fromLatin1(makers);
    return finder;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CashCheckFinderTest,
    testing::Values(FinderCase{"NoConditionListsEveryState",
                               TCashCheckList::Review,
                               {},
                               {"201", "111", "107", "106", "104", "103", "102", "101"}},
                    FinderCase{"RefusedRows", TCashCheckList::Review, states("4"), {"107"}},
                    FinderCase{
                        "EntryDates", TCashCheckList::Review, withEntryDates(states("1"), 20261223, 20261223), {"102"}},
                    FinderCase{"DeletedRows", TCashCheckList::Review, deleted("1"), {"106"}},
                    FinderCase{"CodesAndMakers", TCashCheckList::Operations, codes("110,111", "1002"), {"105"}},
                    FinderCase{"EveryDayOfTheQuery", TCashCheckList::Operations, {}, {"202", "105", "104"}}),
    [](const testing::TestParamInfo<FinderCase>& info) { return info.param.name; });

TEST_F(CashCheckSQLTest, AListThatIsNoListOfIdsOrCodesIsRefused) {
    TCashCheckFinder funds;
    funds.fundIds = QStringLiteral("1) or (1=1");
    EXPECT_THROW(listed(TCashCheckList::Review, funds), MavuError);
    TCashCheckFinder flags;
    flags.checkFlags = QStringLiteral("1') or ('1'='1");
    EXPECT_THROW(listed(TCashCheckList::Review, flags), MavuError);
}

TEST_F(CashCheckSQLTest, AGroupSubqueryOfMinusOneAddsNoCondition) {
    TCashCheckFinder finder = states("1");
    finder.groupAssetSubquery = QStringLiteral("select -1 from dual");
    // With a finder the deleted pending row 106 is listed too.
    EXPECT_EQ(listed(TCashCheckList::Review, finder), (QStringList{"201", "111", "106", "103", "102", "101"}));
    finder.groupAssetSubquery = QStringLiteral("select l_asset_id from tasset where l_asset_id = 21");
    EXPECT_EQ(listed(TCashCheckList::Review, finder), (QStringList{"111"}));
}

TEST_F(CashCheckSQLTest, TheDatasetDatesFollowTheListsOrder) {
    TCashCheckFinder finder;
    finder.checkFrom = 20261201;
    finder.checkTo = 20261210;
    finder.entryFrom = 20261205;
    EXPECT_EQ(CashCheckDates(finder, TCashCheckList::Review), std::make_pair(20261205, 20261210));
    finder.disableTo = 20261231;
    EXPECT_EQ(CashCheckDates(finder, TCashCheckList::Operations), std::make_pair(20261205, 20261210));
    finder.checkTo = 0;
    EXPECT_EQ(CashCheckDates(finder, TCashCheckList::Operations), std::make_pair(20261205, 20261231));
}

} // namespace
