// Where an import reads from, resolved without a window.
#include "import/ImportSource.h"

#include <gtest/gtest.h>

#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "tests/common/CommonFixture.h"
#include "tests/support/NativeSql.h"

namespace {

// Writes interface rows into TINTERFACEPATH, loads them through TImportSource and checks what they
// resolve to. LoadPath must run first, as it fetches the configured text and refuses a bad one;
// ResolvePath then turns that text into a file path or a table name for a business date. The
// system dates are fixed in SetUp, so the expected paths can be written out.
class ImportSourceTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        execute(QStringLiteral("update tsysteminfo set l_init_date = 20240105, l_lastinit_date = 20240104"));
        // Cleared after the update, so that dates held in memory from before it cannot reach the
        // test.
        mavu::memtable::clearAll();
    }
    // The values are pasted into the SQL text, so neither may contain a quote.
    void setInterface(const char* subtype, const QString& path) {
        // The base seed may configure the subtype already.
        execute(QStringLiteral("delete from tinterfacepath where c_interface_type = '9' and c_interface_subtype = '%1'")
                    .arg(QLatin1String(subtype)));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                               "('9', '%1', '%2')")
                    .arg(QLatin1String(subtype), path));
    }
    static QString resolve(TImportSource& source, const char* businessDate) {
        QString path;
        source.ResolvePath(QString(), QString::fromLatin1(businessDate), path);
        return path;
    }
};

TEST_F(ImportSourceTest, ATemplateResolvesForEachBusinessDate) {
    setInterface("A", QStringLiteral("/data/YYYYMMDD-/zqxx_YYYYMMDD.xls"));
    TImportSource source(QStringLiteral("A"), QStringLiteral("9"));
    source.LoadPath();
    // The macro with the trailing minus takes the last init date, 20240104, and the plain one the
    // business date. Replacing the plain macro first would leave "20240105-" as the folder.
    EXPECT_EQ(resolve(source, "20240105"), QStringLiteral("/data/20240104/zqxx_20240105.xls"));
    EXPECT_EQ(source.PathDate, QStringLiteral("20240105"));
    // A second date starts from the template again, not from the path resolved before. The folder
    // keeps 20240104, because it does not follow the business date.
    EXPECT_EQ(resolve(source, "20240108"), QStringLiteral("/data/20240104/zqxx_20240108.xls"));
    QString sheet;
    source.GetSheetName(sheet);
    EXPECT_EQ(source.FileType, QStringLiteral("XLS"));
    EXPECT_FALSE(source.IsDatabaseSource);
}

TEST_F(ImportSourceTest, ADatabaseSourceNamesATableOfTheDatabaseOrIsRefused) {
    setInterface("B", QStringLiteral("Oracle@TIFBONDVAL"));
    setInterface("C", QStringLiteral("ORACLE@tifbondval; drop table tsysteminfo"));
    testsupport::createTables(database(), "create table tifbondval (vc_code varchar2(8))");
    TImportSource table(QStringLiteral("B"), QStringLiteral("9"));
    table.LoadPath();
    // The business date changes nothing here: the result is the bare table name without the
    // prefix.
    EXPECT_EQ(resolve(table, "20240108"), QStringLiteral("TIFBONDVAL"));
    EXPECT_TRUE(table.IsDatabaseSource);
    EXPECT_EQ(table.TableName, QStringLiteral("TIFBONDVAL"));

    TImportSource injected(QStringLiteral("C"), QStringLiteral("9"));
    try {
        injected.LoadPath();
        // Records that LoadPath returned normally; without it the test would pass when nothing is
        // thrown.
        ADD_FAILURE() << "no error";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("取接口信息表的路径信息出错!"));
    }
}

} // namespace
