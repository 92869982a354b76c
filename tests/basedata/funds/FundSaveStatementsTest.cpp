// The fund's save statements and unit conversions, without the dialog.
#include "basedata/funds/FundSaveStatements.h"

#include <gtest/gtest.h>

#include "tests/basedata/funds/FundFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// One row of the conversion table: the text as entered, the divisor (100 for percent, 1000 for per
// mille) and the exact text expected in storage.
struct ConversionCase : LabelledCase {
    const char* shown;
    int factor;
    const char* stored;
};

class ConversionTest : public testing::TestWithParam<ConversionCase> {};

// The stored side is compared as text, so its format counts: "5.000000" must come out as "0.05",
// and 0.01 over 1000 as "0.00001", not in exponent form. The way back is compared as a number, so
// the shown text may differ from the entry in trailing zeros.
TEST_P(ConversionTest, StoresTheFractionAndShowsTheEnteredValueAgain) {
    const ConversionCase& c = GetParam();
    const QString stored = StoredFromShown(QString::fromLatin1(c.shown), c.factor);
    EXPECT_EQ(stored, QString::fromLatin1(c.stored));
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
    // Baseline values. A test overrides just the fields it is about, so a statement that appears
    // or disappears can be traced to those fields.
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
};

TEST_F(SaveStatementsTest, NumberGeneratorsTakeTheFirstFreeNumber) {
    // With no matching row the count starts at zero, padded to two digits for an asset and to
    // three for a combi.
    EXPECT_EQ(GetNewAssetNo(QStringLiteral("ABC")), QStringLiteral("ABC00"));
    EXPECT_EQ(GetNewCombiNo(1001), QStringLiteral("1001_000"));
    // Eleven rows take the numbers 00 to 10 without a gap, which carries the sequence from one
    // digit to two. The rows belong to fund 9, so the expected results depend on the number's text
    // and not on the fund that owns the row.
    for (int i = 0; i < 11; ++i) {
        execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_no) values (%1, 9, 'ABC%2')")
                    .arg(900 + i)
                    .arg(i, 2, 10, QLatin1Char('0')));
        execute(QStringLiteral("insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no) values (%1, 9, 9, "
                               "'1001_%2')")
                    .arg(900 + i)
                    .arg(i, 3, 10, QLatin1Char('0')));
    }
    // 00 to 10 are taken, so 11 is next.
    EXPECT_EQ(GetNewAssetNo(QStringLiteral("ABC")), QStringLiteral("ABC11"));
    EXPECT_EQ(GetNewCombiNo(1001), QStringLiteral("1001_011"));
    // A code with a quote is a literal, not SQL.
    EXPECT_EQ(GetNewAssetNo(QStringLiteral("A'B")), QStringLiteral("A'B00"));
}

// The three inputs of a modify, then a text the SQL must contain and one it must not. An empty
// `present` skips the first check. `absent` may not be empty, since every string contains the
// empty one and the check would fail.
struct ModifyCase : LabelledCase {
    const char* groupFa;
    const char* clearing;
    const char* area;
    const char* present;
    const char* absent;
};

class ModifyStatementsTest : public SaveStatementsTest, public testing::WithParamInterface<ModifyCase> {};

TEST_P(ModifyStatementsTest, FollowTheStoredRow) {
    const ModifyCase& c = GetParam();
    // The row must exist before the SQL is built, because the statements depend on how the new
    // values differ from it: a GroupFa of "1" counts as a change here, "0" does not.
    storeFund(1001, "ABC");
    TFundSaveValues v = fund();
    v.GroupFa = QString::fromLatin1(c.groupFa);
    v.LiquidateAlone = QString::fromLatin1(c.clearing);
    v.MarketType = QString::fromLatin1(c.area);
    const QString sql = FundModifyExtraSQL(v);
    // Looks at the first character, so an empty text means there is nothing to find.
    if (*c.present) {
        EXPECT_TRUE(sql.contains(QString::fromLatin1(c.present))) << sql.toStdString();
    }
    EXPECT_FALSE(sql.contains(QString::fromLatin1(c.absent))) << sql.toStdString();
}

// Where `absent` is just "delete", the case rules out a delete on whichever table, not only on the
// flows.
INSTANTIATE_TEST_SUITE_P(
    Modify, ModifyStatementsTest,
    testing::Values(ModifyCase{{"ChangedGroupValuationRefreshes"}, "1", "1", "1", "sp_refresh_assetday('0')", "delete"},
                    ModifyCase{{"KeptGroupValuationDoesNotRefresh"}, "0", "1", "1", "", "sp_refresh_assetday"},
                    ModifyCase{{"ClearingZeroDeletesTheFlows"},
                               "0",
                               "0",
                               "1",
                               " delete from tfundflow where l_fund_id = 1001;",
                               "insert into tfundflow"},
                    ModifyCase{{"ClearingOneCopiesFlowsWhenNone"}, "0", "1", "1", "insert into tfundflow", "delete"},
                    ModifyCase{
                        {"AreaOneSetsTheUnits"}, "0", "1", "1", " update tasset set c_invest_area='1'", "delete"},
                    ModifyCase{{"AreaThreeLeavesTheUnits"}, "0", "1", "3", "", "update tasset"}),
    byLabel);

TEST_F(SaveStatementsTest, FlowsAreCopiedAgainOnlyWhenTheFundHasNone) {
    storeFund(1001, "ABC");
    // One flow row is enough to suppress the copy. The baseline's LiquidateAlone of "1" would
    // otherwise produce the insert, as the case ClearingOneCopiesFlowsWhenNone shows.
    execute(QStringLiteral("insert into tfundflow (l_fund_id, l_flow_id) values (1001, 1)"));
    EXPECT_FALSE(FundModifyExtraSQL(fund()).contains(QStringLiteral("insert into tfundflow")));
}

TEST_F(SaveStatementsTest, QuotaIsInsertedOnceAndThenUpdated) {
    storeFund(1001, "ABC");
    TFundSaveValues v = fund();
    v.WriteQuota = true;
    v.QuotaCurrency = QStringLiteral("USD");
    // The thousands separator has to be gone from the SQL, where a comma would split the number
    // into two values: "1,000.50" becomes 1000.50.
    v.QuotaPurchase = QStringLiteral("1,000.50");
    const QString insert = FundModifyExtraSQL(v);
    EXPECT_TRUE(insert.contains(QStringLiteral("values (1001,'USD',1000.50,0);"))) << insert.toStdString();
    // The SQL above was only built, not run, so the quota row is put in by hand. Its presence
    // alone turns the same call from an insert into an update.
    execute(QStringLiteral("insert into tmavufundinfo (l_fund_id, vc_wz_currency_no) values (1001, 'HKD')"));
    EXPECT_TRUE(FundModifyExtraSQL(v).contains(QStringLiteral(" update tmavufundinfo set vc_wz_currency_no = 'USD'")));
    // WriteQuota is still true here, yet the statements for adding a fund leave the quota table
    // alone.
    EXPECT_FALSE(FundAddExtraSQL(v).contains(QStringLiteral("tmavufundinfo")));
    v.WriteQuota = false;
    EXPECT_FALSE(FundModifyExtraSQL(v).contains(QStringLiteral("tmavufundinfo")));
}

TEST_F(SaveStatementsTest, CompanyChangeTakesTheRightsOfOtherCompaniesAway) {
    setParameter(61021, QStringLiteral("1"));
    // The fund is stored under company 12 while the baseline carries "0", so the first call sees a
    // change. The second sets "12" again and must not touch the rights. The parameter stays the
    // same for both, which leaves the company as the only difference.
    storeFund(1001, "ABC", 12);
    const QString removal = QStringLiteral(" delete from topfundright a where a.l_fund_id = 1001");
    EXPECT_TRUE(FundModifyExtraSQL(fund()).contains(removal));
    TFundSaveValues kept = fund();
    kept.OrgId = QStringLiteral("12");
    EXPECT_FALSE(FundModifyExtraSQL(kept).contains(removal));
}

TEST_F(SaveStatementsTest, InvestmentTypesAreQuotedLiterals) {
    TFundSaveValues v = fund();
    // Each quote inside the value has to be doubled. The text 1' or '1'='1 then stays one literal,
    // '1'' or ''1''=''1', and adds no condition to the statement.
    v.InvestType = QStringLiteral("1' or '1'='1");
    EXPECT_TRUE(FundAddExtraSQL(v).contains(QStringLiteral("c_invest_type='1'' or ''1''=''1' where l_fund_id=1001")));
}

} // namespace
