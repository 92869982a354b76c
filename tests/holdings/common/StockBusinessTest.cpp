/*
 * Tests how a securities business record gets its defaults and how a stored one is replaced. A
 * modification inserts the new record as a pending row and voids the old one, and either both
 * changes stay or neither does. The tests work on row 501, which can be modified, and row 502,
 * which can't, then read the table and the log back. Failures are seen in the message boxes that
 * the fixture records.
 */
#include <gtest/gtest.h>

#include "common/comm/qmComm.h"
#include "holdings/common/FinPubFunc.h"
#include "tests/holdings/common/FinPubFuncFixture.h"
#include "tests/support/NativeSql.h"

namespace {

class StockBusinessTest : public FinPubFuncFixture {
protected:
    /// A new 202 of 600001 for fund 1 with texts that hold quotes.
    TStockBusiness changed() const {
        // InitStockBusiness has to come first, since it resets fields such as the fund and the
        // memo. The quotes in memo and deal number show that texts reach the database unchanged.
        TStockBusiness business;
        InitStockBusiness(business);
        business.BusinOpFlag = QStringLiteral("202");
        business.FundId = 1;
        business.CombiId = 101;
        business.StockholderId = QStringLiteral("S1");
        business.InterCode = QStringLiteral("600001");
        business.OccurAmount = 250.5;
        business.Price = 10.25;
        business.Memo = QStringLiteral("It's 改过的");
        business.DealNo = QStringLiteral("D'7");
        return business;
    }

    // Sorted by number, so two readings can be compared as a whole; an inserted row, a changed
    // flag or a changed memo would each show.
    QStringList stockRows() {
        return rows(QStringLiteral("select l_busin_no, c_check_flag, vc_memo from tstockbusiness order by l_busin_no"));
    }

    /// The database refuses the updates, so that the second statement fails.
    void refuseUpdates() {
        // Only updates are refused. The insert of the new row still succeeds, so the failure comes
        // when there is something to roll back.
        testsupport::refuse(
            database(), {.table = "tstockbusiness", .write = testsupport::Write::Update, .message = "void refused"});
    }
};

// Fund and memo are set beforehand to show that they are cleared, while the deal number D1 must
// survive.
TEST_F(StockBusinessTest, InitSetsTheDefaultsAndKeepsTheDealNumber) {
    TStockBusiness business;
    business.FundId = 9;
    business.Memo = QStringLiteral("x");
    business.DealNo = QStringLiteral("D1");
    InitStockBusiness(business);
    EXPECT_EQ(business.Date, 20261224);
    EXPECT_EQ(business.FundId, 0);
    EXPECT_EQ(business.Memo, QString());
    EXPECT_EQ(business.DealNo, QStringLiteral("D1"));
    EXPECT_EQ(
        QStringList({business.InvestType, business.TargetInvestType, business.AdjustInvest, business.AdjustIntInvest,
                     business.AdjustIntProfit, business.PositionFlag, business.InfluenceStdAvailable}),
        QStringList({"1", "1", "0", "0", "0", "1", "0"}));
}

TEST_F(StockBusinessTest, ModifyInsertsAPendingRowOfItsOwnBatchAndVoidsTheOldOne) {
    login(1002);
    ASSERT_TRUE(ModifyStockBusiness(501, changed()));
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select c_check_flag from tstockbusiness where l_busin_no = 501")),
              QStringList{QStringLiteral("5")});
    // The new number isn't known in advance, so the row is found by excluding 501 and 502, and the
    // batch number is compared with the row's own number.
    EXPECT_EQ(
        rows(QStringLiteral(
            "select case when l_batch_no = l_busin_no then 'own' else 'other' end, l_date, vc_busin_opflag, "
            "l_fund_id, l_basecombi_id, vc_stockholder_id, vc_inter_code, en_occur_amount, en_price, "
            "l_operator_no, c_check_flag, l_check_operator, c_deal_flag, vc_memo, vc_deal_no, c_invest_type, "
            "c_position_flag from tstockbusiness where l_busin_no not in (501, 502)")),
        QStringList{QStringLiteral("own|20261224|202|1|101|S1|600001|250.5|10.25|1002|1|0|0|It's 改过的|D'7|1|1")});
}

TEST_F(StockBusinessTest, AFailedVoidLeavesBothRowsAsTheyWere) {
    refuseUpdates();
    const QStringList before = stockRows();
    EXPECT_FALSE(ModifyStockBusiness(501, changed()));
    EXPECT_EQ(stockRows(), before);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("修改证券类操作失败!\r\nvoid refused")});
}

// The cases share one database and run in order. The second marks 501 as deleted; the third clears
// that mark again, so that the deal flag alone causes its refusal.
TEST_F(StockBusinessTest, ARowPassedDeletedOrProcessedMeanwhileIsNotVoidedAndNothingIsWritten) {
    const struct {
        int businNo;
        const char* change;
    } cases[] = {{502, nullptr},
                 {501, "update tstockbusiness set c_del_status = '1' where l_busin_no = 501"},
                 {501, "update tstockbusiness set c_del_status = '0', c_deal_flag = '1' where l_busin_no = 501"}};
    for (const auto& c : cases) {
        if (c.change) {
            execute(QString::fromLatin1(c.change));
        }
        const QStringList before = stockRows();
        // Boxes pile up over the loop, so the count taken here lets the check below look only at
        // those this call adds.
        const size_t boxes = m_ui.boxes().size();
        EXPECT_FALSE(ModifyStockBusiness(c.businNo, changed())) << c.businNo;
        EXPECT_EQ(stockRows(), before);
        EXPECT_EQ(m_ui.boxTexts().mid(int(boxes)),
                  QStringList{QStringLiteral("修改证券类操作失败!\r\n该记录已经被操作,不能再次进行操作!")});
    }
}

TEST_F(StockBusinessTest, ModifyWritesItsOperationLogRowWithTheWorkstationAndAFailedOneNone) {
    login(1002);
    refuseUpdates();
    EXPECT_FALSE(ModifyStockBusiness(501, changed()));
    const QString log = QStringLiteral("select l_operator_no, vc_computer_name, vc_mac, vc_volserial_no, vc_remarks, "
                                       "vc_opclass, vc_opcontent from tsystemlog");
    EXPECT_EQ(rows(log), QStringList());
    // Lifting the refusal lets the same call succeed, so the single log row found afterwards
    // belongs to it and not to the failed attempt.
    testsupport::lift(database(), "tstockbusiness", testsupport::Write::Update);
    ASSERT_TRUE(ModifyStockBusiness(501, changed()));
    // Name, address and id differ between machines, so the expected row is filled from the machine
    // running the test.
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    EXPECT_EQ(rows(log), QStringList{QStringLiteral("1002|%1|%2|%3|证券业务[202]操作[501]修改|财务操作|修改证券类操作")
                                         .arg(info.ComputerName, info.MacAddress, info.MachineId)});
}

} // namespace
