#include "admin/operators/OperatorRules.h"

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

struct PasswordCase : testsupport::LabelledCase {
    const char* password;
    int minLength;
    int ruleType;
    const char* failure;
};

class PasswordRuleTest : public testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordRuleTest, GivesTheFirstBrokenRule) {
    const PasswordCase& c = GetParam();
    EXPECT_EQ(PasswordRuleFailure(QString::fromUtf8(c.password), c.minLength, c.ruleType),
              QString::fromUtf8(c.failure));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PasswordRuleTest,
    testing::Values(
        PasswordCase{{"digits_pass_rule_0"}, "123456", 6, 0, ""},
        PasswordCase{{"digits_pass_rule_1"}, "123456", 6, 1, ""},
        PasswordCase{{"digits_fail_rule_2"}, "123456", 6, 2, "需要2种不同字符(大写字母、小写字母、数字、其他)！"},
        PasswordCase{{"classes_before_length"}, "12", 6, 2, "需要2种不同字符(大写字母、小写字母、数字、其他)！"},
        PasswordCase{{"two_classes_pass_rule_2"}, "abc123", 6, 2, ""},
        PasswordCase{{"upper_and_lower_are_two"}, "abcDEF", 6, 2, ""},
        PasswordCase{
            {"three_classes_fail_rule_4"}, "aB3aB3", 6, 4, "需要4种不同字符(大写字母、小写字母、数字、其他)！"},
        PasswordCase{{"four_classes_pass_rule_4"}, "aB3#", 4, 4, ""},
        PasswordCase{{"a_chinese_character_is_other"}, "ab口令", 6, 2, ""},
        PasswordCase{{"one_below_the_length"}, "12345", 6, 1, "密码长度必须不少于6位!"},
        PasswordCase{{"at_the_length"}, "123456", 6, 1, ""}, PasswordCase{{"gbk_bytes_are_counted"}, "口令1", 5, 1, ""},
        PasswordCase{{"gbk_bytes_below"}, "口令", 5, 1, "密码长度必须不少于5位!"}),
    testsupport::byLabel);

} // namespace
