/*
 * Sends transfers of usable quantity and their give-backs to the services and checks the position
 * figures and operation rows they leave. An entry is turned into a packet, sent, and its reply
 * read; a give-back needs the business number from the reply to an earlier transfer. A negative
 * result is a refusal, whereas a give-back that cannot be carried out succeeds with an amount of
 * zero. The typed amount is checked separately at the end, without a database.
 */
#include <gtest/gtest.h>

#include "holdings/common/services/OperationService.h"
#include "holdings/positions/dialogs/StockUsableRules.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "tests/holdings/positions/PositionsFixture.h"

namespace {

/// Usable transfers of 600000SH from combi 11 to combi 12 of fund 1 and their give-backs, on the services.
class StockUsableMoveTest : public PositionsFixture {
protected:
    // Batch "0" starts a new batch; passing an earlier batch number joins that one. Source and
    // target differ only in the combi.
    static TUsableMoveEntry entry(const char* amount, const QString& batch = QStringLiteral("0")) {
        TUsableMoveEntry e;
        e.BatchNo = batch;
        e.FundId = e.TargetFund = QStringLiteral("1");
        e.CombiId = QStringLiteral("11");
        e.TargetCombi = QStringLiteral("12");
        e.StockholderId = QStringLiteral("A001");
        e.Date = e.OperateEnableDate = QStringLiteral("20261224");
        e.InterCode = QStringLiteral("600000SH");
        e.InvestType = e.TargetInvestType = QStringLiteral("1");
        e.BindSeat = QStringLiteral("S01");
        e.PositionFlag = QStringLiteral("1");
        e.Amount = QString::fromLatin1(amount);
        return e;
    }
    int send(const TqmPackage& packet, QString& reply) {
        return SendOperation(QStringLiteral("svc_move_stock"), packet, reply);
    }
    TOperationReply move(const char* amount, const QString& batch = QStringLiteral("0")) {
        QString reply;
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns one. After a failure the reply is therefore still parsed.
        EXPECT_GE(send(UsableMovePacket(entry(amount, batch)), reply), 0) << reply.toStdString();
        return ReadOperationReply(reply);
    }
    int giveBack(const QString& businNo, QString& reply) {
        // The amount is left at 0: the quantity to give back comes from the stored transfer that
        // BusinNo names.
        TUsableMoveEntry e = entry("0");
        e.BusinNo = businNo;
        return send(UsableGiveBackPacket(e), reply);
    }
    /// Current, frozen and unfrozen quantity of 600000SH in the combi.
    QString figures(int combi) {
        // value(0) gives an empty text when the combi has no such position, so a missing row fails
        // the comparison instead of crashing.
        return rows(QStringLiteral("select l_current_amount, l_frozen_amount, l_unfrozen_amount from tunitstock "
                                   "where l_basecombi_id = %1 and vc_inter_code = '600000SH'")
                        .arg(combi))
            .value(0);
    }
    QStringList operations() {
        // The return flag can be null, as in give-back rows, and is shown as '-'. Sorting by
        // business number keeps the rows in the order they were stored.
        return rows(QStringLiteral("select vc_busin_opflag, l_batch_no, en_occur_amount, c_check_flag, c_deal_flag, "
                                   "nvl(c_return_deal_flag, '-') from tstockbusiness order by l_busin_no"));
    }
};

// A transfer leaves both current quantities alone. It raises the frozen quantity of the source and
// the unfrozen quantity of the target, so 300 gives 1000|300|0 and 40|0|300. The first row's batch
// number is its own business number.
TEST_F(StockUsableMoveTest, ATransferMovesUsableQuantityAtOnceAndLaterRowsJoinItsBatch) {
    const TOperationReply first = move("300");
    EXPECT_EQ(first.BatchNo, first.BusinNo);
    EXPECT_EQ(figures(11), QStringLiteral("1000|300|0"));
    EXPECT_EQ(figures(12), QStringLiteral("40|0|300"));
    const TOperationReply second = move("100", first.BatchNo);
    EXPECT_EQ(second.BatchNo, first.BatchNo);
    EXPECT_NE(second.BusinNo, first.BusinNo);
    EXPECT_EQ(operations(), (QStringList{QStringLiteral("261|%1|300|2|1|0").arg(first.BatchNo),
                                         QStringLiteral("261|%1|100|2|1|0").arg(first.BatchNo)}));
    EXPECT_EQ(figures(11), QStringLiteral("1000|400|0"));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog")).value(0), QStringLiteral("2"));
}

TEST_F(StockUsableMoveTest, ATransferAboveUsableOrWithoutRightsIsRefusedAndLeavesNothing) {
    // With 200 frozen only 800 are usable, so 900 is too much. The 10 sent by the second operator
    // would fit, which leaves the missing rights as the reason for that refusal.
    execute(QStringLiteral("update tunitstock set l_frozen_amount = 200 where l_basecombi_id = 11"));
    QString reply;
    EXPECT_LT(send(UsableMovePacket(entry("900")), reply), 0);
    login(1003);
    EXPECT_LT(send(UsableMovePacket(entry("10")), reply), 0);
    EXPECT_TRUE(operations().isEmpty());
    EXPECT_EQ(figures(11), QStringLiteral("1000|200|0"));
    EXPECT_EQ(figures(12), QStringLiteral("40|0|0"));
}

TEST_F(StockUsableMoveTest, AGiveBackReversesTheTransferOnceAndASecondOneAnswersZero) {
    const TOperationReply moved = move("300");
    QString reply;
    ASSERT_GE(giveBack(moved.BusinNo, reply), 0) << reply.toStdString();
    EXPECT_EQ(ReadOperationReply(reply).MoveAmount, 300);
    EXPECT_EQ(figures(11), QStringLiteral("1000|0|0"));
    EXPECT_EQ(figures(12), QStringLiteral("40|0|0"));
    // The transfer row stays and only its return flag turns from 0 to 1. The give-back is a row of
    // its own with code 262 and the next business number, which also serves as its batch.
    EXPECT_EQ(operations(), (QStringList{QStringLiteral("261|%1|300|2|1|1").arg(moved.BatchNo),
                                         QStringLiteral("262|%1|300|2|1|-").arg(moved.BusinNo.toInt() + 1)}));
    EXPECT_EQ(rows(QStringLiteral("select l_return_date from tstockbusiness where vc_busin_opflag = '261'")),
              QStringList{QStringLiteral("20261224")});

    // Repeating the give-back is not an error. The caller learns only from the amount of zero that
    // nothing was moved, and no third row appears.
    ASSERT_GE(giveBack(moved.BusinNo, reply), 0) << reply.toStdString();
    EXPECT_EQ(item(TqmPackage(reply), "en_move_amount"), QStringLiteral("0"));
    EXPECT_EQ(operations().size(), 2);
    EXPECT_EQ(figures(11), QStringLiteral("1000|0|0"));
}

TEST_F(StockUsableMoveTest, AGiveBackBeyondTheTargetsUsableQuantityAnswersZeroAndChangesNothing) {
    const TOperationReply moved = move("300");
    // The target can use 40 + 300 - 100 = 240, less than the 300 to be returned. Nothing is given
    // back in part, and the transfer keeps its return flag of 0, so it remains open.
    execute(QStringLiteral("update tunitstock set l_frozen_amount = 100 where l_basecombi_id = 12"));
    QString reply;
    ASSERT_GE(giveBack(moved.BusinNo, reply), 0) << reply.toStdString();
    EXPECT_EQ(item(TqmPackage(reply), "en_move_amount"), QStringLiteral("0"));
    EXPECT_EQ(operations(), QStringList{QStringLiteral("261|%1|300|2|1|0").arg(moved.BatchNo)});
    EXPECT_EQ(figures(11), QStringLiteral("1000|300|0"));
    EXPECT_EQ(figures(12), QStringLiteral("40|100|300"));
}

TEST_F(StockUsableMoveTest, AGiveBackNeedsTheOperateRightOnTheTargetCombi) {
    const TOperationReply moved = move("300");
    execute(QStringLiteral("update topfundright set vc_rights = '13' where l_operator_no = 1001 and "
                           "l_basecombi_id = 12"));
    // The rights were changed directly in the database, so the memory tables are cleared for the
    // service to see them.
    mavu::memtable::clearAll();
    QString reply;
    // Missing rights give a negative result, unlike a quantity that is too small, which answers
    // zero.
    EXPECT_LT(giveBack(moved.BusinNo, reply), 0);
    EXPECT_EQ(figures(12), QStringLiteral("40|0|300"));
}

// The text is what the amount field should hold after the check, and an empty message means the
// typed amount was accepted.
struct DivideCase {
    const char* typed;
    double usable;
    double unit;
    const char* text;
    const char* message;
};

// An amount must be a number not below zero, then within the usable quantity, then a multiple of
// the unit. -5 breaks the first and last rule and gets the first message. Refused input becomes
// "0.00", while an accepted 0 stays "0". In binary 0.3 / 0.1 comes out just below 3, so the
// multiple test needs a tolerance, and a unit of 0 must skip it.
TEST(CheckDivideAmount, FollowsTheThreeRulesInOrder) {
    const DivideCase cases[] = {
        {"1,000", 1000, 100, "1000", ""},
        {"abc", 1000, 100, "0.00", "划转数量不合法!!"},
        {"-5", 1000, 100, "0.00", "划转数量不合法!!"},
        {"1100", 1000, 100, "0.00", "划转数量大于可用数量!!"},
        {"150", 1000, 100, "0.00", "调整数量不是数量最小单位100的整数倍。"},
        {"0.3", 1, 0.1, "0.3", ""},
        {"0", 1000, 100, "0", ""},
        {"7", 1000, 0, "7", ""},
    };
    for (const DivideCase& c : cases) {
        const TDivideAmountCheck check = CheckDivideAmount(QString::fromUtf8(c.typed), c.usable, c.unit);
        EXPECT_EQ(check.Text, QString::fromUtf8(c.text)) << c.typed;
        EXPECT_EQ(check.Message, QString::fromUtf8(c.message)) << c.typed;
    }
}

} // namespace
