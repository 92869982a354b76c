/*
 * Checks the SQL that shows a table's rows together with the entries still waiting for a decision.
 * ExpandStarColumns first has to turn star items into named columns, using a function that
 * supplies a table's column names; PendingListSQL then makes two selects with the same columns and
 * joins them by union. Both results are compared as text, without running them.
 */
#include "framework/templates/core/PendingListSQL.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// The key field matters here: it links a live row to its queued entry. The members left empty play
// no part in the expected text.
TSQLParams currencyTables() {
    return {{QStringLiteral("tcurrencyinfo"),
             {{QStringLiteral("vc_currency_no"), QStringLiteral("vc_currency_no"), true}},
             {},
             {},
             {},
             {}}};
}

struct ExpandCase : LabelledCase {
    QString select;
    QString expanded;
};

class ExpandStarColumnsTest : public testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandStarColumnsTest, ReplacesStarItemsByTheTableColumns) {
    // Stands in for a look-up of column names. It compares with an upper-case name because the
    // table reaches it in that form, though the selects write it in lower case.
    const auto names = [](const QString& table) {
        return table == u"TCURRENCYINFO" ? QStringList{"VC_CURRENCY_NO", "L_PRECISION"} : QStringList{"L_ID"};
    };
    EXPECT_EQ(ExpandStarColumns(GetParam().select, names), GetParam().expanded);
}

// Once a star is replaced, the statement comes back in upper case with new spacing; otherwise the
// text is returned exactly as given. A bare star stands for the columns of the table without an
// alias, so tother gives L_ID alone although tcurrencyinfo is listed too. With a single aliased
// table it takes that one, but with two aliased tables, or a prefix such as b that no table has,
// nothing is replaced.
INSTANTIATE_TEST_SUITE_P(
    Selects, ExpandStarColumnsTest,
    testing::Values(ExpandCase{{"PrefixedStar"},
                               "select a.* from tcurrencyinfo a where 1 = 1",
                               " select  A.VC_CURRENCY_NO,A.L_PRECISION FROM TCURRENCYINFO A WHERE 1 = 1  "},
                    ExpandCase{{"StarOfTheTableWithoutAlias"},
                               "select distinct * from tother, tcurrencyinfo a where 1 = 1 order by l_id",
                               " select DISTINCT L_ID FROM TOTHER, TCURRENCYINFO A WHERE 1 = 1  ORDER BY L_ID"},
                    ExpandCase{{"StarOfTheOneAliasedTable"},
                               "select * from tcurrencyinfo a where 1 = 1",
                               " select  A.VC_CURRENCY_NO,A.L_PRECISION FROM TCURRENCYINFO A WHERE 1 = 1  "},
                    ExpandCase{{"StarOfAliasedTablesKeepsTheText"},
                               "select * from tcurrencyinfo a, tother b where 1 = 1",
                               "select * from tcurrencyinfo a, tother b where 1 = 1"},
                    ExpandCase{{"PrefixOfNoTableKeepsTheText"},
                               "select b.* from tcurrencyinfo a where 1 = 1",
                               "select b.* from tcurrencyinfo a where 1 = 1"},
                    ExpandCase{{"NoStarKeepsTheText"},
                               "select a.vc_currency_no from tcurrencyinfo a where 1 = 1",
                               "select a.vc_currency_no from tcurrencyinfo a where 1 = 1"}),
    byLabel);

// vcheck collects the keys of entries with check flag 1. The first select outer-joins the live
// rows to it and keeps those with no partner, so a currency with a waiting entry appears once,
// from the second select, with its queued values. A null key is compared as '!', since null equals
// nothing. The vc_input_flag asked for is taken out and written anew in both halves, which keeps
// their columns alike as union demands. The last argument names input flag 4, and its quote is
// doubled.
TEST(PendingListSQL, UnitesTheRowsWithoutEntriesAndThePendingEntries) {
    EXPECT_EQ(
        PendingListSQL(QStringLiteral("select a.vc_currency_no, a.vc_name n, a.vc_input_flag from tcurrencyinfo a "
                                      "where 1 = 1"),
                       currencyTables(), QStringLiteral("注'销")),
        QStringLiteral(
            " with vcheck as ( select decode(vc_currency_no, null, '!',vc_currency_no) V_vc_currency_no from "
            "TCHECKcurrencyinfo a,tcheck checktable where a.l_input_no = checktable.l_input_no and "
            "checktable.c_check_flag='1' )  select A.VC_CURRENCY_NO,A.VC_NAME N, '正常' vc_input_flag,'正常' "
            "vc_check_flag,'0' c_input_flag,'0' c_check_flag FROM TCURRENCYINFO A, vcheck vchecktable WHERE 1 = 1  "
            "and decode(A.vc_currency_no, null, '!',A.vc_currency_no) = vchecktable.V_vc_currency_no(+) and  "
            "vchecktable.V_vc_currency_no is null  union  select A.VC_CURRENCY_NO,A.VC_NAME N, "
            "decode(checktable.c_input_flag,'1','增加','2','删除','3','修改','4','注''销','其它') vc_input_flag,  "
            "decode(checktable.c_check_flag,'1','未复核','2','复核通过','3','复核拒绝','4','无效','其它') "
            "vc_check_flag,  checktable.c_input_flag,checktable.c_check_flag FROM TCHECKcurrencyinfo A ,tcheck "
            "checktable WHERE 1 = 1  and checktable.c_check_flag = '1'  and A.l_input_no = checktable.l_input_no  "));
}

} // namespace
