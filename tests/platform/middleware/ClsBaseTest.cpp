/*
 * Exercises the import class registry, the per-task configuration store and the lookup of the
 * module's database file. A small subclass is registered through a factory and then created by
 * name, with and without an owner. The configuration tests share a fixture that points the host
 * executable path into a temporary directory, because values are kept in an ini file beside that
 * executable and are written only if the file already exists. The last test sets an environment
 * variable and a live database component against each other.
 */
#include "platform/middleware/ClsBase.h"

#include <memory>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/dataset/QMDataBase.h"

namespace {

// Smallest concrete class a factory can return. Execute() reports the opposite of Stopped, so a
// test sees the flag take effect without running an import.
class TTestImport : public TClsBase {
public:
    using TClsBase::TClsBase;
    bool InitConnection(const QString& connectionText) override {
        m_connection = connectionText;
        return true;
    }
    bool ShowConfig(int mode) override { return mode == 1; }
    void GetFilePath(QString& path) override { path = QStringLiteral("ZQXX_20240105.XLS"); }
    bool Execute() override { return !Stopped; }
    QWidget* GetConfigForm() override { return nullptr; }
    QWidget* GetProgressForm() override { return nullptr; }

    QString m_connection;
};

TEST(ClsBaseTest, CreatesRegisteredClassesByName) {
    TClsBase::RegisterClass(QStringLiteral("TTestImport"), [](QObject* owner) { return new TTestImport(owner); });

    QObject frame;
    // The name is asked for in lower case although it was registered in mixed case, so the lookup
    // has to ignore case.
    TClsBase* parser = TClsBase::CreateByName(QStringLiteral("ttestimport"), &frame);
    ASSERT_NE(parser, nullptr);
    EXPECT_EQ(parser->parent(), &frame);
    EXPECT_NE(dynamic_cast<TTestImport*>(parser), nullptr);
    EXPECT_FALSE(parser->UseADO);
    EXPECT_TRUE(parser->InitConnection(QStringLiteral("Z92Database")));
    EXPECT_TRUE(parser->Execute());
    parser->Stopped = true;
    EXPECT_FALSE(parser->Execute());

    // Without an owner there is no Qt parent to delete the object, so the caller has to; the
    // unique_ptr does it here.
    const std::unique_ptr<TClsBase> unowned(TClsBase::CreateByName(QStringLiteral("TTestImport")));
    ASSERT_NE(unowned, nullptr);
    EXPECT_EQ(unowned->parent(), nullptr);
    EXPECT_EQ(TClsBase::CreateByName(QStringLiteral("TMissingImport")), nullptr);
}

TEST(ClsBaseTest, RefusesASecondClassOfTheSameName) {
    const auto factory = [](QObject* owner) { return new TTestImport(owner); };
    TClsBase::RegisterClass(QStringLiteral("TTwiceImport"), factory);
    // Names that differ only in case collide. The test uses a name of its own, since registrations
    // are static and outlast the test that made them.
    EXPECT_THROW(TClsBase::RegisterClass(QStringLiteral("TTWICEIMPORT"), factory), MavuError);
}

class TranConfigTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_host.isValid());
        mavu::Settings::setHostExecutablePath(m_host.filePath(QStringLiteral("procdorvex.exe")));
    }
    // The path is static state, so it is reset before m_host removes its directory.
    void TearDown() override { mavu::Settings::setHostExecutablePath(QString()); }

    // An empty file is enough: its presence alone lets the writes succeed.
    void createIniFile() {
        QFile ini(m_host.filePath(QStringLiteral("procdorvex.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_host;
};

TEST_F(TranConfigTest, KeepsValuesPerTaskAndSection) {
    createIniFile();
    const TTranConfig task3(GetConnectionString(), 3);
    EXPECT_TRUE(task3.WriteBool(QStringLiteral("TGBxxConfigform"), QStringLiteral("cbSelfSets"), true));
    EXPECT_TRUE(task3.WriteString(QStringLiteral("TGBxxConfigform"), QStringLiteral("edtSelfSetPath"),
                                  QStringLiteral("D:\\data\\GBXX_YYYYMMDD.XLS")));

    // A second object for the same task reads the values back, so they cannot come from members of
    // the first one.
    const TTranConfig again(GetConnectionString(), 3);
    EXPECT_TRUE(again.ReadBool(QStringLiteral("TGBxxConfigform"), QStringLiteral("cbSelfSets"), false));
    EXPECT_EQ(again.ReadString(QStringLiteral("TGBxxConfigform"), QStringLiteral("edtSelfSetPath")),
              QStringLiteral("D:\\data\\GBXX_YYYYMMDD.XLS"));

    const TTranConfig task4(GetConnectionString(), 4);
    EXPECT_FALSE(task4.ReadBool(QStringLiteral("TGBxxConfigform"), QStringLiteral("cbSelfSets"), false));
    EXPECT_FALSE(again.ReadBool(QStringLiteral("TOtherConfigform"), QStringLiteral("cbSelfSets"), false));
    EXPECT_EQ(
        task4.ReadString(QStringLiteral("TGBxxConfigform"), QStringLiteral("edtSelfSetPath"), QStringLiteral("d")),
        QStringLiteral("d"));
}

TEST_F(TranConfigTest, StoresNothingWithoutTheIniFile) {
    const TTranConfig config(GetConnectionString(), 1);
    EXPECT_FALSE(config.WriteBool(QStringLiteral("TForm"), QStringLiteral("flag"), true));
    EXPECT_FALSE(config.WriteString(QStringLiteral("TForm"), QStringLiteral("path"), QStringLiteral("x")));
    EXPECT_FALSE(QFile::exists(m_host.filePath(QStringLiteral("procdorvex.ini"))));
    EXPECT_TRUE(config.ReadBool(QStringLiteral("TForm"), QStringLiteral("flag"), true));
    EXPECT_EQ(config.ReadString(QStringLiteral("TForm"), QStringLiteral("path"), QStringLiteral("y")),
              QStringLiteral("y"));
}

TEST(ConnectionStringTest, IsTheFileOfTheModulesDatabase) {
    qputenv("MAVU_DB", "/nonexistent/setting.db");
    EXPECT_EQ(GetConnectionString(), QStringLiteral("/nonexistent/setting.db"));
    {
        // While this component lives, its file name wins over MAVU_DB, which still names
        // setting.db. The braces destroy it before the variable is unset.
        TQMDataBase component;
        component.SetDataBaseName(QStringLiteral("Z92Database"));
        component.SetFileName(QStringLiteral("/nonexistent/module.db"));
        EXPECT_EQ(GetConnectionString(), QStringLiteral("/nonexistent/module.db"));
    }
    qunsetenv("MAVU_DB");
}

} // namespace
