// The rows of an engine database as PostgreSQL inserts.
#include "platform/sql/postgres/Seed.h"

#include "platform/sql/emit/Emitter.h"
#include "platform/sql/parser/ColumnType.h"

namespace mavu::sql::postgres {

namespace {

/// Rows per INSERT statement.
constexpr size_t kRowsPerInsert = 200;

// Numbers are quoted too: PostgreSQL reads an untyped literal such as '12.5' as the type of its
// column. The engine holds a date as a number, so without the flag its raw number would be
// written.
std::string literal(const Value& v, bool date) {
    if (v.isNull())
        return "NULL";
    return quoteText(date ? formatOracleDate(v.toReal()) : v.toText());
}

} // namespace

// All the tables are emptied before the first insert. The text opens no transaction of its own.
std::string tableRows(Database& db, const std::vector<ast::CreateTable>& tables) {
    std::string out;
    for (const ast::CreateTable& table : tables)
        out += "DELETE FROM \"" + lowerAscii(table.name) + "\";\n";
    for (const ast::CreateTable& table : tables) {
        std::string columns;
        std::string selected;
        std::vector<bool> dates;
        for (const ast::ColumnDef& c : table.columns) {
            columns += (columns.empty() ? "\"" : ", \"") + lowerAscii(c.name) + "\"";
            selected += (selected.empty() ? "" : ", ") + c.name;
            dates.push_back(columnType(c.type).name == "date");
        }
        // Selecting by name in the order of table.columns keeps column c of the result in step
        // with dates[c] and the insert's column list.
        const ResultSet rows = db.query("select " + selected + " from " + table.name);
        for (size_t r = 0; r < rows.rowCount(); ++r) {
            // With 450 rows, rows 0, 200 and 400 open a statement and rows 199, 399 and 449 close
            // one. A table without rows gets its DELETE alone.
            out += r % kRowsPerInsert == 0
                       ? "INSERT INTO \"" + lowerAscii(table.name) + "\" (" + columns + ") VALUES\n("
                       : ",\n(";
            for (size_t c = 0; c < dates.size(); ++c)
                out += (c ? ", " : "") + literal(rows.value(r, c), dates[c]);
            out += (r + 1) % kRowsPerInsert == 0 || r + 1 == rows.rowCount() ? ");\n" : ")";
        }
    }
    return out;
}

} // namespace mavu::sql::postgres
