#pragma once

namespace mavu::sql {

class Database;

/// Registers the functions the holdings operations write their rows with:
/// - sf_get_inttime(): the server's time of day as an hhmmss integer.
void registerHoldingRoutines(Database& db);

} // namespace mavu::sql
