/*
 * Checks how a select statement is split into clauses and how one select item is split into
 * expression and alias. Each table-driven fixture takes its rows from the instantiation below it,
 * and the case label, read by byLabel, becomes part of the test name. The expected texts are in
 * upper case because the clause parser returns the whole statement that way, quoted text included,
 * while the item splitter leaves case alone. Plain tests cover input that is refused or gives
 * nothing.
 */
#include "framework/templates/core/SelectParser.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// The cases fill this by position after the label, so the field order is part of every row below.
// The two neighbouring flags can be swapped without a compile error.
struct ParseCase : LabelledCase {
    QString sql;
    bool fieldPairs;
    bool aliasOnly;
    QStringList fields;
    QStringList tables;
    QString from;
    QString where;
    QString groupBy;
    QString orderBy;
    bool distinct;
};

class ParseSQLTextTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseSQLTextTest, SplitsTheSelectIntoItsClauses) {
    const ParseCase& c = GetParam();
    QStringList tables;
    QStringList fields;
    // Starts as true, so a case that expects false passes only if the parser writes the flag
    // itself.
    bool distinct = true;
    QString from, where, groupBy, orderBy;
    // A return value of 1 means the text was parsed; anything else ends the test before the output
    // is compared. Note the argument order: aliasOnly comes before the outputs and fieldPairs
    // comes last, the reverse of their order in ParseCase.
    ASSERT_EQ(ParseSQLText(c.sql, &tables, &fields, c.aliasOnly, distinct, from, where, groupBy, orderBy, c.fieldPairs),
              1);
    EXPECT_EQ(fields, c.fields);
    EXPECT_EQ(tables, c.tables);
    EXPECT_EQ(from, c.from);
    EXPECT_EQ(where, c.where);
    EXPECT_EQ(groupBy, c.groupBy);
    EXPECT_EQ(orderBy, c.orderBy);
    EXPECT_EQ(distinct, c.distinct);
}

// With fieldPairs an item becomes expression|alias, so "count(*) n" gives "COUNT(*)|N"; with
// aliasOnly it gives the alias, and with neither flag the bare expression. Tables are always
// name|alias, and a table without an alias repeats its name, as in "T|T". Inner spacing survives,
// hence "GROUP  BY A.K" with two blanks. The last case hides keywords in from_date, in a bracketed
// subquery, in a quoted text and in vc_orderby; only the outer from and where may cut the text.
INSTANTIATE_TEST_SUITE_P(
    Selects, ParseSQLTextTest,
    testing::Values(ParseCase{{"CountWithAliasAsPairs"},
                              "select count(*) n from t where 1=1 order by x",
                              true,
                              false,
                              {"COUNT(*)|N"},
                              {"T|T"},
                              "FROM T",
                              "WHERE 1=1",
                              "",
                              "ORDER BY X",
                              false},
                    ParseCase{{"AliasesOfTwoTables"},
                              "select distinct a.vc_x vc_x, nvl(b.l_y, 0) l_y from ta a, tb b where a.k = b.k",
                              false,
                              true,
                              {"VC_X", "L_Y"},
                              {"TA|A", "TB|B"},
                              "FROM TA A, TB B",
                              "WHERE A.K = B.K",
                              "",
                              "",
                              true},
                    ParseCase{{"ExpressionsWithGroupAndOrder"},
                              "SELECT a.k, sum(a.v) total FROM t a GROUP  BY a.k ORDER BY a.k",
                              false,
                              false,
                              {"A.K", "SUM(A.V)"},
                              {"T|A"},
                              "FROM T A",
                              "",
                              "GROUP  BY A.K",
                              "ORDER BY A.K",
                              false},
                    ParseCase{
                        {"KeywordsInsideWordsBracketsAndQuotesDoNotCount"},
                        "select a.from_date, (select max(x) from u where u.k = a.k) m, 'a where b' w from t a where "
                        "a.vc_orderby = 'x, from'",
                        true,
                        false,
                        {"A.FROM_DATE|A.FROM_DATE", "(SELECT MAX(X) FROM U WHERE U.K = A.K)|M", "'A WHERE B'|W"},
                        {"T|A"},
                        "FROM T A",
                        "WHERE A.VC_ORDERBY = 'X, FROM'",
                        "",
                        "",
                        false}),
    byLabel);

TEST(ParseSQLText, RefusesWhatIsNotASelectOrHasNoLists) {
    QStringList tables;
    QStringList fields;
    bool distinct = false;
    QString from, where, groupBy, orderBy;
    EXPECT_EQ(
        ParseSQLText("update t set a = 1", &tables, &fields, false, distinct, from, where, groupBy, orderBy, true), 0);
    // The keyword must be a whole word: "selectx" begins with select but is still refused.
    EXPECT_EQ(ParseSQLText("selectx from t", &tables, &fields, false, distinct, from, where, groupBy, orderBy, true),
              0);
    // The statement itself is valid here; the missing table list alone makes the result 0.
    EXPECT_EQ(ParseSQLText("select a from t", nullptr, &fields, false, distinct, from, where, groupBy, orderBy, true),
              0);
}

struct SplitCase : LabelledCase {
    QString item;
    QString alias;
    QString expression;
};

class SplitSelectItemTest : public testing::TestWithParam<SplitCase> {};

// Each call appends to the same list, so the three modes leave alias, expression and pair in that
// order.
TEST_P(SplitSelectItemTest, SplitsAtTheLastBlankOrBracketOutsideQuotes) {
    QStringList list;
    SplitSelectItem(GetParam().item, list, sfAlias);
    SplitSelectItem(GetParam().item, list, sfExpression);
    SplitSelectItem(GetParam().item, list, sfPair);
    EXPECT_EQ(list, QStringList({GetParam().alias, GetParam().expression,
                                 GetParam().expression + QLatin1Char('|') + GetParam().alias}));
}

// "nvl(a, 0)  total" is cut at its last blank, and the blanks around both halves are dropped.
// Without a split point, as in a.vc_x or 'a b', the whole item serves as expression and as alias.
// A closing bracket at the end is itself the split point, so the alias of nvl(a,0) is empty and
// its pair ends in a bare bar.
INSTANTIATE_TEST_SUITE_P(Items, SplitSelectItemTest,
                         testing::Values(SplitCase{{"Alias"}, " nvl(a, 0)  total ", "total", "nvl(a, 0)"},
                                         SplitCase{{"NoSplitPoint"}, "a.vc_x", "a.vc_x", "a.vc_x"},
                                         SplitCase{{"BlankInsideQuotes"}, "'a b'", "'a b'", "'a b'"},
                                         SplitCase{{"BracketAtTheEnd"}, "nvl(a,0)", "", "nvl(a,0)"}),
                         byLabel);

// An item of blanks appends no entry at all, not even an empty one, so the list can end up shorter
// than the number of calls.
TEST(SplitSelectItem, BlankItemGivesNothing) {
    QStringList list;
    SplitSelectItem(QStringLiteral("   "), list, sfPair);
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
