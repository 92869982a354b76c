/*
 * Writes results to standard output and reports to standard error, so that redirected output holds
 * only data. A statement runs through a cursor: the header comes from its columns, the rows are
 * printed as they are fetched, and the change report and the bind values are taken once the rows
 * are exhausted. The table listing runs one count query per table.
 */
#include "apps/mavusql/Output.h"

#include <cstdio>

namespace mavusql {

using mavu::sql::Cursor;
using mavu::sql::ResultSet;

void print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void printError(const std::string& line) {
    // Standard output is buffered: without the flush, the message could appear before rows printed
    // earlier.
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", line.c_str());
}

std::string changeReport(Cursor::Verb verb, int64_t rows) {
    if (verb == Cursor::Verb::Block)
        return "PL/SQL procedure successfully completed.";
    const char* done = verb == Cursor::Verb::Insert   ? "inserted"
                       : verb == Cursor::Verb::Update ? "updated"
                       : verb == Cursor::Verb::Delete ? "deleted"
                                                      : nullptr;
    if (!done)
        return {};
    // Only exactly 1 takes the singular: 0 gives "0 rows updated."
    return std::to_string(rows) + (rows == 1 ? " row " : " rows ") + done + ".";
}

void runStatement(mavu::sql::Database& db, std::string_view sql) {
    mavu::sql::Binds none;
    runStatement(db, sql, none);
}

void printColumn(const std::string& name, const mavu::sql::Value& value) {
    print(name + "\n" + displayText(value, mavu::sql::ColumnInfo{}) + "\n");
}

void runStatement(mavu::sql::Database& db, std::string_view sql, mavu::sql::Binds& binds) {
    Cursor cursor = db.cursor(sql, binds);
    const auto& columns = cursor.columns();
    std::string line;
    for (size_t c = 0; c < columns.size(); ++c)
        line += (c ? "\t" : "") + columns[c].name;
    if (!columns.empty())
        print(line + "\n");
    // This loop also runs for a statement without columns, so its verb and change count are read
    // only after next() has returned false.
    while (cursor.next()) {
        line.clear();
        for (size_t c = 0; c < columns.size(); ++c) {
            if (c)
                line += '\t';
            line += displayText(cursor.value(c), columns[c]);
        }
        line += '\n';
        print(line);
    }
    if (const std::string report = changeReport(cursor.verb(), cursor.changes()); !report.empty())
        printError(report);
    // A name the cursor's binds do not hold keeps the caller's value.
    for (auto& [name, value] : binds.named)
        if (const mavu::sql::Value* set = cursor.binds().find(name))
            value = *set;
}

void printTables(mavu::sql::Database& db) {
    print("TABLE_NAME\tROWS\n");
    for (const std::string& name : db.tables()) {
        // A quote inside the name is doubled, so a"b is queried as "a""b"; the closing quote is
        // added in the query text.
        std::string quoted = "\"";
        for (const char c : name)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        const ResultSet count = db.query("select count(*) from " + quoted + "\"");
        print(name + "\t" + std::to_string(count.integer(0, 0)) + "\n");
    }
}

} // namespace mavusql
