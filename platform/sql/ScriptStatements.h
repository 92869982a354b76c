#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace mavu::sql {

/// A statement of a script and the line it starts on.
struct ScriptStatement {
    std::string_view text; ///< a statement with its ';', or a PL/SQL block with its `end;`
    int line;              ///< 1-based
};

/// The statements of a script, read as SQL*Plus reads them, and how much of the text they took.
struct ScriptStatements {
    std::vector<ScriptStatement> statements;
    size_t consumed = 0;
};

/// Splits a script into statements: a ';' ends a statement (not one inside a PL/SQL block, which
/// ends at its `end;`), and so does a line holding only '/'. When `atEnd` is false the text may go
/// on (lines typed at a terminal): a statement not ended yet is left for later, and `consumed`
/// stops where it starts. At the end, what is left forms a last statement, whose run reports what
/// is wrong with it. A statement whose first word is one of `lineCommands` (lower case: the shell's own
/// commands, such as SQL*Plus's variable) is that word's line, to its end.
ScriptStatements splitStatements(std::string_view script, bool atEnd,
                                 std::span<const std::string_view> lineCommands = {});

} // namespace mavu::sql
