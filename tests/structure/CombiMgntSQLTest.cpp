#include "structure/CombiMgntSQL.h"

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

} // namespace
