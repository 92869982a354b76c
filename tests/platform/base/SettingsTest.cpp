/*
 * Checks how the path of the host's ini file is derived from the path of its executable: an
 * extension is replaced in any letter case, and a dot in a folder name is not taken for one.
 */
#include "platform/base/Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsTest, TheHostsIniReplacesTheExecutablesExtensionOrAddsOne) {
    const struct {
        QString executable;
        QString ini;
    } cases[] = {
        {QStringLiteral("/opt/mavu/mavuhost"), QStringLiteral("/opt/mavu/mavuhost.ini")},
        {QStringLiteral("/opt/mavu/mavuhost.exe"), QStringLiteral("/opt/mavu/mavuhost.ini")},
        {QStringLiteral("/opt/mavu/DEALDESK.EXE"), QStringLiteral("/opt/mavu/DEALDESK.ini")},
        {QStringLiteral("/opt/mavu.d/mavuhost"), QStringLiteral("/opt/mavu.d/mavuhost.ini")},
    };
    for (const auto& c : cases) {
        mavu::Settings::setHostExecutablePath(c.executable);
        EXPECT_EQ(mavu::Settings::hostIniPath(), c.ini) << c.executable.toStdString();
    }
    // The path is static state, so it is emptied again for later tests.
    mavu::Settings::setHostExecutablePath(QString());
}

} // namespace
