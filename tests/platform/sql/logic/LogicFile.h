#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/Binds.h"

namespace mavu::sql::logic {

/// One record of a logic test file.
struct Record {
    enum class Kind { StatementOk, StatementError, StatementUnsupported, Query, Translate, Clock };
    Kind kind = Kind::StatementOk;
    int line = 0;                      ///< line of the record's header, 1-based
    std::string sql;                   ///< lines joined by '\n'
    Binds binds;                       ///< `bind` lines of the record
    std::string errorPart;             ///< statement error / unsupported: part of the expected message
    std::string types;                 ///< query: one letter per column (I, R, T, D)
    bool rowsort = false;              ///< query: compare rows sorted as text lines
    std::vector<std::string> expected; ///< query: rows; translate: the text's lines
    std::string clock;                 ///< clock: "YYYY-MM-DD HH:MM:SS[.ffffff]"
    std::vector<std::string> onlyIf;   ///< `onlyif <backend>` lines: the record runs on these backends only
    std::vector<std::string> skipIf;   ///< `skipif <backend>` lines: the record does not run on these
};

/// True when the record's backend tags let it run on `backend`.
bool runsOn(const Record& r, std::string_view backend);

/// A file that could not be read as records.
struct ParseError {
    int line;
    std::string message;
};

/// Reads the records of a logic test file; raises ParseError on a malformed record.
std::vector<Record> parseLogicFile(const std::string& text);

} // namespace mavu::sql::logic
