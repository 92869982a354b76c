/*
 * Checks how condition texts, items of field|operator|value joined by '^', become where clauses,
 * and how single items are found, unquoted and made. One group compares the SQL text itself;
 * another runs the like items on a small table, because the right escaping shows best in the rows
 * matched. The remaining tests go the other way, from a condition text back to a value, and build
 * an item with or without regard to case.
 */
#include "framework/templates/core/ConditionText.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/sql/Database.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// The fields a condition may name. An item on another one, such as vc_password, is refused.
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

// rejected is the number of items left out of where, not a sign that the whole condition failed.
struct WhereCase : LabelledCase {
    QString condition;
    QString where;
    int rejected;
};

class ConditionToWhereTest : public testing::TestWithParam<WhereCase> {};

// Text and count are checked together because a refused item does not stop the others:
// l_date|=|1^vc_password|=|'x' still gives l_date = 1, with one item rejected.
TEST_P(ConditionToWhereTest, GivesTheWhereTextOfTheItemsItAccepts) {
    const TConditionWhere result = ConditionToWhere(GetParam().condition, kFields);
    EXPECT_EQ(result.Where, GetParam().where);
    EXPECT_EQ(result.Rejected.size(), GetParam().rejected);
}

// An accepted item adds two blanks, and, then its test; two blanks close the text. So a condition
// whose one item is refused gives two blanks, but a blank condition gives an empty text. A list of
// 1000 values replaces the whole result by TooLarge, dropping the good l_date item too, and counts
// nothing as rejected. INSTRC puts commas round both column and piece, so US finds a whole entry
// US and not USD. In the like texts a backslash goes before %, _ and the backslash itself, while a
// doubled quote stays as it is.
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
        WhereCase{
            {"Like"}, "vc_currency_name|LIKE|'元'", "  and vc_currency_name like '%'||'元'||'%' escape '\\'  ", 0},
        WhereCase{
            {"LeftLike"}, "vc_currency_name|leftlike|'元'", "  and vc_currency_name like '%'||'元' escape '\\'  ", 0},
        WhereCase{
            {"RightLike"}, "vc_currency_name|RIGHTLIKE|'美'", "  and vc_currency_name like '美'||'%' escape '\\'  ", 0},
        WhereCase{{"FullLike"},
                  "vc_currency_no|FULLLIKE|'USD'",
                  "  and ','||vc_currency_no||',' like '%,'||'USD'||',%' escape '\\'  ",
                  0},
        WhereCase{{"LikeEscapesItsWildcardsAndTheEscape"},
                  "vc_currency_name|LIKE|'5%_\\''x'",
                  "  and vc_currency_name like '%'||'5\\%\\_\\\\''x'||'%' escape '\\'  ",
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

// rows lists the l_date values of the matching rows in ascending order; l_date serves as the row's
// number.
struct LikeRowsCase : LabelledCase {
    QString condition;
    QList<int64_t> rows;
};

/// The like items run on a table whose texts hold the wildcards and the escape character, next to texts that an
/// unescaped wildcard would match as well.
class LikeRowsTest : public testing::TestWithParam<LikeRowsCase> {
protected:
    // Runs once for the whole suite, which is enough as the tests only read the table. Each text
    // with a special character has a neighbour that a loose pattern would catch: axb beside a_b,
    // and 500 beside 50%.
    static void SetUpTestSuite() {
        s_dir = new QTemporaryDir;
        s_db = new mavu::sql::Database(s_dir->filePath(QStringLiteral("like.db")));
        s_db->executeScript("create table tcond (l_date number(10), vc_currency_no varchar2(8), "
                            "vc_currency_name varchar2(8));"
                            "insert into tcond values (1, 'A_B', 'a_b');"
                            "insert into tcond values (2, 'AXB', 'axb');"
                            "insert into tcond values (3, 'X,A_B', '50%');"
                            "insert into tcond values (4, 'A%B', '500');"
                            "insert into tcond values (5, 'Q', 'a\\b');"
                            "insert into tcond values (6, 'R', 'A_B2');"
                            "insert into tcond values (7, 'S', 'ab');");
    }
    // The database goes first, since its file lies in the directory that the QTemporaryDir removes
    // when it is destroyed.
    static void TearDownTestSuite() {
        delete s_db;
        delete s_dir;
    }
    // The where text begins with and, so it needs a condition before it; 1 = 1 provides one that
    // holds for each row. The order by makes the list comparable.
    static QList<int64_t> rowsOf(const QString& where) {
        const mavu::sql::ResultSet result =
            s_db->query(("select l_date from tcond where 1 = 1 " + where + " order by l_date").toStdString());
        QList<int64_t> rows;
        for (size_t i = 0; i < result.rowCount(); ++i) {
            rows.append(result.integer(i, 0));
        }
        return rows;
    }

    // Static because the suite's set-up runs before a test object exists, and pointers so that
    // directory and database are made then and not at program start.
    static inline QTemporaryDir* s_dir = nullptr;
    static inline mavu::sql::Database* s_db = nullptr;
};

TEST_P(LikeRowsTest, ATypedWildcardMatchesOnlyItself) {
    const TConditionWhere result = ConditionToWhere(GetParam().condition, kFields);
    // A refused item would leave the where text blank, and the select would then return all seven
    // rows; stopping here shows the real cause.
    ASSERT_TRUE(result.Rejected.isEmpty());
    EXPECT_EQ(rowsOf(result.Where), GetParam().rows);
}

// Unescaped, a_b would also match axb in row 2; escaped it matches row 1, and row 6 joins once the
// column is lowered, as A_B2 becomes a_b2. Likewise '0%' must find 50% in row 3 but not 500 in row
// 4. FULLLIKE compares whole entries of a comma list, so A_B is found alone in row 1 and within
// X,A_B in row 3. The bare number 50 is searched as text and matches both 50% and 500.
INSTANTIATE_TEST_SUITE_P(
    Items, LikeRowsTest,
    testing::Values(LikeRowsCase{{"UnderscoreInLike"}, "vc_currency_name|LIKE|'a_b'", {1}},
                    LikeRowsCase{{"CaseBlindLike"}, "lower(vc_currency_name)|LIKE|'a_b'", {1, 6}},
                    LikeRowsCase{{"PercentInLike"}, "vc_currency_name|LIKE|'0%'", {3}},
                    LikeRowsCase{{"BackslashInLike"}, "vc_currency_name|LIKE|'a\\b'", {5}},
                    LikeRowsCase{{"UnderscoreInRightLike"}, "vc_currency_name|RIGHTLIKE|'a_'", {1}},
                    LikeRowsCase{{"UnderscoreInLeftLike"}, "vc_currency_name|LEFTLIKE|'_b'", {1}},
                    LikeRowsCase{{"UnderscoreInFullLike"}, "vc_currency_no|FULLLIKE|'A_B'", {1, 3}},
                    LikeRowsCase{{"NumberInLike"}, "vc_currency_name|LIKE|50", {3, 4}}),
    byLabel);

// value is std::nullopt when no item fits, which differs from an item found with an empty value.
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

// The field is compared whole and without regard to case, and a lower(...) round it is looked
// through; xvc_currency_no therefore does not answer for vc_currency_no. The value is all that
// follows the second bar, so 'a|b' stays in one piece, and it is returned with its quotes.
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

// Each literal loses its outer quotes and has its doubled quotes halved, while the commas between
// literals stay: '1','22' gives 1,22. A text without quotes comes back unchanged.
TEST(UnquoteConditionValue, GivesTheTextsOfTheLiterals) {
    EXPECT_EQ(UnquoteConditionValue(QStringLiteral("'it''s'")), QStringLiteral("it's"));
    EXPECT_EQ(UnquoteConditionValue(QStringLiteral("'1','22'")), QStringLiteral("1,22"));
    EXPECT_EQ(UnquoteConditionValue(QStringLiteral("20240101")), QStringLiteral("20240101"));
    EXPECT_EQ(UnquoteConditionValue(QStringLiteral("ab,c")), QStringLiteral("ab,c"));
}

// Both sides have to be lowered: lower(vc_name) compared with 'AbC' could match no row.
TEST(ConditionItem, CaseBlindItemLowersItsValue) {
    EXPECT_EQ(ConditionItem(QStringLiteral("vc_name"), QStringLiteral("="), QStringLiteral("'AbC'"), true),
              QStringLiteral("lower(vc_name)|=|'abc'"));
    EXPECT_EQ(ConditionItem(QStringLiteral("vc_name"), QStringLiteral("="), QStringLiteral("'AbC'"), false),
              QStringLiteral("vc_name|=|'AbC'"));
}

} // namespace
