/*
 * Drives the futures cost dialog without a user: it opens it on a preset gold position, picks a
 * change type, types a cost and calls the OK handler directly. What the dialog did is read back
 * from two places, the text of the last message box and the rows written to tstockbusiness. The
 * tests share one way of opening, which sets the detail number before the dialog is shown. The
 * positions in the database live on between the dialogs of one test, so recorded changes add up
 * there.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QLabel>

#include "holdings/positions/futures/FutrueCost.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "tests/holdings/positions/FutruesFixture.h"
#include "tests/support/NativeSql.h"

namespace {

class FutrueCostTest : public FutruesFixture {
protected:
    // Only the combi varies, which is enough to choose between a position that has a cost (11) and
    // one that has none (12). The caller owns the dialog.
    std::unique_ptr<TfrFutrueCost> open(const char* combi = "11") {
        auto dialog = std::make_unique<TfrFutrueCost>(nullptr, TStockDialogSetup{.OpFlag = "209",
                                                                                 .FundId = "1",
                                                                                 .CombiId = QString::fromLatin1(combi),
                                                                                 .StockholderId = "F001",
                                                                                 .Seat = "FS1",
                                                                                 .InvestType = "c",
                                                                                 .InterCode = "00GCH7CM",
                                                                                 .PositionFlag = "1"});
        // Set before show(), because the presets run when the dialog is shown.
        dialog->DetailId = 504;
        dialog->show();
        return dialog;
    }
    // Type "1" takes the cost as the target to reach, type "2" as the change itself.
    static void enter(TfrFutrueCost& dialog, const char* type, const char* cost) {
        dialog.cboCostChangeType->setValueAsString(QString::fromLatin1(type));
        dialog.edtCost->setText(QString::fromLatin1(cost));
    }
};

// A target is turned into a difference before it is recorded: 2600500 against a cost of 2600000
// gives 500, and 1800 against a position without cost gives 1800. A change is recorded as typed,
// sign included.
TEST_F(FutrueCostTest, TheTargetOrTheChangeGivesTheRecordedChange) {
    const struct {
        const char* label;
        const char* combi;
        const char* type;
        const char* cost;
        const char* message; // "" when recorded
        // Operation code, detail number, cost, amount and price, joined by bars. The detail is -1
        // although the dialog was opened on 504, so a cost change belongs to the position and not
        // to one detail.
        QStringList recorded;
    } cases[] = {
        {"target equal to the cost", "11", "1", "2600000", "目标成本与当前成本相同,不允许调整!", {}},
        {"target above", "11", "1", "2600500", "", {"209|-1|500|0|0"}},
        {"target of a position without cost", "12", "1", "1800", "", {"209|-1|1800|0|0"}},
        {"no change", "11", "2", "0", "变动成本不能为0!", {}},
        {"change", "11", "2", "-700", "", {"209|-1|-700|0|0"}},
        {"no target", "11", "1", "", "目标成本不能为空!", {}},
    };
    for (const auto& c : cases) {
        // Clears the recorded operations only. The costs in tunitstock stay changed, so the order
        // of the cases matters for the check after the loop.
        execute(QStringLiteral("delete from tstockbusiness"));
        // The list of boxes grows over all cases. Without this count a case that shows no message
        // would be compared with the message of an earlier one.
        const size_t boxes = m_ui.boxes().size();
        const auto dialog = open(c.combi);
        enter(*dialog, c.type, c.cost);
        dialog->qmbtnOkClick();
        const QString shown = m_ui.boxes().size() > boxes ? m_ui.boxes().back().text : QString();
        EXPECT_EQ(shown, QString::fromUtf8(c.message)) << c.label;
        EXPECT_EQ(operations(QStringLiteral("vc_busin_opflag, l_detail_id, en_occur_cost, en_occur_amount, en_price")),
                  c.recorded)
            << c.label;
    }
    // The two recorded changes of combi 11 have added up: 2600000 + 500 - 700 = 2599800.
    EXPECT_EQ(rows(QStringLiteral("select en_current_cost from tunitstock where l_unit_id = 101")),
              QStringList{"2599800"});
}

TEST_F(FutrueCostTest, AFailingChangeStatementRecordsNothing) {
    // Takes away a table that the statement for the change needs, so that the statement fails
    // after the entry itself was valid.
    testsupport::dropTable(database(), "tspecstock");
    const auto dialog = open();
    enter(*dialog, "1", "2600500");
    dialog->qmbtnOkClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    // Only the start is compared; whatever follows the fixed text is left open.
    EXPECT_TRUE(m_ui.boxes().back().text.startsWith(QStringLiteral("取变动成本失败!")));
    EXPECT_TRUE(operations(QStringLiteral("l_busin_no")).isEmpty());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

// With an operation number and a cost of 250 preset, the dialog chooses type "2" by itself and
// shows the 250 as a change, not as a target.
TEST_F(FutrueCostTest, APresetChangeOpensInChangeModeAndTheLabelFollowsTheType) {
    auto dialog = std::make_unique<TfrFutrueCost>(nullptr, TStockDialogSetup{.BusinNo = 9,
                                                                             .OpFlag = "209",
                                                                             .FundId = "1",
                                                                             .CombiId = "11",
                                                                             .StockholderId = "F001",
                                                                             .Seat = "FS1",
                                                                             .InvestType = "c",
                                                                             .InterCode = "00GCH7CM",
                                                                             .PositionFlag = "1",
                                                                             .Cost = 250});
    dialog->DetailId = -1;
    dialog->show();
    EXPECT_EQ(dialog->cboCostChangeType->GetAsString(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(dialog->edtCost->GetAsFloat(), 250);
    EXPECT_EQ(dialog->lbl6->text(), QStringLiteral("变动成本:"));
    EXPECT_FALSE(dialog->fmCombi->isEnabled());
    // Painting the dialog into a pixmap runs its drawing code once.
    EXPECT_FALSE(dialog->grab().isNull());
}

} // namespace
