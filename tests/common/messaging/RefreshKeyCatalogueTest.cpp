// The key catalogue of the table-refresh notification.
#include "common/messaging/RefreshKeyCatalogue.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

// Collects names as std::string so that they compare by content. Duplicates collapse in the set,
// and a set as large as the list therefore proves that every name is unique.
template <typename Entry> std::set<std::string> namesOf(const std::vector<Entry>& entries) {
    std::set<std::string> names;
    for (const Entry& entry : entries) {
        names.insert(entry.name);
    }
    return names;
}

TEST(RefreshKeyCatalogueTest, ListsHoldEveryTableOnce) {
    // The sizes are fixed on purpose here: adding or removing a table in the catalogue means
    // changing the number as well.
    EXPECT_EQ(KeyPacketTables().size(), 71u);
    EXPECT_EQ(namesOf(KeyPacketTables()).size(), KeyPacketTables().size());
    EXPECT_EQ(RowSelectTables().size(), 21u);
    EXPECT_EQ(namesOf(RowSelectTables()).size(), RowSelectTables().size());
    EXPECT_EQ(KeyRefreshTables().size(), 67u);
    // These entries are bare names, so the set is built from the list directly.
    EXPECT_EQ(std::set<std::string>(KeyRefreshTables().begin(), KeyRefreshTables().end()).size(), 67u);
}

// A table found in both lists would have two ways to pass its keys, so the two lists must stay
// disjoint.
TEST(RefreshKeyCatalogueTest, RowSelectTablesAreNoKeyPacketTables) {
    for (const TRowSelectTable& table : RowSelectTables()) {
        EXPECT_EQ(FindKeyPacketTable(QString::fromLatin1(table.name)), nullptr) << table.name;
    }
}

TEST(RefreshKeyCatalogueTest, EveryKeyRowFillsItsColumns) {
    for (const TKeyPacketTable& table : KeyPacketTables()) {
        // The columns of a key row are the plain keys followed by what the lookups add: two for a
        // lookup with market, one without. For tstockinfo, 1 plain key and 3 columns mean that its
        // lookups must add 2.
        int filled = table.plainKeys;
        for (const TStockCodeLookup& lookup : table.lookups) {
            filled += lookup.withMarket ? 2 : 1;
            // interCodeKey counts from 1 and must point at one of the plain keys, since the lookup
            // starts from a value the row already has.
            EXPECT_GE(lookup.interCodeKey, 1) << table.name;
            EXPECT_LE(lookup.interCodeKey, table.plainKeys) << table.name;
        }
        EXPECT_EQ(filled, int(table.columns.size())) << table.name;
        // Zero means that no keys are given ready-made. Otherwise they must cover exactly the
        // columns the lookups would fill, as in thgratio with 2 plain and 2 given keys for 4
        // columns.
        if (table.givenKeys != 0) {
            EXPECT_EQ(table.plainKeys + table.givenKeys, int(table.columns.size())) << table.name;
        }
    }
}

/// A row labelled with its table name.
struct LayoutCase : testsupport::LabelledCase {
    size_t columns;
    int plainKeys;
    int givenKeys;
    bool shortText;
};

class KeyLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(KeyLayoutTest, MatchesTheCatalogue) {
    const LayoutCase& c = GetParam();
    // The label serves as test name and as search key, so it must be spelled exactly like the
    // table.
    const TKeyPacketTable* table = FindKeyPacketTable(QString::fromLatin1(c.label));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columns.size(), c.columns);
    EXPECT_EQ(table->plainKeys, c.plainKeys);
    EXPECT_EQ(table->givenKeys, c.givenKeys);
    EXPECT_EQ(table->shortText, c.shortText);
    // Among the tables listed here, only topfundright is async and only tstockinfo has the buy and
    // sale unit form.
    EXPECT_EQ(table->async, std::string(c.label) == "topfundright");
    EXPECT_EQ(table->buySaleUnitForm, std::string(c.label) == "tstockinfo");
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, KeyLayoutTest,
    testing::Values(LayoutCase{"tstockinfo", 3, 1, 2, true}, LayoutCase{"tbondproperty", 3, 1, 2, true},
                    LayoutCase{"tloffundparam", 3, 1, 2, false}, LayoutCase{"toptionproperty", 3, 1, 0, false},
                    LayoutCase{"thgratio", 4, 2, 2, true}, LayoutCase{"tfuturedepositratio", 6, 4, 0, false},
                    LayoutCase{"toptiondepositset", 7, 6, 0, false}, LayoutCase{"tfuturearbitrageinfo", 8, 4, 4, true},
                    LayoutCase{"topfundright", 5, 5, 0, false}, LayoutCase{"tfeedetailsetmavu", 5, 5, 0, false},
                    LayoutCase{"ttadealconfig", 1, 1, 0, false}),
    testsupport::byLabel);

TEST(RefreshKeyCatalogueTest, FeeSelectsByEighteenKeysWithTheirKinds) {
    const TRowSelectTable* fee = FindRowSelectTable(QStringLiteral("tfee"));
    ASSERT_NE(fee, nullptr);
    // Stops the test before the indexes below could run past a shorter list.
    ASSERT_EQ(fee->keys.size(), 18u);
    EXPECT_EQ(fee->keys[0].kind, TKeyKind::Int);
    EXPECT_EQ(fee->keys[10].kind, TKeyKind::Num);
    EXPECT_EQ(fee->keys[11].kind, TKeyKind::Num);
    EXPECT_EQ(fee->keys[15].kind, TKeyKind::Int);
    EXPECT_STREQ(fee->keys[17].column, "vc_target_type");
}

TEST(RefreshKeyCatalogueTest, KeyWordOrders) {
    ASSERT_NE(FindKeyWordOrder(QStringLiteral("TSTOCKHOLDER")), nullptr);
    EXPECT_EQ(FindKeyWordOrder(QStringLiteral("TSTOCKHOLDER"))->keys, (std::vector<int>{2, 1}));
    EXPECT_EQ(FindKeyWordOrder(QStringLiteral("TBUSINESSDEALCONFIG"))->keys, (std::vector<int>{2, 1, 3, 4, 5}));
    // This search is case-sensitive: the lower-case spelling of a known table finds nothing. Both
    // orders checked above swap the first two keys.
    EXPECT_EQ(FindKeyWordOrder(QStringLiteral("tstockholder")), nullptr);
    EXPECT_EQ(KeyWordOrders().size(), 6u);
}

} // namespace
