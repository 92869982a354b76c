#include "platform/sql/libpq/PostgresCatalog.h"

#include <libpq-fe.h>

#include "platform/sql/libpq/PostgresStatement.h"

namespace mavu::sql {

namespace {

constexpr const char* kColumns =
    "SELECT a.attname, a.atttypid, a.atttypmod, a.attnotnull FROM pg_attribute a "
    "WHERE a.attrelid = to_regclass($1) AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum";

/// The unique indexes over plain columns (a primary key's among them), each as its columns joined by ','.
constexpr const char* kUniqueKeys =
    "SELECT array_to_string(array(SELECT a.attname FROM unnest(i.indkey) WITH ORDINALITY k(n, o) "
    "JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.n ORDER BY k.o), ',') "
    "FROM pg_index i WHERE i.indrelid = to_regclass($1) AND i.indisunique AND i.indpred IS NULL "
    "AND i.indexprs IS NULL AND NOT 0 = ANY(i.indkey::int2[]) ORDER BY i.indexrelid";

constexpr const char* kTables =
    "SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
    "WHERE c.relkind IN ('r', 'p') AND n.nspname = current_schema() AND c.relname NOT LIKE 'mavu\\_%' "
    "ORDER BY c.relname";

// Columns are reported as Oracle does: NUMBER length 22, DATE length 7, a NUMBER's precision and scale only when
// declared; the engine's own objects (mavu_*) are left out.
constexpr const char* kUserTabColumns = R"(
CREATE OR REPLACE TEMP VIEW user_tab_columns AS
WITH c AS (
    SELECT upper(r.relname)::varchar AS tname, upper(a.attname)::varchar AS cname, t.typname AS base,
           a.atttypmod - 4 AS m, a.attnotnull AS nn, a.attnum AS cid
    FROM pg_class r JOIN pg_namespace n ON n.oid = r.relnamespace
    JOIN pg_attribute a ON a.attrelid = r.oid AND a.attnum > 0 AND NOT a.attisdropped
    JOIN pg_type t ON t.oid = a.atttypid
    WHERE r.relkind IN ('r', 'p', 'v') AND n.nspname = current_schema() AND r.relname NOT LIKE 'mavu\_%'
), u AS (
    SELECT *, CASE WHEN base IN ('numeric', 'int2', 'int4', 'int8', 'float4', 'float8') THEN 'NUMBER'
                   WHEN base IN ('varchar', 'text') THEN 'VARCHAR2'
                   WHEN base = 'bpchar' THEN 'CHAR'
                   WHEN base IN ('timestamp', 'timestamptz', 'date') THEN 'DATE'
                   ELSE upper(base) END::varchar AS dtype
    FROM c
)
SELECT tname AS table_name, cname AS column_name, dtype AS data_type,
       CASE WHEN dtype = 'NUMBER' THEN 22 WHEN dtype = 'DATE' THEN 7 WHEN m >= 0 THEN m END AS data_length,
       CASE WHEN base = 'numeric' AND m >= 0 THEN m >> 16 END AS data_precision,
       CASE WHEN base = 'numeric' AND m >= 0 THEN m & 65535 END AS data_scale,
       CASE WHEN nn THEN 'N' ELSE 'Y' END::varchar AS nullable,
       cid::integer AS column_id
FROM u;
CREATE OR REPLACE TEMP VIEW all_tab_columns AS SELECT 'MAVU'::varchar AS owner, * FROM user_tab_columns;
CREATE OR REPLACE TEMP VIEW col AS
SELECT table_name AS tname, column_id AS colno, column_name AS cname, data_type AS coltype, data_length AS width,
       data_scale AS scale, data_precision AS precision,
       CASE nullable WHEN 'N' THEN 'NOT NULL' ELSE 'NULL' END::varchar AS nulls
FROM user_tab_columns;
CREATE OR REPLACE TEMP VIEW user_synonyms AS
SELECT NULL::varchar AS synonym_name, NULL::varchar AS table_owner, NULL::varchar AS table_name,
       NULL::varchar AS db_link WHERE false
)";

std::string cell(const PgResult& rows, int row, int column) {
    return PQgetvalue(rows.get(), row, column);
}

/// A lower-case name as the search path resolves it, quoted so that the server keeps its case.
std::string quotedName(std::string_view lowerName) {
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
        table.types.push_back(
            oracleTypeOf(static_cast<unsigned>(std::stoul(cell(columns, r, 1))), std::stoi(cell(columns, r, 2))));
        if (cell(columns, r, 3) == "t")
            table.keys.notNull.push_back(table.names.back());
    }
    table.oracleTypes = table.types;
    if (table.names.empty())
        return table;
    const PgResult keys = session.query(kUniqueKeys, name);
    for (int r = 0; r < PQntuples(keys.get()); ++r) {
        std::vector<std::string> key;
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

void createPostgresDictionaryViews(PgSession& session) {
    session.executeText(kUserTabColumns);
}

} // namespace mavu::sql
