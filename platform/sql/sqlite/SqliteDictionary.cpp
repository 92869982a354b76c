/*
 * Presents SQLite's schema through TEMP views shaped like Oracle's data dictionary. One view does
 * the real work, splitting each declared type into a base name and its arguments; two others only
 * rename or extend its columns, and the last is always empty. The views read the schema when they
 * are queried, so tables made later show up without creating the views again. They belong to one
 * connection and vanish with it, leaving the database file's own schema unchanged.
 */
#include "platform/sql/sqlite/SqliteCatalog.h"

#include "platform/sql/sqlite/Sqlite.h"

namespace mavu::sql {

namespace {

// Columns are declared with Oracle's types ("VARCHAR2(32)", "NUMBER(15,2)", "DATE"); the
// dictionary reports them as Oracle does: NUMBER length 22, DATE length 7, a NUMBER's
// precision and scale only when declared. SQLite's own type names map to the Oracle type of
// the same affinity. The engine's own objects (sqlite_*, mavu_*) are left out.
constexpr const char* kUserTabColumns = R"(
CREATE TEMP VIEW IF NOT EXISTS user_tab_columns AS
WITH c AS (
    SELECT upper(m.name) AS tname, upper(p.name) AS cname, upper(trim(p.type)) AS decl,
           p."notnull" AS nn, p.pk AS pk, p.cid AS cid
    FROM main.sqlite_schema AS m JOIN pragma_table_info(m.name, 'main') AS p
    WHERE m.type IN ('table', 'view')
      AND lower(substr(m.name, 1, 7)) <> 'sqlite_' AND lower(substr(m.name, 1, 5)) <> 'mavu_'
), t AS (
    SELECT *, CASE WHEN instr(decl, '(') > 0 THEN trim(substr(decl, 1, instr(decl, '(') - 1)) ELSE decl END AS base,
           CASE WHEN instr(decl, '(') > 0
                THEN replace(substr(decl, instr(decl, '(') + 1, instr(decl, ')') - instr(decl, '(') - 1), ' ', '')
           END AS args
    FROM c
), u AS (
    SELECT *,
           CASE WHEN base IN ('NUMBER', 'INTEGER', 'INT', 'BIGINT', 'SMALLINT', 'REAL', 'FLOAT', 'DOUBLE',
                              'NUMERIC', 'DECIMAL') THEN 'NUMBER'
                WHEN base IN ('VARCHAR2', 'VARCHAR', 'TEXT', 'NVARCHAR2') THEN 'VARCHAR2'
                ELSE base END AS dtype,
           CAST(CASE WHEN instr(args, ',') > 0 THEN substr(args, 1, instr(args, ',') - 1) ELSE args END AS INTEGER) AS a1,
           CASE WHEN instr(args, ',') > 0 THEN CAST(substr(args, instr(args, ',') + 1) AS INTEGER) END AS a2
    FROM t
)
SELECT tname AS TABLE_NAME, cname AS COLUMN_NAME, dtype AS DATA_TYPE,
       CASE dtype WHEN 'NUMBER' THEN 22 WHEN 'DATE' THEN 7 ELSE a1 END AS DATA_LENGTH,
       CASE WHEN dtype = 'NUMBER' THEN a1 END AS DATA_PRECISION,
       CASE WHEN dtype = 'NUMBER' AND a1 IS NOT NULL THEN coalesce(a2, 0) END AS DATA_SCALE,
       CASE WHEN nn OR pk > 0 THEN 'N' ELSE 'Y' END AS NULLABLE,
       cid + 1 AS COLUMN_ID
FROM u
)";

// The star passes on the columns of user_tab_columns, so a change to that view's columns shows
// here too.
constexpr const char* kAllTabColumns = R"(
CREATE TEMP VIEW IF NOT EXISTS all_tab_columns AS
SELECT 'MAVU' AS OWNER, * FROM user_tab_columns
)";

// A column declared NUMBER(15,2) NOT NULL shows as NUMBER with width 22, precision 15, scale 2 and
// 'NOT NULL'. NUMBER(15) has scale 0, plain NUMBER has NULL for both, and VARCHAR2(32) has width
// 32 and no precision.
constexpr const char* kCol = R"(
CREATE TEMP VIEW IF NOT EXISTS col AS
SELECT TABLE_NAME AS TNAME, COLUMN_ID AS COLNO, COLUMN_NAME AS CNAME, DATA_TYPE AS COLTYPE, DATA_LENGTH AS WIDTH,
       DATA_SCALE AS SCALE, DATA_PRECISION AS PRECISION, CASE NULLABLE WHEN 'N' THEN 'NOT NULL' ELSE 'NULL' END AS NULLS
FROM user_tab_columns
)";

// WHERE 0 yields no rows, yet a query that names these columns still prepares.
constexpr const char* kUserSynonyms = R"(
CREATE TEMP VIEW IF NOT EXISTS user_synonyms AS
SELECT NULL AS SYNONYM_NAME, NULL AS TABLE_OWNER, NULL AS TABLE_NAME, NULL AS DB_LINK WHERE 0
)";

} // namespace

// IF NOT EXISTS in each text lets this run again on the same connection, keeping the views already
// there. A failing statement raises BackendFailure and the remaining views are not created.
void createSqliteDictionaryViews(sqlite3* db) {
    for (const char* sql : {kUserTabColumns, kAllTabColumns, kCol, kUserSynonyms})
        exec(db, sql);
}

} // namespace mavu::sql
