/*
 * Checks two steps of the host's start: deciding whether a display can be reached, and loading
 * Qt's Chinese texts. displayAvailable() takes the platform choice and both display names as
 * arguments, so its cases need no change to the process environment. The translation test needs a
 * running application object and is skipped where Qt's own translation file is absent.
 */
#include "apps/mavuhost/Startup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "tests/support/LabelledCase.h"

namespace {

struct DisplayCase : testsupport::LabelledCase {
    const char* platform;
    const char* x11Display;
    const char* waylandDisplay;
    bool available;
};

class DisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTest, IsFoundForThePlatformChosen) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(mavuhost::displayAvailable(QString::fromUtf8(c.platform), QString::fromUtf8(c.x11Display),
                                         QString::fromUtf8(c.waylandDisplay)),
              c.available);
}

// With no platform chosen either display will do, while a named one needs its own: xcb is refused
// with just wayland-0. Arguments after a colon are ignored, and in a list one usable entry is
// enough, so "wayland;xcb" passes with :0 alone. A list of separators names nothing and fails.
INSTANTIATE_TEST_SUITE_P(Environments, DisplayTest,
                         testing::Values(DisplayCase{{"NothingAtAll"}, "", "", "", false},
                                         DisplayCase{{"DefaultOnX11"}, "", ":0", "", true},
                                         DisplayCase{{"DefaultOnWayland"}, "", "", "wayland-0", true},
                                         DisplayCase{{"XcbWithoutX11"}, "xcb", "", "wayland-0", false},
                                         DisplayCase{{"XcbWithArguments"}, "xcb:dpi=96", ":1", "", true},
                                         DisplayCase{{"WaylandWithoutWayland"}, "wayland", ":0", "", false},
                                         DisplayCase{{"WaylandFallingBackToXcb"}, "wayland;xcb", ":0", "", true},
                                         DisplayCase{{"Offscreen"}, "offscreen", "", "", true},
                                         DisplayCase{{"FrameBuffer"}, "linuxfb", "", "", true},
                                         DisplayCase{{"OnlySeparators"}, ";", "", "", false}),
                         testsupport::byLabel);

TEST(QtTranslations, StandardButtonsReadInChinese) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_zh_CN.qm")))
        GTEST_SKIP() << "Qt's Chinese translations are not installed";
    QTranslator* translator = mavuhost::installQtTranslations(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr);
    // The box is built after the translator is installed, because its standard buttons take their
    // texts when they are created.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("警告"), QStringLiteral("继续？"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    // The test owns the translator, so it detaches it from the application before deleting it;
    // later tests then read untranslated texts again.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

} // namespace
