// The configuration dialog of the index-provider import: its settings under "CSI_BOND_IMPORT" and its field grid.
#include "basedata/securities/valuation/CSIBondInfoConfig.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QTableWidget>

#include "import/QmImportPublic.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/securities/SecuritiesFixture.h"

namespace {

const QString kKey = QStringLiteral("CSI_BOND_IMPORT");

QString stored(const char* key) {
    return GetOpConfig(kKey, kKey + QString::fromLatin1(key));
}

class CSIBondInfoConfigTest : public SecuritiesFixture {};

TEST_F(CSIBondInfoConfigTest, SettingsRoundTripThroughTheOperatorConfiguration) {
    {
        TCSIBondInfoConfigForm dialog(nullptr, 1);
        EXPECT_EQ(dialog.fmMarket->GetValue(), QStringLiteral("5"));
        EXPECT_TRUE(dialog.ckUpdate->isChecked());
        EXPECT_TRUE(dialog.rbColIndex->isChecked());
        dialog.fmMarket->SetValue(QStringLiteral("1,5"));
        dialog.ckUpdate->setChecked(false);
        dialog.chkOnlyYesPrice->setChecked(true);
        dialog.rbColName->click();
        dialog.btnOKClick();
    }
    EXPECT_EQ(stored("_MARKET"), QStringLiteral("1,5"));
    EXPECT_EQ(stored("_UPDATE"), QStringLiteral("0"));
    EXPECT_EQ(stored("_ONLYYESPRICE"), QStringLiteral("-1"));
    EXPECT_EQ(stored("_NAME_OR_INDEX"), QStringLiteral("JYSC|0;ZQDM|1;GZRQ|2;GZJJ|3"));
    EXPECT_EQ(stored("_DEFAULT_SEL"), QStringLiteral("1"));
    // Booleans stored in the other form read back the same.
    SetOpConfig(kKey, kKey + QStringLiteral("_UPDATE"), QStringLiteral("False"));
    SetOpConfig(kKey, kKey + QStringLiteral("_ONLYYESPRICE"), QStringLiteral("True"));
    TCSIBondInfoConfigForm again(nullptr, 1);
    EXPECT_EQ(again.fmMarket->GetValue(), QStringLiteral("1,5"));
    EXPECT_FALSE(again.ckUpdate->isChecked());
    EXPECT_TRUE(again.chkOnlyYesPrice->isChecked());
    EXPECT_TRUE(again.rbColName->isChecked());
    EXPECT_EQ(again.StrGridConfig->item(1, 2)->text(), QStringLiteral("JYSC"));
}

TEST_F(CSIBondInfoConfigTest, AFieldSettingWithTooFewSeparatorsShowsItsBoxAndKeepsTheDefaults) {
    SetOpConfig(kKey, kKey + QStringLiteral("_NAME_OR_INDEX"), QStringLiteral("JYSC|3;ZQDM|2"));
    TCSIBondInfoConfigForm dialog(nullptr, 1);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(FieldSettingsText(CSIBondFields()), QStringLiteral("JYSC|0;ZQDM|1;GZRQ|2;GZJJ|3"));
}

TEST_F(CSIBondInfoConfigTest, TheColumnEditChangesTheCurrentEntryAndRefusesAnotherRowsColumn) {
    TCSIBondInfoConfigForm dialog(nullptr, 1);
    EXPECT_EQ(dialog.StrGridConfig->item(4, 2)->text(), QStringLiteral("第4列"));
    dialog.StrGridConfig->setCurrentCell(4, 1);
    EXPECT_EQ(dialog.qmedtColIndex->text(), QStringLiteral("4"));
    dialog.qmedtColIndex->setText(QStringLiteral("6"));
    dialog.qmedtColIndexExit();
    EXPECT_EQ(CSIBondFields()[3].ColumnIndex, 5);
    EXPECT_EQ(dialog.StrGridConfig->item(4, 2)->text(), QStringLiteral("第6列"));
    dialog.qmedtColIndex->setText(QStringLiteral("1"));
    dialog.qmedtColIndexExit();
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("列号的取值不能与[交易市场]字段的列号相同！"));
    EXPECT_EQ(CSIBondFields()[3].ColumnIndex, 5);
}

} // namespace
