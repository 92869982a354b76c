/*
 * Loads DBF files into a database table through TQMInSertDbf and checks the rows, the return value
 * and the error text. The fixture prepares a database file, a named database component and a
 * loader that refers to it by that name. A test writes hb.dbf first, then calls LoadFields and, if
 * that succeeds, ExecuteInsert. Failures are reported as false or -1 with an error text, not as
 * exceptions.
 */
#include "platform/office/QMInSertDbf.h"

#include <memory>
#include <utility>
#include <vector>

#include <shapefil.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/dataset/QMDataBase.h"
#include "platform/sql/Database.h"

namespace {

/// A database named by MAVU_DB with the "Z92Database" component on it and a table keyed by its first column.
class QMInSertDbfTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_dbFile = m_dir.filePath(QStringLiteral("mavu.db"));
        // The tables are created through a temporary Database, which is gone before the component
        // is made. The primary key on hbdfzh is what lets a test provoke a failing insert.
        mavu::sql::Database(m_dbFile).executeScript(
            "create table tsysteminfo (l_init_date number(8));"
            "create table thb (hbdfzh varchar2(20) primary key, hbdfxw varchar2(16), l_date number(10));");
        // The variable is set before the component is created and named; the test with a second
        // database file repeats that order.
        qputenv("MAVU_DB", m_dbFile.toUtf8());
        m_database = std::make_unique<TQMDataBase>();
        m_database->SetDataBaseName(QStringLiteral("Z92Database"));
        m_loader.setDatabaseName(QStringLiteral("Z92Database"));
        m_loader.setFileName(m_dir.filePath(QStringLiteral("hb.dbf")));
        m_loader.setTableName(QStringLiteral("thb"));
    }

    void TearDown() override {
        // The component goes before the variable that names its database is removed, so no later
        // test inherits either.
        m_database.reset();
        qunsetenv("MAVU_DB");
    }

    // The second field's name is a parameter so that a test can supply one the loader must refuse.
    // Values must fit the widths of 20 and 16 characters.
    void writeDbf(const char* secondField, const std::vector<std::pair<const char*, const char*>>& records) {
        DBFHandle dbf = DBFCreate(m_dir.filePath(QStringLiteral("hb.dbf")).toUtf8().constData());
        DBFAddField(dbf, "HBDFZH", FTString, 20, 0);
        DBFAddField(dbf, secondField, FTString, 16, 0);
        for (int r = 0; r < int(records.size()); ++r) {
            // Writing to the record number just past the end adds a record, so r has to rise from
            // 0 without gaps.
            DBFWriteStringAttribute(dbf, r, 0, records[r].first);
            DBFWriteStringAttribute(dbf, r, 1, records[r].second);
        }
        // Closing completes the file, header included, so the loader must not read it earlier.
        DBFClose(dbf);
    }

    // Reads the table through a Database of its own, not the loader's component. Each row becomes
    // key/second field/date, sorted by key and joined by commas; an empty table gives an empty
    // string.
    QString rows() {
        const mavu::sql::ResultSet result = mavu::sql::Database(m_dbFile).query(
            "select hbdfzh || '/' || hbdfxw || '/' || l_date from thb order by hbdfzh");
        QStringList texts;
        for (size_t r = 0; r < result.rowCount(); ++r)
            texts << QString::fromStdString(result.value(r, 0).toText());
        return texts.join(u',');
    }

    QTemporaryDir m_dir;
    QString m_dbFile;
    std::unique_ptr<TQMDataBase> m_database;
    TQMInSertDbf m_loader;
};

TEST_F(QMInSertDbfTest, InsertsEveryRecordWithTheConstantField) {
    writeDbf("HBDFXW", {{"A001", "S01"}, {"A002 ", "S02"}});
    ASSERT_TRUE(m_loader.LoadFields());
    // The DBF has no date field, so l_date gets its value from this constant, the same for both
    // records. The name is given in upper case while the column was created in lower case.
    m_loader.AddConstField(QStringLiteral("L_DATE"), QStringLiteral("20241105"), TQMInSertDbf::kTextField,
                           TQMInSertDbf::kSameValue);
    EXPECT_EQ(m_loader.ExecuteInsert(), 2);
    // The blank after A002 does not reach the table. DBF pads text fields with blanks, so it could
    // not be told from padding.
    EXPECT_EQ(rows(), QStringLiteral("A001/S01/20241105,A002/S02/20241105"));
}

TEST_F(QMInSertDbfTest, AFailingRecordKeepsNoneOfThem) {
    // Both records carry the key A001, so the first insert can succeed and the second breaks the
    // primary key. The empty table afterwards shows that the first was undone as well.
    writeDbf("HBDFXW", {{"A001", "S01"}, {"A001", "S02"}});
    ASSERT_TRUE(m_loader.LoadFields());
    EXPECT_EQ(m_loader.ExecuteInsert(), -1);
    EXPECT_FALSE(m_loader.ErrorText().isEmpty());
    EXPECT_EQ(rows(), QString());
}

TEST_F(QMInSertDbfTest, RefusesAFieldNameThatIsNoIdentifier) {
    // The hyphen is valid in the DBF file but not in a plain SQL identifier, and the name is
    // refused while loading, before an insert is tried.
    writeDbf("HB-XW", {{"A001", "S01"}});
    EXPECT_FALSE(m_loader.LoadFields());
    EXPECT_TRUE(m_loader.ErrorText().contains(QStringLiteral("HB-XW")));
}

TEST_F(QMInSertDbfTest, MissingFileLoadsNoFields) {
    // No DBF was written in this test, so the path set in SetUp leads to no file.
    EXPECT_FALSE(m_loader.LoadFields());
    EXPECT_FALSE(m_loader.ErrorText().isEmpty());
}

TEST_F(QMInSertDbfTest, DatabaseThatDoesNotOpenIsAFailureText) {
    writeDbf("HBDFXW", {{"A001", "S01"}});
    ASSERT_TRUE(m_loader.LoadFields());
    // Fields are loaded while the first database is in place, so the failure falls in
    // ExecuteInsert. The old component is removed before another takes the same name.
    m_database.reset();
    qputenv("MAVU_DB", m_dir.filePath(QStringLiteral("other.db")).toUtf8());
    m_database = std::make_unique<TQMDataBase>();
    m_database->SetDataBaseName(QStringLiteral("Z92Database"));
    EXPECT_EQ(m_loader.ExecuteInsert(), -1);
    EXPECT_FALSE(m_loader.ErrorText().isEmpty());
}

TEST_F(QMInSertDbfTest, RefusesATableNameThatIsNoIdentifier) {
    writeDbf("HBDFXW", {{"A001", "S01"}});
    ASSERT_TRUE(m_loader.LoadFields());
    // The name changes after LoadFields has succeeded, so ExecuteInsert itself has to refuse it.
    m_loader.setTableName(QStringLiteral("thb; delete from thb"));
    EXPECT_EQ(m_loader.ExecuteInsert(), -1);
    EXPECT_EQ(rows(), QString());
}

} // namespace
