// The log-level writer.
#include "common/syspublic/WriteLog.h"

#include <gtest/gtest.h>

#include <QString>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "tests/common/CommonFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

// Finalizes the writer on both sides of each test, so that nothing it keeps between calls, such as
// the computed ini name, passes from one test to the next.
class WriteLogTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        WriteLogFinalize();
    }
    void TearDown() override {
        WriteLogFinalize();
        CommonFixture::TearDown();
    }
    // Goes through GetServerInfoIniName so that the level lands in the same ini file that
    // GetLogLevel reads.
    void setLogLevel(int level) {
        mavu::Settings::write(GetServerInfoIniName(), QStringLiteral("common"), QStringLiteral("LogLevel"), level);
    }
};

// The limit is inclusive: with level 2 set, the lines of level 0 and 2 pass and the line of level
// 3 is dropped. hostLogHas is asked with 0 whatever level the line was written at.
TEST_F(WriteLogTest, LinesUpToTheConfiguredLevelAreWritten) {
    setLogLevel(2);
    WriteLevelLog(0, QStringLiteral("level 0 line"));
    WriteLevelLog(2, QStringLiteral("level 2 line"));
    WriteLevelLog(3, QStringLiteral("level 3 line"));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("level 0 line")));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("level 2 line")));
    EXPECT_FALSE(hostLogHas(0, QStringLiteral("level 3 line")));
}

// No WriteLogFinalize runs between the two writes, so the second line gets through only if the
// level is read again.
TEST_F(WriteLogTest, LevelIsReadOnEveryCallAndDefaultsToZero) {
    EXPECT_EQ(GetLogLevel(), 0);
    WriteLevelLog(1, QStringLiteral("before"));
    setLogLevel(3);
    EXPECT_EQ(GetLogLevel(), 3);
    WriteLevelLog(1, QStringLiteral("after"));
    EXPECT_FALSE(hostLogHas(0, QStringLiteral("before")));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("after")));
}

TEST_F(WriteLogTest, MissingLogLibraryRaises) {
    mavu::host::HostLog::setLibrary(mavu::host::HostLog::Library::Missing);
    try {
        WriteLogRaw(QStringLiteral("x"));
        FAIL() << "no error raised";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), "toolvane.dll不存在");
    }
}

struct IniCase : testsupport::LabelledCase {
    const char* executable;
    const char* ini;
};

class ServerInfoIniTest : public testing::TestWithParam<IniCase> {
protected:
    void TearDown() override {
        mavu::Settings::setHostExecutablePath(QString());
        WriteLogFinalize();
    }
};

TEST_P(ServerInfoIniTest, IniFileFollowsTheHostPath) {
    // The name survives from call to call, so it has to be dropped before the new host path can
    // count.
    WriteLogFinalize();
    mavu::Settings::setHostExecutablePath(QString::fromUtf8(GetParam().executable));
    EXPECT_EQ(GetServerInfoIniName(), QString::fromUtf8(GetParam().ini));
    mavu::Settings::setHostExecutablePath(QStringLiteral("/elsewhere/Other.exe"));
    EXPECT_EQ(GetServerInfoIniName(), QString::fromUtf8(GetParam().ini)) << "computed once";
}

// Three cases give the fixed name QmServerInfo.ini in the folder of the executable. X.exe is the
// exception and gives X.ini, from its own base name.
INSTANTIATE_TEST_SUITE_P(Cases, ServerInfoIniTest,
                         testing::Values(IniCase{"ServerHost", "/opt/hs/Dorvex.exe", "/opt/hs/QmServerInfo.ini"},
                                         IniCase{"ProcFolderAnyCase", "/opt/procsvr/client.exe",
                                                 "/opt/procsvr/QmServerInfo.ini"},
                                         IniCase{"ProcInName", "/opt/hs/ProcDorvex.exe", "/opt/hs/QmServerInfo.ini"},
                                         IniCase{"OwnIni", "/opt/hs/X.exe", "/opt/hs/X.ini"}),
                         testsupport::byLabel);

} // namespace
