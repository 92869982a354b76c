/*
 * Checks how named database components find each other, choose their file and share connections.
 * Components are looked up by name while they exist, and those set to the same file use one
 * underlying database while each keeps its own connected state. The last test works a level lower,
 * with separate connections writing to the fixture's file from two threads.
 */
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
#include "tests/dataset/DatabaseFixture.h"

namespace {

using QMDataBaseTest = DatabaseFixture;

TEST_F(QMDataBaseTest, FoundByNameWhileItLives) {
    // The lookup ignores case, while GetDataBaseName returns the spelling that was set.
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
    // A relative path in the variable is made absolute, and without the variable the path ends in
    // /var/mavu.db.
    qputenv("MAVU_DB", "relative/x.db");
    EXPECT_TRUE(QFileInfo(TQMDataBase::settingFileName()).isAbsolute());
    EXPECT_TRUE(TQMDataBase::settingFileName().endsWith(QStringLiteral("/relative/x.db")));
    qunsetenv("MAVU_DB");
    EXPECT_TRUE(TQMDataBase::settingFileName().endsWith(QStringLiteral("/var/mavu.db")));
}

TEST_F(QMDataBaseTest, ComponentsOnOneFileShareOneConnection) {
    TQMDataBase second;
    second.SetFileName(m_file);
    m_database->setConnected(true);
    EXPECT_TRUE(m_database->Connected());
    EXPECT_EQ(&second.database(), &m_database->database());

    // The copy has the same content under another path, so the differing address below shows that
    // sharing goes by file.
    const QString otherFile = m_dir.filePath(QStringLiteral("other.db"));
    ASSERT_TRUE(QFile::copy(m_file, otherFile));
    TQMDataBase third;
    third.SetFileName(otherFile);
    EXPECT_NE(&third.database(), &m_database->database());

    // Disconnecting one component must not close the connection the other still uses.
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
    // A failed connect must not leave a new file behind, or the next attempt would find one.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("absent.db"))));
}

TEST_F(QMDataBaseTest, TwoConnectionsWritingAtOnceLoseNoRow) {
    {
        // The inner scope closes this connection before the writers start.
        mavu::sql::Database db(m_file);
        db.executeScript("create table twriter (l_writer number(10), l_seq number(10));");
    }
    constexpr int rowsEach = 200;
    const auto writer = [this](int id) {
        // Each thread opens its own connection. An exception leaving the lambda would end the
        // whole test program.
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
    // Two writers of 200 rows give 400. The set drops repeated pairs, so the second check also
    // catches a duplicate that hides a lost row.
    EXPECT_EQ(rows.rowCount(), size_t(2 * rowsEach));
    EXPECT_EQ(seen.size(), size_t(2 * rowsEach));
}

} // namespace
