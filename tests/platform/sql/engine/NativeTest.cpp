/*
 * Runs SQLite text directly on the engine's connection and checks that both sides see one
 * database. Native statements create tables that translated Oracle queries then read, and native
 * failures must arrive as Oracle errors. Further tests step a prepared native statement twice,
 * count the statements run, and follow a database file from creation to removal. Apart from that
 * last test, which needs a real directory, the databases live in memory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/sql/Database.h"

using namespace mavu::sql;

namespace {

TEST(NativeText, RunsUntranslatedAndTheEngineSeesWhatItMade) {
    Database db(QStringLiteral(":memory:"));
    EXPECT_EQ(db.dialect(), Dialect::Sqlite);
    // The engine's functions are callable from a native text: it runs on the engine's own connection.
    db.executeNative("CREATE TABLE tnative (l_id INTEGER, vc_code TEXT); "
                     "INSERT INTO tnative VALUES (1, ora_concat('A', 'B')), (2, 'C')");
    const ResultSet rows = db.query("select vc_code from tnative order by l_id");
    ASSERT_EQ(rows.rowCount(), 2U);
    EXPECT_EQ(rows.text(0, 0), "AB");
    EXPECT_EQ(rows.text(1, 0), "C");
    // A native text that changes the schema drops the translations made against the one before.
    db.executeNative("ALTER TABLE tnative ADD COLUMN en_amount REAL DEFAULT 2.5");
    // The two original columns plus the added one make 3; a translation of * made for the old
    // table would give 2.
    EXPECT_EQ(db.query("select * from tnative where l_id = 2").columnCount(), 3U);
}

TEST(NativeText, AFailureIsTheEnginesErrorInOraclesWords) {
    Database db(QStringLiteral(":memory:"));
    db.executeNative("CREATE TABLE tkeyed (l_id INTEGER PRIMARY KEY, vc_name TEXT NOT NULL)");
    db.executeNative("INSERT INTO tkeyed VALUES (1, 'a')");
    // Returns the error text, or "ran" on success, so a statement that wrongly succeeds cannot
    // match a code. The callers compare 9 characters, the length of "ORA-00001", and leave the
    // wording open.
    const auto failure = [&](const std::string& text) {
        try {
            db.executeNative(text);
        } catch (const SqlError& e) {
            return e.message().toStdString();
        }
        return std::string("ran");
    };
    EXPECT_EQ(failure("INSERT INTO tkeyed VALUES (1, 'b')").substr(0, 9), "ORA-00001");
    EXPECT_EQ(failure("INSERT INTO tkeyed VALUES (2, NULL)").substr(0, 9), "ORA-01400");
    EXPECT_EQ(failure("SELECT * FROM tmissing").substr(0, 9), "ORA-00942");
    // Neither failed insert left a row behind.
    EXPECT_EQ(db.query("select count(*) from tkeyed").integer(0, 0), 1);
}

TEST(NativeStatement, StepsItsRowsAndKeepsItsBindingsOverAReset) {
    Database db(QStringLiteral(":memory:"));
    db.executeNative("CREATE TABLE tcodes (l_id INTEGER, vc_code TEXT); "
                     "INSERT INTO tcodes VALUES (1, 'X'), (2, 'Y'), (3, 'X')");
    NativeStatement stmt = db.prepareNative("SELECT l_id, vc_code FROM tcodes WHERE vc_code = ?1 ORDER BY l_id");
    ASSERT_EQ(stmt.parameterCount(), 1);
    // Parameters are numbered from 1 but columns from 0, so columnName(1) below is the second
    // column.
    EXPECT_STREQ(stmt.parameterName(1), "?1");
    EXPECT_EQ(stmt.columnName(1), "vc_code");
    // A named string that outlives both runs, so the test does not depend on bindText keeping its
    // own copy.
    const std::string code = "X";
    stmt.bindText(1, code);
    for (int run = 0; run < 2; ++run) {
        std::vector<int64_t> ids;
        while (stmt.step()) {
            EXPECT_EQ(stmt.type(0), Value::Type::Integer);
            EXPECT_EQ(stmt.text(1), "X");
            ids.push_back(stmt.integer(0));
        }
        EXPECT_EQ(ids, (std::vector<int64_t>{1, 3})) << run;
        // Without the reset the second run could not start from the first row. The text is not
        // bound again, so finding 1 and 3 twice shows that the binding survived.
        stmt.reset();
    }
}

TEST(StatementsRun, CountsEachStatementSteppedWithThoseAFunctionRuns) {
    Database db(QStringLiteral(":memory:"));
    db.execute("create table tcounted (l_id number(10))");
    db.registerFunction("sf_count_rows", 0, [](Database& d, std::span<const Value>) {
        return d.query("select count(*) from tcounted").value(0, 0);
    });
    // Taken after the create table, so the differences below cover only what follows.
    const std::uint64_t before = db.statementsRun();
    db.execute("insert into tcounted values (1)");
    db.execute("insert into tcounted values (2)");
    EXPECT_EQ(db.statementsRun() - before, 2U);
    // The cursor steps through two rows but adds one to the count, from 2 to 3.
    Cursor cursor = db.cursor("select l_id from tcounted");
    while (cursor.next()) {
    }
    EXPECT_EQ(db.statementsRun() - before, 3U);
    // The select, and the one its function runs.
    EXPECT_EQ(db.query("select sf_count_rows() from dual").integer(0, 0), 2);
    EXPECT_EQ(db.statementsRun() - before, 5U);
}

TEST(DatabaseFiles, TablesListTheSchemasOwnAndRemoveTakesEveryFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("files.db"));
    {
        Database db(path);
        db.execute("create table tzeta (l_id number(10))");
        db.execute("create table talpha (l_id number(10))");
        db.execute("create sequence seq_files");
        // The names come back sorted, not in order of creation, and nothing for the sequence is
        // listed.
        EXPECT_EQ(db.tables(), (std::vector<std::string>{"talpha", "tzeta"}));
        EXPECT_EQ(Database::connectionKey(dir.filePath(QStringLiteral("./files.db"))), Database::connectionKey(path));
        // Two empty keys would also be equal, so the comparison above means something only with
        // this check.
        EXPECT_FALSE(Database::connectionKey(path).isEmpty());
        // Open, the database keeps its companion files beside it.
        EXPECT_GT(QDir(dir.path()).entryList(QDir::Files).size(), 1);
        // Removal happens while the connection is still open. The directory is checked again after
        // the block, because closing the connection must not bring a file back.
        Database::remove(path);
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // Once the file is gone, its path no longer has a key.
    EXPECT_TRUE(Database::connectionKey(path).isEmpty());
}

} // namespace
