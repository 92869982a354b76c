#include "tests/support/NativeSql.h"

#include <stdexcept>

#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"
#include "platform/sql/postgres/Schema.h"

namespace testsupport {

namespace {

const char* writeName(Write write) {
    constexpr const char* kNames[] = {"insert", "update", "delete"};
    return kNames[static_cast<int>(write)];
}

// The embedded backend's texts; another backend's go beside them.
namespace sqlite {

std::string literal(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + '\'';
}

// The test of a column's value in a condition.
struct ValueTest {
    std::string operator()(std::int64_t number) const { return " = " + std::to_string(number); }
    std::string operator()(const std::string& text) const { return " = " + literal(text); }
    std::string operator()(Null) const { return " is null"; }
    std::string operator()(NotNull) const { return " is not null"; }
};

std::string triggerName(const char* purpose, const std::string& table, Write write) {
    return std::string(purpose) + '_' + writeName(write) + '_' + table;
}

// A trigger running `action` before each write of that kind; `watched`: " [of column] on table [when ...]".
std::string trigger(const char* purpose, const std::string& table, Write write, const std::string& watched,
                    const std::string& action) {
    return "create trigger " + triggerName(purpose, table, write) + " before " + writeName(write) + watched +
           " begin select " + action + "; end";
}

std::string refusal(const Refusal& refusal) {
    std::string watched;
    if (!refusal.setting.empty())
        watched += " of " + refusal.setting;
    watched += " on " + refusal.table;
    const char* row = refusal.write == Write::Delete ? "old." : "new.";
    for (const ColumnIs& column : refusal.where)
        watched += (&column == &refusal.where.front() ? " when " : " and ") + (row + column.column) +
                   std::visit(ValueTest{}, column.value);
    return trigger("refuse", refusal.table, refusal.write, watched, "raise(abort, " + literal(refusal.message) + ')');
}

std::string lifting(const std::string& table, Write write) {
    return "drop trigger " + triggerName("refuse", table, write);
}

std::string skipping(const std::string& table, Write write) {
    return trigger("skip", table, write, " on " + table, "raise(ignore)");
}

std::string dropping(const std::string& table) {
    return "drop table " + table;
}

std::string addingTextColumn(const std::string& table, const std::string& column) {
    return "alter table " + table + " add column " + column + " text";
}

std::string copyingEmpty(const std::string& table, const std::string& copy) {
    return "create table " + copy + " as select * from " + table + " where 0";
}

} // namespace sqlite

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
        throw std::runtime_error(text + ": " + error.what());
    }
}

void refuse(mavu::sql::Database& database, const Refusal& refusal) {
    runNative(database, sqlite::refusal(refusal));
}

void lift(mavu::sql::Database& database, const std::string& table, Write write) {
    runNative(database, sqlite::lifting(table, write));
}

void skip(mavu::sql::Database& database, const std::string& table, Write write) {
    runNative(database, sqlite::skipping(table, write));
}

void dropTable(mavu::sql::Database& database, const std::string& table) {
    runNative(database, sqlite::dropping(table));
}

void addTextColumn(mavu::sql::Database& database, const std::string& table, const std::string& column) {
    runNative(database, sqlite::addingTextColumn(table, column));
}

void copyEmptyTable(mavu::sql::Database& database, const std::string& table, const std::string& copy) {
    runNative(database, sqlite::copyingEmpty(table, copy));
}

} // namespace testsupport
