/*
 * Checks the dialog that raises or lowers the un-closed quantity of one futures detail. Opening it
 * loads the detail's figures and a default price; typing an amount and choosing increase or
 * decrease gives the signed cost. OK tests the amount against the limits of the detail and the
 * position, then applies the change at once or queues it for review. The expected figures rest on
 * detail 501, with 6 opened and 4 un-closed, in a position of 10.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QLabel>

#include "holdings/positions/futures/FutrueStock.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "tests/holdings/positions/FutruesFixture.h"

namespace {

class FutrueStockTest : public FutruesFixture {
protected:
    /// The dialog opened from a gold detail of combi 11 with operation `code`, shown so that its presets ran.
    std::unique_ptr<TfrFutrueStock> open(int detailId = 501, const char* code = "201") {
        // The code and the detail number vary; the position is fixed to combi 11, so a detail
        // passed in should belong to it.
        auto dialog = std::make_unique<TfrFutrueStock>(nullptr, TStockDialogSetup{.OpFlag = QString::fromLatin1(code),
                                                                                  .FundId = "1",
                                                                                  .CombiId = "11",
                                                                                  .StockholderId = "F001",
                                                                                  .Seat = "FS1",
                                                                                  .InvestType = "c",
                                                                                  .InterCode = "00GCH7CM",
                                                                                  .PositionFlag = "1"});
        dialog->DetailId = detailId;
        dialog->show();
        return dialog;
    }
    // The change handler is called explicitly after the text is set, so that the cost is brought
    // up to date before a test reads it or presses OK.
    static void enter(TfrFutrueStock& dialog, const char* amount) {
        dialog.edtAmount->setText(QString::fromLatin1(amount));
        dialog.edtAmountChange();
    }
};

TEST_F(FutrueStockTest, TheDetailFillsTheHoldingBoxAndThePickersStayLocked) {
    const auto dialog = open();
    // Opened and un-closed quantity come from the detail, while the usable quantity 10 is that of
    // the whole position. That is why it can exceed the other two.
    EXPECT_EQ(dialog->Holding.txtOpenAmount->text(), QStringLiteral("6.00"));
    EXPECT_EQ(dialog->Holding.txtCurAmount->text(), QStringLiteral("4.00"));
    EXPECT_EQ(dialog->Holding.txtEnableAmount->text(), QStringLiteral("10.00"));
    // The contract multiplier, which the cost calculation uses.
    EXPECT_EQ(dialog->lbl12->text(), QStringLiteral("100"));
    EXPECT_FALSE(dialog->fmCombi->isEnabled());
    EXPECT_TRUE(dialog->fmFund->ReadOnly());
    EXPECT_FALSE(dialog->grab().isNull());
}

TEST_F(FutrueStockTest, TheDefaultPriceIsTheOpenPriceOfTodaysDetailElseThePreviousPrice) {
    // Detail 501 was opened on the business date, so its own open price is offered. Detail 504 was
    // opened earlier and gets the contract's previous price.
    EXPECT_DOUBLE_EQ(open(501)->edtPrice->GetAsFloat(), 2650.5);
    EXPECT_DOUBLE_EQ(open(504)->edtPrice->GetAsFloat(), 2641.2);
}

TEST_F(FutrueStockTest, TheCostIsPriceTimesAmountTimesMultiplierSignedByTheOperation) {
    const auto dialog = open();
    dialog->edtPrice->setText(QStringLiteral("10"));
    enter(*dialog, "3");
    EXPECT_DOUBLE_EQ(dialog->edtCost->GetAsFloat(), 3000);
    // No change handler is called here: choosing the type alone must work out the cost again. 10 x
    // 3 x 100 = 3000 then becomes -3000 for a decrease.
    dialog->cboOperType->setValueAsString(QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(dialog->edtCost->GetAsFloat(), -3000);
}

// An increase may only fill the gap between opened and un-closed quantity: 6 - 4 = 2 passes and 3
// does not. A decrease is held by both the usable quantity of the position and the un-closed 4 of
// the detail, so 4 passes, 5 fails, and 1 fails when nothing is usable. Negative amounts are
// refused for either type, so the sign cannot be used to turn one operation into the other.
TEST_F(FutrueStockTest, TheLimitsRefuseWhatTheDetailOrThePositionCannotTake) {
    const struct {
        const char* label;
        const char* type;
        const char* amount;
        int available;
        const char* message; // "" when recorded
        // Opened and un-closed quantity of detail 501 after OK.
        const char* after;
    } cases[] = {
        {"above the open quantity", "1", "3", 10, "不能大于开仓数量,不允许继续增加!", "6|4"},
        {"up to the open quantity", "1", "2", 10, "", "6|6"},
        {"no usable quantity", "2", "1", 0, "可用数量不足,不允许继续减少!", "6|4"},
        {"more than un-closed", "2", "5", 10, "未平仓数量不足,不允许继续减少!", "6|4"},
        {"within every limit", "2", "4", 10, "", "6|0"},
        {"a negative decrease", "2", "-3", 10, "请输入正确的调整数量!", "6|4"},
        {"a negative increase", "1", "-1", 10, "请输入正确的调整数量!", "6|4"},
    };
    for (const auto& c : cases) {
        // An accepted case changes the detail, so each case starts again from 4 un-closed. Both
        // updates come before the dialog is opened on these figures.
        execute(QStringLiteral("update tmavuholdingdetail set l_holding_amount = 4 where l_detail_id = 501"));
        execute(QStringLiteral("update tunitstock set l_current_amount = %1 where l_unit_id = 101").arg(c.available));
        const size_t boxes = m_ui.boxes().size();
        const auto dialog = open();
        dialog->cboOperType->setValueAsString(QString::fromLatin1(c.type));
        enter(*dialog, c.amount);
        dialog->qmbtnOkClick();
        const QString shown = m_ui.boxes().size() > boxes ? m_ui.boxes().back().text : QString();
        EXPECT_EQ(shown, QString::fromUtf8(c.message)) << c.label;
        EXPECT_EQ(detail(501), QString::fromLatin1(c.after)) << c.label;
    }
}

TEST_F(FutrueStockTest, AQueuedDecreaseNamesTheOperationTypeInItsNotice) {
    // Makes the operation wait for a review instead of being applied on OK.
    setParameter(30208, QStringLiteral("1"));
    TMessageClient client(database());
    const auto dialog = open(501, "202");
    enter(*dialog, "1");
    dialog->qmbtnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"该操作需要复核,已成功插入复核队列!"});
    // The number is assigned when the operation is recorded, so it is read back and built into the
    // expected notice.
    const QString businNo = operations(QStringLiteral("l_busin_no")).value(0);
    // The title must speak of a decrease, matching code 202, so that a reviewer sees the direction
    // without opening the entry.
    EXPECT_EQ(
        rows(QStringLiteral("select vc_msg_text, vc_msg_title from tmavumessage where vc_msg_type = '432'")),
        QStringList{QStringLiteral("2|") + businNo + QStringLiteral("|1|11|1||成长基金 未平仓数量减少需要复核!")});
    EXPECT_EQ(operations(QStringLiteral("vc_busin_opflag, l_detail_id, c_check_flag")), QStringList{"202|501|1"});
    // Queued is not done: the dialog reports no completed operation, and the detail keeps its 4
    // un-closed until a review passes.
    EXPECT_FALSE(dialog->Done());
    EXPECT_EQ(detail(501), QStringLiteral("6|4"));
}

} // namespace
