// The mail settings' text rules and selects: addresses split and joined, parameters cut and inserted, the
// visibility of members and groups, the template conditions and the rule list by broker.
#include "basedata/brokers/mail/MailSQL.h"

#include <gtest/gtest.h>

#include "tests/basedata/brokers/mail/MailFixture.h"

namespace {

// The texts are read as Latin-1, so the cases keep to plain characters.
struct SplitCase {
    const char* text;
    QStringList addresses;
};

class SplitMailAddressesTest : public testing::TestWithParam<SplitCase> {};

// An address that occurs again is dropped and the first one keeps its place, so the order of the
// input survives.
TEST_P(SplitMailAddressesTest, KeepsTheFirstOfEveryAddress) {
    EXPECT_EQ(SplitMailAddresses(QString::fromLatin1(GetParam().text)), GetParam().addresses);
}

// Semicolons, commas and blanks all separate, also several in a row, so ";;, " gives an empty
// list. The comparison respects case, which keeps A@x and a@x as two addresses.
INSTANTIATE_TEST_SUITE_P(Texts, SplitMailAddressesTest,
                         testing::Values(SplitCase{"a@x;b@y;", {"a@x", "b@y"}},
                                         SplitCase{"a@x; b@y,a@x  c@z", {"a@x", "b@y", "c@z"}}, SplitCase{";;, ", {}},
                                         SplitCase{"A@x;a@x", {"A@x", "a@x"}}));

// The last address gets its semicolon too, so more text can be appended without adding a
// separator. An empty list gives an empty text, not a lone semicolon.
TEST(JoinMailAddressesTest, PutsASemicolonAfterEveryAddress) {
    EXPECT_EQ(JoinMailAddresses({QStringLiteral("a@x"), QStringLiteral("b@y")}), QStringLiteral("a@x;b@y;"));
    EXPECT_EQ(JoinMailAddresses({}), QString());
}

struct ParameterCase {
    const char* line;
    const char* parameter;
};

class MailParameterOfTest : public testing::TestWithParam<ParameterCase> {};

// The brackets belong to the result. With two pairs, as in 1[A]x[B], the first wins, and a line
// without a complete pair gives an empty text.
TEST_P(MailParameterOfTest, CutsFromTheFirstOpeningToTheFollowingClosingBracket) {
    EXPECT_EQ(MailParameterOf(QString::fromLatin1(GetParam().line)), QString::fromLatin1(GetParam().parameter));
}

INSTANTIATE_TEST_SUITE_P(Lines, MailParameterOfTest,
                         testing::Values(ParameterCase{"2[STOCK_CODE]", "[STOCK_CODE]"},
                                         ParameterCase{"1[A]x[B]", "[A]"}, ParameterCase{"3 NAME", ""},
                                         ParameterCase{"4[OPEN", ""}));

// Line and column both count from zero.
struct InsertCase {
    const char* text;
    int line;
    int column;
    const char* result;
};

class InsertIntoLineTest : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertIntoLineTest, InsertsAtTheLineAndColumn) {
    const InsertCase& c = GetParam();
    EXPECT_EQ(InsertIntoLine(QString::fromLatin1(c.text), c.line, c.column, QStringLiteral("[F]")),
              QString::fromLatin1(c.result));
}

INSTANTIATE_TEST_SUITE_P(Places, InsertIntoLineTest,
                         testing::Values(InsertCase{"ab\ncd", 1, 1, "ab\nc[F]d"},
                                         InsertCase{"ab\ncd", 0, 0, "[F]ab\ncd"}, InsertCase{"ab", 0, 9, "ab[F]"},
                                         InsertCase{"", 0, 0, "[F]"}, InsertCase{"ab\ncd", 5, 0, "ab\n[F]cd"}));

// The full-width stop is removed, not turned into a dot, so the parts around it join to xcom. The
// border is exact: code 128 stays and 129 goes.
TEST(AsciiMailTextTest, DropsTheCharactersAboveCode128) {
    EXPECT_EQ(AsciiMailText(QStringLiteral("张a@x。com")), QStringLiteral("a@xcom"));
    EXPECT_EQ(AsciiMailText(QString(QChar(128)) + QChar(129)), QString(QChar(128)));
}

// Runs the selects on the seeded database as subqueries, which also shows that each text used here
// can be nested in a larger statement.
class MailSelectsTest : public MailFixture {};

// Operator 1001 owns members 1 and 2, operator 1002 owns 3 and 4, and 1 and 3 are public. The
// candidates for group 2 are the visible members 1, 2 and 3 without its members 1 and 3, which
// leaves 2. Group 3 holds just the private member 4, so the picker of operator 1001 gets nothing
// from it.
TEST_F(MailSelectsTest, AnOperatorSeesHisOwnAndThePublicRows) {
    EXPECT_EQ(rows(QStringLiteral("select l_member_id, vc_operator_name from (") + MailMemberListSQL("1001") +
                   QStringLiteral(")")),
              QStringList({"1|张伟", "2|张伟", "3|李娜"}));
    EXPECT_EQ(rows(QStringLiteral("select l_member_id from (") + MailMemberListSQL("1002") + QStringLiteral(")")),
              QStringList({"1", "3", "4"}));
    EXPECT_EQ(rows(QStringLiteral("select l_serial_no from (") + MailGroupListSQL("1001") + QStringLiteral(")")),
              QStringList({"1", "2"}));
    EXPECT_EQ(
        rows(QStringLiteral("select l_member_id from (") + MailCandidateMembersSQL("2", "1001") + QStringLiteral(")")),
        QStringList({"2"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_member_mail_address from (") + MailPickerMembersSQL("3", "1001") +
                   QStringLiteral(")")),
              QStringList());
}

// Member 1 is in G1 and H2. Passing its owner leaves out G1, the owner's own group. Without an
// owner both names come back in one row, separated by a comma.
TEST_F(MailSelectsTest, TheMembersGroupNamesLeaveOutTheOwnersGroupsWhenAsked) {
    EXPECT_EQ(rows(MailMemberGroupNamesSQL("1", "1001")), QStringList({"H2"}));
    EXPECT_EQ(rows(MailMemberGroupNamesSQL("1")).first().split(u',').size(), 2);
}

// An empty field sets no condition, so the case with four empty fields lists both templates.
struct ConditionCase {
    const char* name;
    const char* brokers;
    const char* type;
    const char* title;
    QStringList ids;
};

// MailFixture already derives from the gtest base class, so just the parameter interface is added.
// TestWithParam would bring in that base a second time.
class MailTemplateConditionsTest : public MailFixture, public testing::WithParamInterface<ConditionCase> {};

TEST_P(MailTemplateConditionsTest, SelectsTheTemplatesOfTheConditions) {
    const ConditionCase& c = GetParam();
    const QString conditions = MailTemplateConditions(QString::fromUtf8(c.name), QString::fromLatin1(c.brokers),
                                                      QString::fromLatin1(c.type), QString::fromUtf8(c.title));
    EXPECT_EQ(
        rows(QStringLiteral("select l_template_id from (") + MailTemplateListSQL(conditions) + QStringLiteral(")")),
        c.ids);
}

// The name and the title match on a part, so "2" finds T2, but a broker must match as a whole, so
// "B" does not find B1. As a wildcard "T_" would match T1 and T2, and an unescaped quote in "it's"
// would break the statement.
INSTANTIATE_TEST_SUITE_P(Queries, MailTemplateConditionsTest,
                         testing::Values(ConditionCase{"", "", "", "", {"1", "2"}},
                                         ConditionCase{"T", "", "", "", {"1", "2"}},
                                         ConditionCase{"2", "", "", "", {"2"}},
                                         ConditionCase{"", "B1,C1", "", "", {"1"}}, ConditionCase{"", "B", "", "", {}},
                                         ConditionCase{"", "", "1", "th", {"2"}}, ConditionCase{"it's", "", "", "", {}},
                                         // Typed wildcards match only themselves.
                                         ConditionCase{"T_", "", "", "", {}}, ConditionCase{"%", "", "", "", {}},
                                         ConditionCase{"", "", "", "_", {}}));

struct RuleCase {
    const char* brokers;
    QStringList rules;
};

class MailDealRuleListTest : public MailFixture, public testing::WithParamInterface<RuleCase> {};

TEST_P(MailDealRuleListTest, ListsTheRulesOfTheChosenBrokers) {
    EXPECT_EQ(rows(QStringLiteral("select vc_broker_no, vc_broker_name from (") +
                   MailDealRuleListSQL(QString::fromLatin1(GetParam().brokers)) + QStringLiteral(")")),
              GetParam().rules);
}

// The rules keep the order of the list, whatever order the brokers are given in. The broker number
// is compared whole: "1" finds neither -1 nor B1, and naming B1 and F1 does not bring in the rule
// for all brokers.
INSTANTIATE_TEST_SUITE_P(Brokers, MailDealRuleListTest,
                         testing::Values(RuleCase{"", {"F1|盈透", "-1|全部券商", "B1|高盛"}},
                                         RuleCase{"-1", {"-1|全部券商"}}, RuleCase{"B1,F1", {"F1|盈透", "B1|高盛"}},
                                         RuleCase{"1", {}}));

} // namespace
