#include "framework/templates/core/ConditionText.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

const QStringList kFields = {QStringLiteral("vc_currency_no"), QStringLiteral("l_date"),
                             QStringLiteral("vc_currency_name")};

/// n values 'C0','C1',... joined by ','.
QString codes(int n) {
    QStringList values;
    for (int i = 0; i < n; ++i) {
        values.append(QStringLiteral("'C%1'").arg(i));
    }
    return values.join(QLatin1Char(','));
}

struct WhereCase : LabelledCase {
    QString condition;
    QString where;
    int rejected;
};

class ConditionToWhereTest : public testing::TestWithParam<WhereCase> {};

TEST_P(ConditionToWhereTest, GivesTheWhereTextOfTheItemsItAccepts) {
    const TConditionWhere result = ConditionToWhere(GetParam().condition, kFields);
    EXPECT_EQ(result.Where, GetParam().where);
    EXPECT_EQ(result.Rejected.size(), GetParam().rejected);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ConditionToWhereTest,
    testing::Values(
        WhereCase{{"TwoItemsInOrderFramedByBlanks"},
                  "vc_currency_no|=|'USD'^l_date|>=|20240101",
                  "  and vc_currency_no = 'USD'  and l_date >= 20240101  ",
                  0},
        WhereCase{{"BlankConditionIsEmpty"}, "   ", "", 0},
        WhereCase{{"InKeepsItsOperatorAsWritten"},
                  "vc_currency_no|in|'USD','HKD'",
                  "  and vc_currency_no in ('USD','HKD')  ",
                  0},
        WhereCase{{"InWith999ValuesPasses"},
                  "vc_currency_no|IN|" + codes(999),
                  "  and vc_currency_no IN (" + codes(999) + ")  ",
                  0},
        WhereCase{{"InWith1000ValuesIsTooLargeAlone"}, "l_date|=|1^vc_currency_no|IN|" + codes(1000), "TooLarge", 0},
        WhereCase{{"Like"}, "vc_currency_name|LIKE|'元'", "  and vc_currency_name like '%'||'元'||'%'  ", 0},
        WhereCase{{"LeftLike"}, "vc_currency_name|leftlike|'元'", "  and vc_currency_name like '%'||'元'  ", 0},
        WhereCase{{"RightLike"}, "vc_currency_name|RIGHTLIKE|'美'", "  and vc_currency_name like '美'||'%'  ", 0},
        WhereCase{{"FullLike"},
                  "vc_currency_no|FULLLIKE|'USD'",
                  "  and ','||vc_currency_no||',' like '%,'||'USD'||',%'  ",
                  0},
        WhereCase{{"InstrTestsEachCharacter"},
                  "vc_currency_no|INSTR|ab",
                  "  and (  instr(vc_currency_no,'a') > 0  or instr(vc_currency_no,'b') > 0  )  ",
                  0},
        WhereCase{
            {"InstrcTestsEachPieceBetweenCommas"},
            "vc_currency_no|INSTRC|US,H'K",
            "  and (  instr(','||vc_currency_no||',',',US,') > 0  or instr(','||vc_currency_no||',',',H''K,') > 0 "
            " )  ",
            0},
        WhereCase{{"CaseBlindFieldIsABoundField"},
                  "lower(vc_currency_name)|=|'us dollar'",
                  "  and lower(vc_currency_name) = 'us dollar'  ",
                  0},
        WhereCase{{"DoubledQuotesStayOneText"}, "vc_currency_name|=|'it''s'", "  and vc_currency_name = 'it''s'  ", 0},
        WhereCase{{"FieldNotBoundIsRefused"}, "l_date|=|1^vc_password|=|'x'", "  and l_date = 1  ", 1},
        WhereCase{{"FieldWithSqlIsRefused"}, "1=1 or vc_currency_no|=|'x'", "  ", 1},
        WhereCase{{"OperatorOutsideTheListIsRefused"}, "l_date|= 1 or 1 =|1", "  ", 1},
        WhereCase{{"ValueThatIsNotALiteralIsRefused"}, "vc_currency_no|=|'USD' or 1=1", "  ", 1},
        WhereCase{{"ValueWithAnOpenQuoteIsRefused"}, "vc_currency_no|=|'USD", "  ", 1},
        WhereCase{{"BareWordIsRefused"}, "l_date|>=|sysdate", "  ", 1},
        WhereCase{{"ListUnderASingleOperatorIsRefused"}, "vc_currency_no|=|'USD','HKD'", "  ", 1},
        WhereCase{{"EmptyInstrIsRefused"}, "vc_currency_no|INSTR|", "  ", 1}),
    byLabel);

struct FindCase : LabelledCase {
    QString condition;
    QString field;
    QString op;
    std::optional<QString> value;
};

class FindConditionValueTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindConditionValueTest, FindsTheItemOfTheFieldAndOperator) {
    EXPECT_EQ(FindConditionValue(GetParam().condition, GetParam().field, GetParam().op), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Items, FindConditionValueTest,
    testing::Values(FindCase{{"PlainItem"}, "l_date|>=|1^vc_currency_no|=|'USD'", "VC_CURRENCY_NO", "=", "'USD'"},
                    FindCase{{"CaseBlindItem"}, "lower(vc_currency_name)|=|'abc'", "vc_currency_name", "=", "'abc'"},
                    FindCase{{"OtherOperatorIsNotIt"}, "l_date|>=|1", "l_date", "<=", std::nullopt},
                    FindCase{
                        {"FieldEndingTheSameIsNotIt"}, "xvc_currency_no|=|'USD'", "vc_currency_no", "=", std::nullopt},
                    FindCase{{"ValueHoldingASeparator"}, "vc_currency_name|=|'a|b'", "vc_currency_name", "=", "'a|b'"},
                    FindCase{{"BlankKeywordFindsNothing"}, "|=|'x'", "", "", std::nullopt}),
    byLabel);

TEST(UnquoteConditionValue, GivesTheTextsOfTheLiterals) {
    EXPECT_EQ(UnquoteConditionValue(QStringLiteral("'it''s'")), QStringLiteral("it's"));
    EXPECT_EQ(UnquoteConditionValue(QStringLiteral("'1','22'")), QStringLiteral("1,22"));
    EXPECT_EQ(UnquoteConditionValue(QStringLiteral("20240101")), QStringLiteral("20240101"));
    EXPECT_EQ(UnquoteConditionValue(QStringLiteral("ab,c")), QStringLiteral("ab,c"));
}

TEST(ConditionItem, CaseBlindItemLowersItsValue) {
    EXPECT_EQ(ConditionItem(QStringLiteral("vc_name"), QStringLiteral("="), QStringLiteral("'AbC'"), true),
              QStringLiteral("lower(vc_name)|=|'abc'"));
    EXPECT_EQ(ConditionItem(QStringLiteral("vc_name"), QStringLiteral("="), QStringLiteral("'AbC'"), false),
              QStringLiteral("vc_name|=|'AbC'"));
}

} // namespace
