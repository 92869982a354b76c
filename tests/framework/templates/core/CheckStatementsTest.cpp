/*
 * Checks the texts built for deciding on queued entries: the key condition read from an entry's
 * old keys, the update of tcheck, the reason a decision is refused, and the organisation
 * placeholder in a where clause. The results are compared as whole strings or searched for a part,
 * and no database is opened, so blanks in the expected SQL count as much as words.
 */
#include "framework/templates/core/CheckStatements.h"

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Both columns are keys and there are no other value fields. The third member of a field tells
// whether its value is written as a quoted text: l_date goes bare, vc_currency_no in quotes.
TSQLParam rateTable() {
    const TSQLField date{QStringLiteral("l_date"), QStringLiteral("l_date"), false};
    const TSQLField currency{QStringLiteral("vc_currency_no"), QStringLiteral("vc_currency_no"), true};
    return {QStringLiteral("tcurrencyrate"), {date, currency}, {}, {date, currency}, QString(), QString()};
}

// checkKeys holds field:value pairs joined by '|'.
struct KeysCase : LabelledCase {
    QString checkKeys;
    QString condition;
};

class CheckKeysConditionTest : public testing::TestWithParam<KeysCase> {};

// Field names are matched without regard to case and written as the table spells them, so L_DATE
// becomes l_date. US'D comes out as 'US''D', and the pairs are joined by and.
TEST_P(CheckKeysConditionTest, BindsTheOldKeyOfEachKeyColumn) {
    EXPECT_EQ(CheckKeysCondition(rateTable(), GetParam().checkKeys), GetParam().condition);
}

// The first colon ends the field name, so a:b stays one value. A bare column takes its value
// unquoted when it is a number; 1 or 1=1 is none, so it becomes a text literal and cannot extend
// the condition.
INSTANTIATE_TEST_SUITE_P(Keys, CheckKeysConditionTest,
                         testing::Values(KeysCase{{"TwoKeys"},
                                                  "L_DATE:20240101|vc_currency_no:US'D",
                                                  "l_date = 20240101 and vc_currency_no = 'US''D'"},
                                         KeysCase{
                                             {"ValueHoldingAColon"}, "vc_currency_no:a:b", "vc_currency_no = 'a:b'"},
                                         KeysCase{{"BareKeyThatIsNoNumber"}, "l_date:1 or 1=1", "l_date = '1 or 1=1'"}),
                         byLabel);

// One bad field refuses the whole list, even after a good l_date:1. In the second text everything
// before the colon is taken as the name, and 1=1 or l_date is no key column.
TEST(CheckKeysCondition, RefusesAFieldThatIsNoKeyColumn) {
    EXPECT_THROW(CheckKeysCondition(rateTable(), QStringLiteral("l_date:1|en_rate:2")), MavuError);
    EXPECT_THROW(CheckKeysCondition(rateTable(), QStringLiteral("1=1 or l_date:1")), MavuError);
}

// The first argument selects the new flag, '2' for true and '3' for false. The where clause also
// asks for c_check_flag = '1', so an entry decided in the meantime is matched by no row and keeps
// its decision.
TEST(CheckUpdateSQL, DecidesOnlyAPendingEntry) {
    EXPECT_EQ(CheckUpdateSQL(true, QStringLiteral("7"), QStringLiteral("20240102"), QStringLiteral("101500"),
                             QStringLiteral("1002"), true),
              QStringLiteral(" update tcheck     set c_check_flag='2',         l_check_date = 20240102,         "
                             "l_check_time = 101500,         l_check_operator = 1002   where l_input_no=7 and "
                             "c_check_flag = '1' "));
    EXPECT_TRUE(CheckUpdateSQL(false, "7", "1", "1", "1", true).contains(QStringLiteral("set c_check_flag='3'")));
}

// An empty refusal means that the reviewer may decide. The refusals are Chinese and are read as
// UTF-8, the other texts as Latin-1.
struct RefusalCase : LabelledCase {
    const char* checkFlag;
    const char* inputOperator;
    const char* reviewer;
    bool selfCheckAllowed;
    const char* refusal;
};

class DecisionRefusalTextTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(DecisionRefusalTextTest, NamesWhyTheReviewerMayNotDecide) {
    const RefusalCase& c = GetParam();
    EXPECT_EQ(DecisionRefusalText(QString::fromLatin1(c.checkFlag), QString::fromLatin1(c.inputOperator),
                                  QString::fromLatin1(c.reviewer), c.selfCheckAllowed, QStringLiteral("币种信息")),
              QString::fromUtf8(c.refusal));
}

// Two rules are shown: the entry must still have flag 1, and its own operator may decide it only
// where selfCheckAllowed is set. That permission does not lift the first rule, as RefusedOwnEntry
// shows. An entry that is gone has an empty flag and gets the same text as a decided one.
INSTANTIATE_TEST_SUITE_P(
    Entries, DecisionRefusalTextTest,
    testing::Values(RefusalCase{{"PendingEntryOfAnother"}, "1", "1001", "1002", false, ""},
                    RefusalCase{{"OwnEntry"}, "1", "1001", "1001", false, "不能复核自己录入的记录"},
                    RefusalCase{{"OwnEntryWithSelfReview"}, "1", "1001", "1001", true, ""},
                    RefusalCase{{"ApprovedEntry"}, "2", "1001", "1002", false, "该币种信息记录已经确认,不能复核"},
                    RefusalCase{{"RefusedOwnEntry"}, "3", "1001", "1001", true, "该币种信息记录已经确认,不能复核"},
                    RefusalCase{{"VoidEntry"}, "4", "1001", "1002", false, "该币种信息记录已经确认,不能复核"},
                    RefusalCase{{"EntryGone"}, "", "", "1002", false, "该币种信息记录已经确认,不能复核"}),
    byLabel);

struct OrgCase : LabelledCase {
    QString text;
    QString org;
    QString replaced;
};

class ReplaceOrgConditionTest : public testing::TestWithParam<OrgCase> {};

TEST_P(ReplaceOrgConditionTest, KeepsTheOtherConditionsOfTheWhereClause) {
    EXPECT_EQ(ReplaceOrgCondition(GetParam().text, GetParam().org), GetParam().replaced);
}

// Organisation 0 gets or 1=1, and the brackets keep that to its own term. Without them, a.x = 1
// and a.l_org_id = 0 or 1=1 and a.y = 2 would admit rows with a.y = 2 whatever their a.x. Another
// number is written bare, and a text that is no number is quoted.
INSTANTIATE_TEST_SUITE_P(
    Organisations, ReplaceOrgConditionTest,
    testing::Values(
        OrgCase{{"HeadOrganisationAdmitsEveryOne"}, "where l_org_id = #ORGCON", "0", "where (l_org_id = 0 or 1=1 )"},
        OrgCase{{"HeadOrganisationKeepsTheConditionsBefore"},
                "where a.x = 1 and a.l_org_id=#ORGCON and a.y = 2",
                "0",
                "where a.x = 1 and (a.l_org_id = 0 or 1=1 ) and a.y = 2"},
        OrgCase{{"OtherOrganisationIsItsNumber"}, "where l_org_id = #ORGCON", "12", "where l_org_id = 12"},
        OrgCase{{"OrganisationThatIsNoNumberIsQuoted"},
                "where l_org_id = #ORGCON",
                "1 or 1=1",
                "where l_org_id = '1 or 1=1'"}),
    byLabel);

} // namespace
