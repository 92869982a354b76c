#include "platform/dataset/QMDataBase.h"

#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/sql/SqlError.h"
#include "tests/platform/dataset/DatabaseFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

using QMDataBaseTest = DatabaseFixture;

TEST_F(QMDataBaseTest, FoundByNameWhileItLives) {
    EXPECT_EQ(TQMDataBase::find(QStringLiteral("z92database")), m_database.get());
    EXPECT_EQ(m_database->GetDataBaseName(), QStringLiteral("Z92Database"));
    EXPECT_EQ(TQMDataBase::find(QStringLiteral("Other")), nullptr);
    {
        TQMDataBase other;
        other.SetDataBaseName(QStringLiteral("Other"));
        EXPECT_EQ(TQMDataBase::find(QStringLiteral("Other")), &other);
    }
    EXPECT_EQ(TQMDataBase::find(QStringLiteral("Other")), nullptr);
}

TEST_F(QMDataBaseTest, FileComesFromMavuDb) {
    EXPECT_EQ(QFileInfo(m_database->FileName()), QFileInfo(m_file));
    qputenv("MAVU_DB", "relative/x.db");
    EXPECT_TRUE(QFileInfo(TQMDataBase::settingFileName()).isAbsolute());
    EXPECT_TRUE(TQMDataBase::settingFileName().endsWith(QStringLiteral("/relative/x.db")));
    qunsetenv("MAVU_DB");
    EXPECT_TRUE(TQMDataBase::settingFileName().endsWith(QStringLiteral("/var/mavu.db")));
}

struct MavuDbCase : testsupport::LabelledCase {
    const char* setting;
    const char* file; ///< relative to the current directory
};

/// Runs in a current directory other than the executable's.
class MavuDbRule : public QMDataBaseTest, public testing::WithParamInterface<MavuDbCase> {
protected:
    void SetUp() override {
        QMDataBaseTest::SetUp();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    void TearDown() override {
        QDir::setCurrent(m_previous);
        QMDataBaseTest::TearDown();
    }

    const QString m_previous = QDir::currentPath();
};

TEST_P(MavuDbRule, RelativeToTheCurrentDirectory) {
    qputenv("MAVU_DB", GetParam().setting);
    const QString expected = QDir::cleanPath(QDir::current().absoluteFilePath(GetParam().file));
    EXPECT_EQ(TQMDataBase::environmentFileName().toStdString(), expected.toStdString());
    EXPECT_EQ(TQMDataBase::settingFileName().toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, MavuDbRule,
                         testing::Values(MavuDbCase{{"Relative"}, "relative/x.db", "relative/x.db"},
                                         MavuDbCase{{"Parent"}, "../x.db", "../x.db"},
                                         MavuDbCase{{"Absolute"}, "/srv/mavu/x.db", "/srv/mavu/x.db"}),
                         testsupport::byLabel);

TEST_F(QMDataBaseTest, AServersConnectionStringIsTakenAsItStands) {
    qputenv("MAVU_DB", "service=mavu");
    EXPECT_EQ(TQMDataBase::environmentFileName(), QStringLiteral("service=mavu"));
    EXPECT_EQ(TQMDataBase::settingFileName(), QStringLiteral("service=mavu"));
    qunsetenv("MAVU_DB");
    TQMDataBase named;
    named.SetFileName(QStringLiteral("host=/run/postgresql dbname=mavu"));
    EXPECT_EQ(named.FileName(), QStringLiteral("host=/run/postgresql dbname=mavu"));
}

TEST_F(QMDataBaseTest, ComponentsOnOneFileShareOneConnection) {
    MAVU_SQLITE_ONLY("the second database is a copy of the file");
    TQMDataBase second;
    second.SetFileName(m_file);
    m_database->setConnected(true);
    EXPECT_TRUE(m_database->Connected());
    EXPECT_EQ(&second.database(), &m_database->database());

    const QString otherFile = m_dir.filePath(QStringLiteral("other.db"));
    ASSERT_TRUE(QFile::copy(m_file, otherFile));
    TQMDataBase third;
    third.SetFileName(otherFile);
    EXPECT_NE(&third.database(), &m_database->database());

    m_database->setConnected(false);
    EXPECT_FALSE(m_database->Connected());
    EXPECT_TRUE(second.Connected());
}

TEST_F(QMDataBaseTest, MissingFileFailsWithTheMiddlewaresText) {
    TQMDataBase missing;
    missing.SetFileName(m_dir.filePath(QStringLiteral("absent.db")));
    try {
        missing.setConnected(true);
        FAIL() << "connected";
    } catch (const mavu::sql::SqlError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("初始化TUXEDO失败"))) << e.message().toStdString();
    }
    EXPECT_FALSE(missing.Connected());
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("absent.db"))));
}

/// A file that is not an installation's database is refused with the middleware's text and left
/// as it was.
struct NotADatabaseCase : testsupport::LabelledCase {
    QByteArray contents;
    const char* reason;
};

class NotADatabase : public QMDataBaseTest, public testing::WithParamInterface<NotADatabaseCase> {};

TEST_P(NotADatabase, IsRefusedUntouched) {
    const QString path = m_dir.filePath(QStringLiteral("not.db"));
    ASSERT_TRUE(testsupport::writeFile(path, GetParam().contents));
    TQMDataBase component;
    component.SetFileName(path);
    try {
        component.setConnected(true);
        FAIL() << "connected";
    } catch (const mavu::sql::SqlError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("初始化TUXEDO失败: ") + path)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QLatin1String(GetParam().reason))) << e.message().toStdString();
    }
    EXPECT_FALSE(component.Connected());
    EXPECT_EQ(testsupport::fileBytes(path), GetParam().contents);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-shm")));
}

INSTANTIATE_TEST_SUITE_P(Cases, NotADatabase,
                         testing::Values(NotADatabaseCase{{"Empty"}, QByteArray(), "the file is empty"},
                                         NotADatabaseCase{{"Text"}, QByteArray("1,2,3\n"), "not a database"}),
                         testsupport::byLabel);

TEST_F(QMDataBaseTest, ADatabaseWithoutTheSchemaIsRefused) {
    const QString path = m_dir.filePath(QStringLiteral("other.db"));
    mavu::sql::Database(path).executeScript("create table tother (l_x number(10));");
    TQMDataBase component;
    component.SetFileName(path);
    EXPECT_THROW(component.setConnected(true), mavu::sql::SqlError);
    EXPECT_EQ(mavu::sql::Database(path).query("select count(*) from tother").integer(0, 0), 0);
}

TEST_F(QMDataBaseTest, TwoConnectionsWritingAtOnceLoseNoRow) {
    {
        mavu::sql::Database db(m_file);
        testsupport::createTables(db, "create table twriter (l_writer number(10), l_seq number(10));");
    }
    constexpr int rowsEach = 200;
    const auto writer = [this](int id) {
        mavu::sql::Database db(m_file);
        for (int i = 0; i < rowsEach; ++i) {
            mavu::sql::Binds binds;
            binds.set("w", mavu::sql::Value::integer(id));
            binds.set("s", mavu::sql::Value::integer(i));
            db.execute("insert into twriter (l_writer, l_seq) values (:w, :s)", &binds);
        }
    };
    std::thread first(writer, 1);
    std::thread second(writer, 2);
    first.join();
    second.join();

    const mavu::sql::ResultSet rows = m_database->database().query("select l_writer, l_seq from twriter");
    std::set<std::pair<int64_t, int64_t>> seen;
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        seen.emplace(rows.integer(r, 0), rows.integer(r, 1));
    }
    EXPECT_EQ(rows.rowCount(), size_t(2 * rowsEach));
    EXPECT_EQ(seen.size(), size_t(2 * rowsEach));
}

} // namespace
