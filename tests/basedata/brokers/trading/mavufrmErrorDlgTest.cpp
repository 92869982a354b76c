/*
 * Checks the error detail dialog from the inside, while it is open. A script is queued with the UI
 * driver first, then ShowErrorDetailDialog opens the dialog, the script runs on it, and the call
 * returns the result once the dialog has closed. Widget checks therefore belong in the script, and
 * checks of the answer come after the call.
 */
#include "basedata/brokers/trading/mavufrmErrorDlg.h"

#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "platform/controls/QmButtons.h"
#include "tests/basedata/brokers/trading/TradingFixture.h"

namespace {

class mavufrmErrorDlgTest : public TradingFixture {
protected:
    /// Shows the dialog with `script` run on it; the dialog's result.
    bool show(const QStringList* rows, bool yesNo, const std::function<void(TmavufrmErrorDlg&)>& script) {
        m_ui.pushDialog([&](QDialog& dialog) {
            // The cast is unchecked, so the next dialog to open after this push must be a
            // TmavufrmErrorDlg.
            script(static_cast<TmavufrmErrorDlg&>(dialog));
            // Closes the dialog with a positive result. An ASSERT that fails in the script leaves
            // only the script's lambda, so this line is still reached.
            dialog.accept();
        });
        // The second text describes the columns as title|width, separated by '^'; the second
        // column is thus 200 wide.
        return ShowErrorDetailDialog(QStringLiteral("部分证券划转失败"), QStringLiteral("证券|80^处理结果|200"), rows,
                                     500, yesNo);
    }
};

TEST_F(mavufrmErrorDlgTest, TheDialogOpensCollapsedAndTheSwitchShowsTheRows) {
    const QStringList details = {QStringLiteral("00700|数量不足"), QStringLiteral("00005"),
                                 QStringLiteral("09988|成功|多余")};
    EXPECT_TRUE(show(&details, false, [](TmavufrmErrorDlg& dialog) {
        EXPECT_TRUE(dialog.lsvDetail->isHidden());
        EXPECT_EQ(dialog.spbDetail->text(), u"显示明细(&V)");
        const int collapsed = dialog.height();
        dialog.spbDetail->click();
        EXPECT_FALSE(dialog.lsvDetail->isHidden());
        EXPECT_EQ(dialog.spbDetail->text(), u"隐藏明细(&V)");
        EXPECT_GT(dialog.height(), collapsed);
        // Stops the script here if rows are missing, because topLevelItem() returns null for an
        // index out of range.
        ASSERT_EQ(dialog.lsvDetail->topLevelItemCount(), 3);
        EXPECT_EQ(dialog.lsvDetail->headerItem()->text(1), u"处理结果");
        EXPECT_EQ(dialog.lsvDetail->columnWidth(1), 200);
        EXPECT_EQ(dialog.lsvDetail->topLevelItem(1)->text(0), u"00005");
        EXPECT_EQ(dialog.lsvDetail->topLevelItem(1)->text(1), u"");
        // The cells beyond the first row's count are not shown.
        EXPECT_EQ(dialog.lsvDetail->topLevelItem(2)->columnCount(), 2);
    }));
}

TEST_F(mavufrmErrorDlgTest, WithoutRowsTheSwitchIsHiddenAndOneButtonSitsNearTheRightEdge) {
    show(nullptr, false, [](TmavufrmErrorDlg& dialog) {
        EXPECT_TRUE(dialog.spbDetail->isHidden());
        EXPECT_TRUE(dialog.lsvDetail->isHidden());
        EXPECT_EQ(dialog.lsvDetail->topLevelItemCount(), 0);
        EXPECT_TRUE(dialog.qmbtbtnCancel->isHidden());
        EXPECT_EQ(dialog.btnEnter->x(), dialog.width() - 100);
        EXPECT_GE(dialog.width(), 500);
    });
}

TEST_F(mavufrmErrorDlgTest, TheYesNoModeNamesBothButtons) {
    const QStringList details = {QStringLiteral("00700|数量不足")};
    show(&details, true, [](TmavufrmErrorDlg& dialog) {
        EXPECT_EQ(dialog.btnEnter->text(), u"是");
        EXPECT_EQ(dialog.qmbtbtnCancel->text(), u"否");
        EXPECT_FALSE(dialog.qmbtbtnCancel->isHidden());
    });
    // Does not go through show(), which would accept the dialog after the click on the cancel
    // button.
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TmavufrmErrorDlg&>(dialog).qmbtbtnCancel->click(); });
    EXPECT_FALSE(ShowErrorDetailDialog(QStringLiteral("继续？"), QString(), &details, 0, true));
}

} // namespace
