/*
 * Checks transfers of cash between asset units, sent either as a batch (code 112) with one
 * numbered field per leg or as a transfer (code 107) with its legs in a single string. After
 * sending, the tests compare the stored legs, the day rows and the journal. A batch waits for
 * review when parameter 30206 is "1", and one review packet then settles the whole batch; a
 * transfer is applied without waiting, unless its effective date lies ahead. The refusal cases
 * require that a rejected packet leaves no row and moves no cash.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/syspublic/SysPublic.h"
#include "tests/holdings/cash/MoveServicesFixture.h"

namespace {

/// A batch within one capital account of the legs "fund|asset|target fund|target|currency|amount|0".
Fields batch(const QStringList& legs) {
    // Fund and unit are 0 in the header because each leg names its own. The check flag is sent as
    // 2, yet the service stores 1 when the batch has to wait.
    Fields fields = {{"l_busin_no", "0"},
                     {"l_batch_no", "0"},
                     {"l_date", "20261224"},
                     {"l_fund_id", "0"},
                     {"l_asset_id", "0"},
                     {"l_target_fund", "0"},
                     {"l_operate_enable_date", "20261224"},
                     {"c_enable_point", "0"},
                     {"l_operate_disable_date", "20261224"},
                     {"l_operator_no", "1001"},
                     {"l_check_operator", "0"},
                     {"c_check_flag", "2"},
                     {"vc_busin_opflag", "112"},
                     {"vc_currency_no", "CNY"},
                     {"c_batch_move", "1"},
                     {"l_target_asset", "0"}};
    // Legs go out as vc_move_new_info0, vc_move_new_info1 and so on, with l_Count telling the
    // service how many there are.
    for (int i = 0; i < legs.size(); ++i) {
        fields.emplace_back(QStringLiteral("vc_move_new_info") + QString::number(i), legs[i]);
    }
    fields.emplace_back("vc_memo", QStringLiteral("资金批量划转"));
    fields.emplace_back("l_Count", QString::number(legs.size()));
    return fields;
}
/// A transfer of the legs "0|asset|target|amount|" effective on the date.
Fields transfer(const QString& legs, int count, const char* enableDate = "20261224") {
    // The legs are concatenated with a closing bar each, four items per leg:
    // "0|11|14|300|0|13|12|50|" is two legs. The count is passed separately so that a test can
    // make it disagree with the string.
    return {{"l_busin_no", "0"},
            {"l_batch_no", "0"},
            {"l_date", "20261224"},
            {"l_fund_id", "1"},
            {"l_asset_id", "11"},
            {"l_target_fund", "1"},
            {"l_operate_enable_date", QString::fromLatin1(enableDate)},
            {"c_enable_point", "1"},
            {"l_operate_disable_date", "0"},
            {"c_check_flag", "2"},
            {"vc_busin_opflag", "107"},
            {"vc_memo", QStringLiteral("划转")},
            {"vc_currency_no", "CNY"},
            {"c_influence_t0", "2"},
            {"c_print_payment_paper", "0"},
            {"l_return_date", "20261230"},
            {"c_return_point", "2"},
            {"l_Count", QString::number(count)},
            {"vc_exchange_string", legs}};
}
Fields review(const QString& batchNo, const char* flag) {
    // The row number is 0 and the batch number is set, so the review addresses the legs together.
    return {{"l_busin_no", "0"},
            {"l_batch_no", batchNo},
            {"c_check_flag", QString::fromLatin1(flag)},
            {"vc_busin_opflag", "112"},
            {"vc_check_memo", QStringLiteral("复核")}};
}

class MoveAssetServicesTest : public MoveServicesFixture {
protected:
    // The date is selected so that a newly created day row is checked for its day as well as its
    // amount.
    QStringList cash() {
        return rows(QStringLiteral("select l_asset_id, l_fund_id, l_date, en_current_cash from tassetday where "
                                   "vc_currency_no = 'CNY' order by l_asset_id"));
    }
    QStringList stored() {
        // The first column compares the batch number with the lowest row number, which proves that
        // the legs share the first leg's number without relying on generated values.
        return rows(QStringLiteral(
            "select case when l_batch_no = (select min(l_busin_no) from tcashbusiness) then 'first' else "
            "'other' end, vc_busin_opflag, l_fund_id, l_asset_id, l_target_fund, l_target_asset, en_occur_balance, "
            "c_check_flag, l_check_operator, c_influence_t0, l_return_date, c_return_point, c_return_deal_flag, "
            "c_batch_move from tcashbusiness order by l_busin_no"));
    }
    QStringList journal() {
        return rows(QStringLiteral("select l_asset_id, en_occur_balance, en_post_balance from tcurrents order by "
                                   "l_serial_no"));
    }
};

// Unit 14 has no day row at the start; the transfer test relies on that.
const QStringList kCashBefore = {"11|1|20261224|10000", "12|1|20261224|7000", "13|1|20261224|500"};

TEST_F(MoveAssetServicesTest, ABatchWaitsWhenTheReviewPageIsShownAndItsPassMovesEveryLeg) {
    setParameter(30206, QStringLiteral("1"));
    const TqmPackage reply = sent(batch({"1|11|1|12|CNY|100.5|0", "1|13|1|12|CNY|200|0"}));
    EXPECT_EQ(item(reply, "c_check"), "1");
    const QString batchNo = item(reply, "l_batch_no");
    EXPECT_EQ(item(reply, "l_busin_no"), batchNo);
    EXPECT_EQ(stored(), (QStringList{"first|112|1|11|1|12|100.5|1|0||0||0|1", "first|112|1|13|1|12|200|1|0||0||0|1"}));
    EXPECT_EQ(cash(), kCashBefore);

    QString own;
    // The operator who sent the batch is still logged in, so this is a review of one's own entry
    // and must leave the cash alone.
    EXPECT_LT(send(review(batchNo, "3"), own), 0);
    EXPECT_EQ(own, QStringLiteral("不允许复核自己的操作记录!"));
    EXPECT_EQ(cash(), kCashBefore);
    login(1004);
    const TqmPackage passed = sent(review(batchNo, "3"));
    EXPECT_EQ(item(passed, "c_check"), "3");
    EXPECT_EQ(item(passed, "l_batch_no"), batchNo);
    EXPECT_EQ(stored(),
              (QStringList{"first|112|1|11|1|12|100.5|3|1004||0||0|1", "first|112|1|13|1|12|200|3|1004||0||0|1"}));
    // Both legs pay into unit 12: 7000 + 100.5 + 200 = 7300.5. Unit 11 falls by 100.5 and unit 13
    // by 200.
    EXPECT_EQ(cash(), (QStringList{"11|1|20261224|9899.5", "12|1|20261224|7300.5", "13|1|20261224|300"}));
    // Each leg writes its outgoing row before its incoming one, and post balances run on from leg
    // to leg: unit 12 shows 7100.5, then 7300.5.
    EXPECT_EQ(journal(), (QStringList{"11|-100.5|9899.5", "12|100.5|7100.5", "13|-200|300", "12|200|7300.5"}));

    QString error;
    // The first pass left no pending leg under this batch number, so a repeated pass finds nothing
    // to apply.
    EXPECT_LT(send(review(batchNo, "3"), error), 0);
    EXPECT_EQ(error, QStringLiteral("批号[%1]没有未复核的划转记录,不能复核").arg(batchNo));
}

TEST_F(MoveAssetServicesTest, ARefusedBatchKeepsTheCash) {
    setParameter(30206, QStringLiteral("1"));
    const QString batchNo = item(sent(batch({"1|11|1|12|CNY|100|0"})), "l_batch_no");
    login(1004);
    EXPECT_EQ(item(sent(review(batchNo, "4")), "c_check"), "4");
    // Flag 4 and the reviewer are kept on the leg; the row is not deleted.
    EXPECT_EQ(stored(), QStringList{"first|112|1|11|1|12|100|4|1004||0||0|1"});
    EXPECT_EQ(cash(), kCashBefore);
}

TEST_F(MoveAssetServicesTest, ABatchWithoutTheReviewPageIsAppliedAtOnce) {
    // The second leg has amount 0. A batch accepts it and stores its row, and unit 13 stays at
    // 500.
    const TqmPackage reply = sent(batch({"1|11|1|12|CNY|100|0", "1|13|1|12|CNY|0|0"}));
    EXPECT_EQ(item(reply, "c_check"), "0");
    EXPECT_EQ(stored(), (QStringList{"first|112|1|11|1|12|100|2|0||0||0|1", "first|112|1|13|1|12|0|2|0||0||0|1"}));
    EXPECT_EQ(cash(), (QStringList{"11|1|20261224|9900", "12|1|20261224|7100", "13|1|20261224|500"}));
}

TEST_F(MoveAssetServicesTest, ATransferIsAppliedAtOnceAndCreatesTheTargetsDayRow) {
    // The review page is switched on deliberately: a transfer still answers check 0 and moves the
    // cash at once.
    setParameter(30206, QStringLiteral("1"));
    const TqmPackage reply = sent(transfer(QStringLiteral("0|11|14|300|0|13|12|50|"), 2));
    EXPECT_EQ(item(reply, "c_check"), "0");
    EXPECT_EQ(stored(), (QStringList{"first|107|1|11|1|14|300|2|0|2|20261230|2|0|",
                                     "first|107|1|13|1|12|50|2|0|2|20261230|2|0|"}));
    // Unit 14 gains a day row holding the 300 it received, while 11, 12 and 13 change by -300, +50
    // and -50.
    EXPECT_EQ(cash(),
              (QStringList{"11|1|20261224|9700", "12|1|20261224|7050", "13|1|20261224|450", "14|1|20261224|300"}));
}

TEST_F(MoveAssetServicesTest, AForwardTransferIsStoredWithoutMovingCash) {
    // The effective date is one day after the business date. The row is stored with flag 2 like an
    // applied one, but no journal row is written.
    sent(transfer(QStringLiteral("0|11|12|300|"), 1, "20261225"));
    EXPECT_EQ(stored(), QStringList{"first|107|1|11|1|12|300|2|0|2|20261230|2|0|"});
    EXPECT_EQ(cash(), kCashBefore);
    EXPECT_EQ(journal(), QStringList());
}

// A case holds a complete packet, so batches and transfers run through the same test body.
struct RefusalCase {
    const char* name;
    int operatorNo;
    Fields fields;
    const char* error;
};

class MoveAssetRefusalTest : public MoveAssetServicesTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(MoveAssetRefusalTest, LeavesNothingBehind) {
    login(GetParam().operatorNo);
    QString error;
    EXPECT_LT(send(GetParam().fields, error), 0);
    EXPECT_EQ(error, QString::fromUtf8(GetParam().error));
    // This matters most for packets with two legs: where the second leg is at fault, the first
    // must not stay behind.
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(cash(), kCashBefore);
}

// In the first case unit 13 of the second leg is refused to operator 1002. FundNotOfTheUnit names
// fund 2 for units of fund 1, and FewerLegsThanCounted announces two legs but sends one. A
// negative amount is refused, unlike the zero leg accepted in a batch.
INSTANTIATE_TEST_SUITE_P(
    Refusals, MoveAssetRefusalTest,
    testing::Values(
        RefusalCase{"SourceWithoutOperateRight", 1002, batch({"1|11|1|12|CNY|1|0", "1|13|1|12|CNY|1|0"}),
                    "操作员[1002]没有资产单元[13]的操作权限"},
        RefusalCase{"SourceWithoutDayRowOfTheCurrency", 1001, batch({"1|11|1|12|USD|1|0"}),
                    "资产单元[11]没有币种[USD]的资金记录"},
        RefusalCase{"FundNotOfTheUnit", 1001, batch({"2|11|1|12|CNY|1|0"}), "划转记录的基金与资产单元[11]或[12]不匹配"},
        RefusalCase{"SameUnit", 1001, transfer(QStringLiteral("0|11|11|1|"), 1),
                    "划入资产单元不能和划出资产单元相同[11]"},
        RefusalCase{"NegativeAmount", 1001, transfer(QStringLiteral("0|11|12|-1|"), 1),
                    "svc_move_asset：划转金额[-1]有误"},
        RefusalCase{"FewerLegsThanCounted", 1001, transfer(QStringLiteral("0|11|12|1|"), 2),
                    "svc_move_asset：划转记录[0|11|12|1|]与笔数不符"},
        RefusalCase{"NoLeg", 1001, transfer(QString(), 0), "svc_move_asset：没有划转记录"},
        RefusalCase{"UnknownTarget", 1001, transfer(QStringLiteral("0|11|99|1|"), 1), "资产单元[99]不存在"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

} // namespace
