/*
 * Runs the statements made by the combi SQL builders against the data of structure.sql and
 * compares the rows, so that a builder is judged mainly by its result. The parameterized suites
 * take arguments or a deferred call from a case, run the statement in the test body and gather the
 * rows as strings. The constituent page needs totals first: combi() runs the value and net-asset
 * queries and puts their results into the query object from which CombiStocksSQL builds its
 * statement. MarkedCodesCondition is compared as text, without a database.
 */
#include "structure/CombiMgntSQL.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "structure/FundStructurePublic.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// One search: the arguments of LocateCombiSQL in their order, then the combi ids in the order in
// which the statement has to return them.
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
    // The query stands on its first row when it is returned, so Eof is tested before the first
    // read and a search without hits gives an empty list.
    for (const std::unique_ptr<TQMQuery> query =
             ExecuteSQLQuery(LocateCombiSQL(QString::fromLatin1(c.filter), c.accountLevel, c.fund, c.asset, c.combi));
         !query->Eof(); query->Next()) {
        combis.append(query->FieldByName(QStringLiteral("l_combi_id"))->AsString());
    }
    EXPECT_EQ(combis, c.combis);
}

// Combis 101, 103 and 104 lie in fund 1, 201 in fund 2. Filter 1 drops the expired 104. A '%' has
// to find nothing; taken as a wildcard it would match all names. Account level drops 201, whose
// asset unit 21 has no account.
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
    // A call and not a finished text, so that the builder runs in the test body, after the
    // fixture's set-up, and not while the cases are registered.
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
        // All columns are joined, so an expected row fixes their number and order too. An empty
        // column leaves two bars together, as for asset unit 21, which has no account.
        for (int i = 0; i < query->FieldCount(); ++i) {
            fields.append(query->Fields(i)->AsString());
        }
        rows.append(fields.join(u'|'));
    }
    EXPECT_EQ(rows, GetParam().rows);
}

// Built during static initialization, before a fixture exists, so StatusList must not need the
// database for these arguments.
const QString kAll = StatusList(false, false);

// In CombiListSQL "-1" leaves a level unrestricted; the levels are fund, account and asset unit. A
// first argument of true takes status 2, that of the expired 104, out of StatusList. Fund 5 is a
// member of group 1 but missing from that group's page, whereas the page of kNoGroupId shows the
// funds of the list it is given, 5 included.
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

// 990 commas make 991 codes, C1 to C991, and 208 make the other 209, C992 to C1200. A quote inside
// a code is doubled. Without codes the condition is empty, since "in ()" would be no valid SQL, so
// a caller has to allow for an empty text.
TEST(MarkedCodesCondition, SplitsTheCodesAfterRow991AndQuotesEach) {
    QList<QPair<int, QString>> marked;
    for (int row = 1; row <= 1200; ++row) {
        marked.append({row, QStringLiteral("C%1").arg(row)});
    }
    const QString condition = MarkedCodesCondition(marked);
    const QStringList lists = condition.split(QStringLiteral(" or "));
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[0].count(u','), 990);
    EXPECT_EQ(lists[1].count(u','), 208);
    EXPECT_TRUE(lists[1].contains(QStringLiteral("'C992'")));
    EXPECT_EQ(MarkedCodesCondition({{3, QStringLiteral("O'N")}}), QStringLiteral("(vc_inter_code in ('O''N'))"));
    EXPECT_TRUE(MarkedCodesCondition({}).isEmpty());
}

class CombiStocksSQLTest : public HoldingsFixture {
protected:
    CombiStocksSQLTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/structure.sql")) {}

    // A result that does not parse as a number becomes 0.
    static double number(const QString& sql) { return ExecuteSQL(sql).toDouble(); }

    /// The page's rows, each its code, mark, target weight, actual weight, net-value weight, instruction weight,
    /// holding, target quantity and its difference.
    static QStringList rows(const TCombiStocksQuery& query) {
        QStringList lines;
        for (const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(CombiStocksSQL(query)); !rows->Eof();
             rows->Next()) {
            QStringList fields{rows->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString()};
            for (const char* field : {"InCombi", "EN_RATIO", "EN_FACT_RATIO", "en_NetValue_Ratio", "real_amount", "CCL",
                                      "en_target_amount", "en_sub_amount", "en_sub_ratio"}) {
                const TField* value = rows->FieldByName(QString::fromLatin1(field));
                bool isNumber = false;
                // Numbers are rounded to two decimals. Text that does not parse is kept, so an
                // empty target stays distinct from a target of 0.00.
                const double n = value->AsString().toDouble(&isNumber);
                fields.append(isNumber ? QString::number(n, 'f', 2) : value->AsString());
            }
            lines.append(fields.join(u'|'));
        }
        return lines;
    }

    /// The query of a combi with T, I and N read as the page reads them.
    static TCombiStocksQuery combi(int combiId, const char* combiClass, int templateId, bool ownTemplate) {
        TCombiStocksQuery query;
        query.CombiClass = QString::fromLatin1(combiClass);
        query.CombiId = combiId;
        query.FundId = 1;
        query.FundCurrency = QStringLiteral("CNY");
        query.TemplateId = templateId;
        query.OwnTemplate = ownTemplate;
        query.MarketValue = number(CombiMarketValueSQL(combiId, query.FundCurrency));
        query.InstructionValue =
            number(CombiInstructionValueSQL(combiId, 1, query.FundCurrency, query.CombiClass != "1"));
        query.NetAsset = FundNetAsset(1);
        return query;
    }
};

// 000001 counts 100 at 10, 000003 counts 10 at 20 x 7 = 140, together 2400. The 500 in the net
// asset is combi 105's 50 at 10.
TEST_F(CombiStocksSQLTest, TheCombisValuesCountHoldingsAndOpenInstructions) {
    EXPECT_DOUBLE_EQ(number(CombiMarketValueSQL(101, "CNY")), 1000 + 10 * 20 * 7);
    // 20 of 000001 are being sold; 000002 has no price.
    EXPECT_DOUBLE_EQ(number(CombiInstructionValueSQL(101, 1, "CNY", true)), 80 * 10 + 1400);
    EXPECT_DOUBLE_EQ(FundNetAsset(1), 1600 + 1000 + 1400 + 500);
}

// For 000001 the weights are 1000 / 2400 = 41.67, 1000 / 4500 = 22.22 and 800 / 2200 = 36.36. The
// differences are actual minus target: 100 - 112.50 = -12.50 and 41.67 - 50 = -8.33. 000003 is
// held outside the template, so its target quantity is empty.
TEST_F(CombiStocksSQLTest, ABasicCombiShowsItsTemplateFirstAndItsHoldings) {
    // T 2400, I 2200, N 4500; 000001's target 0.5 x 0.5 x 4500 / 10.
    EXPECT_EQ(rows(combi(101, "2", 7, true)),
              QStringList({"000001|1.00|50.00|41.67|22.22|36.36|100.00|112.50|-12.50|-8.33",
                           "000002|1.00|50.00|0.00|0.00|0.00|0.00|0.00|0.00|-50.00",
                           "000003|0.00|0.00|58.33|31.11|63.64|10.00|||58.33"}));
}

// With OwnTemplate false the target quantity and its difference stay empty. 103 holds nothing,
// hence the weight difference 0 - 100.
TEST_F(CombiStocksSQLTest, APublicTemplatesWeightsShowWithoutTargetQuantities) {
    EXPECT_EQ(rows(combi(103, "2", 9, false)), QStringList({"000001|1.00|100.00|0.00|0.00|0.00|0.00|||-100.00"}));
}

// Both differences turn round for class 1: 450 - 50 = 400, and 0 - 100 = -100 for the weights.
TEST_F(CombiStocksSQLTest, AnIndividualStockCombiTargetsItsActualWeightAsAFraction) {
    // Weight 100 %, so the target is 1 x 1 x 4500 / 10 and the difference target minus holding.
    EXPECT_EQ(rows(combi(105, "1", 0, false)),
              QStringList({"000001|0.00|0.00|100.00|11.11|100.00|50.00|450.00|400.00|-100.00"}));
}

TEST_F(CombiStocksSQLTest, ZeroHoldingsShowOnlyWhenAskedFor) {
    TCombiStocksQuery query = combi(101, "2", 7, true);
    ExecuteSQLCmd(QStringLiteral("update tunitstock set l_current_amount = 0 where l_basecombi_id = 101 and "
                                 "vc_inter_code = '000003'"));
    query.MarketValue = 0;
    // 000003 is outside the template, so its row goes once its quantity is 0. 000002 is held at 0
    // as well but stays as a template row.
    EXPECT_EQ(rows(query).size(), 2);
    query.ShowZeroHoldings = true;
    EXPECT_EQ(rows(query).size(), 3);
}

} // namespace
