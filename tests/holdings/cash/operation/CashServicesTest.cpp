/*
 * Drives the cash entry and review services end to end: a TCashOperation becomes a packet,
 * SendOperation delivers it, and the outcome is read back by SQL from tcashbusiness, tassetday and
 * tcurrents. Parameter 30206 picks the path: set to "1", an entry is stored pending until a second
 * packet built from the stored row passes or refuses it; otherwise it is applied at once. Rows are
 * compared as text joined with bars, so the expected strings depend on the column order in the
 * query helpers.
 */
#include <gtest/gtest.h>

#include "holdings/cash/operation/CashOperation.h"
#include "tests/holdings/cash/CashFixture.h"

namespace {

class CashServicesTest : public CashFixture {
protected:
    /// The cash window shows its review page, so futures-margin entries wait.
    void reviewOn() { setParameter(30206, QStringLiteral("1")); }

    // An entry for unit 11 of fund 1, valid apart from what a test changes. Code and amount stay
    // text, so a case can pass "0.00" exactly as typed.
    static TCashOperation entry(const char* code, const char* amount) {
        TCashOperation op;
        op.Date = QStringLiteral("20261224");
        op.FundId = QStringLiteral("1");
        op.AssetId = QStringLiteral("11");
        op.OperateEnableDate = QStringLiteral("20261224");
        op.OccurBalance = QString::fromLatin1(amount);
        op.BusinOpFlag = QString::fromLatin1(code);
        op.Memo = QStringLiteral("录入");
        op.CurrencyNo = QStringLiteral("CNY");
        return op;
    }

    /// Sends the packet to svc_change_ast; the reply or the error text.
    int send(const TqmPackage& packet, QString& reply) {
        return SendOperation(QStringLiteral("svc_change_ast"), packet, reply);
    }

    // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that returns
    // a value. After a failed send the caller still goes on, with whatever ReadOperationReply
    // makes of the error text.
    TOperationReply enter(const char* code, const char* amount) {
        QString reply;
        EXPECT_GE(send(CashEntryPacket(entry(code, amount)), reply), 0) << reply.toStdString();
        return ReadOperationReply(reply);
    }

    /// The review packet of the stored row as the review listing gives it.
    TqmPackage reviewOf(const QString& businNo, const char* flag) {
        // The column order here must match the indexes 0 to 5 below. A row that is not found gives
        // empty fields instead of an index error, since value() returns a default.
        const QStringList stored = rows(
            QStringLiteral("select l_busin_no, l_batch_no, l_operator_no, vc_busin_opflag, en_occur_balance, vc_memo "
                           "from tcashbusiness where l_busin_no = ") +
            businNo);
        const QStringList fields = stored.value(0).split(u'|');
        // Code and amount are placeholders; the stored row's own values replace them, so the
        // packet carries what the service saved.
        TCashOperation op = entry("108", "0");
        op.BusinNo = fields.value(0);
        op.BatchNo = fields.value(1);
        op.OperatorNo = fields.value(2);
        op.BusinOpFlag = fields.value(3);
        op.OccurBalance = fields.value(4);
        op.Memo = fields.value(5);
        return CashReviewPacket(op, QString::fromLatin1(flag), QStringLiteral("同意"), false);
    }

    // Columns are unit, current cash, frozen, futures and futures frozen balance. No date or
    // currency filter is applied, so an unexpected extra day row would break the comparison too.
    QStringList unitCash() {
        return rows(QStringLiteral("select l_asset_id, en_current_cash, en_frozen_balance, en_futures_balance, "
                                   "en_future_frozen_balance from tassetday order by l_asset_id"));
    }
    QStringList journal() {
        return rows(QStringLiteral("select l_serial_no, l_busin_no, l_asset_id, vc_currency_no, vc_busin_opflag, "
                                   "en_occur_balance, en_post_balance from tcurrents order by l_serial_no"));
    }
    // Later tests pick fields by position: 3 is the check flag, 4 the check operator. The closing
    // own/other column tells whether the row heads its own batch without fixing a generated
    // number.
    QStringList operation(const QString& businNo) {
        return rows(QStringLiteral("select vc_busin_opflag, en_occur_balance, l_operator_no, c_check_flag, "
                                   "l_check_operator, vc_check_memo, vc_memo, c_del_status, c_deal_flag, "
                                   "c_gx_cash_linked_status, case when l_batch_no = l_busin_no then 'own' else "
                                   "'other' end from tcashbusiness where l_busin_no = ") +
                    businNo);
    }
};

const QStringList kCashBefore = {QStringLiteral("11|10000|300|2000|40"), QStringLiteral("12|7000|0|0|0")};

TEST_F(CashServicesTest, AnEntryWaitingForReviewLeavesAPendingRowAndTheCashAsItWas) {
    reviewOn();
    login(1002);
    const TOperationReply reply = enter("108", "500");
    EXPECT_EQ(reply.Check, QStringLiteral("1"));
    // Flag 1 with check operator 0 and an empty check memo is the pending state.
    EXPECT_EQ(operation(reply.BusinNo), QStringList{QStringLiteral("108|500|1002|1|0||录入|0|0|0|own")});
    EXPECT_EQ(unitCash(), kCashBefore);
    EXPECT_EQ(journal(), QStringList());
}

TEST_F(CashServicesTest, APassAppliesTheStoredOperationOnce) {
    reviewOn();
    login(1002);
    const QString businNo = enter("108", "500").BusinNo;
    // The reviewer differs from the maker because a review of one's own entry is refused by
    // default.
    login(1001);
    QString reply;
    ASSERT_GE(send(reviewOf(businNo, "3"), reply), 0) << reply.toStdString();
    // Code 108 raises frozen and futures balance together: 300 + 500 = 800 and 2000 + 500 = 2500,
    // with current cash left at 10000.
    EXPECT_EQ(unitCash(), (QStringList{QStringLiteral("11|10000|800|2500|40"), QStringLiteral("12|7000|0|0|0")}));
    const TOperationReply read = ReadOperationReply(reply);
    // The journal's serial number must equal the one in the reply. Its post balance is the current
    // cash, 10000, not the futures balance that moved.
    EXPECT_EQ(journal(), QStringList{read.CurrentNo + u'|' + businNo + QStringLiteral("|11|CNY|108|500|10000")});
    // The pass sets flag 3 and the reviewer, keeps 1002 as maker, and puts the operation's name
    // before the reviewer's "同意".
    EXPECT_EQ(operation(businNo),
              QStringList{QStringLiteral("108|500|1002|3|1001|期货保证金增加(手工):同意|录入|0|0|0|own")});

    QString again;
    // A second pass must not book again: balances stay at 800 and 2500, and the journal keeps its
    // single row.
    EXPECT_LT(send(reviewOf(businNo, "3"), again), 0);
    EXPECT_FALSE(again.isEmpty());
    EXPECT_EQ(unitCash(), (QStringList{QStringLiteral("11|10000|800|2500|40"), QStringLiteral("12|7000|0|0|0")}));
    EXPECT_EQ(journal().size(), 1);
}

TEST_F(CashServicesTest, ARefusalChangesNoBalance) {
    reviewOn();
    login(1002);
    const QString businNo = enter("171", "30").BusinNo;
    login(1001);
    QString reply;
    ASSERT_GE(send(reviewOf(businNo, "4"), reply), 0) << reply.toStdString();
    // mid(3, 2) takes check flag and check operator: a refusal is recorded with its reviewer
    // although no money moves.
    EXPECT_EQ(operation(businNo).value(0).split(u'|').mid(3, 2), QStringList({"4", "1001"}));
    EXPECT_EQ(unitCash(), kCashBefore);
    EXPECT_EQ(journal(), QStringList());
}

// unit11 is the whole expected row of unit 11, so a code that touches a wrong column fails as
// well.
struct EffectCase {
    const char* code;
    const char* unit11;
    const char* amount = "100";
};

class CashEffectTest : public CashServicesTest, public testing::WithParamInterface<EffectCase> {};

TEST_P(CashEffectTest, AnEntryWithoutReviewIsAppliedAtOnce) {
    const TOperationReply reply = enter(GetParam().code, GetParam().amount);
    EXPECT_NE(reply.Check, QStringLiteral("1"));
    EXPECT_FALSE(reply.CurrentNo.isEmpty());
    EXPECT_EQ(unitCash(), (QStringList{QString::fromLatin1(GetParam().unit11), QStringLiteral("12|7000|0|0|0")}));
    // Flag 2 marks a row applied without review, as against 1 for pending and 3 for passed.
    EXPECT_EQ(operation(reply.BusinNo).value(0).split(u'|').value(3), QStringLiteral("2"));
    EXPECT_EQ(journal().size(), 1);
}

// Starting from 11|10000|300|2000|40, code 108 adds 100 to frozen and futures, 110 to futures
// alone, 151 to current cash as well, and 171 to the futures frozen balance. The codes 109, 111,
// 152 and 172 take away in the same columns. Code 172 uses 30 because that balance holds just 40.
INSTANTIATE_TEST_SUITE_P(
    Codes, CashEffectTest,
    testing::Values(EffectCase{"108", "11|10000|400|2100|40"}, EffectCase{"109", "11|10000|200|1900|40"},
                    EffectCase{"110", "11|10000|300|2100|40"}, EffectCase{"111", "11|10000|300|1900|40"},
                    EffectCase{"151", "11|10100|400|2100|40"}, EffectCase{"152", "11|9900|200|1900|40"},
                    EffectCase{"171", "11|10000|300|2000|140"}, EffectCase{"172", "11|10000|300|2000|10", "30"}),
    [](const testing::TestParamInfo<EffectCase>& info) { return std::string("Code") + info.param.code; });

/// An entry that changes nothing, refused with the text its dialog gives for it.
struct NothingCase {
    const char* code;
    const char* amount;
    const char* share;
    const char* refusal;
};

class CashNothingTest : public CashServicesTest, public testing::WithParamInterface<NothingCase> {};

TEST_P(CashNothingTest, AnEntryOfNothingIsRefusedLeavingNothing) {
    const NothingCase& c = GetParam();
    TCashOperation op = entry(c.code, c.amount);
    op.OccurShare = QString::fromLatin1(c.share);
    QString reply;
    EXPECT_LT(send(CashEntryPacket(op), reply), 0);
    EXPECT_EQ(reply, QString::fromUtf8(c.refusal));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcashbusiness")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(unitCash(), kCashBefore);
    EXPECT_EQ(journal(), QStringList());
}

// Codes 101 and 102 are judged by the amount, 131 and 132 by the share. The texts are compared
// exactly, and the share message ends in a full stop where the amount message has none.
INSTANTIATE_TEST_SUITE_P(Codes, CashNothingTest,
                         testing::Values(NothingCase{"101", "0", "", "请输入调整金额"},
                                         NothingCase{"102", "0.00", "", "请输入调整金额"},
                                         NothingCase{"132", "0", "0", "请输入调整份额."},
                                         NothingCase{"131", "0", "0.00", "请输入调整份额."}),
                         [](const testing::TestParamInfo<NothingCase>& info) {
                             return std::string("Code") + info.param.code;
                         });

TEST_F(CashServicesTest, ACodeWithoutAServedEffectIsRefusedLeavingNothing) {
    QString reply;
    EXPECT_LT(send(CashEntryPacket(entry("141", "100")), reply), 0);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcashbusiness")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(unitCash(), kCashBefore);
}

TEST_F(CashServicesTest, ACodeOfAnotherServiceIsRefused) {
    QString reply;
    // The same packet content is accepted by svc_change_ast, so the service name is what differs
    // here.
    EXPECT_LT(SendOperation(QStringLiteral("svc_fro_asset"), CashEntryPacket(entry("108", "100")), reply), 0);
    EXPECT_EQ(unitCash(), kCashBefore);
}

TEST_F(CashServicesTest, AnEntryOnAUnitWithoutTheOperateRightIsRefused) {
    TCashOperation op = entry("108", "100");
    // Unit 12 replaces unit 11, for which an equal entry succeeds in CashEffectTest.
    op.AssetId = QStringLiteral("12");
    QString reply;
    EXPECT_LT(send(CashEntryPacket(op), reply), 0);
    EXPECT_EQ(unitCash(), kCashBefore);
}

TEST_F(CashServicesTest, AReviewNeedsTheReviewRight) {
    reviewOn();
    const QString businNo = enter("108", "500").BusinNo;
    login(1002);
    QString reply;
    EXPECT_LT(send(reviewOf(businNo, "3"), reply), 0);
    EXPECT_EQ(operation(businNo).value(0).split(u'|').value(3), QStringLiteral("1"));
    EXPECT_EQ(unitCash(), kCashBefore);
}

/// The service itself refuses a review by the operator who entered the row, unless 30301 allows it.
TEST_F(CashServicesTest, TheMakerReviewsHisOwnEntryOnlyWhenSelfReviewIsAllowed) {
    reviewOn();
    login(1002);
    const QString businNo = enter("171", "30").BusinNo;
    // The row is reassigned to 1001 by SQL. That operator's reviews succeed in the tests above,
    // which leaves the ownership of the row as the reason for the refusal.
    execute(QStringLiteral("update tcashbusiness set l_operator_no = 1001 where l_busin_no = ") + businNo);
    login(1001);
    QString reply;
    EXPECT_LT(send(reviewOf(businNo, "4"), reply), 0);
    EXPECT_TRUE(reply.contains(QStringLiteral("不允许复核自己的操作记录!"))) << reply.toStdString();
    EXPECT_EQ(operation(businNo).value(0).split(u'|').mid(3, 2), QStringList({"1", "0"}));
    // Own reviews allowed, up to the self-review limit (its default 0 refuses every amount).
    setParameter(30301, QStringLiteral("1"));
    // The entry of 30 lies within a limit of 100, so the same packet contents now go through.
    setParameter(30221, QStringLiteral("100"));
    ASSERT_GE(send(reviewOf(businNo, "4"), reply), 0) << reply.toStdString();
    EXPECT_EQ(operation(businNo).value(0).split(u'|').mid(3, 2), QStringList({"4", "1001"}));
}

TEST_F(CashServicesTest, ADeletedOrProcessedRowCannotBeReviewed) {
    reviewOn();
    for (const char* mark : {"c_del_status", "c_deal_flag"}) {
        const QString businNo = enter("108", "500").BusinNo;
        // arg() fills in the column name before the number is appended, and a new row per pass
        // keeps the two marks apart.
        execute(QStringLiteral("update tcashbusiness set %1 = '1' where l_busin_no = ").arg(QLatin1String(mark)) +
                businNo);
        QString reply;
        EXPECT_LT(send(reviewOf(businNo, "4"), reply), 0) << mark;
        EXPECT_EQ(operation(businNo).value(0).split(u'|').value(3), QStringLiteral("1")) << mark;
    }
}

} // namespace
