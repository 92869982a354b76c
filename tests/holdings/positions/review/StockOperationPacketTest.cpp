/*
 * Checks the packets built for stock operations field by field: entries, single reviews, mass
 * reviews and code merges. An operation comes from memory, while the rows of its batch are read
 * from tstockbusiness, so tests about batches seed that table first. The packets are inspected
 * without being sent, and a field that was left out reads as "<missing>", which keeps it apart
 * from one sent empty. The table from code to service is tested separately, together with the case
 * where no service exists.
 */
#include <gtest/gtest.h>

#include "holdings/common/FinPubFunc.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "platform/base/Gbk.h"
#include "tests/holdings/positions/PositionsFixture.h"

namespace {

// Fixed values, so that the workstation fields can be compared exactly.
const TStockWorkstation kWorkstation = {QStringLiteral("WS"), QStringLiteral("MAC"), QStringLiteral("VOL")};

class StockOperationPacketTest : public PositionsFixture {
protected:
    /// A pending row of the batch, its amounts telling the rows apart.
    void seedRow(int businNo, int batchNo, const char* code, int amount) {
        // The cost is five times the amount, so 10 goes with 50. The rows wait for review under
        // operator 1002, who differs from the logged-in 1001.
        execute(QStringLiteral("insert into tstockbusiness (l_busin_no, l_batch_no, vc_busin_opflag, l_fund_id, "
                               "l_basecombi_id, c_invest_type, vc_bind_seat, vc_stockholder_id, l_target_fund, "
                               "l_target_combi, vc_inter_code, en_occur_amount, en_occur_cost, en_occur_profit, "
                               "c_position_flag, l_operator_no, c_check_flag) values (%1, %2, '%3', 1, 11, '1', "
                               "'S01', 'A001', 1, 12, '600000SH', %4, %5, 0, '1', 1002, '1')")
                    .arg(businNo)
                    .arg(batchNo)
                    .arg(QString::fromLatin1(code))
                    .arg(amount)
                    .arg(amount * 5));
    }
    // Exists in memory only. Maker 1002 is not the logged-in operator, which lets the tests see
    // which of the two goes into which field.
    static TStockOperation pending(const char* code, qint64 businNo, qint64 batchNo) {
        TStockOperation op;
        InitStockBusiness(op.Business);
        op.BusinNo = businNo;
        op.BatchNo = batchNo;
        op.OperatorNo = 1002;
        op.Business.BusinOpFlag = QString::fromLatin1(code);
        op.Business.Memo = QStringLiteral("冻结备注");
        op.Business.TradeDate = 20261220;
        return op;
    }
    // A single review that passes (flag "3"). The operation number 900 matches no seeded row, so
    // the batch list can only come from the rows found under batchNo; a batch without rows gives
    // an empty list.
    TqmPackage single(const char* code, qint64 batchNo, const QString& reason = QStringLiteral("同意")) {
        return StockReviewPacket(pending(code, 900, batchNo), QStringLiteral("3"), reason, ReadStockBatch(batchNo),
                                 kWorkstation);
    }
};

TEST_F(StockOperationPacketTest, ASingleTransferPassSendsTheRowsOfItsBatchInOperationOrder) {
    // Seeded out of order on purpose: the records must come out as 901, 902, 903, which shows as
    // the amounts 10, 20, 30.
    seedRow(903, 901, "207", 30);
    seedRow(901, 901, "207", 10);
    seedRow(902, 901, "207", 20);
    const TqmPackage packet = single("207", 901);
    EXPECT_EQ(item(packet, "c_check_flag"), QStringLiteral("3"));
    EXPECT_EQ(item(packet, "c_deal_flag"), QStringLiteral("1"));
    // The logged-in operator is sent as reviewer, while the maker of the operation stays in
    // l_operator_no.
    EXPECT_EQ(item(packet, "l_check_operator"), QStringLiteral("1001"));
    EXPECT_EQ(item(packet, "l_operator_no"), QStringLiteral("1002"));
    EXPECT_EQ(item(packet, "vc_batch_count"), QStringLiteral("3"));
    EXPECT_EQ(item(packet, "vc_record_0"), QStringLiteral("1|11|1|S01|A001|12|600000SH|10.0000|50.0000|0.0000"));
    // section() counts from 0, so 7 is the eighth part of the record, the amount.
    EXPECT_EQ(item(packet, "vc_record_1").section(u'|', 7, 7), QStringLiteral("20.0000"));
    EXPECT_EQ(item(packet, "vc_record_2").section(u'|', 7, 7), QStringLiteral("30.0000"));
    // Records are numbered from 0, so with three rows this one must not exist.
    EXPECT_EQ(item(packet, "vc_record_3"), QStringLiteral("<missing>"));
}

// Both the count and the list start at two rows for code 207; for one row the operation's own
// fields are enough.
TEST_F(StockOperationPacketTest, AOneRowTransferBatchSendsNoBatchList) {
    seedRow(901, 901, "207", 10);
    EXPECT_EQ(item(single("207", 901), "vc_batch_count"), QStringLiteral("<missing>"));
}

TEST_F(StockOperationPacketTest, ABatchTransferWithinAnAccountAlwaysSendsItsRows) {
    seedRow(901, 901, "224", 10);
    const TqmPackage packet = single("224", 901);
    EXPECT_EQ(item(packet, "vc_batch_count"), QStringLiteral("1"));
    // Code 224 uses its own field names and a longer record, with the target fund ahead of the
    // target combi. It sends the list even for one row, unlike 207.
    EXPECT_EQ(item(packet, "new_vc_record_0"),
              QStringLiteral("1|11|1|S01|A001|1|12|600000SH|10.0000|50.0000|0.0000|1"));
    EXPECT_EQ(item(packet, "vc_record_0"), QStringLiteral("<missing>"));
}

struct ServiceCase {
    int code;
    // Empty for a code that has no service.
    const char* service;
};

class StockServiceTableTest : public testing::TestWithParam<ServiceCase> {};

TEST_P(StockServiceTableTest, EachCodeHasItsService) {
    EXPECT_EQ(GetStockOpService(GetParam().code), QString::fromLatin1(GetParam().service));
}

// Codes 227, 272, 273 and 0 have no service. They are listed so that adding one to the mapping by
// mistake makes a test fail.
INSTANTIATE_TEST_SUITE_P(
    Codes, StockServiceTableTest,
    testing::Values(ServiceCase{201, "svc_mavu_changestock"}, ServiceCase{202, "svc_mavu_changestock"},
                    ServiceCase{203, "svc_frozen_stk"}, ServiceCase{204, "svc_frozen_stk"},
                    ServiceCase{205, "svc_canclfrostk"}, ServiceCase{206, "svc_canclfrostk"},
                    ServiceCase{207, "svc_move_stock"}, ServiceCase{208, "svc_move_stock"},
                    ServiceCase{209, "svc_mavu_changestock"}, ServiceCase{210, "svc_move_stock"},
                    ServiceCase{211, "svc_mavu_changestock"}, ServiceCase{220, "svc_mavu_changestock"},
                    ServiceCase{221, "svc_uptrade_stk"}, ServiceCase{223, "svc_uptrade_stk"},
                    ServiceCase{224, "svc_move_stock"}, ServiceCase{225, "svc_mavu_changestock"},
                    ServiceCase{226, "svc_mavu_changestock"}, ServiceCase{231, "svc_move_codes"},
                    ServiceCase{241, "svc_mavu_changestock"}, ServiceCase{242, "svc_mavu_changestock"},
                    ServiceCase{251, "svc_move_stock"}, ServiceCase{252, "svc_mavu_changestock"},
                    ServiceCase{253, "svc_mavu_changestock"}, ServiceCase{254, "svc_mavu_changestock"},
                    ServiceCase{261, "svc_move_stock"}, ServiceCase{262, "svc_move_stock"}, ServiceCase{227, ""},
                    ServiceCase{272, ""}, ServiceCase{273, ""}, ServiceCase{0, ""}));

// The code is looked up before anything is sent: 272 gives -1 and a reply text with no call made.
// The second send, with code 201, proves that the counter does see calls.
TEST_F(StockOperationPacketTest, ACodeWithoutServiceSendsNothing) {
    int calls = 0;
    // Counts the call and answers 0, which the send then returns as its own result.
    interceptServices([&calls](const QString&, const QString&, QString&) { return ++calls, 0; });
    QString reply;
    EXPECT_EQ(SendStockOperation(272, TqmPackage(), reply), -1);
    EXPECT_EQ(reply, QStringLiteral("找不到该业务类别对应的服务!"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(SendStockOperation(201, TqmPackage(), reply), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(StockOperationPacketTest, ALongReasonIsCutWithoutSplittingACharacter) {
    // "证券增加(手工):" is 15 GBK bytes; 25 characters of the reason fill 50 more, so one character is left out.
    const QString reason = QString(25, QChar(0x4E2D));
    const QString memo = StockReviewCheckMemo(201, reason);
    // Each Chinese character takes two bytes in GBK: 15 + 24 x 2 = 63, while the 25th would make
    // 65.
    EXPECT_EQ(memo, QStringLiteral("证券增加(手工):") + QString(24, QChar(0x4E2D)));
    // Kept in a variable because the string_view below only points into its bytes.
    const QByteArray utf8 = memo.toUtf8();
    EXPECT_EQ(gbkLength(std::string_view(utf8.constData(), size_t(utf8.size()))), 63);
    // Without a reason the colon is dropped too.
    EXPECT_EQ(StockReviewCheckMemo(201, QString()), QStringLiteral("证券增加(手工)"));
}

TEST_F(StockOperationPacketTest, AFreezePassSendsTheMemoWithTheReason) {
    // Memo and reason are joined by a dot; with no reason the memo goes alone, without the dot.
    // The batch has no rows here, which does not affect this field.
    EXPECT_EQ(item(single("203", 901), "vc_frozen_memo"), QStringLiteral("冻结备注.同意"));
    EXPECT_EQ(item(single("203", 901, QString()), "vc_frozen_memo"), QStringLiteral("冻结备注"));
    const QString longReason = QString(200, QChar(0x4E2D));
    // The memo with its dot and 200 characters come to 409 bytes in GBK, well over the limit of
    // 256, so the joined text is cut, not the reason alone.
    EXPECT_EQ(item(single("204", 901, longReason), "vc_frozen_memo"),
              CutStrByBytes(QStringLiteral("冻结备注.") + longReason, 256));
    const TqmPackage mass = StockMassReviewPacket(pending("203", 900, 901), 3, kWorkstation);
    // A mass review has no typed reason; a fixed suffix takes its place in all three memo fields.
    EXPECT_EQ(item(mass, "vc_frozen_memo"), QStringLiteral("冻结备注(批量复核)"));
    EXPECT_EQ(item(mass, "vc_memo"), QStringLiteral("证券冻结(手工)(批量复核)"));
    EXPECT_EQ(item(mass, "vc_check_memo"), QStringLiteral("证券冻结(手工)(批量复核)"));
    // Operations other than a freeze do not carry the field at all, which differs from sending it
    // empty.
    EXPECT_EQ(item(single("201", 901), "vc_frozen_memo"), QStringLiteral("<missing>"));
}

// The same trade date is set on both operations, so the difference comes from the way of reviewing
// and not from the data.
TEST_F(StockOperationPacketTest, OnlyTheSinglePassOfACodeMergeSendsTheTradeDate) {
    EXPECT_EQ(item(single("231", 901), "l_trade_date"), QStringLiteral("20261220"));
    const TqmPackage mass = StockMassReviewPacket(pending("231", 900, 901), 4, kWorkstation);
    EXPECT_EQ(item(mass, "l_trade_date"), QStringLiteral("<missing>"));
    // The flag passed as a number goes out as its digit.
    EXPECT_EQ(item(mass, "c_check_flag"), QStringLiteral("4"));
    // A mass review packet also leaves out these fields entirely.
    for (const char* name : {"vc_adjust_profit", "en_occur_cost_hk", "en_occur_profit_new", "vc_batch_count"}) {
        EXPECT_EQ(item(mass, name), QStringLiteral("<missing>")) << name;
    }
}

// Two rows would be listed in a single review of code 207, so the missing count here is due to the
// mass review alone.
TEST_F(StockOperationPacketTest, TheMassPassOfATransferSendsNoBatchList) {
    seedRow(901, 901, "207", 10);
    seedRow(902, 901, "207", 20);
    EXPECT_EQ(item(StockMassReviewPacket(pending("207", 901, 901), 3, kWorkstation), "vc_batch_count"),
              QStringLiteral("<missing>"));
}

// Numbers and operator of the given operation are replaced, not copied: 77 goes out as 0 and maker
// 1002 as the logged-in 1001. No reviewer is known yet, so that field is 0.
TEST_F(StockOperationPacketTest, AnEntrySendsTheLoginOperatorAsMakerAndNoReviewer) {
    TStockOperation op = pending("201", 77, 77);
    op.Business.Memo = QString(40, QChar(0x4E2D));
    const TqmPackage packet = StockEntryPacket(op, kWorkstation);
    EXPECT_EQ(item(packet, "l_busin_no"), QStringLiteral("0"));
    EXPECT_EQ(item(packet, "l_batch_no"), QStringLiteral("0"));
    EXPECT_EQ(item(packet, "l_operator_no"), QStringLiteral("1001"));
    EXPECT_EQ(item(packet, "l_check_operator"), QStringLiteral("0"));
    EXPECT_EQ(item(packet, "c_check_flag"), QStringLiteral("2"));
    EXPECT_EQ(item(packet, "c_deal_flag"), QStringLiteral("0"));
    // 40 characters would be 80 bytes in GBK; 32 of them fill 64.
    EXPECT_EQ(item(packet, "vc_memo"), QString(32, QChar(0x4E2D)));
    EXPECT_EQ(item(packet, "vc_computer_name"), QStringLiteral("WS"));
    EXPECT_EQ(item(packet, "vc_volserial_no"), QStringLiteral("VOL"));
}

// A field left out of the initialiser is still sent. Codes and quantities fall back to "0", holder
// and seat do so too, the invest types and the stock code are empty, and c_adjust_invest is "1".
TEST_F(StockOperationPacketTest, AnEntryHeadLeavesWhatItIsNotGivenAtZeroOrEmpty) {
    TqmPackage packet;
    AddStockEntryHead(packet,
                      {.Code = QStringLiteral("207"),
                       .Date = QStringLiteral("20261221"),
                       .TargetFund = QStringLiteral("3"),
                       .EnableDate = QStringLiteral("20261222"),
                       .Memo = QStringLiteral("批量")},
                      kWorkstation);
    QStringList values;
    // The order of this list has to match the expected values below, as they are paired by
    // position.
    for (const char* field :
         {"l_fund_id", "l_basecombi_id", "l_target_fund", "l_operate_disable_date", "en_occur_amount", "c_invest_type",
          "c_target_invest_type", "c_adjust_invest", "vc_stockholder_id", "vc_bind_seat", "vc_inter_code",
          "vc_busin_opflag", "vc_memo", "vc_mac"}) {
        values.append(item(packet, field));
    }
    EXPECT_EQ(values, (QStringList{"0", "0", "3", "0", "0", "", "", "1", "0", "0", "", "207", "批量", "MAC"}));
    // The size of the common head. A code merge adds two fields to it.
    EXPECT_EQ(packet.Count(), 30);
}

// Compares the whole packet, names and order included, so an extra, missing or moved field fails.
// The target fund repeats the source fund, the target combi is 0, and c_adjust_invest is 0 instead
// of the head's default 1. The new code and the trade date follow after the 30 fields of the head.
TEST_F(StockOperationPacketTest, ACodeMergeSendsItsFundCombiHolderAndCodesAroundTheCommonHead) {
    const TqmPackage packet =
        CodeMergePacket({QStringLiteral("20261221"), QStringLiteral("1"), QStringLiteral("11"),
                         QStringLiteral("20261222"), QStringLiteral("2"), QStringLiteral("A001"), QStringLiteral("S01"),
                         QStringLiteral("600000SH"), QStringLiteral("600001SH"), QStringLiteral("合并"), 20261220});
    QStringList sent;
    for (int i = 0; i < packet.Count(); ++i) {
        const QString name = packet.Name(i);
        // CodeMergePacket is given no workstation here, so these three values depend on the
        // machine. Only their place in the packet is checked.
        const bool workstation = name == u"vc_computer_name" || name == u"vc_mac" || name == u"vc_volserial_no";
        sent.append(name + u'=' + (workstation ? QStringLiteral("*") : item(packet, name.toLatin1().constData())));
    }
    EXPECT_EQ(sent, (QStringList{"l_busin_no=0",
                                 "l_batch_no=0",
                                 "l_date=20261221",
                                 "l_fund_id=1",
                                 "l_basecombi_id=11",
                                 "l_target_fund=1",
                                 "l_target_combi=0",
                                 "l_operate_enable_date=20261222",
                                 "l_operate_disable_date=0",
                                 "l_operator_no=1001",
                                 "l_check_operator=0",
                                 "l_frozen_no=0",
                                 "en_occur_amount=0",
                                 "en_price=0",
                                 "en_occur_cost=0",
                                 "en_occur_profit=0",
                                 "c_invest_type=2",
                                 "c_target_invest_type=1",
                                 "c_adjust_invest=0",
                                 "c_check_flag=2",
                                 "c_deal_flag=0",
                                 "vc_stockholder_id=A001",
                                 "vc_bind_seat=S01",
                                 "vc_busin_opflag=231",
                                 "vc_inter_code=600000SH",
                                 "vc_memo=合并",
                                 "vc_check_memo=",
                                 "vc_computer_name=*",
                                 "vc_mac=*",
                                 "vc_volserial_no=*",
                                 "vc_target_stock=600001SH",
                                 "l_trade_date=20261220"}));
}

} // namespace
