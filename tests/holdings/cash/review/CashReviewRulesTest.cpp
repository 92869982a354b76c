/*
 * Checks the rules applied to a stored cash record before it is reviewed, modified or deleted, and
 * the SQL that carries out the changes. The state functions are called directly with flags and
 * return a text, empty meaning permitted. The delete and modify statements run against the
 * fixture's tables and are judged by the rows they leave. The own-operation limit is read from
 * parameters set for each case, and the asset-day refresh is followed by queries on the values and
 * ratios it wrote.
 */
#include <gtest/gtest.h>

#include "common/z9/Z9Public.h"
#include "holdings/cash/review/CashReviewRules.h"
#include "tests/holdings/cash/CashReviewFixture.h"

namespace {

class CashReviewRulesTest : public CashReviewFixture {};

struct StateCase {
    const char* name;
    int kind;
    const char* deal;
    const char* del;
    const char* check;
    const char* refusal;
};

class RecordStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(RecordStateTest, TheStoredStateRefusesWithItsText) {
    const StateCase& c = GetParam();
    EXPECT_EQ(RecordStateRefusal(c.kind, QString::fromLatin1(c.deal), QString::fromLatin1(c.del),
                                 QString::fromLatin1(c.check)),
              QString::fromUtf8(c.refusal));
}

// The order of the tests matters when several flags are set: with 1, 1, 3 the processed text wins
// over deleted and reviewed, and with 0, 1, 3 the deleted text wins over reviewed. Kinds 2 and 3
// use the deletion wording, and kind 3 passes with an empty check flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordStateTest,
    testing::Values(StateCase{"PendingPasses", 1, "0", "0", "1", ""},
                    StateCase{"ProcessedFirst", 1, "1", "1", "3", "该记录已处理,不能再次进行操作!"},
                    StateCase{"DeletedBeforeTheFlag", 1, "0", "1", "3", "该记录已经被删除,不能再次进行操作!"},
                    StateCase{"NoReviewNeeded", 1, "0", "0", "2", "该记录已经被操作,不能再次进行操作!"},
                    StateCase{"Passed", 1, "0", "0", "3", "该记录已经被复核,不能再次进行操作!"},
                    StateCase{"Refused", 1, "0", "0", "4", "该记录已经被拒绝,不能再次进行操作!"},
                    StateCase{"Void", 1, "0", "0", "5", "该记录已经被删除,不能再次进行操作!"},
                    StateCase{"DeletePassedRow", 3, "0", "0", "", ""},
                    StateCase{"DeleteProcessed", 2, "1", "0", "", "该记录已处理,不能进行删除操作"},
                    StateCase{"DeleteDeleted", 3, "0", "1", "", "该记录已经被删除,不能进行删除操作!"}),
    [](const testing::TestParamInfo<StateCase>& info) { return info.param.name; });

TEST(ModifyStateTest, OnlyAPendingRowMayBeModified) {
    EXPECT_EQ(ModifyStateRefusal(QStringLiteral("1")), QString());
    EXPECT_EQ(ModifyStateRefusal(QStringLiteral("3")), QStringLiteral("该记录已经被复核,不能进行修改!"));
    EXPECT_EQ(ModifyStateRefusal(QStringLiteral("5")), QStringLiteral("该记录已经被删除,不能进行修改 !"));
}

TEST_F(CashReviewRulesTest, TheDeleteMarksOnlyAnUndeletedUnprocessedRow) {
    // Both rows get the same statement, so the SQL itself must spare row 111, which keeps delete
    // status 0 and an empty operator, date and time.
    for (const qint64 row : {101, 111}) {
        execute(CashDeleteSQL(QStringLiteral("1001"), QStringLiteral("20261224"), QStringLiteral("101500"), row));
    }
    EXPECT_EQ(rows(QStringLiteral("select l_busin_no, c_del_status, l_del_operator, l_del_date, l_del_time, "
                                  "c_check_flag from tcashbusiness where l_busin_no in (101, 111) order by 1")),
              (QStringList{"101|1|1001|20261224|101500|1", "111|0||||1"}));
}

TEST_F(CashReviewRulesTest, TheModifyBlockReplacesThePendingRowByItsOwnBatch) {
    // A modification does not overwrite the amount: row 101 is marked deleted and keeps its 100,
    // and a new pending row takes over with 150.5.
    execute(CashModifyBlock(101, 150.5, 101600, QStringLiteral("1001"), QStringLiteral("20261224"),
                            QStringLiteral("101600")));
    // The new row is found by its number lying outside 101 to 111. The leading 1 is the result of
    // the comparison and shows that the row forms its own batch.
    EXPECT_EQ(rows(QStringLiteral("select l_busin_no = l_batch_no, l_date, l_time, vc_busin_opflag, en_occur_balance, "
                                  "en_occur_share, vc_memo, c_check_flag, l_operate_enable_date, l_frozen_no, "
                                  "c_del_status from tcashbusiness where l_busin_no not between 101 and 111")),
              (QStringList{"1|20261224|101600|108|150.5|0|增加|1|20261224|7|0"}));
    EXPECT_EQ(rows(QStringLiteral("select c_del_status, l_del_operator, l_del_date, l_del_time, en_occur_balance "
                                  "from tcashbusiness where l_busin_no = 101")),
              (QStringList{"1|1001|20261224|101600|100"}));
}

TEST_F(CashReviewRulesTest, AModifyAfterAReviewWritesNothing) {
    execute(QStringLiteral("update tcashbusiness set c_check_flag = '3' where l_busin_no = 101"));
    // Taken after the check flag was set to 3, so the comparison covers just what the modify block
    // itself does.
    const QStringList before = rows(QStringLiteral("select * from tcashbusiness order by l_busin_no"));
    execute(CashModifyBlock(101, 150.5, 101600, QStringLiteral("1001"), QStringLiteral("20261224"),
                            QStringLiteral("101600")));
    EXPECT_EQ(rows(QStringLiteral("select * from tcashbusiness order by l_busin_no")), before);
}

struct OwnCase {
    const char* name;
    const char* ownReview; // 30301
    const char* limit;     // 30221
    const char* percent;   // 60138
    const char* currency;  // fund 1's currency: its net value is 0 without one
    double amount;
    const char* refusal;
};

class OwnOperationTest : public CashReviewRulesTest, public testing::WithParamInterface<OwnCase> {};

TEST_P(OwnOperationTest, TheOwnOperationPassesWithinTheLimit) {
    const OwnCase& c = GetParam();
    setParameter(30301, QString::fromLatin1(c.ownReview));
    // With parameter 60138 at 0 the limit is an amount, at 1 a percentage of the fund's net value:
    // 100 of 1250 is 8 percent, which passes a limit of 8 and fails 7.5. A net value of 0 lets
    // even 1e6 pass.
    setParameter(30221, QString::fromLatin1(c.limit));
    setParameter(60138, QString::fromLatin1(c.percent));
    execute(QStringLiteral("update tfundinfo set vc_currency_no = '%1' where l_fund_id = 1")
                .arg(QString::fromLatin1(c.currency)));
    // Has to follow the writes above and precede the rule, or values held in memory from an
    // earlier read could decide the case.
    mavu::memtable::clearAll();
    QString refusal;
    const bool allowed = OwnOperationAllowed(1, 11, QStringLiteral("全球基金"), c.amount, refusal);
    // A leading null character means the case expects no text, so permission and an empty refusal
    // have to go together.
    EXPECT_EQ(allowed, *c.refusal == 0);
    EXPECT_EQ(refusal, QString::fromUtf8(c.refusal).replace(QStringLiteral("@"), GetFundCaption()));
}

// Fund 1's CNY cash is 1000 + 120 + 130 = 1250: 100 is 8 percent of it.
INSTANTIATE_TEST_SUITE_P(Cases, OwnOperationTest,
                         testing::Values(OwnCase{"NoOwnReview", "0", "1000", "0", "CNY", 1,
                                                 "不允许复核自己的操作记录!"},
                                         OwnCase{"DefaultLimitRefusesAnyAmount", "1", "0", "0", "CNY", 1,
                                                 "大于0元的资金调整类复核操作需要其他操作员进行复核!"},
                                         OwnCase{"ZeroAmount", "1", "0", "0", "CNY", 0, ""},
                                         OwnCase{"WithinTheAbsoluteLimit", "1", "100", "0", "CNY", -100, ""},
                                         OwnCase{"ZeroNetValue", "1", "0", "1", "EUR", 1e6, ""},
                                         OwnCase{"WithinThePercentage", "1", "8", "1", "CNY", 100, ""},
                                         OwnCase{"BeyondThePercentage", "1", "7.5", "1", "CNY", 100,
                                                 "大于全球基金的@净值7.5%的资金调整类复核操作需要其他操作员进行复核!"}),
                         [](const testing::TestParamInfo<OwnCase>& info) { return info.param.name; });

TEST_F(CashReviewRulesTest, TheAssetDayRefreshGivesEachUnitsValueAndShare) {
    // The third argument confines the refresh to unit 11; otherwise the first query would also
    // list units 12 and 13.
    execute(QStringLiteral("begin\r\n  sp_mavu_refresh_assetday('0','1','11');\r\nend;"));
    EXPECT_EQ(rows(QStringLiteral("select l_asset_id, vc_currency_no, en_asset_value from tassetday "
                                  "where l_fund_id = 1 and en_asset_value <> 0 order by 1, 2")),
              (QStringList{"11|CNY|1000", "11|HK1|300", "11|JPY|70", "11|USD|-2000"}));
    execute(QStringLiteral("begin\r\n  sp_mavu_refresh_assetday('0','1');\r\nend;"));
    // The fund's units are worth -2000 + 1000 + 300 + 70 + 120 + 130 = -380 together.
    EXPECT_EQ(rows(QStringLiteral("select l_asset_id, round(sum(en_ratio), 4) from tassetday where l_fund_id = 1 "
                                  "group by l_asset_id order by 1")),
              (QStringList{"11|165.7895", "12|-31.5789", "13|-34.2105"}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tassetday where l_fund_id = 2 and en_asset_value <> 0")),
              QStringList{"0"});
}

} // namespace
