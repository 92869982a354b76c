/*
 * Tests the viewer that shows a text read-only, reached in two ways: through ShowSQL, with a
 * scripted backend handling the dialog, and as a dialog built directly. The direct way covers the
 * copy button and the keys, which need no modal call.
 */
#include "framework/form/ShowSQLDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/host/UiDriver.h"
#include "tests/support/LabelledCase.h"

namespace {

using mavu::host::ScriptedUiBackend;

struct CaptionCase : testsupport::LabelledCase {
    const char* caption;
    const char* shown;
};

class ShowSQLTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(ShowSQLTest, ViewerShowsTheTextReadOnlyUnderItsCaption) {
    ScriptedUiBackend ui;
    mavu::host::UiDriver::setBackend(&ui);
    QString title;
    QString text;
    bool readOnly = false;
    // Queued before ShowSQL, because the handler runs while that call has the dialog open. It
    // copies the values out, so the checks below do not need the viewer to outlive the call, and
    // then closes it with the button. The reference cast throws if another kind of dialog appears.
    ui.pushDialog([&](QDialog& dialog) {
        auto& viewer = dynamic_cast<TfrmShowSQLDlg&>(dialog);
        title = viewer.windowTitle();
        text = viewer.moSQLText->toPlainText();
        readOnly = viewer.moSQLText->isReadOnly();
        viewer.btnClose->click();
    });

    ShowSQL(QStringLiteral("select 1 from dual"), QString::fromUtf8(GetParam().caption));

    EXPECT_EQ(title, QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(text, u"select 1 from dual");
    EXPECT_TRUE(readOnly);
    ASSERT_EQ(ui.dialogs().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Captions, ShowSQLTest,
                         testing::Values(CaptionCase{{"EmptyKeepsViewer"}, "", "查看器"},
                                         CaptionCase{{"GivenReplaces"}, "持仓SQL", "持仓SQL"}),
                         testsupport::byLabel);

TEST(ShowSQLDlgTest, CopyPutsTheWholeTextOnTheClipboard) {
    TfrmShowSQLDlg viewer;
    viewer.moSQLText->setPlainText(QStringLiteral("select *\nfrom tfundinfo"));
    // Cleared so that text left there earlier cannot satisfy the check.
    QApplication::clipboard()->clear();

    viewer.btnCopy->click();

    EXPECT_EQ(QApplication::clipboard()->text(), u"select *\nfrom tfundinfo");
}

/// Escape closes the viewer wherever the focus is; other keys leave it open.
class ViewerKeyTest : public testing::TestWithParam<std::pair<int, bool>> {};

TEST_P(ViewerKeyTest, EscapeClosesTheViewer) {
    TfrmShowSQLDlg viewer;
    viewer.show();
    ASSERT_TRUE(viewer.isVisible());

    // The key goes to the text box, not to the dialog, so Escape has to work although the editor
    // handles keys itself.
    QTest::keyClick(viewer.moSQLText, Qt::Key(GetParam().first));

    EXPECT_EQ(viewer.isVisible(), !GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Keys, ViewerKeyTest,
                         testing::Values(std::pair{int(Qt::Key_Escape), true}, std::pair{int(Qt::Key_Down), false}),
                         [](const testing::TestParamInfo<std::pair<int, bool>>& info) {
                             // One case per bool value gives two distinct names; a third case
                             // would repeat one, which GoogleTest rejects.
                             return info.param.second ? std::string("Escape") : std::string("Down");
                         });

} // namespace
