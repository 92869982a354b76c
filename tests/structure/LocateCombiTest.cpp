/*
 * Runs LocateCombi with a scripted dialog and checks the text it hands back: a tree level, a bar
 * and the id of the chosen row. The same string carries the filter in and the result out. Each
 * script types a search text or picks a level, then presses OK or cancel; settings that change the
 * depth of the tree have to be stored before the dialog opens.
 */
#include "structure/LocateCombi.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiDriver.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using mavu::host::ScriptedUiBackend;

class LocateCombiTest : public HoldingsFixture {
protected:
    LocateCombiTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/structure.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        mavu::host::UiDriver::setBackend(&m_ui);
    }
    void TearDown() override {
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    // The value is placed between quotes as it stands, so pass plain ASCII text without a quote in
    // it.
    static void setParameter(int number, const char* value) {
        ExecuteSQLCmd(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (%1, '%2')")
                          .arg(number)
                          .arg(QString::fromLatin1(value)));
    }

    /// LocateCombi with the dialog driven by `script`; the text it hands back, or "-" when it returns false.
    QString locate(const QString& filter, const std::function<void(TfmLocateCombi&)>& script) {
        // Must be queued before LocateCombi is called, as the script runs while its dialog is
        // open. The cast holds only if that dialog is a TfmLocateCombi.
        m_ui.pushDialog([script](QDialog& dialog) { script(static_cast<TfmLocateCombi&>(dialog)); });
        QString text = filter;
        return LocateCombi(text) ? text : QStringLiteral("-");
    }

    ScriptedUiBackend m_ui;
};

// The same search text gives 2|201 for the combi and, with rbAsset chosen, 1|21 for the asset unit
// one level higher.
TEST_F(LocateCombiTest, TheChosenRowsCombiOrAssetUnitComesBackWithItsTreeLevel) {
    EXPECT_EQ(locate(QString(),
                     [](TfmLocateCombi& dialog) {
                         dialog.edtFundName->setText(QStringLiteral("价值"));
                         dialog.btnokClick();
                     }),
              QStringLiteral("2|201"));
    EXPECT_EQ(locate(QString(),
                     [](TfmLocateCombi& dialog) {
                         dialog.edtcombi->setText(QStringLiteral("价值"));
                         dialog.rbAsset->setChecked(true);
                         dialog.btnokClick();
                     }),
              QStringLiteral("1|21"));
}

TEST_F(LocateCombiTest, TheLevelCountsTheTreesGroupAndAccountLevels) {
    // The tree has a group level by its group type, whatever parameter 40423 says.
    setParameter(60098, "3");
    setParameter(40423, "0");
    setParameter(50901, "1");
    EXPECT_EQ(locate(QString(),
                     [](TfmLocateCombi& dialog) {
                         dialog.edtcombi->setText(QStringLiteral("基本组合一"));
                         dialog.btnokClick();
                     }),
              QStringLiteral("4|101"));
}

TEST_F(LocateCombiTest, AnEmptyListGivesTheLevelWithoutAnIdAndCancelGivesNothing) {
    // No search text has been entered, so there is no row to take an id from; OK still succeeds
    // with the default combi level.
    EXPECT_EQ(locate(QString(), [](TfmLocateCombi& dialog) { dialog.btnokClick(); }), QStringLiteral("2|"));
    EXPECT_EQ(locate(QString(),
                     [](TfmLocateCombi& dialog) {
                         dialog.edtcombi->setText(QStringLiteral("组合"));
                         dialog.btncancleClick();
                     }),
              QStringLiteral("-"));
}

TEST_F(LocateCombiTest, WithoutALevelTheDialogSaysSoAndStaysOpen) {
    EXPECT_EQ(locate(QString(),
                     [](TfmLocateCombi& dialog) {
                         // Qt does not let the checked button of an auto-exclusive group be
                         // unchecked, so the exclusivity has to go first to reach a state without
                         // a level.
                         dialog.rbCombi->setAutoExclusive(false);
                         dialog.rbCombi->setChecked(false);
                         dialog.btnokClick();
                         // Checked inside the script, because the dialog is gone once locate
                         // returns.
                         EXPECT_TRUE(dialog.isVisible());
                     }),
              QStringLiteral("-"));
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxes().back().text, QStringLiteral("请选择定位到结点的层次！"));
}

TEST_F(LocateCombiTest, TheFilterOneListsOnlyNormalCombis) {
    // With filter 1 the search for 只读 finds no row, so the result is the same bare level as for an
    // empty list.
    EXPECT_EQ(locate(QStringLiteral("1"),
                     [](TfmLocateCombi& dialog) {
                         dialog.edtcombi->setText(QStringLiteral("只读"));
                         dialog.btnokClick();
                     }),
              QStringLiteral("2|"));
}

} // namespace
