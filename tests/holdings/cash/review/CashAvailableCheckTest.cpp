// The availability check before review and the negative-cash notice on the rows of data/availablecheck.sql.
#include <gtest/gtest.h>

#include "common/messaging/ServicePackets.h"
#include "holdings/cash/review/CashAvailableCheck.h"
#include "platform/host/UiBackend.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/holdings/cash/AvailableCheckFixture.h"
#include "tests/holdings/common/ServiceFakes.h"

namespace {

namespace MbResult = mavu::host::MbResult;

class CashAvailableCheckTest : public AvailableCheckFixture {};

/// Availability answers that tell the unit (T+0 `unitT0`, T+1 `unitT1`) from the fund (asset -1: `fundT0`) apart.
RecordingService::Answer unitAndFund(double unitT0, double unitT1, double fundT0) {
    // The three figures are captured by value because the returned lambda runs later, when a
    // checker sends its request and the parameters of unitAndFund are gone.
    return [=](const TqmPackage& request, TqmPackage& reply) {
        QString record;
        request.GetItem(QStringLiteral("record0"), record);
        QIN_BALANCE_NEW asked;
        DelimitedToObject(record, &asked, u'|');
        QOUT_BALANCE_NEW row;
        row.l_fund_id = asked.l_fund_id;
        row.l_asset_id = asked.l_asset_id;
        row.vc_currency_no = asked.vc_currency_no;
        // The fund's figure fills both day columns, so just the unit can differ between T+0 and
        // T+1. With (50, 500, 1000) unit 11 gets 50 and 500, while asset -1 gets 1000 twice.
        row.en_t0_balance = asked.l_asset_id == -1 ? fundT0 : unitT0;
        row.en_tn_balance = asked.l_asset_id == -1 ? fundT0 : unitT1;
        QString text;
        ObjectToDelimited(&row, u'|', text);
        reply.Add(QStringLiteral("record0"), text);
        reply.Add(QStringLiteral("ErrCode"), 0);
        reply.Add(QStringLiteral("ErrMsg"), QString());
        reply.Add(QStringLiteral("l_return_count"), 1);
        return 0;
    };
}

// The defaults give a row of fund 1 and unit 11, effective 20261224, in batch 1. Rows built
// without a batch argument share that batch, so a test that checks a second one on the same
// checker has to call ClearTestedBatches first, or the row would pass untested.
TCashReviewRow reviewRow(int code, double amount, const char* asset = "11", const char* batch = "1") {
    TCashReviewRow row;
    row.Code = code;
    row.Amount = amount;
    row.BatchNo = QString::fromLatin1(batch);
    row.FundId = QStringLiteral("1");
    row.AssetId = QString::fromLatin1(asset);
    row.CurrencyNo = QStringLiteral("CNY");
    row.OperateEnableDate = 20261224;
    row.FundName = QStringLiteral("成长基金");
    row.AssetName = QStringLiteral("期货一号");
    row.CurrencyName = QStringLiteral("人民币");
    return row;
}

// One call of CheckOneAvailable and the two places its text can go: a batch review (interactive
// false) reports through msg, a single one through a message box. No case expects text in both.
struct OneCase {
    const char* name;
    const char* overDraft;
    bool interactive;
    double available;
    int answer; ///< the question's scripted answer, 0 for none
    bool passes;
    const char* msg;
    const char* box;
};

class CheckOneAvailableTest : public CashAvailableCheckTest, public testing::WithParamInterface<OneCase> {};

TEST_P(CheckOneAvailableTest, AShortfallIsRefusedPassedOrAskedByTheOverdraftFlag) {
    const OneCase& c = GetParam();
    if (c.answer) {
        m_ui.pushAnswer(c.answer);
    }
    QString msg;
    // The requested amount is fixed at 100, so the available figure decides: 100 is just enough,
    // 99.5 is short, and -1 gets the separate below-zero wording in a batch.
    EXPECT_EQ(CheckOneAvailable(QString::fromLatin1(c.overDraft), c.interactive, msg, QStringLiteral("期货保证金增加"),
                                QStringLiteral("可用金额"), 100, c.available),
              c.passes);
    EXPECT_EQ(msg, QString::fromUtf8(c.msg));
    EXPECT_EQ(m_ui.boxTexts().join(u'/'), QString::fromUtf8(c.box));
}

// Flag 2 refuses a shortfall in either mode. Flag 1 lets it through silently in a batch, but in a
// single review it puts the question, and the Yes or No becomes the result.
INSTANTIATE_TEST_SUITE_P(Cases, CheckOneAvailableTest,
                         testing::Values(OneCase{"Enough", "2", false, 100, 0, true, "", ""},
                                         OneCase{"ShortBatch", "2", false, 99.5, 0, false,
                                                 "该资产单元的可用金额不足,不允许继续进行期货保证金增加操作!", ""},
                                         OneCase{"NegativeBatch", "2", false, -1, 0, false,
                                                 "该资产单元的可用金额已小于零,不允许继续进行期货保证金增加操作!", ""},
                                         OneCase{"OverdraftBatch", "1", false, -1, 0, true, "", ""},
                                         OneCase{"ShortShown", "2", true, 50, 0, false, "",
                                                 "该资产单元的可用金额不足,不允许进行期货保证金增加操作!"},
                                         OneCase{"OverdraftAskedYes", "1", true, 50, MbResult::Yes, true, "",
                                                 "该资产单元的可用金额不足,您需要继续进行期货保证金增加操作吗?"},
                                         OneCase{"OverdraftAskedNo", "1", true, 50, MbResult::No, false, "",
                                                 "该资产单元的可用金额不足,您需要继续进行期货保证金增加操作吗?"}),
                         [](const testing::TestParamInfo<OneCase>& info) { return info.param.name; });

TEST_F(CashAvailableCheckTest, AdjustmentsAndCashMarginMovesAlwaysPass) {
    TCashAvailableChecker checker{QString()};
    // This test sets up no balance service, and 1e9 is far beyond the balances scripted in this
    // suite, so passing shows that the amount is not weighed for these codes.
    for (int code : {110, 151, 152}) {
        QString msg;
        EXPECT_TRUE(checker.CheckCashAvailable(reviewRow(code, 1e9, "11", "7"), msg, false)) << code;
        EXPECT_TRUE(msg.isEmpty());
        // The rows share batch 7. Without the reset the second and third code would pass merely
        // because their batch had been tested already.
        checker.ClearTestedBatches();
    }
    EXPECT_TRUE(m_ui.boxes().empty());
}

TEST_F(CashAvailableCheckTest, ReleasingMoreThanTheFrozenMarginIsRefused) {
    TCashAvailableChecker checker{QString()};
    QString msg;
    // Unit 11 has 80 frozen, so releasing 80.5 would leave -0.5. Releasing exactly 80, as at the
    // end of this test, leaves 0 and passes.
    EXPECT_FALSE(checker.CheckCashAvailable(reviewRow(172, 80.5), msg, true));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该资产单元的期货保证金冻结金额将小于0，不允许进行操作!")});
    checker.ClearTestedBatches();
    EXPECT_FALSE(checker.CheckCashAvailable(reviewRow(172, 80.5), msg, false));
    EXPECT_EQ(msg, QStringLiteral("该资产单元的期货保证金冻结金额将小于0，不允许进行操作!"));
    checker.ClearTestedBatches();
    EXPECT_TRUE(checker.CheckCashAvailable(reviewRow(172, 80), msg, false));
}

TEST_F(CashAvailableCheckTest, AMarginIncreaseEffectiveTomorrowIsTestedAgainstTPlusOne) {
    // The amount of 100 lies between the unit's T+0 figure of 50 and its T+1 figure of 500, so the
    // result reveals which day was used. The fund's 1000 covers it on both days.
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), unitAndFund(50, 500, 1000));
    TCashAvailableChecker checker{QString()};
    QString msg;
    EXPECT_FALSE(checker.CheckCashAvailable(reviewRow(108, 100), msg, false));
    EXPECT_EQ(msg, QStringLiteral("该资产单元的可用金额不足,不允许继续进行期货保证金增加操作!"));
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("资金管理复核判断T+0可用：资产单元层可用=50,基金层可用=1000")));
    checker.ClearTestedBatches();
    TCashReviewRow tomorrow = reviewRow(108, 100);
    tomorrow.OperateEnableDate = 20261225;
    // The first check left its refusal in msg; it is emptied so that the isEmpty expectation sees
    // what the second check writes.
    msg.clear();
    EXPECT_TRUE(checker.CheckCashAvailable(tomorrow, msg, false));
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("资金管理复核判断T+1可用：资产单元层可用=500,基金层可用=1000")));
}

TEST_F(CashAvailableCheckTest, AnOverdraftUnitPassesABatchReviewAndIsAskedAlone) {
    // The same 50 against 100 gets unit 11 refused in the test above. Unit 12 may overdraw, which
    // turns the refusal into a silent pass in a batch and a question in a single review.
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), unitAndFund(50, 50, 1000));
    TCashAvailableChecker checker{QString()};
    QString msg;
    EXPECT_TRUE(checker.CheckCashAvailable(reviewRow(108, 100, "12"), msg, false));
    EXPECT_TRUE(m_ui.boxes().empty());
    checker.ClearTestedBatches();
    m_ui.pushAnswer(MbResult::No);
    EXPECT_FALSE(checker.CheckCashAvailable(reviewRow(108, 100, "12"), msg, true));
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral("该资产单元的可用金额不足,您需要继续进行期货保证金增加操作吗?")});
}

TEST_F(CashAvailableCheckTest, TheRowsOfOneBatchAreTestedOncePerPass) {
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), unitAndFund(50, 50, 1000));
    TCashAvailableChecker checker{QString()};
    QString msg;
    EXPECT_FALSE(checker.CheckCashAvailable(reviewRow(108, 100, "11", "77"), msg, false));
    const size_t calls = balances.requests().size();
    msg.clear();
    // True here means already tested, not covered: the first row of batch 77 was refused, and its
    // sibling passes without a new request. A caller therefore has to act on the first row's
    // result.
    EXPECT_TRUE(checker.CheckCashAvailable(reviewRow(108, 100, "11", "77"), msg, false));
    EXPECT_EQ(balances.requests().size(), calls);
    EXPECT_EQ(checker.TestedBatches(), QStringList{QStringLiteral("77")});
    checker.ClearTestedBatches();
    EXPECT_FALSE(checker.CheckCashAvailable(reviewRow(108, 100, "11", "77"), msg, false));
}

TEST_F(CashAvailableCheckTest, TheFundIsAskedAboutOnlyAfterTheUnitPassedInASingleReview) {
    // The unit's 500 covers 100 while the fund's 60 does not, which isolates the fund's part: a
    // batch review passes over that shortfall, a single one asks about it.
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), unitAndFund(500, 500, 60));
    TCashAvailableChecker checker{QString()};
    QString msg;
    EXPECT_TRUE(checker.CheckCashAvailable(reviewRow(108, 100), msg, false));
    EXPECT_TRUE(m_ui.boxes().empty());
    checker.ClearTestedBatches();
    m_ui.pushAnswer(MbResult::No);
    EXPECT_FALSE(checker.CheckCashAvailable(reviewRow(108, 100), msg, true));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该基金的可用金额不足,您需要继续吗?")});
    // A unit that fails first is never followed by the fund's question.
    RecordingService shortUnit(QStringLiteral("svc_mavu_qrybalce"), unitAndFund(50, 50, 60));
    // shortUnit is registered under the same service name while balances is still in scope; the
    // refusal below relies on the newer one answering with 50.
    checker.ClearTestedBatches();
    EXPECT_FALSE(checker.CheckCashAvailable(reviewRow(108, 100), msg, true));
    // Boxes accumulate over the test: the fund's question was the first, the unit's refusal is the
    // second. A fund question after it would make three.
    EXPECT_EQ(m_ui.boxTexts().size(), 2);
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("该资产单元的可用金额不足,不允许进行期货保证金增加操作!"));
}

// A margin decrease with the switches for the checker's constructor and the vc_query_type expected
// in the unit's request. For code 109 switch 2 selects INSTRENABLE, while an empty string and 13
// give ENTRUSTENABLE; code 171 stays on ENTRUSTENABLE even with 2.
struct DecreaseCase {
    const char* name;
    int code;
    const char* switches;
    double amount;
    bool passes;
    const char* side;
};

class MarginDecreaseTest : public CashAvailableCheckTest, public testing::WithParamInterface<DecreaseCase> {};

TEST_P(MarginDecreaseTest, DecreasesAreJudgedOnTheirMarginAndSide) {
    const DecreaseCase& c = GetParam();
    // Cash of 5000 exceeds each amount in the cases, so a refusal has to come from the margin: 109
    // and 171 are held against 420, 111 against 500. Equal amounts pass, 420.5 and 500.5 do not.
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), unitAndFund(5000, 5000, 5000));
    TCashAvailableChecker checker(QString::fromLatin1(c.switches));
    QString msg;
    EXPECT_EQ(checker.CheckCashAvailable(reviewRow(c.code, c.amount), msg, false), c.passes) << msg.toStdString();
    // The unit's request is the last one.
    EXPECT_EQ(balances.item(balances.requests().size() - 1, "vc_query_type"), QString::fromLatin1(c.side));
}

// Unit 11: index-futures margin available 500 - 80 = 420, futures balance 500.
INSTANTIATE_TEST_SUITE_P(Cases, MarginDecreaseTest,
                         testing::Values(DecreaseCase{"DecreaseWithin", 109, "", 420, true, "ENTRUSTENABLE"},
                                         DecreaseCase{"DecreaseBeyond", 109, "13", 420.5, false, "ENTRUSTENABLE"},
                                         DecreaseCase{"DecreaseInstruction", 109, "2", 420.5, false, "INSTRENABLE"},
                                         DecreaseCase{"FreezeBeyond", 171, "2", 421, false, "ENTRUSTENABLE"},
                                         DecreaseCase{"AdjustWithin", 111, "", 500, true, "ENTRUSTENABLE"},
                                         DecreaseCase{"AdjustBeyond", 111, "", 500.5, false, "ENTRUSTENABLE"}),
                         [](const testing::TestParamInfo<DecreaseCase>& info) { return info.param.name; });

TEST_F(CashAvailableCheckTest, AFailingServiceRefusesTheRow) {
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), failingAnswer(QStringLiteral("服务忙")));
    TCashAvailableChecker checker{QString()};
    QString msg;
    EXPECT_FALSE(checker.CheckCashAvailable(reviewRow(108, 1), msg, false));
    EXPECT_TRUE(msg.contains(QStringLiteral("服务忙"))) << msg.toStdString();
}

TEST_F(CashAvailableCheckTest, TheNegativeCashNoticeGoesToEveryOperator) {
    EXPECT_FALSE(SendNegativeCashNotice(reviewRow(108, 1), QStringLiteral("期货保证金增加操作")));
    // Not named again, yet it must stay in scope: the same notice returned false before this
    // client existed and succeeds now.
    TMessageClient client(database());
    ASSERT_TRUE(SendNegativeCashNotice(reviewRow(108, 1), QStringLiteral("期货保证金增加操作")));
    // A single stored row shows that the failed first call left nothing behind; the receiver -1
    // addresses all operators.
    EXPECT_EQ(rows(QStringLiteral("select vc_msg_type, vc_msg_subtype, vc_msg_text, vc_msg_title, l_receiver "
                                  "from tmavumessage")),
              QStringList{QStringLiteral("435|1|1|对成长基金的资产单元(期货一号)进行期货保证金增加操作后，基金层人民币"
                                         "可用为负 !|-1")});
}

} // namespace
