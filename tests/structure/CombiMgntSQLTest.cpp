#include "structure/CombiMgntSQL.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "common/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

struct LocateCase : LabelledCase {
    const char* filter;
    bool accountLevel;
    QString fund;
    QString asset;
    QString combi;
    QStringList combis;
};

class LocateCombiSQLTest : public HoldingsFixture, public testing::WithParamInterface<LocateCase> {
protected:
    LocateCombiSQLTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/structure.sql")) {}
};

TEST_P(LocateCombiSQLTest, ListsTheQueryableCombisWhoseNamesHoldTheTexts) {
    const LocateCase& c = GetParam();
    QStringList combis;
    for (const std::unique_ptr<TQMQuery> query =
             ExecuteSQLQuery(LocateCombiSQL(QString::fromLatin1(c.filter), c.accountLevel, c.fund, c.asset, c.combi));
         !query->Eof(); query->Next()) {
        combis.append(query->FieldByName(QStringLiteral("l_combi_id"))->AsString());
    }
    EXPECT_EQ(combis, c.combis);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, LocateCombiSQLTest,
    testing::Values(
        // 102 lacks the query right, 501's fund is being liquidated.
        LocateCase{{"EmptyTextsMatchEveryName"}, "", false, "", "", "", {"101", "103", "104", "201"}},
        LocateCase{{"OnlyNormalCombisUnderFilterOne"}, "1", false, "", "", "", {"101", "103", "201"}},
        LocateCase{{"FundNamePart"}, "", false, "基", "", "", {"101", "103", "104", "201"}},
        LocateCase{{"TrimmedFundName"}, "", false, " 成长 ", "", "", {"101", "103", "104"}},
        LocateCase{{"AQuoteIsSearchedLiterally"}, "", false, "", "O'N", "", {"201"}},
        LocateCase{{"AWildcardIsSearchedLiterally"}, "", false, "", "", "%", {}},
        LocateCase{{"CombiName"}, "", false, "", "", "模板", {"103"}},
        LocateCase{{"AccountLevelNeedsAnAccount"}, "", true, "", "", "", {"101", "103", "104"}}),
    byLabel);

/// A statement and the first column of its rows.
struct StatementCase : LabelledCase {
    std::function<QString()> sql;
    QStringList rows;
};

class CombiMgntStatementTest : public HoldingsFixture, public testing::WithParamInterface<StatementCase> {
protected:
    CombiMgntStatementTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/structure.sql")) {}
};

TEST_P(CombiMgntStatementTest, ListsTheRowsOfTheTreeAndThePages) {
    QStringList rows;
    for (const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(GetParam().sql()); !query->Eof(); query->Next()) {
        QStringList fields;
        for (int i = 0; i < query->FieldCount(); ++i) {
            fields.append(query->Fields(i)->AsString());
        }
        rows.append(fields.join(u'|'));
    }
    EXPECT_EQ(rows, GetParam().rows);
}

const QString kAll = StatusList(false, false);

INSTANTIATE_TEST_SUITE_P(
    Statements, CombiMgntStatementTest,
    testing::Values(
        StatementCase{{"StatusLists"},
                      [] {
                          return QStringLiteral("select ") + StatusList(true, true) + u',' + StatusList(false, true) +
                                 QStringLiteral(" from dual");
                      },
                      {"1|1|2"}},
        StatementCase{{"GroupsByName"}, [] { return GroupTreeSQL("3", false); }, {"1|A组", "2|B组"}},
        StatementCase{{"OnlyOwnGroups"}, [] { return GroupTreeSQL("3", true); }, {"1|A组"}},
        StatementCase{{"MembersByFund"}, [] { return GroupMemberSQL("3", false); }, {"1|1", "2|2", "1|5"}},
        StatementCase{{"Accounts"}, [] { return AccountTreeSQL(); }, {"1|5|主账户|1"}},
        StatementCase{{"AssetUnitsByFund"},
                      [] { return AssetTreeSQL(false, kAll); },
                      {"1|11|一号单元|5|1", "2|21|O'Neil单元||1", "5|51|清算单元||1"}},
        StatementCase{{"AssetUnitsWithAnAccount"}, [] { return AssetTreeSQL(true, kAll); }, {"1|11|一号单元|5|1"}},
        StatementCase{
            {"CombisWithoutExpired"},
            [] { return QStringLiteral("select l_combi_id from (") + CombiTreeSQL(StatusList(true, false)) + u')'; },
            {"101", "103", "201", "501"}},
        StatementCase{{"CombiListOfAFundWithTheirConstituentCounts"},
                      [] {
                          return QStringLiteral("select l_combi_id, stockcount from (") +
                                 CombiListSQL("1", "-1", "-1", kAll) + u')';
                      },
                      {"101|2", "103|1", "104|1"}},
        StatementCase{{"CombiListOfAnAssetUnitWithoutTemplate"},
                      [] {
                          return QStringLiteral("select l_combi_id, stockcount from (") +
                                 CombiListSQL("-1", "-1", "21", kAll) + u')';
                      },
                      {"201|0"}},
        StatementCase{
            {"CombiListOfAnAccount"},
            [] { return QStringLiteral("select l_combi_id from (") + CombiListSQL("-1", "5", "-1", "'2'") + u')'; },
            {"104"}},
        StatementCase{{"GroupPageLeavesOutLiquidatedFunds"},
                      [] { return GroupPageSQL(1, "3", true, QString()); },
                      {"1|A组|1001|1"}},
        StatementCase{{"GroupPageOfNone"},
                      [] { return GroupPageSQL(kNoGroupId, "3", false, "2,5,"); },
                      {"-1000|无|1000|2", "-1000|无|1000|5"}}),
    byLabel);

} // namespace
