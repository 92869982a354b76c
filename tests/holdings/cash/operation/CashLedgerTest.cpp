// The cash services' effects of the manual codes: freezes, their cancellations, cash changes, pay-ins and shares,
// on the rows of data/cashfrozen.sql.
#include <gtest/gtest.h>

#include "holdings/cash/operation/CashFrozenRules.h"
#include "holdings/cash/operation/CashOperation.h"
#include "holdings/cash/operation/CashShareRules.h"
#include "tests/holdings/cash/CashFrozenFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Common base of the ledger tests. freeze() and cancel() describe operations on unit 11 of fund 1
// dated 20261224, and send() passes the packet to a service and parses its reply. The tests then
// read the tables to see what changed; unit 11 starts at 10000|1200|100|0, which the expected
// balances build on.
class CashLedgerTest : public CashFrozenFixture {
protected:
    // With the default dates the freeze starts on its own business date and so acts at once.
    // Freeze is not set here; a test that needs an unfreeze must set it on the returned entry.
    static TFrozenEntry freeze(const char* amount, const char* enable = "20261224", const char* disable = "20261231") {
        TFrozenEntry entry;
        entry.Date = QStringLiteral("20261224");
        entry.FundId = QStringLiteral("1");
        entry.AssetId = QStringLiteral("11");
        entry.EnableDate = QString::fromLatin1(enable);
        entry.EnablePoint = QStringLiteral("0");
        entry.DisableDate = QString::fromLatin1(disable);
        entry.EnableFlag = QStringLiteral("1");
        entry.Amount = QString::fromLatin1(amount);
        entry.Influence = QStringLiteral("1");
        entry.Memo = QStringLiteral("资金冻结(手工):测试");
        entry.CurrencyNo = QStringLiteral("CNY");
        return entry;
    }
    // The serial names the freeze record to cancel, and the code has to suit that record's kind or
    // the service refuses.
    static TCancelFrozenEntry cancel(const char* serial, const char* code, const char* amount) {
        TCancelFrozenEntry entry;
        entry.Date = QStringLiteral("20261224");
        entry.FundId = QStringLiteral("1");
        entry.AssetId = QStringLiteral("11");
        entry.CancelDate = QStringLiteral("20261224");
        entry.FrozenNo = QString::fromLatin1(serial);
        entry.Amount = QString::fromLatin1(amount);
        entry.Code = QString::fromLatin1(code);
        entry.CurrencyNo = QStringLiteral("CNY");
        return entry;
    }
    // Any negative result counts as -1 and any other as 0, so expected is one of these two. A
    // mismatch is recorded with the reply text but does not stop the test, and the reply is parsed
    // either way.
    TOperationReply send(const QString& service, const TqmPackage& packet, int expected = 0) {
        QString reply;
        const int result = SendOperation(service, packet, reply);
        EXPECT_EQ(result < 0 ? -1 : 0, expected) << reply.toStdString();
        m_reply = reply;
        return ReadOperationReply(reply);
    }
    // Raw text of the latest reply, overwritten by each send(), kept so that a test can look for
    // the wording of a refusal.
    QString m_reply;
};

TEST_F(CashLedgerTest, AnImmediateFreezeRecordsItsDetailAndFreezesTheUnitsCash) {
    const TOperationReply reply = send(QStringLiteral("svc_fro_asset"), FrozenPacket(freeze("500")));
    // "0" goes with an operation that took effect at once; the queued freeze further down gets
    // "1".
    EXPECT_EQ(reply.Check, QStringLiteral("0"));
    // Only the frozen column moves, 1200 + 500 = 1700; the cash itself stays at 10000.
    EXPECT_EQ(unit(11), QStringList{QStringLiteral("10000|1700|100|0")});
    // Serials 7001 to 7005 are the rows loaded beforehand. Leaving them out selects the new record
    // without knowing its serial.
    EXPECT_EQ(rows(QStringLiteral("select l_date, l_busin_no, l_fund_id, l_asset_id, vc_currency_no, c_cash_back_flag, "
                                  "en_bail_balance, l_cash_expire_date, c_enable_flag, c_status, l_operator_no, "
                                  "l_busin_flag, c_busin_type, vc_remarks from tcashfrozendetail where l_serial_no "
                                  "not between 7001 and 7005")),
              QStringList{QStringLiteral("20261224|") + reply.BusinNo +
                          QStringLiteral("|1|11|CNY|1|500|20261231|1|1|1001|60101|4|资金冻结(手工):测试")});
    // The business number ties the current record to the operation, and its serial must be the
    // CurrentNo that the reply reported.
    EXPECT_EQ(rows(QStringLiteral("select l_serial_no, vc_busin_opflag, en_occur_balance from tcurrents where "
                                  "l_busin_no = ") +
                   reply.BusinNo),
              QStringList{reply.CurrentNo + QStringLiteral("|103|500")});
    // Fund 1 is linked to the counter while the linkage is off: the row needs no linkage.
    EXPECT_EQ(
        rows(QStringLiteral("select c_gx_cash_linked_status from tcashbusiness where l_busin_no = ") + reply.BusinNo),
        QStringList{QStringLiteral("0")});
}

// The kind of operation follows from three columns together: freeze or unfreeze, the sign of the
// amount, and the disable date. An unfreeze of 30 is flagged 60103 when it ends on 20261230 but
// 40243 when it ends on 99991231.
struct FreezeCase : testsupport::LabelledCase {
    bool freeze;
    const char* amount;
    const char* enable;
    const char* disable;
    const char* unit11; ///< cash|frozen|unfrozen|share after
    const char* flag;   ///< the record's business flag
};

// Uses WithParamInterface because the base is already a test fixture; TestWithParam would bring in
// testing::Test a second time.
class CashFreezeEffectTest : public CashLedgerTest, public testing::WithParamInterface<FreezeCase> {};

TEST_P(CashFreezeEffectTest, TheRecordAndTheBalanceFollowTheKindDateAndSign) {
    const FreezeCase& c = GetParam();
    TFrozenEntry entry = freeze(c.amount, c.enable, c.disable);
    // Must be set before FrozenPacket reads the entry, since freeze() leaves the kind at its
    // default.
    entry.Freeze = c.freeze;
    send(QStringLiteral("svc_fro_asset"), FrozenPacket(entry));
    EXPECT_EQ(unit(11), QStringList{QString::fromLatin1(c.unit11)});
    EXPECT_EQ(rows(QStringLiteral("select l_busin_flag from tcashfrozendetail where l_serial_no not between 7001 and "
                                  "7005")),
              QStringList{QString::fromLatin1(c.flag)});
}

// A freeze moves the frozen column: 1200 + 500 = 1700, or 1200 - 200 = 1000. An unfreeze leaves
// that column alone and moves the next one: 100 + 30 = 130, or 100 - 30 = 70. The last row starts
// a day after the business date, so its record is written with 60101 while the balance stays at
// 1200.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CashFreezeEffectTest,
    testing::Values(
        FreezeCase{{"ForcedIncrease"}, true, "500", "20261224", "99991231", "10000|1700|100|0", "40241"},
        FreezeCase{{"ForcedDecrease"}, true, "-200", "20261224", "99991231", "10000|1000|100|0", "40242"},
        FreezeCase{{"Unfreeze"}, false, "30", "20261224", "20261230", "10000|1200|130|0", "60103"},
        FreezeCase{{"ForcedUnfreezeIncrease"}, false, "30", "20261224", "99991231", "10000|1200|130|0", "40243"},
        FreezeCase{{"ForcedUnfreezeDecrease"}, false, "-30", "20261224", "99991231", "10000|1200|70|0", "40244"},
        FreezeCase{{"ForwardFreezeWaitsForItsDate"}, true, "500", "20261225", "20261231", "10000|1200|100|0", "60101"}),
    testsupport::byLabel);

TEST_F(CashLedgerTest, ACancellationEndsTheRecordAndGivesTheCashBackOnce) {
    const TOperationReply reply =
        send(QStringLiteral("svc_cancelfro"), CancelFrozenPacket(cancel("7001", "105", "300")));
    // The cancelled 300 leaves the frozen column, 1200 - 300 = 900.
    EXPECT_EQ(unit(11), QStringList{QStringLiteral("10000|900|100|0")});
    EXPECT_EQ(
        rows(QStringLiteral("select c_status, l_cash_cancel_date from tcashfrozendetail where l_serial_no = 7001")),
        QStringList{QStringLiteral("2|20261224")});
    // A cancellation gets its own business row, which points to the freeze through l_frozen_no.
    EXPECT_EQ(rows(QStringLiteral("select vc_busin_opflag, l_frozen_no, c_gx_cash_linked_status from tcashbusiness "
                                  "where l_busin_no = ") +
                   reply.BusinNo),
              QStringList{QStringLiteral("105|7001|0")});

    // Repeating the same request must fail. If it were booked again, the frozen amount would drop
    // from 900 to 600.
    send(QStringLiteral("svc_cancelfro"), CancelFrozenPacket(cancel("7001", "105", "300")), -1);
    EXPECT_TRUE(m_reply.contains(QStringLiteral("已经被取消"))) << m_reply.toStdString();
    EXPECT_EQ(unit(11), QStringList{QStringLiteral("10000|900|100|0")});
}

TEST_F(CashLedgerTest, ACancellationOfTheOtherKindIsRefused) {
    // Code 105 is accepted for record 7001 but not for 7002, so the serial alone is not enough.
    send(QStringLiteral("svc_cancelfro"), CancelFrozenPacket(cancel("7002", "105", "50")), -1);
    EXPECT_EQ(rows(QStringLiteral("select c_status from tcashfrozendetail where l_serial_no = 7002")),
              QStringList{QStringLiteral("1")});
    // The refusal must also leave no business row behind, besides keeping the record at status 1.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcashbusiness")), QStringList{QStringLiteral("0")});
}

TEST_F(CashLedgerTest, AQueuedFreezeChangesNothingUntilItIsPassed) {
    // Has to come before the send, because it makes code 103 wait for a review instead of taking
    // effect.
    SetCashCodeWaits(QStringLiteral("103"), true);
    const TOperationReply reply = send(QStringLiteral("svc_fro_asset"), FrozenPacket(freeze("500")));
    EXPECT_EQ(reply.Check, QStringLiteral("1"));
    EXPECT_EQ(unit(11), QStringList{QStringLiteral("10000|1200|100|0")});
    // Five is the number of rows loaded beforehand, so no freeze record exists while the operation
    // waits.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcashfrozendetail")), QStringList{QStringLiteral("5")});

    // Rebuilds the waiting operation by hand. Its numbers must come from the reply so that the
    // review reaches the same business row.
    TCashOperation stored;
    stored.BusinNo = reply.BusinNo;
    stored.BatchNo = reply.BatchNo;
    stored.Date = QStringLiteral("20261224");
    stored.FundId = QStringLiteral("1");
    stored.AssetId = QStringLiteral("11");
    stored.OperatorNo = QStringLiteral("1002");
    stored.OccurBalance = QStringLiteral("500");
    stored.BusinOpFlag = QStringLiteral("103");
    stored.CurrencyNo = QStringLiteral("CNY");
    // Operator 1002 is given a right on unit 11 of fund 1 before logging in to review.
    execute(QStringLiteral("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, "
                           "vc_rights) values (-1, 1002, '2', 1, 11, '3')"));
    login(1002);
    // The review goes to the same service as the entry, with check flag "3" passing it.
    send(QStringLiteral("svc_fro_asset"), CashReviewPacket(stored, QStringLiteral("3"), QStringLiteral("同意"), false));
    EXPECT_EQ(unit(11), QStringList{QStringLiteral("10000|1700|100|0")});
    // The expiry date was not set in stored, so 20261231 shows that the record takes it from the
    // operation queued earlier.
    EXPECT_EQ(
        rows(QStringLiteral("select en_bail_balance, l_cash_expire_date from tcashfrozendetail where l_busin_no = ") +
             reply.BusinNo),
        QStringList{QStringLiteral("500|20261231")});
}

struct CashCodeCase : testsupport::LabelledCase {
    const char* code;
    const char* columns; ///< cash|payin|payin total|payout|payout total of unit 11 after 100
};

// One request per code, each starting from the same balances, so a row shows the effect of its
// code alone.
class CashCodeEffectTest : public CashLedgerTest, public testing::WithParamInterface<CashCodeCase> {};

TEST_P(CashCodeEffectTest, TheCodeMovesItsColumns) {
    TCashOperation entry;
    entry.Date = QStringLiteral("20261224");
    entry.FundId = QStringLiteral("1");
    entry.AssetId = QStringLiteral("11");
    entry.OperateEnableDate = QStringLiteral("20261224");
    entry.OccurBalance = QStringLiteral("100");
    entry.BusinOpFlag = QString::fromLatin1(GetParam().code);
    entry.CurrencyNo = QStringLiteral("CNY");
    send(QStringLiteral("svc_change_ast"), CashEntryPacket(entry));
    EXPECT_EQ(rows(QStringLiteral("select en_current_cash, en_payin_balance, en_payin_total, en_payout_balance, "
                                  "en_payout_total from tassetday where l_asset_id = 11")),
              QStringList{QString::fromLatin1(GetParam().columns)});
}

// Pay-in and pay-out codes move the cash and two columns of their own. 121 raises cash and both
// pay-in columns by 100, and 123 takes 100 off all three, which may leave the pay-in columns at
// -100. 124 undoes a pay-out, so cash rises to 10100 while the pay-out columns fall to -100. The
// codes 101, 102, 155 and 156 touch cash only.
INSTANTIATE_TEST_SUITE_P(Codes, CashCodeEffectTest,
                         testing::Values(CashCodeCase{{"Addition"}, "101", "10100|0|0|0|0"},
                                         CashCodeCase{{"Reduction"}, "102", "9900|0|0|0|0"},
                                         CashCodeCase{{"PayIn"}, "121", "10100|100|100|0|0"},
                                         CashCodeCase{{"PayOut"}, "122", "9900|0|0|100|100"},
                                         CashCodeCase{{"PayInReduction"}, "123", "9900|-100|-100|0|0"},
                                         CashCodeCase{{"PayOutReduction"}, "124", "10100|0|0|-100|-100"},
                                         CashCodeCase{{"PledgeIn"}, "155", "10100|0|0|0|0"},
                                         CashCodeCase{{"PledgeOut"}, "156", "9900|0|0|0|0"}),
                         testsupport::byLabel);

TEST_F(CashLedgerTest, AShareChangeMovesTheFundsOrTheUnitsShare) {
    TShareEntry entry;
    entry.Date = QStringLiteral("20261224");
    entry.FundId = QStringLiteral("1");
    entry.AssetId = QStringLiteral("11");
    entry.EnableDate = QStringLiteral("20261224");
    entry.Code = QStringLiteral("132");
    entry.Share = QStringLiteral("40");
    entry.CurrencyNo = QStringLiteral("CNY");
    // With false the change is booked on the fund: code 132 takes 40 from its share of 100 and
    // leaves 60.
    send(QStringLiteral("svc_change_ast"), SharePacket(entry, false));
    EXPECT_EQ(rows(QStringLiteral("select en_fund_share from tfundasset where l_fund_id = 1")),
              QStringList{QStringLiteral("60")});

    // The entry is reused, so its date and currency carry over; fund, unit, code and share must
    // all be replaced.
    entry.FundId = QStringLiteral("2");
    entry.AssetId = QStringLiteral("21");
    entry.Code = QStringLiteral("131");
    entry.Share = QStringLiteral("25");
    send(QStringLiteral("svc_change_ast"), SharePacket(entry, true));
    // With true the change goes to the unit, 100 + 25 = 125, and the fund's own share must stay at
    // 100.
    EXPECT_EQ(unit(21), QStringList{QStringLiteral("100|0|0|125")});
    EXPECT_EQ(rows(QStringLiteral("select en_fund_share from tfundasset where l_fund_id = 2")),
              QStringList{QStringLiteral("100")});
}

// A type of the same name stands in the cash operation tests with other members; the unnamed
// namespace keeps the two apart.
struct MemoCase : testsupport::LabelledCase {
    bool freeze;
    const char* remark;
    const char* influence;
    const char* memo;
};

class FrozenMemoTest : public CashFrozenFixture, public testing::WithParamInterface<MemoCase> {};

TEST_P(FrozenMemoTest, TheRemarkFollowsTheNameBehindAColonOnlyWhenGiven) {
    const MemoCase& c = GetParam();
    // The remark and the expected memo hold Chinese text and need UTF-8 decoding; the influence is
    // a plain digit.
    EXPECT_EQ(FrozenMemo(c.freeze, QString::fromUtf8(c.remark), QString::fromLatin1(c.influence)),
              QString::fromUtf8(c.memo));
}

// The influence text depends on "0" alone: it is added with or without a remark, and after the
// remark when there is one. The colon appears only together with a remark.
INSTANTIATE_TEST_SUITE_P(
    Memos, FrozenMemoTest,
    testing::Values(
        MemoCase{{"FreezeWithoutRemark"}, true, "", "1", "资金冻结(手工)"},
        MemoCase{{"UnfreezeWithRemark"}, false, "到期", "1", "资金解冻(手工):到期"},
        MemoCase{{"WithoutRemarkOrTPlusZeroInfluence"}, true, "", "0", "资金冻结(手工)(不影响T+0可用)"},
        MemoCase{
            {"WithRemarkWithoutTPlusZeroInfluence"}, false, "保证金", "0", "资金解冻(手工):保证金(不影响T+0可用)"}),
    testsupport::byLabel);

} // namespace
