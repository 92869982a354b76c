/*
 * Checks which of an operator's roles exclude each other, given each role's number and its
 * comma-separated list of excluded roles. A conflict is reported as a pair: first the role whose
 * list names the other, then the role named.
 */
#include "admin/operators/common/OperatorRules.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

struct ExclusiveCase : testsupport::LabelledCase {
    std::vector<TExclusiveRole> roles;
    Pairs conflicts;
};

class ExclusiveRoleConflictsTest : public testing::TestWithParam<ExclusiveCase> {};

TEST_P(ExclusiveRoleConflictsTest, ReportsEachListedPairOnce) {
    EXPECT_EQ(ExclusiveRoleConflicts(GetParam().roles), GetParam().conflicts);
}

// Items are compared as whole numbers, so "11" does not match role 1 or 111. With {1, ""} and {2,
// "3,1"} the pair is {2, 1}, since 2 holds the list. When 1 and 2 name each other, the earlier
// role reports it and the pair is not repeated.
INSTANTIATE_TEST_SUITE_P(
    Roles, ExclusiveRoleConflictsTest,
    testing::Values(ExclusiveCase{{"role_11_is_not_role_1_or_111"}, {{1, "11"}, {111, "11"}}, {}},
                    ExclusiveCase{{"role_1_is_not_role_11"}, {{1, ""}, {11, "1"}, {21, "111,2"}}, {{11, 1}}},
                    ExclusiveCase{{"the_first_lists_the_second"}, {{1, "2,3"}, {2, ""}}, {{1, 2}}},
                    ExclusiveCase{{"the_second_lists_the_first"}, {{1, ""}, {2, "3,1"}}, {{2, 1}}},
                    ExclusiveCase{{"both_list_each_other_once"}, {{1, "2"}, {2, "1"}}, {{1, 2}}},
                    ExclusiveCase{{"spaces_around_items"}, {{4, " 5 , 6"}, {6, ""}}, {{4, 6}}},
                    ExclusiveCase{{"empty_lists_never_conflict"}, {{1, ""}, {2, ""}}, {}},
                    ExclusiveCase{{"a_role_never_excludes_itself"}, {{1, "1"}}, {}},
                    ExclusiveCase{
                        {"several_pairs_in_order"}, {{1, "3"}, {2, "1"}, {3, "2"}}, {{1, 3}, {2, 1}, {3, 2}}}),
    testsupport::byLabel);

} // namespace
