// The fund's save statements and unit conversions, without the dialog.
#include "basedata/funds/fund/FundSaveStatements.h"

#include <gtest/gtest.h>

#include "tests/basedata/funds/FundFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// One ratio in both forms: the text in the edit and the text for the column, where stored is shown
// divided by factor. With factor 100, "5" becomes "0.05"; with factor 1000, "1.5" becomes
// "0.0015".
struct ConversionCase : LabelledCase {
    const char* shown;
    int factor;
    const char* stored;
};

class ConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, StoresTheFractionAndShowsTheEnteredValueAgain) {
    const ConversionCase& c = GetParam();
    // The stored form is compared as text, so its spelling counts as well as its value: "5.000000"
    // must lose its trailing zeros and give "0.05", and "0.01" per mille must come out as
    // "0.00001", not in exponent notation.
    const QString stored = StoredFromShown(QString::fromLatin1(c.shown), c.factor);
    EXPECT_EQ(stored, QString::fromLatin1(c.stored));
    // The way back is compared as a number, because "5.000000" and "0.00" need not return with the
    // same count of decimals.
    EXPECT_DOUBLE_EQ(ShownFromStored(stored, c.factor).toDouble(), QString::fromLatin1(c.shown).toDouble());
}

INSTANTIATE_TEST_SUITE_P(Ratios, ConversionTest,
                         testing::Values(ConversionCase{{"StopLossFivePercent"}, "5", 100, "0.05"},
                                         ConversionCase{{"DayStartOneAndAHalfPerMille"}, "1.5", 1000, "0.0015"},
                                         ConversionCase{{"FinancingTwentyPercent"}, "20", 100, "0.2"},
                                         ConversionCase{{"ShownWithTheEditsDecimals"}, "5.000000", 100, "0.05"},
                                         ConversionCase{{"HundredPercent"}, "100", 100, "1"},
                                         ConversionCase{{"SmallestPerMille"}, "0.01", 1000, "0.00001"},
                                         ConversionCase{{"Negative"}, "-2.5", 100, "-0.025"},
                                         ConversionCase{{"Zero"}, "0.00", 1000, "0"}),
                         byLabel);

class SaveStatementsTest : public FundFixture {
protected:
    // Gives a complete set of values that each test then changes in the one or two fields it is
    // about. Tests rely on these defaults: company "0" counts as a change against a fund stored
    // under company 12, and clearing "1" asks for processing flows.
    TFundSaveValues fund(int id = 1001) {
        TFundSaveValues v;
        v.FundId = id;
        v.FundCode = QStringLiteral("ABC");
        v.Currency = QStringLiteral("CNY");
        v.FundShare = QStringLiteral("0");
        v.MarketType = QStringLiteral("1");
        v.LiquidateAlone = QStringLiteral("1");
        v.GroupFa = QStringLiteral("0");
        v.OrgId = QStringLiteral("0");
        v.AssetId = 501;
        v.CombiId = 601;
        return v;
    }
    /// Runs the statements of a save in one block, as the dialog's save does.
    void runBlock(const QString& statements) {
        // The statements are pasted between begin and commit, so they must bring their own closing
        // semicolons. The handler undoes a half-done save and raises again; without the raise a
        // failing statement would end quietly and the test would only see missing rows.
        execute(QStringLiteral(" begin ") + statements +
                QStringLiteral(" commit; exception when others then "
                               "rollback; raise; end; "));
    }
};

TEST_F(SaveStatementsTest, NumberGeneratorsTakeTheFirstFreeNumber) {
    EXPECT_EQ(GetNewAssetNo(QStringLiteral("ABC")), QStringLiteral("ABC00"));
    EXPECT_EQ(GetNewCombiNo(1001), QStringLiteral("1001_000"));
    // Eleven rows take the numbers 00 to 10, and 000 to 010 for the combis, so the next free one
    // is 11. Going past nine checks that the padding holds when the number gains a digit.
    for (int i = 0; i < 11; ++i) {
        execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_no) values (%1, 9, 'ABC%2')")
                    .arg(900 + i)
                    .arg(i, 2, 10, QLatin1Char('0')));
        // These rows belong to fund 9 although their numbers begin with 1001. The expected
        // "1001_011" therefore shows that a number counts as taken by its text, whichever fund
        // holds it.
        execute(QStringLiteral("insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no) values (%1, 9, 9, "
                               "'1001_%2')")
                    .arg(900 + i)
                    .arg(i, 3, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(GetNewAssetNo(QStringLiteral("ABC")), QStringLiteral("ABC11"));
    EXPECT_EQ(GetNewCombiNo(1001), QStringLiteral("1001_011"));
    // A code with a quote is a literal, not SQL.
    EXPECT_EQ(GetNewAssetNo(QStringLiteral("A'B")), QStringLiteral("A'B00"));
}

/// Fund 1001 as stored: code ABC, company 0, group valuation "0", clearing "1", with its fund-asset row (share 5),
/// a unit of area "2" and, when asked, one processing flow.
struct ModifyCase : LabelledCase {
    // The first three texts go into the save values. The stored fund has group valuation "0" and
    // its unit has area "2", so "1" in groupFa is a change and "0" is not.
    const char* groupFa;
    const char* clearing;
    const char* area;
    bool flowsBefore;
    /// The fund's flows, the unit's area and the refreshes of the asset days after the statements ran.
    int flowsAfter;
    const char* unitArea;
    int refreshes;
};

class ModifyStatementsTest : public SaveStatementsTest, public testing::WithParamInterface<ModifyCase> {};

TEST_P(ModifyStatementsTest, FollowTheStoredRow) {
    const ModifyCase& c = GetParam();
    int refreshes = 0;
    // Replaces the procedure with a counter, so the test sees how often the statements call it.
    // The lambda refers to a local variable, so the procedure may be called only while this test
    // body runs.
    database().registerProcedure("sp_refresh_assetday", [&refreshes](mavu::sql::ProcedureCall&) { ++refreshes; });
    storeFund(1001, "ABC");
    execute(QStringLiteral("insert into tfundasset (l_date, l_fund_id, vc_currency_no, en_fund_share) values "
                           "(20261224, 1001, 'CNY', 5)"));
    execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, c_invest_area) values (11, 1001, '2')"));
    // Unit 12 belongs to another fund and is the control row: an update of the area that forgot
    // the fund condition would turn its "2" into "1" and fail the "12:2" below.
    execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, c_invest_area) values (12, 9, '2')"));
    if (c.flowsBefore) {
        execute(QStringLiteral("insert into tfundflow (l_fund_id, l_flow_id) values (1001, 1)"));
    }
    TFundSaveValues v = fund();
    v.FundShare = QStringLiteral("300");
    v.GroupFa = QString::fromLatin1(c.groupFa);
    v.LiquidateAlone = QString::fromLatin1(c.clearing);
    v.MarketType = QString::fromLatin1(c.area);
    // The rows above must be in place before this call, since the outcome depends on what is
    // stored: the old group valuation decides the refresh, and the flows already there decide
    // whether any are copied.
    runBlock(FundModifyExtraSQL(v));
    // The share goes from 5 to 300 in each case, whatever the group valuation, clearing or area
    // is.
    EXPECT_EQ(rows(QStringLiteral("select en_fund_share from tfundasset where l_fund_id = 1001")),
              QStringList{QStringLiteral("300")});
    EXPECT_EQ(count(QStringLiteral("tfundflow"), QStringLiteral("l_fund_id = 1001")), c.flowsAfter);
    EXPECT_EQ(rows(QStringLiteral("select l_asset_id || ':' || c_invest_area from tasset order by l_asset_id")),
              QStringList({QStringLiteral("11:") + QLatin1String(c.unitArea), QStringLiteral("12:2")}));
    EXPECT_EQ(refreshes, c.refreshes);
}

// Each case can be traced against the stored row. Group valuation "0" to "1" gives one refresh,
// "0" to "0" gives none. Clearing "0" takes one flow down to none, while clearing "1" with no
// flows ends with five, all of them copied, as the test inserts none. Area "1" moves unit 11 from
// "2" to "1", but area "3" leaves it at "2".
INSTANTIATE_TEST_SUITE_P(
    Modify, ModifyStatementsTest,
    testing::Values(ModifyCase{{"ChangedGroupValuationRefreshes"}, "1", "1", "1", true, 1, "1", 1},
                    ModifyCase{{"KeptGroupValuationDoesNotRefresh"}, "0", "1", "1", true, 1, "1", 0},
                    ModifyCase{{"ClearingZeroDeletesTheFlows"}, "0", "0", "1", true, 0, "1", 0},
                    ModifyCase{{"ClearingOneCopiesFlowsWhenNone"}, "0", "1", "1", false, 5, "1", 0},
                    ModifyCase{{"AreaOneSetsTheUnits"}, "0", "1", "1", true, 1, "1", 0},
                    ModifyCase{{"AreaThreeLeavesTheUnits"}, "0", "1", "3", true, 1, "2", 0}),
    byLabel);

TEST_F(SaveStatementsTest, FlowsAreCopiedAgainOnlyWhenTheFundHasNone) {
    storeFund(1001, "ABC");
    execute(QStringLiteral("insert into tfundflow (l_fund_id, l_flow_id) values (1001, 1)"));
    // The defaults ask for clearing "1", which would copy flows for a fund without any. Reading
    // back the flow id, not just a count, shows that the row left is the one inserted here.
    runBlock(FundModifyExtraSQL(fund()));
    EXPECT_EQ(rows(QStringLiteral("select l_flow_id from tfundflow where l_fund_id = 1001")),
              QStringList{QStringLiteral("1")});
}

TEST_F(SaveStatementsTest, QuotaIsInsertedOnceAndThenUpdated) {
    storeFund(1001, "ABC");
    const QString quota = QStringLiteral("select l_fund_id, vc_wz_currency_no, en_foreigh_quota_gh, "
                                         "en_foreigh_quota_hc from tmavufundinfo");
    TFundSaveValues v = fund();
    v.WriteQuota = true;
    v.QuotaCurrency = QStringLiteral("USD");
    // The amount carries a thousands separator, as an edit may show it, and must reach the column
    // as 1000.5. The remittance amount is not set at all and is stored as 0.
    v.QuotaPurchase = QStringLiteral("1,000.50");
    runBlock(FundModifyExtraSQL(v));
    EXPECT_EQ(rows(quota), QStringList{QStringLiteral("1001|USD|1000.5|0")});
    v.QuotaCurrency = QStringLiteral("HKD");
    v.QuotaRemit = QStringLiteral("20");
    // The second run finds the row of the first and must change it in place: a second insert would
    // give two lines here. The purchase amount is still in the values, so it stays 1000.5 beside
    // the new currency and remittance.
    runBlock(FundModifyExtraSQL(v));
    EXPECT_EQ(rows(quota), QStringList{QStringLiteral("1001|HKD|1000.5|20")});
    // A new fund's statements leave a quota row that is there already.
    v.QuotaCurrency = QStringLiteral("JPY");
    v.LiquidateAlone = QStringLiteral("0"); // its flows are there already too
    runBlock(FundAddExtraSQL(v));
    EXPECT_EQ(rows(quota), QStringList{QStringLiteral("1001|HKD|1000.5|20")});
    // The values still say JPY, so a save that ignored this switch would overwrite HKD and be
    // noticed.
    v.WriteQuota = false;
    runBlock(FundModifyExtraSQL(v));
    EXPECT_EQ(rows(quota), QStringList{QStringLiteral("1001|HKD|1000.5|20")});
}

TEST_F(SaveStatementsTest, CompanyChangeTakesTheRightsOfOtherCompaniesAway) {
    setParameter(61021, QStringLiteral("1"));
    // The fund is stored under company 12. The first save below names 12 again, and the second
    // names "0" from the defaults, so only the second is a change of company.
    storeFund(1001, "ABC", 12);
    // Puts both operators' rights back to the same start before each save, so the second result
    // does not depend on what the first one did.
    const auto grant = [this] {
        execute(QStringLiteral("delete from topfundright"));
        for (int op : {1001, 1003}) {
            execute(QStringLiteral("insert into topfundright (l_operator_no, l_fund_id, l_asset_id, l_basecombi_id, "
                                   "l_role_id, c_layer, vc_rights) values (%1, 1001, -1, -1, -1, '1', '1')")
                        .arg(op));
        }
    };
    const QString holders = QStringLiteral("select l_operator_no from topfundright order by 1");
    TFundSaveValues kept = fund();
    kept.OrgId = QStringLiteral("12");
    grant();
    runBlock(FundModifyExtraSQL(kept));
    EXPECT_EQ(rows(holders), QStringList({"1001", "1003"}));
    grant();
    runBlock(FundModifyExtraSQL(fund()));
    // Operator 1001 keeps the right and 1003 loses it. With the company unchanged, the same two
    // rows both survived.
    EXPECT_EQ(rows(holders), QStringList({"1001"}));
}

TEST_F(SaveStatementsTest, InvestmentTypesAreQuotedLiterals) {
    // A combi of another fund with type "2" is there beforehand. It must keep its type, which
    // shows that the new type reaches only combi 601, the id given in the default values.
    execute(QStringLiteral("insert into tcombi (l_combi_id, l_fund_id, l_asset_id, c_invest_type) values "
                           "(9, 9, 9, '2')"));
    TFundSaveValues v = fund();
    // A quote is a one-character type the column holds: quoted as a literal it is stored as it stands.
    v.InvestType = QStringLiteral("'");
    runBlock(FundAddExtraSQL(v));
    EXPECT_EQ(rows(QStringLiteral("select l_combi_id, c_invest_type from tcombi order by l_combi_id")),
              QStringList({"9|2", "601|'"}));
}

} // namespace
