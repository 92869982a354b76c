/*
 * Opens database files in different states and checks whether they are accepted and how they are
 * set up. With the installation option, a file must already hold the table tsysteminfo; otherwise
 * opening throws and the directory has to stay as it was. Without the option, a missing file is
 * created and a foreign one is taken as it is. Files for the refusal cases are made by plain file
 * writes or by SQLite directly, so they contain nothing that Database adds.
 */
#include "platform/sql/Database.h"

#include <gtest/gtest.h>

#include <functional>

#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>

#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

using namespace mavu::sql;

namespace {

/// Opening as an installation refuses a file that is not one, and leaves it as it was: its bytes,
/// and no WAL, shared-memory or journal file beside it.
struct RefusalCase : testsupport::LabelledCase {
    // Prepares the file under test at the given path; for the missing file it does nothing.
    std::function<void(const QString& path)> make;
    const char* reason;
};

void sqliteDatabase(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    // Closing the last connection to a WAL database normally folds the log into the main file and
    // removes the side files. The listing taken next then holds the database alone, and side files
    // made by a later open would stand out.
    sqlite3_close(db);
}

class InstallationOpenTest : public ::testing::TestWithParam<RefusalCase> {
protected:
    QTemporaryDir dir;
    // Initialised from dir, so it must stay declared after it.
    const QString path = dir.filePath(QStringLiteral("mavu.db"));
};

TEST_P(InstallationOpenTest, RefusesAndLeavesTheFileAsItWas) {
    GetParam().make(path);
    const QByteArray before = testsupport::fileBytes(path);
    // The bytes of the main file would not show a new -wal, -shm or journal file, so the names in
    // the directory are compared as well.
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);
    OpenOptions options;
    options.installation = true;
    try {
        Database db(path, options);
        FAIL() << "opened";
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().reason))) << e.message().toStdString();
    }
    EXPECT_EQ(testsupport::fileBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Files, InstallationOpenTest,
    ::testing::Values(
        RefusalCase{
            {"EmptyFile"}, [](const QString& p) { ASSERT_TRUE(testsupport::writeFile(p, {})); }, "the file is empty"},
        RefusalCase{{"TextFile"},
                    [](const QString& p) { ASSERT_TRUE(testsupport::writeFile(p, "l_fund_id,vc_name\n1,a\n")); },
                    "file is not a database"},
        RefusalCase{{"OtherDatabase"},
                    [](const QString& p) { sqliteDatabase(p, "create table tother (a)"); },
                    "it has no table tsysteminfo"},
        RefusalCase{{"OtherWalDatabase"},
                    [](const QString& p) { sqliteDatabase(p, "pragma journal_mode=wal; create table tother (a)"); },
                    "it has no table tsysteminfo"},
        RefusalCase{{"MissingFile"}, [](const QString&) {}, "unable to open"}),
    testsupport::byLabel);

TEST(InstallationOpen, OpensADatabaseWithTheSystemRecord) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mavu.db"));
    // Opened without the installation option, which creates the file. The temporary is destroyed
    // at the end of the statement, so the file is closed before it is opened again below.
    Database(path).executeScript("create table tsysteminfo (l_init_date number(8));");
    OpenOptions options;
    options.installation = true;
    Database db(path, options);
    EXPECT_EQ(db.query("select count(*) from tsysteminfo").integer(0, 0), 0);
}

TEST(InstallationOpen, OpensAgainOnceFoundToBeOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mavu.db"));
    Database(path).executeScript("create table tsysteminfo (l_init_date number(8)); "
                                 "insert into tsysteminfo values (20260102);");
    OpenOptions options;
    options.installation = true;
    // The second pass opens a file that has already been accepted and closed once, and must find
    // the same record.
    for (int open = 0; open < 2; ++open) {
        Database db(path, options);
        EXPECT_EQ(db.query("select l_init_date from tsysteminfo").integer(0, 0), 20260102);
    }
}

int pragmaValue(Database& db, const char* pragma) {
    NativeStatement stmt = db.prepareNative(pragma);
    return stmt.step() ? static_cast<int>(stmt.integer(0)) : -1;
}

// The journal mode and the commits' sync level hold for a new file and for one opened again,
// though opening sets them only when needed.
TEST(DatabaseOpen, WritesInWalModeWithTheNormalSyncLevel) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mavu.db"));
    for (int open = 0; open < 2; ++open) {
        Database db(path);
        // The insert of the second pass works only if the table made in the first is still in the
        // file.
        db.execute(open == 0 ? "create table t (a number(10))" : "insert into t values (1)");
        const ResultSet mode = db.query("select * from pragma_journal_mode");
        EXPECT_EQ(mode.text(0, 0), "wal");
        // SQLite keeps WAL mode in the file but the sync level only in the connection, so this one
        // has to be set on each open.
        EXPECT_EQ(pragmaValue(db, "PRAGMA synchronous"), 1); // NORMAL
    }
}

TEST(DatabaseOpen, MakesTheSequenceTableInADatabaseMadeWithoutIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.db"));
    // Made through SQLite alone, so Database has to add its own sequence storage before the create
    // sequence can work; the first value drawn is then 1.
    sqliteDatabase(path, "create table tother (a)");
    Database db(path);
    db.execute("create sequence seq_other");
    EXPECT_EQ(db.query("select seq_other.nextval from dual").integer(0, 0), 1);
}

} // namespace
