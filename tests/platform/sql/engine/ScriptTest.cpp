/*
 * Runs scripts of several statements through Database::executeScript against a fresh in-memory
 * database and checks what remains in the tables. A script either takes effect as a whole or
 * leaves nothing behind, whether a statement fails while running or cannot be translated.
 */
#include <gtest/gtest.h>

#include "platform/sql/Database.h"
#include "tests/platform/sql/engine/EngineTestSupport.h"

using namespace mavu::sql;
using mavu::sql::test::rowsOf;
using mavu::sql::test::scalar;

namespace {

int tableCount(Database& db, const char* name) {
    // Counts the table's columns in the dictionary, so 0 means that the table does not exist. The
    // name is compared in upper case, which lets callers pass it as they wrote it in the DDL.
    Binds binds;
    binds.set("name", Value::text(name));
    return static_cast<int>(scalar(db, "select count(*) from user_tab_columns where table_name = upper(:name)", binds));
}

TEST(ScriptTest, RunsStatementsAndBlocksInOrder) {
    Database db(QStringLiteral(":memory:"));
    db.executeScript("create table t (id number(10), note varchar2(20));\n"
                     "insert into t values (1, 'semi;colon');\n"
                     "begin insert into t values (2, 'a'); insert into t values (3, 'b'); end;\n"
                     "declare n number; begin update t set note = 'c' where id = 3; end;\n"
                     "insert into t values (4, 'last')");
    EXPECT_EQ(rowsOf(db, "select id, note from t order by id"),
              (std::vector<std::string>{"1|semi;colon", "2|a", "3|c", "4|last"}));
}

TEST(ScriptTest, FailureUndoesTheWholeScript) {
    Database db(QStringLiteral(":memory:"));
    // The second insert repeats key 1. The table itself must vanish too, so DDL is undone along
    // with the rows.
    EXPECT_THROW(db.executeScript("create table t (id number(10) primary key); insert into t values (1); "
                                  "insert into t values (1);"),
                 SqlError);
    EXPECT_EQ(tableCount(db, "t"), 0);
}

TEST(ScriptTest, UntranslatableStatementRunsNothing) {
    Database db(QStringLiteral(":memory:"));
    // Created outside the script, so that t can still be counted after the script has failed.
    db.execute("create table t (id number(10))");
    EXPECT_THROW(db.executeScript("insert into t values (1); create table u (c clob); insert into t values (2);"),
                 UnsupportedSql);
    EXPECT_EQ(scalar(db, "select count(*) from t"), 0);
    EXPECT_EQ(tableCount(db, "u"), 0);
}

} // namespace
