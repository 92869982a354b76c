#pragma once

#include <string>
#include <string_view>

namespace mavu::sql::postgres {

/// The version of the `mavu` schema that libraryText creates; mavu.library_version() returns it.
inline constexpr int kLibraryVersion = 3;

/// The `mavu` schema of a PostgreSQL database: the functions that give Oracle's results where PostgreSQL's
/// own differ (Functions.cpp) and the schema's routines (Routines.cpp). Created before the tables, whose
/// checks call it; its functions read the tables through the caller's search path.
std::string libraryText();

/// The small functions of Oracle's rules (empty text, GBK lengths, exact division, dates, number text).
std::string_view functionsText();
/// Oracle's functions and date arithmetic as the PostgreSQL emitter calls them (Calls.cpp).
std::string_view callsText();
/// The sf_* routines and the sf_z9_concat aggregate.
std::string_view routinesText();

} // namespace mavu::sql::postgres
