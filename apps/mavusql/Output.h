#pragma once

#include <string>
#include <string_view>

#include "platform/sql/Database.h"

namespace mavusql {

/// Writes to standard output as it is.
void print(std::string_view text);
/// Writes a line to standard error, after what standard output holds so far.
void printError(const std::string& line);

/// SQL*Plus's report of the rows a statement changed ("3 rows updated.") or of a block's success; empty
/// for the other statements.
std::string changeReport(mavu::sql::Cursor::Verb verb, int64_t rows);

/// Runs a statement or block. A select prints a header line of column names and then one
/// tab-separated line per row as its rows are read: NULL as nothing, a date as
/// YYYY-MM-DD HH24:MI:SS. The rows changed are reported on standard error.
/// A block reports "PL/SQL procedure successfully completed." on standard error. `binds` are bound by
/// name, and the values of those a block's procedure calls set are taken back into them.
void runStatement(mavu::sql::Database& db, std::string_view sql, mavu::sql::Binds& binds);
void runStatement(mavu::sql::Database& db, std::string_view sql);

/// Prints one value as a select of one column prints it: its name, then the value.
void printColumn(const std::string& name, const mavu::sql::Value& value);

/// Every table of the schema with its row count.
void printTables(mavu::sql::Database& db);

} // namespace mavusql
