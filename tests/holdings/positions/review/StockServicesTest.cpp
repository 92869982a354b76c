/*
 * Runs stock operations through their services and checks the reply against the rows left in the
 * business, position, freeze and log tables. A test fills an operation, turns it into a packet and
 * sends it as the maker. Where a review parameter is on, that call just queues the row, and a
 * second packet with a verdict applies or refuses it. The logged-in operator is state shared by
 * both steps, so the place of each login decides who makes and who judges. Batch tests follow the
 * same path with three rows under one batch number, which stand or fall together.
 */
#include <gtest/gtest.h>

#include "holdings/common/FinPubFunc.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "tests/holdings/positions/PositionsFixture.h"

namespace {

const TStockWorkstation kWorkstation = {QStringLiteral("WS-TEST"), QStringLiteral("00155DA1B2C3"),
                                        QStringLiteral("1A2B3C4D")};

class StockServicesTest : public PositionsFixture {
protected:
    // Fills a complete operation on fund 1 and combi 11, so a case names just its code, amount or
    // security and sets extra fields on the result. InitStockBusiness has to run before the
    // assignments, because it is handed the same structure they fill.
    static TStockOperation entry(const char* code, double amount, const char* code2 = "600000SH") {
        TStockOperation op;
        TStockBusiness& b = op.Business;
        InitStockBusiness(b);
        b.BusinOpFlag = QString::fromLatin1(code);
        b.FundId = 1;
        b.CombiId = 11;
        b.StockholderId = QStringLiteral("A001");
        b.BindSeat = QStringLiteral("S01");
        b.InterCode = QString::fromLatin1(code2);
        b.OccurAmount = amount;
        b.OperateEnableDate = 20261224;
        b.Memo = QStringLiteral("录入");
        return op;
    }

    // The operation code doubles as the service number. A result below 0 means refused, and reply
    // then holds the text for the user.
    int send(const QString& code, const TqmPackage& packet, QString& reply) {
        return SendStockOperation(code.toInt(), packet, reply);
    }

    /// Records the operation and returns the reply; the call must succeed.
    TOperationReply enter(const TStockOperation& op) {
        QString reply;
        // An ASSERT can't be used in a function that returns a value, so after a failure the reply
        // is still parsed and the test runs on.
        EXPECT_GE(send(op.Business.BusinOpFlag, StockEntryPacket(op, kWorkstation), reply), 0) << reply.toStdString();
        return ReadOperationReply(reply);
    }

    /// The stored row as the review list reads it.
    TStockOperation stored(const QString& businNo) {
        // Just these six columns come from the table; fund, combi, holder, seat and security are
        // filled in again by entry(). The columns arrive joined by '|', so a memo containing that
        // character would be cut short. Without a matching row the numbers become 0.
        const QStringList row = rows(
            QStringLiteral("select l_busin_no, l_batch_no, l_operator_no, vc_busin_opflag, en_occur_amount, vc_memo "
                           "from tstockbusiness where l_busin_no = ") +
            businNo);
        const QStringList fields = row.value(0).split(u'|');
        TStockOperation op = entry(fields.value(3).toLatin1().constData(), fields.value(4).toDouble());
        op.BusinNo = fields.value(0).toLongLong();
        op.BatchNo = fields.value(1).toLongLong();
        op.OperatorNo = fields.value(2).toInt();
        op.Business.Memo = fields.value(5);
        return op;
    }

    // Judges as whoever is logged in at the moment of the call. The row is read back, packed with
    // its batch and the verdict, and sent to the service of its own operation code. Verdict 3
    // passes a row and 4 refuses it.
    int judge(const QString& businNo, const char* verdict, QString& reply) {
        const TStockOperation op = stored(businNo);
        return send(op.Business.BusinOpFlag,
                    StockReviewPacket(op, QString::fromLatin1(verdict), QStringLiteral("同意"),
                                      ReadStockBatch(op.BatchNo), kWorkstation),
                    reply);
    }

    // Returns the amount as text, so a missing position gives an empty string and can be told from
    // an amount of 0.
    QString amountOf(int combi, const char* code = "600000SH") {
        return rows(QStringLiteral("select l_current_amount from tunitstock where l_basecombi_id = %1 and "
                                   "vc_inter_code = '%2'")
                        .arg(combi)
                        .arg(QString::fromLatin1(code)))
            .value(0);
    }
    // Joins check flag, deal flag, maker and reviewer. Here 2|1|1001|0 is a row applied without
    // review, 1|0|1001|0 one still waiting, 3|1|1001|1002 one passed and 4|0|1001|1002 one
    // refused.
    QString state(const QString& businNo) {
        return rows(QStringLiteral("select c_check_flag, c_deal_flag, l_operator_no, l_check_operator from "
                                   "tstockbusiness where l_busin_no = ") +
                    businNo)
            .value(0);
    }
    int logRows() { return rows(QStringLiteral("select count(*) from tsystemlog")).value(0).toInt(); }
};

TEST_F(StockServicesTest, WithoutReviewAnIncreaseIsAppliedAtOnce) {
    const TOperationReply reply = enter(entry("201", 100));
    EXPECT_NE(reply.Check, QStringLiteral("1"));
    EXPECT_EQ(state(reply.BusinNo), QStringLiteral("2|1|1001|0"));
    EXPECT_EQ(amountOf(11), QStringLiteral("1100"));
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no, vc_computer_name, vc_mac, vc_volserial_no from tsystemlog")),
              QStringList{QStringLiteral("1001|WS-TEST|00155DA1B2C3|1A2B3C4D")});
}

TEST_F(StockServicesTest, WithReviewAnIncreaseWaitsAndItsPassAppliesItOnce) {
    setParameter(30208, QStringLiteral("1"));
    const TOperationReply queued = enter(entry("201", 100));
    EXPECT_EQ(queued.Check, QStringLiteral("1"));
    // A single entry forms its own batch, so both numbers are the same.
    EXPECT_EQ(queued.BatchNo, queued.BusinNo);
    EXPECT_EQ(state(queued.BusinNo), QStringLiteral("1|0|1001|0"));
    EXPECT_EQ(amountOf(11), QStringLiteral("1000"));

    // The maker's own verdict is refused unless parameter 30301 allows it, so a second operator
    // has to log in before judging.
    login(1002);
    QString reply;
    ASSERT_GE(judge(queued.BusinNo, "3", reply), 0) << reply.toStdString();
    EXPECT_EQ(state(queued.BusinNo), QStringLiteral("3|1|1001|1002"));
    EXPECT_EQ(amountOf(11), QStringLiteral("1100"));
    // The stored memo is the caption of the operation, a colon and the reviewer's text, not the
    // text alone.
    EXPECT_EQ(rows(QStringLiteral("select vc_check_memo, l_check_date from tstockbusiness")),
              QStringList{QStringLiteral("证券增加(手工):同意|20261224")});

    // Either verdict on a settled row must be refused. A second pass getting through would lift
    // the position from 1100 to 1200. The log stays at two rows, one for the entry and one for the
    // verdict that counted.
    for (const char* verdict : {"3", "4"}) {
        QString again;
        EXPECT_LT(judge(queued.BusinNo, verdict, again), 0);
        EXPECT_EQ(again, QStringLiteral("该记录已经被操作,不能再次进行操作!"));
    }
    EXPECT_EQ(state(queued.BusinNo), QStringLiteral("3|1|1001|1002"));
    EXPECT_EQ(amountOf(11), QStringLiteral("1100"));
    EXPECT_EQ(logRows(), 2);
}

TEST_F(StockServicesTest, ARefusalKeepsThePositionAndLeavesTheRowUnprocessed) {
    setParameter(30208, QStringLiteral("1"));
    const TOperationReply queued = enter(entry("202", 100));
    login(1002);
    QString reply;
    ASSERT_GE(judge(queued.BusinNo, "4", reply), 0) << reply.toStdString();
    // A refusal records its reviewer as well, while the deal flag stays 0 because the position was
    // not touched.
    EXPECT_EQ(state(queued.BusinNo), QStringLiteral("4|0|1001|1002"));
    EXPECT_EQ(amountOf(11), QStringLiteral("1000"));
}

TEST_F(StockServicesTest, TheMakerMayNotJudgeHisOwnRowWhileTheParameterForbidsIt) {
    setParameter(30208, QStringLiteral("1"));
    const TOperationReply queued = enter(entry("201", 100));
    // There is no login in between, so operator 1001 is maker and reviewer at once.
    QString reply;
    EXPECT_LT(judge(queued.BusinNo, "3", reply), 0);
    EXPECT_EQ(reply, QStringLiteral("不允许复核自己的操作记录!"));
    EXPECT_EQ(state(queued.BusinNo), QStringLiteral("1|0|1001|0"));

    // The refused attempt left the row pending, so the same row can be judged again once the
    // parameter is 1.
    setParameter(30301, QStringLiteral("1"));
    EXPECT_GE(judge(queued.BusinNo, "3", reply), 0) << reply.toStdString();
    EXPECT_EQ(amountOf(11), QStringLiteral("1100"));
}

// One way to spoil a valid entry: field names the packet item to overwrite and value is its
// replacement. With a null field the packet stays as built, and the case rests on the operator
// logged in.
struct RefusedCase {
    const char* name;
    int loggedIn;
    const char* field;
    const char* value;
};

class StockServicesRefusalTest : public StockServicesTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(StockServicesRefusalTest, ARefusedEntryLeavesNothing) {
    login(GetParam().loggedIn);
    TqmPackage packet;
    // Built after the login, so the packet is made in the session of the case's operator. The loop
    // then copies it item by item, in order, and swaps one value.
    const TqmPackage entryPacket = StockEntryPacket(entry("201", 100), kWorkstation);
    for (int i = 0; i < entryPacket.Count(); ++i) {
        // The null test comes first, so a case without a field compares no names and never
        // converts its null value.
        const bool replaced = GetParam().field && entryPacket.Name(i) == QLatin1String(GetParam().field);
        packet.Add(entryPacket.Name(i), replaced ? QString::fromLatin1(GetParam().value) : entryPacket.Value(i));
    }
    QString reply;
    EXPECT_LT(send(QStringLiteral("201"), packet, reply), 0);
    EXPECT_FALSE(reply.isEmpty());
    // Business row, position and log are each checked, because an entry refused halfway could
    // leave a trace in one of them alone.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockbusiness")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(amountOf(11), QStringLiteral("1000"));
    EXPECT_EQ(logRows(), 0);
}

// The first case names maker 1002 while 1001 is logged in; the third sends a packet marked 203 to
// service 201.
INSTANTIATE_TEST_SUITE_P(Cases, StockServicesRefusalTest,
                         testing::Values(RefusedCase{"AnotherMaker", 1001, "l_operator_no", "1002"},
                                         RefusedCase{"NoRight", 1003, nullptr, nullptr},
                                         RefusedCase{"CombiOfAnotherService", 1001, "vc_busin_opflag", "203"},
                                         RefusedCase{"AmountNoNumber", 1001, "en_occur_amount", "x1"}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(StockServicesTest, AVerdictOfAnotherReviewerIsRefused) {
    setParameter(30208, QStringLiteral("1"));
    const TOperationReply queued = enter(entry("201", 100));
    login(1002);
    TStockOperation op = stored(queued.BusinNo);
    // The packet is built in the session of 1003 but sent in that of 1002, so the reviewer it was
    // made for is not the one logged in when it arrives.
    login(1003);
    TqmPackage packet = StockReviewPacket(op, QStringLiteral("3"), QString(), {}, kWorkstation);
    login(1002);
    QString reply;
    EXPECT_LT(send(QStringLiteral("201"), packet, reply), 0);
    EXPECT_EQ(state(queued.BusinNo), QStringLiteral("1|0|1001|0"));
}

/// A transfer batch of three rows from combi 11 to combi 12, recorded in one call.
class StockBatchTest : public StockServicesTest {
protected:
    // The holder goes into the last record alone, so a case can break the third row and keep the
    // first two valid.
    TOperationReply enterBatch(const char* thirdHolder) {
        setParameter(60189, QStringLiteral("1"));
        // The head operation carries amount 0; the quantities to move, 100, 30 and 10, stand in
        // the records.
        TStockOperation op = entry("207", 0);
        op.Business.TargetCombi = 12;
        TqmPackage packet = StockEntryPacket(op, kWorkstation);
        packet.Add(QStringLiteral("vc_batch_count"), 3);
        packet.Add(QStringLiteral("vc_record_0"), QStringLiteral("1|11|1|S01|A001|12|600000SH|100|500|0"));
        packet.Add(QStringLiteral("vc_record_1"), QStringLiteral("1|11|1|S01|A001|12|600001SH|30|90|0"));
        packet.Add(QStringLiteral("vc_record_2"),
                   QStringLiteral("1|11|1|S01|%1|12|600000SH|10|50|0").arg(QString::fromLatin1(thirdHolder)));
        QString reply;
        EXPECT_GE(send(QStringLiteral("207"), packet, reply), 0) << reply.toStdString();
        return ReadOperationReply(reply);
    }
    QStringList batchState() {
        return rows(QStringLiteral("select c_check_flag, c_deal_flag, l_batch_no from tstockbusiness order by "
                                   "l_busin_no"));
    }
    QStringList positions() {
        return rows(QStringLiteral("select l_basecombi_id, vc_inter_code, l_current_amount, en_untransfered_invest "
                                   "from tunitstock order by l_basecombi_id, vc_inter_code"));
    }
};

TEST_F(StockBatchTest, AQueuedBatchSharesOneBatchNumberAndItsPassMovesEveryRow) {
    const TOperationReply queued = enterBatch("A001");
    EXPECT_EQ(queued.Check, QStringLiteral("1"));
    const QString batch = queued.BatchNo;
    EXPECT_EQ(batchState(), QStringList({"1|0|" + batch, "1|0|" + batch, "1|0|" + batch}));
    login(1002);
    QString reply;
    // One verdict on the number returned for the batch settles all three rows.
    ASSERT_GE(judge(queued.BusinNo, "3", reply), 0) << reply.toStdString();
    EXPECT_EQ(batchState(), QStringList({"3|1|" + batch, "3|1|" + batch, "3|1|" + batch}));
    // Combi 11 gives up 100 and 10 of 600000SH, so 1000 becomes 890, and its invested 5000 less
    // 500 and 50 becomes 4450. Combi 12 gains the same 110 and 550 and ends at 150 and 750.
    EXPECT_EQ(positions(),
              QStringList({"11|600000SH|890|4450", "11|600001SH|270|810", "12|600000SH|150|750", "12|600001SH|30|90"}));
}

TEST_F(StockBatchTest, AFailureOnTheThirdRowLeavesTheWholeBatchPending) {
    const QStringList before = positions();
    // Holder A009 gets through the entry, which just queues the rows; the failure comes when the
    // pass tries to apply them.
    const TOperationReply queued = enterBatch("A009");
    login(1002);
    QString reply;
    EXPECT_LT(judge(queued.BusinNo, "3", reply), 0);
    EXPECT_FALSE(reply.isEmpty());
    const QString batch = queued.BatchNo;
    EXPECT_EQ(batchState(), QStringList({"1|0|" + batch, "1|0|" + batch, "1|0|" + batch}));
    EXPECT_EQ(positions(), before);
}

TEST_F(StockServicesTest, AFreezeCancelledAgainLeavesTheFrozenAmountAsBefore) {
    TStockOperation freeze = entry("203", 200);
    freeze.Business.OperateDisableDate = 20261231;
    enter(freeze);
    EXPECT_EQ(rows(QStringLiteral("select l_frozen_amount from tunitstock where l_unit_id = 1")),
              QStringList{QStringLiteral("200")});
    // The service assigns the serial number, so it is read back to tell the cancellation which
    // freeze to lift.
    const QString serial = rows(QStringLiteral("select l_serial_no from tstockfrozendetail")).value(0);
    EXPECT_EQ(rows(QStringLiteral("select c_stock_back_flag, c_status, l_bail_amount, l_stock_expire_date, "
                                  "vc_remarks from tstockfrozendetail")),
              QStringList{QStringLiteral("1|1|200|20261231|录入")});

    // Amount 0 is enough here: the frozen 200 still drops to 0, because FrozenNo identifies the
    // record to release.
    TStockOperation cancel = entry("205", 0);
    cancel.Business.FrozenNo = serial.toInt();
    enter(cancel);
    EXPECT_EQ(rows(QStringLiteral("select l_frozen_amount from tunitstock where l_unit_id = 1")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("select c_status, l_stock_cancel_date from tstockfrozendetail")),
              QStringList{QStringLiteral("2|20261224")});

    // The record now has status 2, so sending the same cancellation again must fail rather than
    // release the 200 twice.
    QString reply;
    EXPECT_LT(send(QStringLiteral("205"), StockEntryPacket(cancel, kWorkstation), reply), 0);
}

TEST_F(StockServicesTest, TheEtfRequestNeedsTheCombiOfTheFund) {
    TqmPackage packet;
    packet.Add(QStringLiteral("l_busin_no"), QStringLiteral("0"));
    packet.Add(QStringLiteral("l_fund_id"), QStringLiteral("1"));
    // Combi 21 does not belong to fund 1, which is what the service has to notice before it writes
    // a log row.
    packet.Add(QStringLiteral("l_basecombi_id"), 21);
    packet.Add(QStringLiteral("l_operator_no"), QStringLiteral("1001"));
    packet.Add(QStringLiteral("vc_busin_opflag"), QStringLiteral("0"));
    packet.Add(QStringLiteral("vc_isfutures"), QStringLiteral("0"));
    QString reply;
    EXPECT_LT(SendOperation(QStringLiteral("svc_move_stock"), packet, reply), 0);
    EXPECT_EQ(logRows(), 0);
}

} // namespace
