/*
 * Checks svc_MvEnCash, which shifts available cash between units (code 181) and gives it back
 * (code 182) without touching the current cash. Moves are stored in tcashbusiness, and
 * GetAssetCashInfo counts the part not yet given back when it answers T+0 and T+1 availability. A
 * give-back needs the row and batch number of a stored move, so the move has to be sent first. The
 * last test applies the same availability query to a forward transfer.
 */
#include <gtest/gtest.h>

#include "holdings/common/FinPubFunc.h"
#include "tests/holdings/cash/MoveServicesFixture.h"

namespace {

/// A move of the records "source|target|currency|amount|fund" into fund 1.
Fields move(const QStringList& records) {
    // Records are numbered from vc_record0, and l_count must agree with how many were added.
    Fields fields = {{"vc_computer_name", "WS"}, {"vc_mac", "00"}, {"vc_volserial_no", "1"}, {"l_operator_no", "1001"}};
    for (int i = 0; i < records.size(); ++i) {
        fields.emplace_back(QStringLiteral("vc_record") + QString::number(i), records[i]);
    }
    fields.emplace_back("l_target_fund", "1");
    fields.emplace_back("vc_busin_opflag", "181");
    fields.emplace_back("l_count", QString::number(records.size()));
    return fields;
}

// The record reads "row number|batch number|amount", the first two taken from firstMove().
Fields giveBack(const QString& record) {
    return {{"l_operator_no", "1001"}, {"vc_record0", record}, {"l_count", "1"}, {"vc_busin_opflag", "182"}};
}

class MoveEnableCashServicesTest : public MoveServicesFixture {
protected:
    /// "T+0|T+1" of the unit in CNY as the trading side answers it.
    static QString available(const char* asset) {
        TGetAssetInfo info;
        info.FundId = QStringLiteral("1");
        info.AssetId = QString::fromLatin1(asset);
        EXPECT_TRUE(GetAssetCashInfo(info));
        return QStringLiteral("%1|%2").arg(info.T0Enable).arg(info.T1Enable);
    }
    QStringList moves() {
        // The last column stays null for a row outside the first row's batch, so "one batch" on
        // both rows proves a shared number.
        return rows(QStringLiteral("select vc_busin_opflag, l_fund_id, l_asset_id, l_target_fund, l_target_asset, "
                                   "vc_currency_no, en_occur_balance, c_check_flag, c_return_deal_flag, "
                                   "en_back_balance, l_return_date, l_operator_no, case when l_batch_no = (select "
                                   "min(l_busin_no) from tcashbusiness) then 'one batch' end from tcashbusiness "
                                   "order by l_busin_no"));
    }
    QString firstMove() {
        return rows(QStringLiteral("select l_busin_no || '|' || l_batch_no from tcashbusiness order by l_busin_no"))
            .value(0);
    }
};

TEST_F(MoveEnableCashServicesTest, AMoveIsStoredAndCountedUntilItIsGivenBack) {
    EXPECT_EQ(available("11"), "9700|9700");
    // The record with amount 0 is skipped: three are sent and two rows stored, whereas a batch
    // under code 112 keeps such a leg.
    sent(move({"11|12|CNY|300|1", "13|12|CNY|0|1", "13|12|CNY|50|1"}), "svc_MvEnCash");
    EXPECT_EQ(moves(), (QStringList{"181|1|11|1|12|CNY|300|2|0|0|0|1001|one batch",
                                    "181|1|13|1|12|CNY|50|2|0|0|0|1001|one batch"}));
    // Unit 11 drops from 9700 to 9400. Unit 12 gains both moves: 7000 + 300 + 50 = 7350.
    EXPECT_EQ(available("11"), "9400|9400");
    EXPECT_EQ(available("12"), "7350|7350");
    EXPECT_EQ(rows(QStringLiteral("select en_current_cash from tassetday where l_asset_id = 11")),
              QStringList{"10000"});

    sent(giveBack(firstMove() + QStringLiteral("|100")), "svc_MvEnCash");
    // The row keeps its amount of 300 and records the 100 returned and the date beside it. The
    // open 200 still counts, hence 9500 for unit 11 and 7250 for unit 12.
    EXPECT_EQ(moves().value(0), "181|1|11|1|12|CNY|300|2|1|100|20261224|1001|one batch");
    EXPECT_EQ(available("11"), "9500|9500");
    EXPECT_EQ(available("12"), "7250|7250");

    QString error;
    // A partial give-back closes the move: although 200 is outstanding, a second one is refused.
    EXPECT_LT(send(giveBack(firstMove() + QStringLiteral("|100")), error, "svc_MvEnCash"), 0);
    EXPECT_EQ(error, QStringLiteral("划转记录[%1]不存在或已返还").arg(firstMove().section(u'|', 0, 0)));
}

TEST_F(MoveEnableCashServicesTest, AGiveBackAboveTheAmountOrWithoutRightsIsRefused) {
    sent(move({"11|12|CNY|300|1"}), "svc_MvEnCash");
    QString error;
    // One hundredth above the moved 300 is enough for a refusal.
    EXPECT_LT(send(giveBack(firstMove() + QStringLiteral("|300.01")), error, "svc_MvEnCash"), 0);
    EXPECT_EQ(error, QStringLiteral("归还金额[300.01]大于划转金额"));
    login(1002);
    EXPECT_LT(send(move({"13|12|CNY|1|1"}), error, "svc_MvEnCash"), 0);
    EXPECT_EQ(error, QStringLiteral("操作员[1002]没有资产单元[13]的操作权限"));
    // The one row is the first move, so the refused move from unit 13 stored nothing.
    EXPECT_EQ(moves().size(), 1);
}

TEST_F(MoveEnableCashServicesTest, AForwardTransferCountsInTPlusOneAndInTPlusZeroAsItsInfluenceSays) {
    sent({{"l_busin_no", "0"},
          {"l_date", "20261224"},
          {"l_fund_id", "1"},
          {"l_asset_id", "11"},
          {"l_target_fund", "1"},
          {"l_operate_enable_date", "20261225"},
          {"c_enable_point", "1"},
          {"c_check_flag", "2"},
          {"vc_busin_opflag", "107"},
          {"vc_currency_no", "CNY"},
          {"c_influence_t0", "2"},
          {"l_Count", "1"},
          {"vc_exchange_string", "0|11|12|300|"}});
    // With influence 2 the paying unit loses the 300 in T+0 already, while the receiving unit
    // gains it in T+1 alone.
    EXPECT_EQ(available("11"), "9400|9400");
    EXPECT_EQ(available("12"), "7000|7300");
}

} // namespace
