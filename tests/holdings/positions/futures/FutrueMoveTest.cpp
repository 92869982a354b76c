/*
 * Tests the dialog that moves part of a futures detail from one combi to another. Each dialog
 * starts from detail 501 of combi 11, which has 6 opened and 4 un-closed, and gets its target
 * combi as a preset. Amount and price are typed, the change handler works out the cost, and OK
 * either moves the quantity or stops at a message. The results are read from the detail and
 * position tables, not from the dialog.
 */
#include <gtest/gtest.h>

#include <memory>

#include "holdings/common/FinPubFunc.h"
#include "holdings/positions/futures/FutrueMove.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "tests/holdings/positions/FutruesFixture.h"

namespace {

class FutrueMoveTest : public FutruesFixture {
protected:
    /// The dialog of detail 501 of combi 11, its target `target`, shown so that its presets ran.
    std::unique_ptr<TfrFutrueMove> open(const char* target) {
        auto dialog = std::make_unique<TfrFutrueMove>(
            nullptr, TStockDialogSetup{.OpFlag = "207",
                                       .FundId = "1",
                                       .CombiId = "11",
                                       .StockholderId = "F001",
                                       .Seat = "FS1",
                                       .InvestType = "c",
                                       .InterCode = "00GCH7CM",
                                       .PositionFlag = "1",
                                       .TargetCombi = QString::fromLatin1(target).toInt()});
        // The detail number has to be known before show(), which runs the presets.
        dialog->DetailId = 501;
        dialog->show();
        return dialog;
    }
    // Both texts are set before the handler is called, so that the cost is worked out from the
    // final amount and price.
    static void enter(TfrFutrueMove& dialog, const char* amount, const char* price = "2650.5") {
        dialog.edtAmount->setText(QString::fromLatin1(amount));
        dialog.edtPrice->setText(QString::fromLatin1(price));
        dialog.edtAmountChange();
    }
    /// The holding details of combi `combi`'s gold, as "un-closed|open date|open price".
    QStringList gold(int combi) {
        // The filter on the open time and on an empty deal number singles out the detail made by a
        // transfer, and a match shows that the source's open time was kept. The invest type
        // follows as a fourth part of each row.
        return rows(QStringLiteral("select l_holding_amount, l_open_date, en_open_price, c_invest_type from "
                                   "tmavuholdingdetail where l_basecombi_id = %1 and vc_inter_code = '00GCH7CM' and "
                                   "l_open_time = 93000 and vc_deal_no is null")
                        .arg(combi));
    }
};

TEST_F(FutrueMoveTest, ATransferBetweenCombisOfOneAssetUnitMovesTheDetailWithoutAskingTheAvailability) {
    // With no cash left, any check of what the target can buy would have to complain. The empty
    // list of boxes below shows that combis 11 and 12, which share an asset unit, skip it.
    execute(QStringLiteral("update tassetday set en_current_cash = 0 where l_asset_id = 1"));
    const auto dialog = open("12");
    enter(*dialog, "2", "1.5");
    // 2 lots at 1.5 with a multiplier of 100 give 300.
    EXPECT_DOUBLE_EQ(dialog->edtCost->GetAsFloat(), 300);
    EXPECT_FALSE(dialog->grab().isNull());
    dialog->qmbtnOkClick();
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The opened quantity stays 6; only the un-closed part falls, from 4 to 2.
    EXPECT_EQ(detail(501), QStringLiteral("6|2"));
    // The new detail takes over the open price 2650.5 of its source, not the 1.5 typed as transfer
    // price.
    EXPECT_EQ(gold(12), QStringList{"2|20261224|2650.5|c"});
    EXPECT_EQ(rows(QStringLiteral("select l_current_amount from tunitstock where l_basecombi_id = 12 and "
                                  "vc_inter_code = '00GCH7CM'")),
              QStringList{"2"});
    // A second transfer to the same target adds to the detail it made.
    const auto again = open("12");
    // Detail 501 still has 2 un-closed, so 1 more can go. The target shows 2 + 1 = 3 in one row,
    // not a second row.
    enter(*again, "1");
    again->qmbtnOkClick();
    EXPECT_EQ(gold(12), QStringList{"3|20261224|2650.5|c"});
}

// Every case must leave no operation and the detail at 6 opened and 4 un-closed. The amount 5
// fails against the 4 un-closed. Combi 14 lies in another asset unit, so there the buying power of
// the target is checked, and that check asks instead of refusing outright.
TEST_F(FutrueMoveTest, TheEntryChecksRefuseInOrder) {
    const struct {
        const char* label;
        const char* target;
        const char* amount;
        const char* message;
    } cases[] = {
        {"same combi", "11", "1", "目标组合不能和源组合相同!"},
        {"no amount", "12", "0", "请输入正确的划转数量!"},
        {"more than un-closed", "12", "5", "未平仓数量不足,不允许继续减少!"},
        {"short target across asset units", "14", "1", "划入组合对应的可买数量不足是否允许调整?"},
    };
    for (const auto& c : cases) {
        const size_t boxes = m_ui.boxes().size();
        const auto dialog = open(c.target);
        ComboLocateByField(dialog->fmDesCombi, QString::fromLatin1(c.target));
        enter(*dialog, c.amount);
        // Matters for the last case, whose message is a question; No has to end it like a refusal.
        m_ui.pushAnswer(mavu::host::MbResult::No);
        dialog->qmbtnOkClick();
        // Stops here if this case showed no box, because back() would then give an older message
        // or read an empty list.
        ASSERT_GT(m_ui.boxes().size(), boxes) << c.label;
        EXPECT_EQ(m_ui.boxes().back().text, QString::fromUtf8(c.message)) << c.label;
        EXPECT_TRUE(operations(QStringLiteral("l_busin_no")).isEmpty()) << c.label;
        EXPECT_EQ(detail(501), QStringLiteral("6|4")) << c.label;
    }
}

} // namespace
