// The freeze and unfreeze dialog on real widgets offscreen: its OK checks, the forced change, the target balance,
// the availability questions, the negative-cash notice and the counter linkage's conditions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>

#include "common/syspublic/SysPublic.h"
#include "holdings/cash/dialogs/CashFrozenDlg.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/holdings/cash/CashFrozenFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Tests work on the dialog's widgets and then read back the business rows and the unit's balances,
// so both the messages and the booked result are covered.
class CashFrozenDlgTest : public CashFrozenFixture {
protected:
    std::unique_ptr<TfrCashFrozenDlg> openDialog(bool freeze, const char* asset = "11") {
        auto dialog = std::make_unique<TfrCashFrozenDlg>(nullptr, QStringLiteral("1"), QString::fromLatin1(asset),
                                                         QStringLiteral("CNY"));
        // The direction is set before the dialog is shown, so it already applies when the dialog
        // appears.
        dialog->IsFreeze = freeze;
        dialog->show();
        return dialog;
    }
    QStringList newFreezes() {
        // The query has neither a filter nor an order. It suits tests that start with an empty
        // table and book at most one row.
        return rows(QStringLiteral("select vc_busin_opflag, en_occur_balance, l_operate_enable_date, c_enable_point, "
                                   "l_operate_disable_date, c_influence_t0, vc_memo from tcashbusiness"));
    }
};

TEST_F(CashFrozenDlgTest, AForwardFreezeMustBeDatedAfterTheBusinessDate) {
    const auto dialog = openDialog(true);
    // The second type is the forward freeze. Its change handler moves the effective point to day
    // start and unlocks the influence.
    dialog->cboType->SetItemIndex(1);
    dialog->cboTypeChange();
    EXPECT_EQ(dialog->EnablePoint(), QStringLiteral("1"));
    EXPECT_TRUE(dialog->cbbInfluence->isEnabled());
    // The business date itself is the edge case: a forward freeze has to start later, so an equal
    // date is refused.
    dialog->dtpStart->SetDateInt(20261224);
    dialog->dtpReturn->SetDateInt(20261231);
    dialog->edtAsset->SetAsString(QStringLiteral("100"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("远期冻结时,操作生效日期不能小于等于该基金的业务日期!")});
    EXPECT_TRUE(newFreezes().isEmpty());

    // The dialog stays open after the refusal and keeps its entries, so correcting the date is
    // enough for the second OK.
    dialog->dtpStart->SetDateInt(20261225);
    dialog->btnOkClick();
    EXPECT_EQ(newFreezes(), QStringList{QStringLiteral("103|100|20261225|1|20261231|1|资金冻结(手工)")});
    // A forward freeze is not mirrored to the counter, and does not touch today's balance.
    EXPECT_EQ(unit(11), QStringList{QStringLiteral("10000|1200|100|0")});
}

TEST_F(CashFrozenDlgTest, TheForcedChangeHasNoExpiryAndTakesANegativeAmountCheckedOnTheFrozenBalance) {
    const auto dialog = openDialog(true);
    dialog->btnMode->setChecked(true);
    dialog->btnModeClick();
    // A date of 99991231 stands for no expiry, and the disabled picker prevents another from being
    // entered.
    EXPECT_EQ(dialog->dtpReturn->DateInt(), 99991231);
    EXPECT_FALSE(dialog->dtpReturn->isEnabled());
    // Unit 11 has 1200 frozen. Taking off 1300 would leave -100, so this is refused; taking off
    // 200 leaves the 1000 checked at the end.
    dialog->edtAsset->SetAsString(QStringLiteral("-1300"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该资产单元的冻结金额不足,不允许继续冻结!")});
    dialog->edtAsset->SetAsString(QStringLiteral("-200"));
    dialog->btnOkClick();
    EXPECT_EQ(newFreezes(), QStringList{QStringLiteral("103|-200|20261224|0|99991231|1|资金冻结(手工)")});
    EXPECT_EQ(unit(11), QStringList{QStringLiteral("10000|1000|100|0")});
}

TEST_F(CashFrozenDlgTest, TheTargetBalanceAndTheAmountFollowEachOther) {
    const auto dialog = openDialog(true);
    dialog->btnTo->setChecked(true);
    dialog->btnToClick();
    EXPECT_DOUBLE_EQ(dialog->CurrentFrozen(), 1200);
    // Each field gets the focus before its change handler is called, and processEvents lets the
    // focus move first. The two fields write to each other, so the focused one is the one being
    // edited.
    dialog->edtToAsset->setFocus();
    QApplication::processEvents();
    dialog->edtToAsset->SetAsString(QStringLiteral("1000"));
    dialog->edtToAssetChange();
    // The amount is the target less the current balance: 1000 - 1200 = -200. In the other
    // direction, 1200 + 300 gives a target of 1500.
    EXPECT_DOUBLE_EQ(FormattedStrToFloat(dialog->edtAsset->text()), -200);

    dialog->edtAsset->setFocus();
    QApplication::processEvents();
    dialog->edtAsset->SetAsString(QStringLiteral("300"));
    dialog->edtAssetChange();
    EXPECT_DOUBLE_EQ(FormattedStrToFloat(dialog->edtToAsset->text()), 1500);
}

// The label comes from the base, which is why each case starts with a nested pair of braces.
struct AvailabilityCase : testsupport::LabelledCase {
    const char* asset;
    const char* amount;
    int answer; ///< the answer to a question, 0 for none asked
    const char* box;
    // Whether a business row is expected after OK.
    bool sent;
};

class CashFrozenAvailabilityTest : public CashFrozenDlgTest, public testing::WithParamInterface<AvailabilityCase> {};

TEST_P(CashFrozenAvailabilityTest, AFreezeAboveTheAvailableCashIsRefusedOrAsked) {
    const AvailabilityCase& c = GetParam();
    // An answer is queued just for the cases that expect a question, and before the dialog is
    // opened.
    if (c.answer != 0) {
        m_ui.pushAnswer(c.answer);
    }
    const auto dialog = openDialog(true, c.asset);
    dialog->edtAsset->SetAsString(QString::fromLatin1(c.amount));
    dialog->btnOkClick();
    // value(0) returns an empty text when no box was shown, so cases without a box need no branch
    // of their own.
    EXPECT_EQ(m_ui.boxTexts().value(0), QString::fromUtf8(c.box));
    EXPECT_EQ(newFreezes().size(), c.sent ? 1 : 0);
}

// Unit 11 (no overdraft) has 10000 - 1200 + 100 = 8900 available at T+0; unit 12 (overdraft allowed) 5000.
INSTANTIATE_TEST_SUITE_P(
    Units, CashFrozenAvailabilityTest,
    testing::Values(AvailabilityCase{{"ExactlyTheAvailable"}, "11", "8900", 0, "", true},
                    AvailabilityCase{
                        {"AboveTheAvailable"}, "11", "8900.01", 0, "该资产单元的可用金额不足,不允许继续冻结!", false},
                    AvailabilityCase{{"AboveAndOverdraftAsked"},
                                     "12",
                                     "5000.01",
                                     mavu::host::MbResult::No,
                                     "该资产单元的可用金额不足,您需要继续冻结吗?",
                                     false},
                    AvailabilityCase{{"AboveAndOverdraftGranted"},
                                     "12",
                                     "5000.01",
                                     mavu::host::MbResult::Yes,
                                     "该资产单元的可用金额不足,您需要继续冻结吗?",
                                     true}),
    testsupport::byLabel);

TEST_F(CashFrozenDlgTest, AnAppliedFreezeThatLeavesTheFundShortTellsEveryone) {
    TMessageClient client(database());
    // 20000 is far above the 5000 available in unit 12, which may be overdrawn, so the dialog asks
    // instead of refusing. Both answers are queued before OK because the boxes open inside that
    // call.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    const auto dialog = openDialog(true, "12");
    dialog->edtAsset->SetAsString(QStringLiteral("20000"));
    dialog->btnOkClick();
    // The notice goes to receiver -1 with the message text 1. The boxes are printed on failure,
    // since an unexpected refusal there would explain a missing message.
    EXPECT_EQ(
        rows(QStringLiteral("select vc_msg_type||'|'||l_receiver||'|'||vc_msg_text||'|'||vc_msg_title from "
                            "tmavumessage")),
        QStringList{QStringLiteral("435|-1|1|对全球基金的资产单元(二号)进行资金冻结操作后，基金层人民币可用为负 !")})
        << m_ui.boxTexts().join(u'/').toStdString();
}

TEST_F(CashFrozenDlgTest, AQueuedFreezeAsksForReview) {
    // 104 is the code of an unfreeze, so the dialog must be opened with freeze set to false for
    // this setting to matter.
    SetCashCodeWaits(QStringLiteral("104"), true);
    TMessageClient client(database());
    const auto dialog = openDialog(false);
    dialog->edtAsset->SetAsString(QStringLiteral("10"));
    dialog->btnOkClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("该操作需要复核,已成功插入复核队列!"));
    // The business number is assigned when the row is booked, so it is read back to build the
    // expected message text.
    const QString businNo = rows(QStringLiteral("select l_busin_no from tcashbusiness")).value(0);
    EXPECT_EQ(
        rows(QStringLiteral("select vc_msg_type||'|'||vc_msg_text||'|'||vc_msg_title from tmavumessage")),
        QStringList{QStringLiteral("434|104|") + businNo + QStringLiteral("|1|11|1||全球基金 资金解冻需要复核!")});
    // The unfreeze is still waiting for its review, so nothing has changed for the caller yet.
    EXPECT_FALSE(dialog->Changed());
}

} // namespace
