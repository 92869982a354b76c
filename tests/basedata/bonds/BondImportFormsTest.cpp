/*
 * Drives the import-mode dialogs of the bond interest-period and repayment imports through their
 * widgets against a test database. One group picks a mode, confirms, and builds a second dialog to
 * see that the choice was stored under the import's operator configuration key. The other fills a
 * plain mode dialog through SetUpBondImportConfig and reads the memo back line by line. Both rely
 * on the interface path rows that SetUp inserts before a dialog is built.
 */
#include "basedata/bonds/BondImportForms.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "basedata/bonds/ObjFaceValueRatioInfoImport.h"
#include "basedata/bonds/ObjInterestDayImport.h"
#include "import/QmImportPublic.h"
#include "tests/basedata/bonds/BondImportsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

class BondImportFormsTest : public BondImportsFixture {
protected:
    // Adds the path rows for interface type 9: subtype w is used by the interest-period dialogs, x
    // by the repayment dialog. They must exist before a dialog is constructed with that subtype.
    void SetUp() override {
        BondImportsFixture::SetUp();
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                               "('9', 'w', 'ZQFXZQ_YYYYMMDD.XLS')"));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                               "('9', 'x', 'ZQBLDF_YYYYMMDD.XLS')"));
    }
    // Builds the base dialog rather than an import's own subclass, so the memo test itself
    // supplies the titles and memo through SetUpBondImportConfig.
    std::unique_ptr<TImportModeConfigForm> dialog() {
        return std::make_unique<TImportModeConfigForm>(nullptr, 1, QStringLiteral("w"), QStringLiteral("9"),
                                                       QStringLiteral("INTEREST_DAY_IMPORT"));
    }
};

struct ModeCase : testsupport::LabelledCase {
    const char* key;
    // A factory instead of a finished dialog: the test needs two separate instances, the second
    // one built after the first has saved its mode.
    std::unique_ptr<TImportModeConfigForm> (*dialog)();
};

class ImportModeTest : public BondImportFormsTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(ImportModeTest, TheChosenModeIsRestoredNextTime) {
    auto first = GetParam().dialog();
    // With nothing stored yet the dialog starts in the non-overwrite mode, so the final check can
    // succeed only through the saved choice.
    EXPECT_FALSE(first->IsOverwrite());
    first->cbbImportMode->setCurrentIndex(1);
    first->btnOK->click();
    const QString key = QString::fromLatin1(GetParam().key);
    EXPECT_EQ(GetOpConfig(key, key + QStringLiteral("_IMPTYPE")), QStringLiteral("1"));
    EXPECT_TRUE(GetParam().dialog()->IsOverwrite());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ImportModeTest,
                         testing::Values(ModeCase{{"interest_periods"},
                                                  "INTEREST_DAY_IMPORT",
                                                  [] {
                                                      // The conversion to the base pointer is spelled out
                                                      // because the lambda's return type must match the
                                                      // function pointer in ModeCase exactly.
                                                      return std::unique_ptr<TImportModeConfigForm>(
                                                          std::make_unique<TInterestDayConfigForm>(
                                                              nullptr, 1, QStringLiteral("w"), QStringLiteral("9")));
                                                  }},
                                         ModeCase{{"repayments"},
                                                  "FACE_VALUE_IMPORT",
                                                  [] {
                                                      return std::unique_ptr<TImportModeConfigForm>(
                                                          std::make_unique<TFaceValueInfoImpConfigForm>(
                                                              nullptr, 1, QStringLiteral("x"), QStringLiteral("9")));
                                                  }}),
                         testsupport::byLabel);

TEST_F(BondImportFormsTest, TheMemoFollowsTheDialogsOwnLines) {
    auto form = dialog();
    SetUpBondImportConfig(*form, QStringLiteral("债券付息周期导入"), QStringLiteral("债券付息周期导入配置"),
                          TImportMemo{QStringLiteral("债券付息周期导入接口说明"),
                                      QStringLiteral("ZQFXZQ"),
                                      QStringLiteral("TIFBONDINTERESTDAY"),
                                      {MemoColumn(1, QStringLiteral("债券代码"), QStringLiteral("ZQDM"), true,
                                                  QStringLiteral("债券代码"))},
                                      MemoFileNotes()});
    const QStringList lines = form->mmMain->toPlainText().split(u'\n');
    // Stops the test here if the memo is too short, since index 8 is read below.
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[1], QStringLiteral("  当前设置的导入模式："));
    EXPECT_EQ(lines[4], QStringLiteral("  债券付息周期导入接口说明："));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("文件名：ZQFXZQ_YYYYMMDD.XLS     ")));
    // The MemoColumn arguments come out as number, title, code in brackets, the required mark for
    // true, and the note.
    EXPECT_EQ(lines[8], QStringLiteral("      1.债券代码(ZQDM)  必填  债券代码"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("债券付息周期导入"));
    EXPECT_EQ(form->FileFilter(), QStringLiteral("EXCEL文件(*.xls;*.xlsx)|*.xls;*.xlsx|DBF文件(*.dbf)|*.dbf"));
}

} // namespace
