/*
 * Runs PasswordRuleFailure over a table of passwords and compares the message it gives, where an
 * empty message means the password passes. Each case goes through the one parameterized test,
 * named by its label. The table pins down three things: how many character classes a rule asks
 * for, how length is counted, and which message wins when both fail. Texts are kept as UTF-8 and
 * turned into QString just before the call.
 */
#include "platform/base/PasswordRule.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

struct PasswordCase : testsupport::LabelledCase {
    const char* password;
    // Counted in GBK bytes, not characters: 口令1 is 2 + 2 + 1 = 5 and meets a minimum of 5, while
    // 口令 is 4 and fails it.
    int minLength;
    // From 2 to 4 this is the number of classes the password must mix; under 0 and 1 a password of
    // digits alone passes.
    int ruleType;
    const char* failure;
};

class PasswordRuleTest : public testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordRuleTest, GivesTheFirstBrokenRule) {
    const PasswordCase& c = GetParam();
    // Classes are checked before length: "12" under rule 2 with a minimum of 6 breaks both, and
    // the class message is the one expected.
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
        PasswordCase{{"gbk_bytes_below"}, "口令", 5, 1, "密码长度必须不少于5位!"},
        // Both bytes of a double-byte character are other, also a second byte that reads as an ASCII letter:
        // 丅 is 81 42 ('B'), 乻 81 73 ('s'), 乣 81 60 ('`').
        PasswordCase{{"trail_letter_is_no_upper_rule_3"},
                     "丅1234567",
                     6,
                     3,
                     "需要3种不同字符(大写字母、小写字母、数字、其他)！"},
        PasswordCase{
            {"plain_character_rule_3"}, "中1234567", 6, 3, "需要3种不同字符(大写字母、小写字母、数字、其他)！"},
        PasswordCase{
            {"trail_letter_with_lower_rule_3"}, "丅abc", 4, 3, "需要3种不同字符(大写字母、小写字母、数字、其他)！"},
        PasswordCase{{"trail_letter_lower_upper_digit_rule_3"}, "丅aB1", 4, 3, ""},
        PasswordCase{{"trail_letter_with_digits_rule_2"}, "丅1234567", 6, 2, ""},
        PasswordCase{{"two_trail_letters_rule_2"}, "丅乻", 4, 2, "需要2种不同字符(大写字母、小写字母、数字、其他)！"},
        PasswordCase{{"trail_punctuation_rule_2"}, "乣乣", 4, 2, "需要2种不同字符(大写字母、小写字母、数字、其他)！"},
        PasswordCase{
            {"trail_lower_no_lower_rule_4"}, "乻B1#", 5, 4, "需要4种不同字符(大写字母、小写字母、数字、其他)！"},
        PasswordCase{
            {"trail_upper_no_upper_rule_4"}, "丅ab1", 5, 4, "需要4种不同字符(大写字母、小写字母、数字、其他)！"},
        PasswordCase{{"mixed_four_classes_rule_4"}, "丅aB1", 5, 4, ""},
        PasswordCase{{"trail_letter_rule_1"}, "丅丅", 4, 1, ""}, PasswordCase{{"trail_letter_rule_0"}, "丅", 2, 0, ""},
        PasswordCase{{"trail_letter_is_two_bytes"}, "丅", 3, 0, "密码长度必须不少于3位!"}),
    testsupport::byLabel);

} // namespace
