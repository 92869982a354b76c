#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "platform/sql/Database.h"

namespace mavusql {

// Statements of a script or of a terminal session. Each statement or block runs as it would on
// its own (-e): in its own transaction, committed when it succeeds; a block's commit; commits its
// work so far, as in Oracle. SQL*Plus's commit is therefore accepted with nothing left to do, its
// rollback refused, and exit or quit ends the input. The shell's line commands (Session) are taken
// at a statement's start; Ctrl-C interrupts the statement running (InterruptOnCtrlC).

/// The whole of a file; raises SqlError when it cannot be read.
std::string readFile(const QString& path);

/// Runs a script's statements in order and stops at the first that fails, reporting its line on
/// standard error ("line 12: ..."); what ran before it stays committed. False when one failed.
bool runScript(mavu::sql::Database& db, std::string_view script);

/// Reads statements from a terminal: a prompt, statements ended by ';' and blocks by their end;
/// or a line holding only '/'. A failure is reported and the session goes on, up to the end of
/// the input, exit or quit.
void runTerminal(mavu::sql::Database& db);

} // namespace mavusql
