/*
 * Joins schema creation, version function and the three function texts into one script.
 */
#include "platform/sql/postgres/Library.h"

namespace mavu::sql::postgres {

// RESET returns body checking to the session's default, so functions that later scripts create are
// checked as usual.
std::string libraryText() {
    // The functions' bodies name tables created after them.
    return "SET check_function_bodies = false;\nCREATE SCHEMA mavu;\n"
           "CREATE FUNCTION mavu.library_version() RETURNS integer LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ "
           "SELECT " +
           std::to_string(kLibraryVersion) + " $$;\n" + std::string(functionsText()) + std::string(callsText()) +
           std::string(routinesText()) + "RESET check_function_bodies;\n";
}

} // namespace mavu::sql::postgres
