/*
 * Drives the stock freeze dialog and checks its boxes, the frozen figure in tunitstock and the
 * operation rows it leaves. Every test starts from a holding with 200 frozen; open() shows the
 * dialog on it and pressMode() switches the forced mode, which takes negative quantities. OK can
 * lead to three outcomes covered here: the holding changes at once, the operation is queued for a
 * check, or a pending row is replaced or confirmed. The tests on pending rows build their own
 * setup around business number 9001.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QLabel>
#include <QToolButton>

#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockFrozen.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "tests/holdings/positions/StockDialogsFixture.h"

namespace {

class StockFrozenTest : public StockDialogsFixture {
protected:
    // The base runs first because it provides the holding that the update changes. With 200
    // frozen, 800 remain available, and the tests below count on both figures.
    void SetUp() override {
        StockDialogsFixture::SetUp();
        execute(QStringLiteral("update tunitstock set l_frozen_amount = 200 where l_unit_id = 1"));
    }
    static std::unique_ptr<TfrStockFrozen> open() {
        auto dialog = std::make_unique<TfrStockFrozen>(nullptr, TStockDialogSetup{.FundId = "1",
                                                                                  .CombiId = "11",
                                                                                  .StockholderId = "A001",
                                                                                  .Seat = "S01",
                                                                                  .InvestType = "1",
                                                                                  .InterCode = "600000SH"});
        dialog->show();
        return dialog;
    }
    // Setting the checked state from code is not a click, so the handler is run by hand, after the
    // state it has to react to is in place.
    static void pressMode(TfrStockFrozen& dialog, bool pressed) {
        dialog.btnMode->setChecked(pressed);
        dialog.btnModeClick();
    }
    // Queried anew on each call, so it shows what was really stored and not what the dialog
    // displays.
    QStringList frozen() { return rows(QStringLiteral("select l_frozen_amount from tunitstock where l_unit_id = 1")); }
};

TEST_F(StockFrozenTest, TheDialogOpensOnThePositionWithTheFundsDates) {
    const auto dialog = open();
    EXPECT_EQ(dialog->fmWzSC->GetInterCode(), QStringLiteral("600000SH"));
    // Each item carries a label, the date for display and the date as a number, separated by bars.
    // The settlement date is one day after the business date.
    EXPECT_EQ(dialog->fmDate->Items(), (QStringList{"业务日期|2026-12-24|20261224", "清算日期|2026-12-25|20261225"}));
    EXPECT_TRUE(dialog->fmDate->isEnabled());
    EXPECT_EQ(dialog->stxtFrozenAmount->text(), QStringLiteral("200.00"));
    EXPECT_EQ(dialog->stxtEnableAmount->text(), QStringLiteral("800.00"));
}

TEST_F(StockFrozenTest, TheForcedModeTakesNegativeQuantitiesUpToTheFrozenFigure) {
    const auto dialog = open();
    pressMode(*dialog, true);
    // The forced mode has no expiry to choose: it sets the open-ended 99991231 and locks the
    // picker.
    EXPECT_EQ(dialog->dtpEndDate->DateInt(), 99991231);
    EXPECT_FALSE(dialog->dtpEndDate->isEnabled());
    // A negative quantity releases frozen stock and may not exceed it: -300 against 200 is refused
    // and changes nothing, while -200 is just allowed and brings the figure to 0.
    dialog->edtAmount->setText(QStringLiteral("-300"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"证券的冻结数量不足,不允许进行操作!"});
    EXPECT_EQ(frozen(), QStringList{"200"});
    dialog->edtAmount->setText(QStringLiteral("-200"));
    dialog->btnOkClick();
    EXPECT_TRUE(dialog->Done()) << m_ui.boxTexts().join(u'/').toStdString();
    EXPECT_EQ(frozen(), QStringList{"0"});
    // The single row also proves that the refused attempt recorded nothing.
    EXPECT_EQ(operations(QStringLiteral("vc_busin_opflag, en_occur_amount, l_operate_disable_date, c_check_flag")),
              QStringList{"203|-200|99991231|2"});
}

TEST_F(StockFrozenTest, ReleasingTheModeMakesTheQuantityPositiveAndTheExpiryTheBusinessDate) {
    const auto dialog = open();
    pressMode(*dialog, true);
    dialog->edtAmount->setText(QStringLiteral("-300"));
    // Releasing the mode only turns the sign, from -300 to 300; the size is not compared with the
    // frozen 200 at this point. The open-ended expiry gives way to the business date, and the
    // picker is unlocked.
    pressMode(*dialog, false);
    EXPECT_EQ(FormattedStrToFloat(dialog->edtAmount->text()), 300);
    EXPECT_EQ(dialog->dtpEndDate->DateInt(), 20261224);
    EXPECT_TRUE(dialog->dtpEndDate->isEnabled());
}

TEST_F(StockFrozenTest, AnExpiryBeforeTheBusinessDateIsRefusedWithTheFundWord) {
    const auto dialog = open();
    dialog->edtAmount->setText(QStringLiteral("100"));
    dialog->dtpEndDate->SetDateInt(20261201);
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"操作失效日期必须大于等于基金的业务日期!"});
    // The refused date does not stay in the picker: 20261201 is put back to the business date
    // 20261224, so a second OK would not meet the same refusal.
    EXPECT_EQ(dialog->dtpEndDate->DateInt(), 20261224);
    EXPECT_TRUE(operations(QStringLiteral("l_busin_no")).isEmpty());
}

TEST_F(StockFrozenTest, AQueuedFreezeTellsEveryone) {
    // With this parameter set, a freeze waits for a check instead of taking effect. It is set
    // before the dialog opens.
    setParameter(30209, QStringLiteral("1"));
    // Not called by name below, but alive during the press, after which a message row is expected.
    TMessageClient client(database());
    const auto dialog = open();
    dialog->edtAmount->setText(QStringLiteral("100"));
    dialog->dtpEndDate->SetDateInt(20261231);
    dialog->frmsummary->edtSummary->setText(QStringLiteral("质押冻结"));
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"该操作需要复核,已成功插入复核队列!"});
    // Queued is not done: the box reports success, yet Done() stays false and the frozen figure
    // remains 200.
    EXPECT_FALSE(dialog->Done());
    // The number is given out during the run, so it is read back and built into the expected
    // message. value(0) yields an empty string if no row exists, which lets the comparisons fail
    // without a crash.
    const QString businNo = operations(QStringLiteral("l_busin_no")).value(0);
    EXPECT_EQ(operations(QStringLiteral("vc_memo, l_operate_enable_date, l_operate_disable_date, c_check_flag")),
              QStringList{"证券冻结(手工):质押冻结|20261224|20261231|1"});
    EXPECT_EQ(rows(QStringLiteral("select vc_msg_text, vc_msg_title from tmavumessage")),
              QStringList{QStringLiteral("203|") + businNo + QStringLiteral("|1|11|1||成长基金 证券冻结需要复核!")});
    EXPECT_EQ(frozen(), QStringList{"200"});
}

TEST_F(StockFrozenTest, AnOpenEndedPendingFreezeOpensInTheForcedModeAndIsReplaced) {
    // The expiry 99991231 is what marks this row as a forced one, so the dialog must open with the
    // mode button pressed and accept the negative quantity.
    addPending(9001, QStringLiteral("203"), -50, QStringLiteral("证券冻结(手工):更正"), 99991231);
    auto dialog = std::make_unique<TfrStockFrozen>(nullptr, TStockDialogSetup{.BusinNo = 9001,
                                                                              .OpFlag = "203",
                                                                              .FundId = "1",
                                                                              .CombiId = "11",
                                                                              .StockholderId = "A001",
                                                                              .Seat = "S01",
                                                                              .InvestType = "1",
                                                                              .InterCode = "600000SH",
                                                                              .Amount = -50,
                                                                              .DisableDate = 99991231});
    // Set before show(), which fills the summary from it. Only the part after the fixed prefix and
    // colon appears in the edit.
    dialog->Memo = QStringLiteral("证券冻结(手工):更正");
    dialog->show();
    EXPECT_TRUE(dialog->btnMode->isChecked());
    EXPECT_EQ(FormattedStrToFloat(dialog->edtAmount->text()), -50);
    EXPECT_EQ(dialog->frmsummary->edtSummary->text(), QStringLiteral("更正"));
    dialog->edtAmount->setText(QStringLiteral("-80"));
    dialog->btnOkClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'/').toStdString();
    // The old row remains with flag 5 and -50 beside its replacement with flag 1 and -80. The
    // prefix is put back exactly once on saving.
    EXPECT_EQ(operations(QStringLiteral("c_check_flag, en_occur_amount, l_operate_disable_date, vc_memo")),
              (QStringList{"1|-80|99991231|证券冻结(手工):更正", "5|-50|99991231|证券冻结(手工):更正"}));
}

TEST_F(StockFrozenTest, AReentryComparesEveryField) {
    addPending(9001, QStringLiteral("203"), 100, QStringLiteral("证券冻结(手工)"), 20261231);
    auto dialog = std::make_unique<TfrStockFrozen>(nullptr, TStockDialogSetup{.CheckBusinNo = 9001});
    dialog->show();
    ComboLocateValue(dialog->fmFund, QStringLiteral("1"));
    // Each choice is confirmed before the next, from fund to combi to security, as the re-entry
    // starts with nothing but the business number.
    ComboCheckSelected(dialog->fmFund);
    ComboLocateByField(dialog->fmCombi, QStringLiteral("11"));
    ComboCheckSelected(dialog->fmCombi);
    dialog->fmWzSC->setValueAsString(QStringLiteral("600000"));
    ASSERT_TRUE(dialog->fmWzSCValidate());
    dialog->edtAmount->setText(QStringLiteral("100"));
    // One day off the pending row's 20261231 while the quantity matches, so the list must name the
    // expiry alone.
    dialog->dtpEndDate->SetDateInt(20261230);
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"复核失败(\r\n复核确认的操作失效日期不符;)"});
    dialog->dtpEndDate->SetDateInt(20261231);
    dialog->btnOkClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->Done());
    // Confirming works on the pending row itself: after one failed and one successful attempt,
    // 9001 is still the only operation.
    EXPECT_EQ(operations(QStringLiteral("l_busin_no")), QStringList{"9001"});
}

} // namespace
