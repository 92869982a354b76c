#pragma once

#include <string>
#include <string_view>

#include "platform/sql/Database.h"

namespace mavusql {

/// Writes to standard output as it is.
void print(std::string_view text);
/// Writes a line to standard error, after what standard output holds so far.
void printError(const std::string& line);

/// SQL*Plus's report of the rows a statement changed ("3 rows updated."); empty for statements
/// other than INSERT, UPDATE and DELETE.
std::string changeReport(mavu::sql::Cursor::Verb verb, int64_t rows);

/// Runs a statement or block. A select prints a header line of column names and then one
/// tab-separated line per row as its rows are read: NULL as nothing, a date as
/// YYYY-MM-DD HH24:MI:SS. The rows changed are reported on standard error.
void runStatement(mavu::sql::Database& db, std::string_view sql);

/// Every table of the schema with its row count.
void printTables(mavu::sql::Database& db);

} // namespace mavusql
