#include "platform/host/DllLoader.h"

#include <functional>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/host/HostInterface.h"
#include "tests/platform/host/RaisedMessage.h"
#include "tests/support/LabelledCase.h"

using mavu::host::GetDllFunc;
using mavu::host::GetDllProc;
using mavu::host::GetHostProc;
using mavu::host::HostInterface;
using mavu::host::LoadDll;

namespace {

using ZoomSize = int (*)();

const QString kFakeLibrary = QStringLiteral(FAKE_HOST_LIBRARY);

/// The host executable lies in a folder of its own, which holds a file "bad.dll" that is no library.
class DllLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QFile bad(m_dir.filePath(QStringLiteral("bad.dll")));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("not a library");
        hostIn(m_dir.path());
    }
    void TearDown() override {
        HostInterface::setExecutableName({});
        mavu::Settings::setHostExecutablePath({});
    }
    /// The new host's executable in that folder.
    static void hostIn(const QString& folder) { mavu::Settings::setHostExecutablePath(folder + "/Y8Dealdesk.exe"); }
    static QString fakeFolder() { return QFileInfo(kFakeLibrary).absolutePath(); }

    QTemporaryDir m_dir;
};

struct RaiseCase : testsupport::LabelledCase {
    bool hostBesideTheFake; ///< else in the fixture's folder
    const char* exeName;    ///< replaces the executable's name; nullptr: the new host's
    std::function<void()> call;
    QString message; ///< "@EXE@" stands for the running executable's name
};

QString runningExecutable() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

class LoaderRaising : public DllLoaderTest, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(LoaderRaising, GivesTheLoadersText) {
    if (GetParam().hostBesideTheFake)
        hostIn(fakeFolder());
    if (GetParam().exeName)
        HostInterface::setExecutableName(QString::fromUtf8(GetParam().exeName));
    QString expected = GetParam().message;
    expected.replace("@EXE@", runningExecutable());
    EXPECT_EQ(messageOf(GetParam().call), expected);
}

INSTANTIATE_TEST_SUITE_P(Routines, LoaderRaising,
                         ::testing::Values(RaiseCase{{"LoadDllOfAMissingFile"},
                                                     false,
                                                     nullptr,
                                                     [] { LoadDll("libnone.so"); },
                                                     "装载DLL:libnone.so时出错！Dll程序加载失败！"},
                                           RaiseCase{{"LoadDllOfAFileThatIsNoLibrary"},
                                                     false,
                                                     nullptr,
                                                     [] { LoadDll("bad.dll"); },
                                                     "装载DLL:bad.dll时出错！Dll程序加载失败！"},
                                           RaiseCase{{"GetDllProcOfNoModule"},
                                                     false,
                                                     nullptr,
                                                     [] { GetDllProc(nullptr, "GetZoomSize"); },
                                                     "在获取函数：GetZoomSize时发生错误！DLL未装载！"},
                                           RaiseCase{{"GetDllProcOfAMissingExport"},
                                                     false,
                                                     nullptr,
                                                     [] { GetDllProc(LoadDll(kFakeLibrary), "GetQSThreadID"); },
                                                     "在获取函数：GetQSThreadID时发生错误！未找到函数入口！"},
                                           RaiseCase{{"GetDllProcOfALibraryItDependsOn"},
                                                     false,
                                                     nullptr,
                                                     [] { GetDllProc(LoadDll(kFakeLibrary), "system"); },
                                                     "在获取函数：system时发生错误！未找到函数入口！"},
                                           RaiseCase{{"GetDllFuncOfAMissingLibrary"},
                                                     false,
                                                     nullptr,
                                                     [] { GetDllFunc("libnone.so", "GetZoomSize"); },
                                                     "装载DLL:libnone.so时出错！Dll程序加载失败！"},
                                           RaiseCase{{"GetDllFuncOfAMissingExport"},
                                                     true,
                                                     nullptr,
                                                     [] { GetDllFunc("ravif.dll", "GetY8MainThread"); },
                                                     "在获取函数：GetY8MainThread时发生错误！未找到函数入口！"},
                                           RaiseCase{{"GetHostProcOfAClassicHostNotLoaded"},
                                                     false,
                                                     "dealdesk.exe",
                                                     [] { GetHostProc("GetMainWindowHandle"); },
                                                     "未找到文件dealdesk.exe"},
                                           RaiseCase{{"GetHostProcOfTheRunningExecutable"},
                                                     false,
                                                     nullptr,
                                                     [] {
                                                         HostInterface::setExecutableName(runningExecutable());
                                                         GetHostProc("GetMainWindowHandle");
                                                     },
                                                     "@EXE@文件中未找到函数GetMainWindowHandle"},
                                           RaiseCase{{"GetHostProcOfANewHostWithoutTheExport"},
                                                     true,
                                                     nullptr,
                                                     [] { GetHostProc("GetY8MainHandle"); },
                                                     "ravif.dll文件中未找到函数GetY8MainHandle"}),
                         testsupport::byLabel);

TEST_F(DllLoaderTest, LoadDllTakesTheFileBesideTheHostElseTheNameAsGiven) {
    hostIn(fakeFolder());
    void* beside = LoadDll("ravif.dll");
    EXPECT_EQ(reinterpret_cast<ZoomSize>(GetDllProc(beside, "GetZoomSize"))(), 125);

    hostIn(m_dir.path());
    EXPECT_EQ(LoadDll(kFakeLibrary), beside);
    EXPECT_NE(LoadDll("libc.so.6"), nullptr) << "a bare name is left to the system's search";
    EXPECT_EQ(reinterpret_cast<ZoomSize>(GetDllFunc(kFakeLibrary, "GetZoomSize"))(), 125);
}

TEST_F(DllLoaderTest, GetHostProcKeepsTheModuleItFoundLast) {
    hostIn(fakeFolder());
    EXPECT_EQ(reinterpret_cast<ZoomSize>(GetHostProc("GetZoomSize"))(), 125);
    void* ravif = dlopen(QFile::encodeName(kFakeLibrary).constData(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(ravif, nullptr);
    EXPECT_EQ(mavu::host::lastHostModule(), ravif);

    // Loaded once, the library of that name is found wherever the host now lies.
    hostIn(m_dir.path());
    EXPECT_EQ(reinterpret_cast<ZoomSize>(GetHostProc("GetZoomSize"))(), 125);
    EXPECT_THROW(GetHostProc("GetQSThreadID"), MavuError);
    EXPECT_EQ(mavu::host::lastHostModule(), ravif);

    HostInterface::setExecutableName("dealdesk.exe");
    EXPECT_THROW(GetHostProc("GetMainWindowHandle"), MavuError);
    EXPECT_EQ(mavu::host::lastHostModule(), ravif) << "a module not found replaces nothing";
    dlclose(ravif);
}

} // namespace
