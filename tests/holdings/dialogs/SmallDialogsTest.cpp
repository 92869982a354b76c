/*
 * Checks the personal parameter dialog, the confirmation for cancelling a freeze, and the warning
 * dialog. Calls that run a dialog modally return only once it is closed, so a test queues a
 * handler with pushDialog beforehand; the handler receives the open dialog, inspects or changes
 * it, and usually closes it. Return values, packet items and output arguments are compared after
 * the call. The dialogs are also built directly where only their initial state matters.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "holdings/dialogs/CancelFrozen.h"
#include "holdings/dialogs/StockMgParamConfig.h"
#include "holdings/dialogs/frmMsgWarn.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/middleware/QmPackage.h"
#include "tests/holdings/dialogs/DialogsFixture.h"

namespace {

class SmallDialogsTest : public DialogsFixture {};

/// The shown check boxes of the parameter dialog that are ticked, by name.
QStringList TickedShown(TfmParamConfig& dialog) {
    QStringList ticked;
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        // isVisibleTo leaves out boxes that the dialog hides for the current mode, even if they
        // are ticked.
        if (box->isVisibleTo(&dialog) && box->isChecked())
            ticked.append(box->objectName());
    }
    ticked.sort();
    return ticked;
}

// With no items in the packet, the two ticked boxes are the dialog's own defaults for mode "1".
TEST_F(SmallDialogsTest, ParamConfigOnAnEmptyCashPacket) {
    TfmParamConfig dialog(QStringLiteral("1"));
    dialog.LoadControls(TqmPackage());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("个人参数设置"));
    EXPECT_EQ(TickedShown(dialog), (QStringList{"chkAutoQuery", "chkChangeFund"}));
    EXPECT_EQ(dialog.chkAutoQuery->text(), QStringLiteral("打开菜单时默认查询数据"));
    EXPECT_EQ(dialog.chkChangeFund->text(), QStringLiteral("跨基金资金划转时,缺省允许选择划入基金"));
    EXPECT_FALSE(dialog.chkzy->isVisibleTo(&dialog));
}

// The packet starts empty and must stay so: cancelling may not write even the defaults into it.
TEST_F(SmallDialogsTest, ParamConfigCancelLeavesThePacketUntouched) {
    TqmPackage package;
    m_ui.pushDialog([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(ShowParamConfig(package, QStringLiteral("1")));
    EXPECT_EQ(package.Count(), 0);
}

TEST_F(SmallDialogsTest, ParamConfigOkWritesTheControls) {
    TqmPackage package;
    package.Add(QStringLiteral("showFiled"), QStringLiteral("2,3"));
    package.Add(QStringLiteral("ChangeFund"), QStringLiteral("1"));
    // Filled inside the handler, because the test can reach the dialog only while it is open.
    QString shownFields;
    bool assetTicked = false;
    m_ui.pushDialog([&](QDialog& shown) {
        // static_cast checks nothing at run time, so the queued handler must meet exactly this
        // type of dialog. The same holds for the other handlers that cast.
        auto& dialog = static_cast<TfmParamConfig&>(shown);
        assetTicked = dialog.chkAsset->isChecked();
        shownFields = dialog.cboAsset->Text();
        dialog.chkShowCancelFund->setChecked(true);
        dialog.btnOk->click();
    });
    EXPECT_TRUE(ShowParamConfig(package, QStringLiteral("1")));
    EXPECT_TRUE(assetTicked);
    EXPECT_EQ(shownFields, QStringLiteral("2,3"));
    QString value;
    ASSERT_TRUE(package.GetItem(QStringLiteral("showCancelFund"), value));
    EXPECT_EQ(value, QStringLiteral("1"));
    // The key is spelled showFiled in the packet, and reading and writing must both use that
    // spelling. Its value passes through the dialog unchanged.
    ASSERT_TRUE(package.GetItem(QStringLiteral("showFiled"), value));
    EXPECT_EQ(value, QStringLiteral("2,3"));
}

// In mode "2" a ChangeFund of 1 comes back as 0 after OK, without the handler touching any box.
// The stored showZeroAmount of 0 is shown as a ticked, visible box.
TEST_F(SmallDialogsTest, ParamConfigSecurityModeWritesChangeFundZeroAndShowsZeroAmount) {
    TqmPackage package;
    package.Add(QStringLiteral("ChangeFund"), QStringLiteral("1"));
    package.Add(QStringLiteral("showZeroAmount"), QStringLiteral("0"));
    // Starts as false, so the test also fails if the handler never runs.
    bool zeroTicked = false;
    m_ui.pushDialog([&](QDialog& shown) {
        auto& dialog = static_cast<TfmParamConfig&>(shown);
        zeroTicked = dialog.chkIshowZeroAmount->isChecked() && dialog.chkIshowZeroAmount->isVisibleTo(&dialog);
        dialog.accept();
    });
    EXPECT_TRUE(ShowParamConfig(package, QStringLiteral("2")));
    EXPECT_TRUE(zeroTicked);
    QString value;
    ASSERT_TRUE(package.GetItem(QStringLiteral("ChangeFund"), value));
    EXPECT_EQ(value, QStringLiteral("0"));
}

// The batch kinds 5 and 6 offer one date, the business date, even for fund 0. With a single choice
// the combo is disabled.
TEST_F(SmallDialogsTest, CancelFrozenBatchTakesTheBusinessDateWhateverTheFund) {
    for (int fund : {1, 2, 0}) {
        TfrCancelFrozen dialog(5, fund, QStringLiteral("确定进行批量取消冻结解冻操作吗?"));
        EXPECT_EQ(dialog.cboDate->Items(), (QStringList{"业务日期|2026-12-24|20261224"}));
        EXPECT_FALSE(dialog.cboDate->isEnabled());
        QString date;
        QString memo;
        m_ui.pushDialog([](QDialog& shown) { shown.accept(); });
        EXPECT_TRUE(ConfirmCancelFrozen(6, fund, QStringLiteral("批量"), date, memo));
        EXPECT_EQ(date, QStringLiteral("20261224"));
    }
}

// An item holds a label, the date for reading and the date as yyyymmdd; ChosenDate returns the
// last. Fund 2 has two equal dates, so there is nothing to choose and the combo is disabled. Fund
// 1 has different ones: 20261225 is preselected and index 1 gives 20261222.
TEST_F(SmallDialogsTest, CancelFrozenOffersTheFundsTwoDates) {
    TfrCancelFrozen equal(1, 2, QStringLiteral("确定取消吗?"));
    EXPECT_EQ(equal.cboDate->Items(), (QStringList{"业务日期|2026-12-24|20261224", "清算日期|2026-12-24|20261224"}));
    EXPECT_FALSE(equal.cboDate->isEnabled());
    TfrCancelFrozen differ(3, 1, QStringLiteral("确定取消吗?"));
    EXPECT_TRUE(differ.cboDate->isEnabled());
    EXPECT_EQ(differ.ChosenDate(), QStringLiteral("20261225"));
    differ.cboDate->SetItemIndex(1);
    EXPECT_EQ(differ.ChosenDate(), QStringLiteral("20261222"));
    EXPECT_EQ(differ.lblPrompt->text(), QStringLiteral("确定取消吗?"));
}

// Kinds 1, 2 and 5 share one remark history, and kinds 3, 4 and 6 share another. Changing these
// keys would cut users off from the remarks already stored under them.
TEST_F(SmallDialogsTest, CancelFrozenRemarkKeysByKind) {
    for (int kind : {1, 2, 3, 4, 5, 6}) {
        TfrCancelFrozen dialog(kind, 1, QString());
        const bool cash = kind == 1 || kind == 2 || kind == 5;
        EXPECT_EQ(dialog.frmSummary->sKey1,
                  cash ? QStringLiteral("Frozen_Cancel") : QStringLiteral("stkFrozen_Cancel"));
        EXPECT_EQ(dialog.frmSummary->sKey2,
                  cash ? QStringLiteral("CancelFrozenReason") : QStringLiteral("stkCancelFrozenReason"));
    }
}

TEST_F(SmallDialogsTest, CancelFrozenFillsDateAndMemoAlsoOnCancel) {
    // Kind 4 uses the stk keys, so the old remark has to be stored under them for the dialog to
    // list it.
    storeConfig(QStringLiteral("stkFrozen_Cancel"), QStringLiteral("stkCancelFrozenReason1"),
                QStringLiteral("1|旧备注"));
    m_ui.pushDialog([](QDialog& shown) {
        auto& dialog = static_cast<TfrCancelFrozen&>(shown);
        EXPECT_EQ(dialog.frmSummary->History(), (QStringList{"1|旧备注"}));
        dialog.cboDate->SetItemIndex(1);
        dialog.frmSummary->edtSummary->setText(QStringLiteral("撤回"));
        dialog.btnCancel->click();
    });
    QString date;
    QString memo;
    // The date and memo are filled in on Cancel as well, so only the return value tells a caller
    // whether the user confirmed.
    EXPECT_FALSE(ConfirmCancelFrozen(4, 1, QStringLiteral("确定取消吗?"), date, memo));
    EXPECT_EQ(date, QStringLiteral("20261222"));
    EXPECT_EQ(memo, QStringLiteral("撤回"));
}

// One dialog object is shown three times, twice as a warning and once as an error. The return
// value of ShowWarning follows the button pressed, ShowError hides Cancel, and the message text
// must survive all three showings.
TEST_F(SmallDialogsTest, WarningDialogKeepsItsText) {
    TFrmWarn dialog;
    dialog.reMessage->append(QStringLiteral("00001,【警告】：可用不足"));
    EXPECT_TRUE(dialog.reMessage->isReadOnly());
    m_ui.pushDialog([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("警告"));
        EXPECT_TRUE(static_cast<TFrmWarn&>(shown).btnCancel->isVisible());
        static_cast<TFrmWarn&>(shown).btnOk->click();
    });
    EXPECT_TRUE(dialog.ShowWarning());
    m_ui.pushDialog([](QDialog& shown) { static_cast<TFrmWarn&>(shown).btnCancel->click(); });
    EXPECT_FALSE(dialog.ShowWarning());
    m_ui.pushDialog([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("错误"));
        EXPECT_FALSE(static_cast<TFrmWarn&>(shown).btnCancel->isVisible());
        EXPECT_TRUE(static_cast<TFrmWarn&>(shown).btnOk->isVisible());
    });
    dialog.ShowError();
    EXPECT_EQ(dialog.reMessage->toPlainText(), QStringLiteral("00001,【警告】：可用不足"));
}

} // namespace
