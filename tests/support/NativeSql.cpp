/*
 * Turns a test's request for failing, skipped or altered writes into SQL of the backend's own
 * dialect and runs it. The builders in the sqlite and postgres namespaces share their names, so
 * refuse, lift, skip and copyEmptyTable pick one by the database's dialect and hand its text to
 * runNative. Refusals and skips are triggers named after purpose, kind of write and table. Lifting
 * rebuilds that name to find the trigger, so nothing is remembered between the calls.
 */
#include "tests/support/NativeSql.h"

#include <stdexcept>

#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"
#include "platform/sql/postgres/Schema.h"

namespace testsupport {

namespace {

// The enum's value is the index, so the names must stay in the order in which Write declares its
// kinds.
const char* writeName(Write write) {
    constexpr const char* kNames[] = {"insert", "update", "delete"};
    return kNames[static_cast<int>(write)];
}

// Doubles each quote within the text, which would otherwise end the literal early: O'B becomes
// 'O''B'.
std::string literal(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + '\'';
}

// The test of a column's value in a condition.
struct ValueTest {
    // std::visit picks the overload by the type ColumnIs::value holds. Nulls need a form of their
    // own, as "= null" is true of no row.
    std::string operator()(std::int64_t number) const { return " = " + std::to_string(number); }
    std::string operator()(const std::string& text) const { return " = " + literal(text); }
    std::string operator()(Null) const { return " is null"; }
    std::string operator()(NotNull) const { return " is not null"; }
};

// For example refuse_update_tnative. The table is part of the name because SQLite's triggers and
// the server's functions are named per schema, not per table. A second refusal of the same kind on
// one table would meet the name already taken.
std::string triggerName(const char* purpose, const std::string& table, Write write) {
    return std::string(purpose) + '_' + writeName(write) + '_' + table;
}

// The columns a refusal watches and the rows it refuses: " [of column] on table", and the condition on the row
// written (the old row of a delete); empty for every row.
std::string watchedColumns(const Refusal& refusal) {
    // With setting "d_stamp" on tnative this gives " of d_stamp on tnative", which fires for
    // updates that name the column in their set list, even if its value stays the same.
    return (refusal.setting.empty() ? std::string() : " of " + refusal.setting) + " on " + refusal.table;
}
// An insert refused where l_id is 3 and vc_code is C gives "new.l_id = 3 and new.vc_code = 'C'".
// An update is judged by the row as it will be, not as it was.
std::string rowCondition(const Refusal& refusal) {
    const char* row = refusal.write == Write::Delete ? "old." : "new.";
    std::string condition;
    for (const ColumnIs& column : refusal.where)
        condition += (condition.empty() ? "" : " and ") + (row + column.column) + std::visit(ValueTest{}, column.value);
    return condition;
}

// The embedded backend's texts: a trigger that aborts the statement or ignores the row.
namespace sqlite {

// A trigger running `action` before each write of that kind; `watched`: " [of column] on table [when ...]".
std::string trigger(const char* purpose, const std::string& table, Write write, const std::string& watched,
                    const std::string& action) {
    // RAISE is an expression in SQLite, so a select has to carry it.
    return "create trigger " + triggerName(purpose, table, write) + " before " + writeName(write) + watched +
           " begin select " + action + "; end";
}

std::string refusal(const Refusal& refusal) {
    const std::string condition = rowCondition(refusal);
    // An empty condition must drop the "when" as well, or the text would not parse. The abort
    // undoes what the statement has changed so far.
    return trigger("refuse", refusal.table, refusal.write,
                   watchedColumns(refusal) + (condition.empty() ? "" : " when " + condition),
                   "raise(abort, " + literal(refusal.message) + ')');
}

std::string lifting(const std::string& table, Write write) {
    return "drop trigger " + triggerName("refuse", table, write);
}

std::string skipping(const std::string& table, Write write) {
    // The ignore gives up the write of this one row; the statement goes on without an error and
    // does not count the row.
    return trigger("skip", table, write, " on " + table, "raise(ignore)");
}

std::string copyingEmpty(const std::string& table, const std::string& copy) {
    // The condition is false for each row, so only the columns are taken over.
    return "create table " + copy + " as select * from " + table + " where 0";
}

} // namespace sqlite

// The server's texts: a row trigger whose function of the same name raises the refusal or skips the row.
namespace postgres {

std::string trigger(const char* purpose, const std::string& table, Write write, const std::string& watched,
                    const std::string& condition, const std::string& body) {
    const std::string name = triggerName(purpose, table, write);
    // The function comes first because the trigger refers to it. The dollar quotes let the body
    // hold quoted literals without doubling their quotes again.
    return "create function " + name + "() returns trigger language plpgsql as $trigger$ begin " + body +
           "; end $trigger$; create trigger " + name + " before " + writeName(write) + watched + " for each row" +
           (condition.empty() ? "" : " when (" + condition + ")") + " execute function " + name + "()";
}

std::string refusal(const Refusal& refusal) {
    // The message is given as an option, not as the format string, where a percent sign would be a
    // placeholder. The function needs no return, since the exception ends it.
    return trigger("refuse", refusal.table, refusal.write, watchedColumns(refusal), rowCondition(refusal),
                   "raise exception using message = " + literal(refusal.message));
}

std::string lifting(const std::string& table, Write write) {
    // The trigger depends on its function, so it has to be dropped first. Dropping both frees the
    // name for a later refusal.
    const std::string name = triggerName("refuse", table, write);
    return "drop trigger " + name + " on " + table + "; drop function " + name + "()";
}

std::string skipping(const std::string& table, Write write) {
    // A null returned from a before-row trigger makes the server pass over that row and go on with
    // the next.
    return trigger("skip", table, write, " on " + table, "", "return null");
}

std::string copyingEmpty(const std::string& table, const std::string& copy) {
    return "create table " + copy + " as select * from " + table + " with no data";
}

} // namespace postgres

bool onSqlite(const mavu::sql::Database& database) {
    return database.dialect() == mavu::sql::Dialect::Sqlite;
}

} // namespace

void createTables(mavu::sql::Database& database, const std::string& oracleScript) {
    if (database.dialect() == mavu::sql::Dialect::Sqlite)
        database.executeScript(oracleScript);
    else
        database.executeNative(mavu::sql::postgres::schemaText(oracleScript));
}

void runNative(mavu::sql::Database& database, const std::string& text) {
    try {
        database.executeNative(text);
    } catch (const mavu::sql::SqlError& error) {
        // The failing text goes into the message, so a test's output shows which statement the
        // backend refused.
        throw std::runtime_error(text + ": " + error.what());
    }
}

void refuse(mavu::sql::Database& database, const Refusal& refusal) {
    runNative(database, onSqlite(database) ? sqlite::refusal(refusal) : postgres::refusal(refusal));
}

void lift(mavu::sql::Database& database, const std::string& table, Write write) {
    runNative(database, onSqlite(database) ? sqlite::lifting(table, write) : postgres::lifting(table, write));
}

void skip(mavu::sql::Database& database, const std::string& table, Write write) {
    runNative(database, onSqlite(database) ? sqlite::skipping(table, write) : postgres::skipping(table, write));
}

void dropTable(mavu::sql::Database& database, const std::string& table) {
    // The server drops the views on the table with it; SQLite keeps them, failing when they are read.
    runNative(database, "drop table " + table + (onSqlite(database) ? "" : " cascade"));
}

void addTextColumn(mavu::sql::Database& database, const std::string& table, const std::string& column) {
    runNative(database, "alter table " + table + " add column " + column + " text");
}

void copyEmptyTable(mavu::sql::Database& database, const std::string& table, const std::string& copy) {
    runNative(database, onSqlite(database) ? sqlite::copyingEmpty(table, copy) : postgres::copyingEmpty(table, copy));
}

void setSequenceNext(mavu::sql::Database& database, const std::string& sequence, std::int64_t next) {
    const std::string value = std::to_string(next);
    // The false marks the value as not yet drawn: after setting 100 the next draw gives 100, where
    // true would give the one after it. On SQLite an unknown name matches no row and passes
    // silently.
    runNative(database, onSqlite(database)
                            ? "update mavu_sequences set next_value = " + value + " where name = " + literal(sequence)
                            : "select setval(" + literal(sequence) + ", " + value + ", false)");
}

} // namespace testsupport
