/*
 * Tests a contract lookup that answers through a reference parameter, and the list comparators
 * used for sorting by a column. The lookup tests run on the flows fixture's database; the sort
 * tests work on plain string lists. The output code starts as "old" in two lookup tests, so that a
 * result left unwritten cannot pass for a found or an empty one.
 */
#include "common/valuation/ContractCode.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/flows/FlowsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

class ContractCodeTest : public FlowsFixture {};

TEST_F(ContractCodeTest, MatchingContractGivesItsInterCode) {
    QString interCode = QStringLiteral("old");
    EXPECT_TRUE(
        CheckContractCode(QStringLiteral("CL"), 2024, 12, 0, interCode, QStringLiteral("1"), QStringLiteral("1"), 0));
    EXPECT_EQ(interCode, QStringLiteral("FUT1"));
}

TEST_F(ContractCodeTest, NoMatchGivesFalseAndAnEmptyCode) {
    QString interCode = QStringLiteral("old");
    // The kind matches the test above, but year and month do not. The miss is reported by the
    // result and the cleared code, without a message box.
    EXPECT_FALSE(
        CheckContractCode(QStringLiteral("CL"), 2025, 1, 0, interCode, QStringLiteral("1"), QStringLiteral("1"), 0));
    EXPECT_TRUE(interCode.isEmpty());
    EXPECT_TRUE(m_ui.boxes().empty());
}

TEST_F(ContractCodeTest, QuotedKindCodeCannotChangeTheStatement) {
    QString interCode;
    // The quote must stay part of the compared value. Read as SQL, the added condition would be
    // true for every row and a contract would be found.
    EXPECT_FALSE(CheckContractCode(QStringLiteral("CL' or '1'='1"), 2024, 12, 0, interCode, QStringLiteral("1"),
                                   QStringLiteral("1"), 0));
    EXPECT_TRUE(interCode.isEmpty());
}

struct SortCase : testsupport::LabelledCase {
    int column;
    bool descending;
    QStringList order; ///< captions after the sort
};

// The row "a" has no second cell, and the letters mix upper and lower case, so both sort rules
// show in the order.
const std::vector<QStringList> kRows = {{"b", "x"}, {"a"}, {"C", "Y"}, {"d", "w"}};

// Column 1 holds w, x and Y for d, b and C, compared without regard to case. The missing cell of
// "a" sorts last, and descending is the exact reverse.
const SortCase kSorts[] = {
    {{"CaptionsAscending"}, 0, false, {"a", "b", "C", "d"}},
    {{"CaptionsDescending"}, 0, true, {"d", "C", "b", "a"}},
    {{"EmptySubItemLastAscending"}, 1, false, {"d", "b", "C", "a"}},
    {{"EmptySubItemFirstDescending"}, 1, true, {"a", "C", "b", "d"}},
};

class ListSortTest : public testing::TestWithParam<SortCase> {};

TEST_P(ListSortTest, SortsThroughTheComparators) {
    std::vector<QStringList> rows = kRows;
    const auto compare = GetParam().descending ? CompareListItemsDesc : CompareListItems;
    // The comparators return a signed number, while the sort wants a strict "less than"; testing
    // for below zero makes equal rows count as not less.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const QStringList& a, const QStringList& b) { return compare(a, b, GetParam().column) < 0; });
    QStringList captions;
    for (const QStringList& row : rows)
        captions << row.first();
    EXPECT_EQ(captions, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Sorts, ListSortTest, testing::ValuesIn(kSorts), testsupport::byLabel);

// The texts differ, so the 0 comes from the column number alone.
TEST(CompareListItemsTest, NegativeColumnComparesEqual) {
    EXPECT_EQ(CompareListItems({"a"}, {"b"}, -1), 0);
}

} // namespace
