/*
 * Checks how cash operations are turned into requests and how replies are read, without sending
 * anything. marginDecrease() supplies an entry and storedDecrease() adds what the stored row has
 * gained; the packet tests turn these into packets, then compare the field names in order and
 * selected values. The packet tests use CashFixture for the operator and workstation values. The
 * review memos, the service chosen for a code, the exchange string and the reply reader are tested
 * on plain values.
 */
#include <gtest/gtest.h>

#include "common/comm/qmComm.h"
#include "holdings/cash/operation/CashOperation.h"
#include "platform/base/Gbk.h"
#include "tests/holdings/cash/CashFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

/// A futures-margin decrease as the cash change dialog enters it.
TCashOperation marginDecrease() {
    // The target fund, target asset and disable date stay unset, yet the packet still has to list
    // their fields.
    TCashOperation op;
    op.Date = QStringLiteral("20261224");
    op.FundId = QStringLiteral("1");
    op.AssetId = QStringLiteral("11");
    op.OperateEnableDate = QStringLiteral("20261224");
    op.OccurBalance = QStringLiteral("500");
    op.BusinOpFlag = QStringLiteral("109");
    op.Memo = QStringLiteral("期货保证金减少(手工):调仓");
    op.CurrencyNo = QStringLiteral("CNY");
    return op;
}

/// The row as the review listing shows it: entered by 1002, with an enable flag.
TCashOperation storedDecrease() {
    // Building on the entry keeps the two packet tests comparable: they differ only in the fields
    // set below.
    TCashOperation op = marginDecrease();
    op.BusinNo = QStringLiteral("41");
    op.BatchNo = QStringLiteral("41");
    op.EnableFlag = QStringLiteral("1");
    // Differs from the operator 1001 that the packets take from the session, so a swap of maker
    // and reviewer would show.
    op.OperatorNo = QStringLiteral("1002");
    return op;
}

TEST_F(CashFixture, EntryPacketFollowsTheCashChangeDialogsOrder) {
    const TqmPackage packet = CashEntryPacket(marginDecrease());
    // The whole list is compared, so a field that is added, dropped or moved fails the test.
    EXPECT_EQ(names(packet), QStringList({"l_busin_no",       "l_batch_no",
                                          "l_date",           "l_fund_id",
                                          "l_asset_id",       "l_target_fund",
                                          "l_target_asset",   "l_operate_enable_date",
                                          "c_enable_point",   "l_operate_disable_date",
                                          "l_operator_no",    "l_check_operator",
                                          "l_frozen_no",      "en_occur_balance",
                                          "c_check_flag",     "vc_busin_opflag",
                                          "vc_memo",          "vc_check_memo",
                                          "vc_computer_name", "vc_mac",
                                          "vc_volserial_no",  "vc_currency_no"}));
    // A new entry has no numbers yet and sends "0" for them and for the reviewer, with check flag
    // "2" and an empty check memo.
    EXPECT_EQ(QStringList({item(packet, "l_busin_no"), item(packet, "l_batch_no"), item(packet, "l_check_operator"),
                           item(packet, "c_check_flag"), item(packet, "vc_check_memo"), item(packet, "l_operator_no"),
                           item(packet, "en_occur_balance"), item(packet, "vc_busin_opflag")}),
              QStringList({"0", "0", "0", "2", "", "1001", "500", "109"}));
    EXPECT_EQ(item(packet, "vc_computer_name"), QStringLiteral("WS-TEST"));
    EXPECT_EQ(item(packet, "vc_mac"), QStringLiteral("00155DA1B2C3"));
    // Compared with the function's own result, so no machine-specific literal is needed.
    EXPECT_EQ(item(packet, "vc_volserial_no"), GetMachineIdEx());
}

TEST_F(CashFixture, EntryPacketOfASharesOperationCarriesTheShares) {
    TCashOperation op = marginDecrease();
    op.BusinOpFlag = QStringLiteral("131");
    op.OccurShare = QStringLiteral("1000");
    op.OccurBalance = QStringLiteral("0");
    const QStringList list = names(CashEntryPacket(op));
    // The share field must come directly behind the code. If it were absent, indexOf would give
    // -1, which cannot equal the right side, as that is at least 0.
    EXPECT_EQ(list.indexOf(QStringLiteral("en_occur_share")), list.indexOf(QStringLiteral("vc_busin_opflag")) + 1);
}

TEST_F(CashFixture, ReviewPacketListsTheCommonFieldsWithTheMakerAndTheReviewer) {
    const TqmPackage packet = CashReviewPacket(storedDecrease(), QStringLiteral("3"), QString(), false);
    // Unlike the entry, a review also carries c_enable_flag, placed before the operator.
    EXPECT_EQ(names(packet), QStringList({"l_busin_no",       "l_batch_no",
                                          "l_date",           "l_fund_id",
                                          "l_asset_id",       "l_target_fund",
                                          "l_target_asset",   "l_operate_enable_date",
                                          "c_enable_point",   "l_operate_disable_date",
                                          "c_enable_flag",    "l_operator_no",
                                          "l_check_operator", "l_frozen_no",
                                          "en_occur_balance", "c_check_flag",
                                          "vc_busin_opflag",  "vc_memo",
                                          "vc_check_memo",    "vc_computer_name",
                                          "vc_mac",           "vc_volserial_no",
                                          "vc_currency_no"}));
    // The maker 1002 stays in l_operator_no while the logged-in 1001 becomes l_check_operator.
    // Without a reason the stored memo passes unchanged and the check memo is just the name of the
    // code.
    EXPECT_EQ(QStringList({item(packet, "l_busin_no"), item(packet, "c_enable_flag"), item(packet, "l_operator_no"),
                           item(packet, "l_check_operator"), item(packet, "c_check_flag"), item(packet, "vc_memo"),
                           item(packet, "vc_check_memo")}),
              QStringList({"41", "1", "1002", "1001", "3", "期货保证金减少(手工):调仓", "期货保证金减少(手工)"}));
}

// stored, reason and batch are the inputs; memo and checkMemo are the results of two separate
// functions fed with the same reason.
struct MemoCase : LabelledCase {
    QString stored;
    QString reason;
    bool batch;
    QString memo;
    QString checkMemo;
};

class ReviewMemoTest : public testing::TestWithParam<MemoCase> {};

TEST_P(ReviewMemoTest, JoinsTheReasonAndCutsTheBytes) {
    const MemoCase& c = GetParam();
    EXPECT_EQ(CashReviewMemo(c.stored, c.reason, c.batch), c.memo);
    // The check memo starts from the name belonging to code 109, not from the stored memo, which
    // is not passed here.
    EXPECT_EQ(CashReviewCheckMemo(QStringLiteral("109"), c.reason, c.batch), c.checkMemo);
}

// Takes 20 bytes in GBK: nine Chinese characters of two bytes each and two brackets. The length
// limits below count such bytes, not characters.
const QString kName = QStringLiteral("期货保证金减少(手工)");

// A reason is joined to the stored memo by a dot, even when that memo is empty, and to the name by
// a colon. For several rows the batch text replaces the reason. In the lead-byte row 127 letters
// and a two-byte character make 129 bytes, over the limit of 128, so the whole character goes and
// nothing after it is kept. In the last row name and colon use 21 of 64 bytes, which leaves 43 of
// the 50 letters.
INSTANTIATE_TEST_SUITE_P(
    Memos, ReviewMemoTest,
    testing::Values(MemoCase{{"NoReason"}, QStringLiteral("备注"), QString(), false, QStringLiteral("备注"), kName},
                    MemoCase{{"Reason"},
                             QStringLiteral("备注"),
                             QStringLiteral("同意"),
                             false,
                             QStringLiteral("备注.同意"),
                             kName + QStringLiteral(":同意")},
                    MemoCase{{"SeveralRows"},
                             QStringLiteral("备注"),
                             QStringLiteral("同意"),
                             true,
                             QStringLiteral("备注(批量复核)"),
                             kName + QStringLiteral("(批量复核)")},
                    MemoCase{{"LeadByteAtTheMemoLimit"},
                             QString(127, u'a') + QStringLiteral("中b"),
                             QString(),
                             false,
                             QString(127, u'a'),
                             kName},
                    MemoCase{{"ReviewMemoCutToSixtyFourBytes"},
                             QString(),
                             QString(50, u'x'),
                             false,
                             u'.' + QString(50, u'x'),
                             kName + u':' + QString(64 - 21, u'x')}),
    byLabel);

// An empty service means that the code has none.
struct ServiceCase : LabelledCase {
    const char* code;
    const char* service;
};

class CashOpServiceTest : public testing::TestWithParam<ServiceCase> {};

TEST_P(CashOpServiceTest, ChoosesTheServiceOfTheCode) {
    EXPECT_EQ(GetCashOpService(QString::fromLatin1(GetParam().code)), QString::fromLatin1(GetParam().service));
}

// Both transfer codes share one service, and the margin freeze 172 goes to the cash change
// service, not to the freeze service. Code 113, right after the valid 112, gives an empty string,
// as do 201 and an empty code.
INSTANTIATE_TEST_SUITE_P(Codes, CashOpServiceTest,
                         testing::Values(ServiceCase{{"Add"}, "101", "svc_change_ast"},
                                         ServiceCase{{"Freeze"}, "104", "svc_fro_asset"},
                                         ServiceCase{{"CancelFreeze"}, "105", "svc_cancelfro"},
                                         ServiceCase{{"Transfer"}, "107", "svc_move_asset"},
                                         ServiceCase{{"BatchTransfer"}, "112", "svc_move_asset"},
                                         ServiceCase{{"MarginFreeze"}, "172", "svc_change_ast"},
                                         ServiceCase{{"Exchange"}, "501", "svc_mavu_Exchange"},
                                         ServiceCase{{"StockCode"}, "201", ""}, ServiceCase{{"NoCode"}, "", ""},
                                         ServiceCase{{"Gap"}, "113", ""}),
                         byLabel);

TEST(CashExchangeString, EachValueIsFollowedByABar) {
    // The closing bar belongs to the format: four values give four bars, not three separators.
    EXPECT_EQ(
        CashExchangeString({{QStringLiteral("0"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("100")}}),
        QStringLiteral("0|11|12|100|"));
}

TEST(CashReply, ReadsTheFourItems) {
    // The current number is left out on purpose: a missing item must read as an empty string and
    // not disturb the other three.
    TqmPackage reply;
    reply.Add(QStringLiteral("c_check"), QStringLiteral("1"));
    reply.Add(QStringLiteral("l_busin_no"), QStringLiteral("7"));
    reply.Add(QStringLiteral("l_batch_no"), QStringLiteral("6"));
    // Goes through the packet's text form, the same form in which a service reply is handed to the
    // reader.
    const TOperationReply read = ReadOperationReply(reply.GetText());
    EXPECT_EQ(QStringList({read.Check, read.BusinNo, read.CurrentNo, read.BatchNo}), QStringList({"1", "7", "", "6"}));
}

} // namespace
