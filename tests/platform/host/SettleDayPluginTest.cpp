/*
 * Calls the settle-day function in a real library that leaves a trace. The fixture names the trace
 * file in an environment variable, and the library appends a line per call, so an empty trace
 * means that nothing was called. Which library is loaded depends on the plugin folder.
 */
#include "platform/host/SettleDayPlugin.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/base/Settings.h"

using mavu::Settings;

/// A host executable in a temporary folder; the probe library records its calls in the folder's probe.txt.
class SettleDayPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        Settings::setHostExecutablePath(m_dir.filePath(QStringLiteral("mavuhost.exe")));
        qputenv("MAVU_SETTLEDAY_PROBE", m_dir.filePath(QStringLiteral("probe.txt")).toUtf8());
    }
    void TearDown() override {
        qunsetenv("MAVU_SETTLEDAY_PROBE");
        Settings::setHostExecutablePath(QString());
    }

    void useFolder(const QString& folder) {
        Settings::write(Settings::hostIniPath(), QStringLiteral("Plugins"), QStringLiteral("Folder"), folder);
    }
    QString calls() const {
        QFile file(m_dir.filePath(QStringLiteral("probe.txt")));
        // A missing file gives an empty string, which the tests read as no call.
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    QTemporaryDir m_dir;
};

TEST_F(SettleDayPluginTest, TheFolderIsTheSettingElseThePluginsFolderBesideTheHost) {
    EXPECT_EQ(mavu::host::PluginFolder(), QDir(m_dir.filePath(QStringLiteral("plugins"))).absolutePath());
    useFolder(QStringLiteral(SETTLEDAY_PROBE_DIR));
    EXPECT_EQ(mavu::host::PluginFolder(), QDir(QStringLiteral(SETTLEDAY_PROBE_DIR)).absolutePath());
}

TEST_F(SettleDayPluginTest, TheLibraryOfTheFolderIsCalledWithTheArguments) {
    useFolder(QStringLiteral(SETTLEDAY_PROBE_DIR));
    EXPECT_TRUE(mavu::host::CallSetSettleDayFrm(0, 0));
    EXPECT_EQ(calls(), QStringLiteral("0,0\n"));
}

TEST_F(SettleDayPluginTest, AMissingLibraryCallsNothing) {
    // No folder is set and the default one does not exist in the temporary folder, so there is
    // nothing to load.
    EXPECT_FALSE(mavu::host::CallSetSettleDayFrm(0, 0));
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(SettleDayPluginTest, ALibraryWithoutTheExportCallsNothing) {
    QDir().mkpath(m_dir.filePath(QStringLiteral("plugins")));
    // Puts a different library under the expected file name, so the file is there and the missing
    // export is what stops the call.
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAKE_HOST_LIBRARY),
                            m_dir.filePath(QStringLiteral("plugins/") + QLatin1String(mavu::host::kSettleDayLibrary))));
    EXPECT_FALSE(mavu::host::CallSetSettleDayFrm(0, 0));
}
