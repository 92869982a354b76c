// The import split button of the security list: the default item kept in import.ini, the menu items and the
// start of a framework import.
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "basedata/securities/imports/GBxxConfigfrm.h"
#include "platform/base/Settings.h"
#include "tests/basedata/securities/ImportsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

QString importIni() {
    return mavu::Settings::besideHost(QStringLiteral("import.ini"));
}

class StockInfoImportMenuTest : public ImportsFixture {
protected:
    // The key 3106 belongs to the menu under test. The value has to be stored before the frame is
    // opened, since the caption is checked straight after opening.
    void storeDefault(const QString& value) {
        mavu::Settings::write(importIni(), QStringLiteral("DeFault"), QStringLiteral("3106"), value);
    }
};

struct DefaultCase : testsupport::LabelledCase {
    const char* stored; ///< nullptr: no import.ini
    const char* caption;
};

class ImportDefaultTest : public StockInfoImportMenuTest, public testing::WithParamInterface<DefaultCase> {};

TEST_P(ImportDefaultTest, StoredIndexChoosesTheButtonsItem) {
    if (GetParam().stored) {
        storeDefault(QString::fromLatin1(GetParam().stored));
    }
    TStockInfoSetFrameForm* frame = openFrame("1234");
    EXPECT_EQ(frame->btnimport->text(), QString::fromUtf8(GetParam().caption));
}

// The stored index counts from 0 to 4, so 2 gives the interbank import and 4 the last item.
// Anything outside that range falls back to the first item. So does "2x": it is not read as 2.
INSTANTIATE_TEST_SUITE_P(Cases, ImportDefaultTest,
                         testing::Values(DefaultCase{{"no_file"}, nullptr, "导入-证券分析数据"},
                                         DefaultCase{{"interbank"}, "2", "导入-银行间"},
                                         DefaultCase{{"index_provider"}, "4", "导入-中证估值数据"},
                                         DefaultCase{{"above_four"}, "7", "导入-证券分析数据"},
                                         DefaultCase{{"negative"}, "-1", "导入-证券分析数据"},
                                         DefaultCase{{"not_a_number"}, "2x", "导入-证券分析数据"}),
                         testsupport::byLabel);

// The rights string "124" lacks the 3. The stored default 3 is a valid index, yet the caption
// stays at the first item, so the stored choice has no effect without that right.
TEST_F(StockInfoImportMenuTest, WithoutDigitThreeNeitherButtonNorItemsShow) {
    storeDefault(QStringLiteral("3"));
    TStockInfoSetFrameForm* frame = openFrame("124");
    EXPECT_TRUE(frame->btnimport->isHidden());
    for (QAction* item : {frame->N4, frame->N5, frame->N6, frame->N9, frame->N10}) {
        EXPECT_FALSE(item->isVisible()) << item->objectName().toStdString();
    }
    EXPECT_EQ(frame->btnimport->text(), QStringLiteral("导入-证券分析数据"));
    for (QToolButton* hidden : {frame->btnGBxxImport, frame->btnChinaBondImport, frame->btnNetPriceImport,
                                frame->btnCurb, frame->btnCSIBondImport}) {
        EXPECT_TRUE(hidden->isHidden());
    }
}

TEST_F(StockInfoImportMenuTest, SettingTheDefaultPersistsPerMenuAndFollowsTheCaption) {
    TStockInfoSetFrameForm* frame = openFrame("1234");
    // Checking N9 merely selects it; triggering N7 stores the selection, here as index 3, and
    // changes the caption.
    frame->N9->setChecked(true);
    frame->N7->trigger();
    EXPECT_EQ(frame->btnimport->text(), QStringLiteral("导入-中债登(上清所)估值数据"));
    EXPECT_EQ(mavu::Settings::read(importIni(), QStringLiteral("DeFault"), QStringLiteral("3106")).toString(),
              QStringLiteral("3"));
    // The neighbouring key stays empty, which shows that the default is kept per menu number.
    EXPECT_EQ(mavu::Settings::read(importIni(), QStringLiteral("DeFault"), QStringLiteral("3107")).toString(),
              QString());
    // A second frame has to find the choice in the file, both for its caption and for the checked
    // item.
    TStockInfoSetFrameForm* reopened = openFrame("1234");
    EXPECT_EQ(reopened->btnimport->text(), QStringLiteral("导入-中债登(上清所)估值数据"));
    EXPECT_TRUE(reopened->N9->isChecked());
}

// Running an item checks it in the menu, but the caption stays and no import.ini comes into being.
// Storing a default takes the separate item N7.
TEST_F(StockInfoImportMenuTest, ChoosingAnItemRunsItWithoutChangingTheDefault) {
    TStockInfoSetFrameForm* frame = openFrame("1234");
    frame->N6->trigger();
    EXPECT_TRUE(frame->N6->isChecked());
    // back() needs a non-empty list, hence the assertion before it.
    ASSERT_FALSE(m_ui.dialogs().empty());
    EXPECT_EQ(m_ui.dialogs().back().className, QStringLiteral("TImportForm"));
    EXPECT_EQ(frame->btnimport->text(), QStringLiteral("导入-证券分析数据"));
    EXPECT_FALSE(QFile::exists(importIni()));
}

TEST_F(StockInfoImportMenuTest, FrameworkImportEndsWithTheWholeTableNotice) {
    TStockInfoSetFrameForm* frame = openFrame("1234");
    // The handler is queued before the click because the configuration dialog opens during it. The
    // chosen file does not exist, so the import cannot succeed; the notice for the whole table
    // must go out all the same.
    m_ui.pushDialog([this](QDialog& dialog) {
        auto& config = static_cast<TGBxxConfigform&>(dialog);
        config.edtFilePath->setText(m_dir.filePath(QStringLiteral("GBXX_missing.XLS")));
        config.btnOK->click();
    });
    frame->btnimport->click();
    ASSERT_FALSE(m_ui.dialogs().empty());
    EXPECT_EQ(m_ui.dialogs().front().className, QStringLiteral("TGBxxConfigform"));
    EXPECT_TRUE(notices().contains(QStringLiteral("tstockinfo|:0"))) << notices().join(u',').toStdString();
    EXPECT_TRUE(frame->btnGBxxImport->isEnabled());
}

TEST_F(StockInfoImportMenuTest, CancelledConfigurationSendsNothing) {
    TStockInfoSetFrameForm* frame = openFrame("1234");
    // No handler is queued, so nobody confirms the configuration and the import does not start.
    // Without a start there must be no notice, unlike after a failed import.
    frame->N4->trigger();
    EXPECT_FALSE(notices().contains(QStringLiteral("tstockinfo|:0")));
}

} // namespace
