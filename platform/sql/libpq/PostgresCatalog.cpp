/*
 * Reads table descriptions from the server's system catalogue. postgresTable runs one query for
 * the columns and, only if there are some, a second for the unique keys. The name goes in as a
 * quoted parameter that to_regclass resolves, so an unknown table gives an empty description and
 * no error.
 */
#include "platform/sql/libpq/PostgresCatalog.h"

#include <libpq-fe.h>

#include "platform/sql/libpq/PostgresStatement.h"

namespace mavu::sql {

namespace {

// postgresTable reads these cells by position, so the order matters. System columns have numbers
// below 1, and dropped columns keep their row, hence both filters. Without a comment the last cell
// is NULL, which reads as an empty text and not as "t".
constexpr const char* kColumns =
    "SELECT a.attname, a.atttypid, a.atttypmod, a.attnotnull, col_description(a.attrelid, a.attnum) = 'CHAR' "
    "FROM pg_attribute a "
    "WHERE a.attrelid = to_regclass($1) AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum";

/// The unique indexes over plain columns (a primary key's among them), each as its columns joined by ','.
constexpr const char* kUniqueKeys =
    "SELECT array_to_string(array(SELECT a.attname FROM unnest(i.indkey) WITH ORDINALITY k(n, o) "
    "JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.n ORDER BY k.o), ',') "
    "FROM pg_index i WHERE i.indrelid = to_regclass($1) AND i.indisunique AND i.indpred IS NULL "
    "AND i.indexprs IS NULL AND NOT 0 = ANY(i.indkey::int2[]) ORDER BY i.indexrelid";

// The backslash makes the underscore literal: mavu_log is left out, mavux is listed. Relation
// kinds r and p are ordinary and partitioned tables, so views do not appear.
constexpr const char* kTables =
    "SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
    "WHERE c.relkind IN ('r', 'p') AND n.nspname = current_schema() AND c.relname NOT LIKE 'mavu\\_%' "
    "ORDER BY c.relname";

std::string cell(const PgResult& rows, int row, int column) {
    return PQgetvalue(rows.get(), row, column);
}

/// A lower-case name as the search path resolves it, quoted so that the server keeps its case.
std::string quotedName(std::string_view lowerName) {
    // An inner quote is doubled: a"b becomes "a""b".
    std::string quoted = "\"";
    for (const char c : lowerName)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

} // namespace

TableDescription postgresTable(PgSession& session, std::string_view lowerName) {
    TableDescription table;
    const std::string name[] = {quotedName(lowerName)};
    const PgResult columns = session.query(kColumns, name);
    for (int r = 0; r < PQntuples(columns.get()); ++r) {
        table.names.push_back(cell(columns, r, 0));
        // A char column is a varchar on the server, whose comment keeps the type.
        std::string type =
            oracleTypeOf(static_cast<unsigned>(std::stoul(cell(columns, r, 1))), std::stoi(cell(columns, r, 2)));
        // Only the type's name is exchanged and its length stays: varchar2(10) becomes char(10).
        if (cell(columns, r, 4) == "t" && type.starts_with("varchar2"))
            type.replace(0, 8, "char");
        table.types.push_back(std::move(type));
        if (cell(columns, r, 3) == "t")
            table.keys.notNull.push_back(table.names.back());
    }
    table.oracleTypes = table.types;
    if (table.names.empty())
        return table;
    const PgResult keys = session.query(kUniqueKeys, name);
    for (int r = 0; r < PQntuples(keys.get()); ++r) {
        std::vector<std::string> key;
        // The view points into `keys`, and each name is copied out of it. "a,b" gives a, then b:
        // without a further comma substr takes the rest and the list becomes empty.
        std::string_view list = PQgetvalue(keys.get(), r, 0);
        while (!list.empty()) {
            const size_t comma = list.find(',');
            key.emplace_back(list.substr(0, comma));
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
        table.keys.unique.push_back(std::move(key));
    }
    return table;
}

std::vector<std::string> postgresTableNames(PgSession& session) {
    const PgResult rows = session.query(kTables, {});
    std::vector<std::string> names;
    for (int r = 0; r < PQntuples(rows.get()); ++r)
        names.push_back(cell(rows, r, 0));
    return names;
}

} // namespace mavu::sql
