/*
 * These tests cover the helpers that turn account group numbers into fund or unit ids, and the
 * search for the first reversed date range. The ids come back either as a comma-separated string,
 * fetched through the fixture's query, or as sub-query text that the test runs itself. Group data
 * comes from the seeded tgroupfundcombi rows, which some tests change before calling a helper. Bad
 * input and failing selects are expected to give an empty string and a host log line, not an
 * exception.
 */
#include <gtest/gtest.h>

#include "holdings/dialogs/FinderChecks.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/dialogs/DialogsFixture.h"
#include "tests/support/NativeSql.h"

namespace {

class FinderChecksTest : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        m_query.setDatabaseName(GetMainDatabaseName());
    }
    /// The ids a sub-query selects, in id order.
    QStringList Selected(const QString& subquery) { return rows(subquery + QStringLiteral(" order by 1")); }
    // Handed by reference to the helpers that fetch ids; SetUp binds it to the main database
    // first.
    TQMQuery m_query;
};

// Skipping empty parts turns an empty string into an empty list. The sort compares text, which
// matches numeric order while the ids have equally many digits.
QStringList Sorted(const QString& ids) {
    QStringList list = ids.split(u',', Qt::SkipEmptyParts);
    list.sort();
    return list;
}

TEST(FinderRanges, FirstReversedRangeWithBothEndsInUse) {
    const std::vector<TDateRange> ranges = {{true, true, 20261201, 20261201, QStringLiteral("equal")},
                                            {false, true, 20261210, 20261201, QStringLiteral("start unticked")},
                                            {true, false, 20261210, 20261201, QStringLiteral("end unticked")},
                                            {true, true, 20261202, 20261201, QStringLiteral("reversed")},
                                            {true, true, 20261203, 20261201, QStringLiteral("later")}};
    // Index 0 has equal ends, and 1 and 2 have one end unticked, so their reversed dates do not
    // count. Index 3 is the first real reversal and hides the one at 4.
    EXPECT_EQ(FirstReversedRange(ranges), 3);
    // The end iterator is exclusive, so this takes indexes 0 to 2 and finds no reversal.
    EXPECT_EQ(FirstReversedRange({ranges.begin(), ranges.begin() + 3}), -1);
    EXPECT_EQ(FirstReversedRange({}), -1);
}

TEST_F(FinderChecksTest, GroupOfWholeFundsYieldsEveryUnitOfItsFundsOutsideMarketTypeOne) {
    EXPECT_EQ(Sorted(GroupAssetIds(m_query, QStringLiteral("10"))), (QStringList{"11", "12"}));
    EXPECT_EQ(Sorted(GroupFundIds(m_query, QStringLiteral("10"))), (QStringList{"1"}));
}

TEST_F(FinderChecksTest, AGroupOfWholeFundsDoesNotWidenAGroupOfUnits) {
    // The -1 in place of a unit makes the row stand for the whole fund.
    execute(QStringLiteral("insert into tgroupfundcombi (l_group_id, l_fund_id, l_asset_id, l_basecombi_id) "
                           "values (10, 2, -1, -1)"));
    // Group 10 now holds fund 2 whole: every unit of fund 2 comes through it.
    EXPECT_EQ(Sorted(GroupAssetIds(m_query, QStringLiteral("10"))), (QStringList{"11", "12", "21", "22"}));
    execute(QStringLiteral("delete from tgroupfundcombi where l_group_id = 10 and l_fund_id = 2"));
    // Compared unsorted, so the order is pinned too. Unit 22 must be missing: it belongs to fund 2
    // like unit 21, but group 20 names unit 21 alone, and the whole-fund row of group 10 covers
    // fund 1.
    EXPECT_EQ(GroupAssetIds(m_query, QStringLiteral("20,10")), QStringLiteral("21,11,12"));
    EXPECT_EQ(Sorted(GroupAssetIds(m_query, QStringLiteral("10,20"))), (QStringList{"11", "12", "21"}));
}

TEST_F(FinderChecksTest, GroupOfUnitsYieldsItsUnits) {
    EXPECT_EQ(Sorted(GroupAssetIds(m_query, QStringLiteral("20,30"))), (QStringList{"21", "22"}));
    // Duplicates are kept: units 21 and 22 both belong to fund 2, so its id comes back twice.
    EXPECT_EQ(Sorted(GroupFundIds(m_query, QStringLiteral("20,30"))), (QStringList{"2", "2"}));
    EXPECT_EQ(GroupAssetIds(m_query, QStringLiteral("99")), QString());
}

TEST_F(FinderChecksTest, IdsThatAreNoIntegerListGiveNothingAndALogLine) {
    // A list is refused as a whole: "10,x" yields nothing, not the members of group 10.
    for (const QString& ids : {QStringLiteral("10) or (1=1"), QStringLiteral("10,x"), QString()}) {
        EXPECT_EQ(GroupFundIds(m_query, ids), QString()) << ids.toStdString();
        EXPECT_EQ(GroupAssetIds(m_query, ids), QString()) << ids.toStdString();
        EXPECT_EQ(GroupFundSubquery(ids), QString()) << ids.toStdString();
        EXPECT_EQ(GroupAssetSubquery(ids), QString()) << ids.toStdString();
    }
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("TAccountGroupFrame.getFundIDS: 账户组编号不是整数列表: 10) or (1=1")));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("TAccountGroupFrame.getAssetIDS: 账户组编号不是整数列表: 10,x")));
}

TEST_F(FinderChecksTest, SubqueriesSelectTheGroupsMembers) {
    // Fund 3 appears here although the string form gives fund 1 for group 10 and fund 2 for groups
    // 20 and 30, so the two forms are not interchangeable.
    EXPECT_EQ(Selected(GroupFundSubquery(QStringLiteral("10,20"))), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Selected(GroupAssetSubquery(QStringLiteral("20,30"))), (QStringList{"21", "22"}));
}

TEST_F(FinderChecksTest, AFailingSelectIsLoggedWithItsStatement) {
    // Dropping the table makes the select fail, while the helper must still return normally.
    testsupport::dropTable(database(), "tgroupfundcombi");
    EXPECT_EQ(GroupFundIds(m_query, QStringLiteral("10")), QString());
    bool logged = false;
    for (const HostLogLine& line : hostLog()) {
        // The start of the line and the statement are matched separately, which leaves the text
        // between them open.
        logged = logged || (line.text.startsWith(QStringLiteral("TAccountGroupFrame.getFundIDS: ")) &&
                            line.text.contains(QStringLiteral("the sql is:select l_fund_id from tgroupfundcombi")));
    }
    EXPECT_TRUE(logged);
}

} // namespace
