#pragma once

namespace mavu::sql {

class Backend;
class Database;

/// Registers the database functions and procedures of the schema (sf_..., sp_...) on a connection.
void registerSchemaFunctions(Database& db, Backend& backend);

/// The right-code functions sf_str_add, sf_str_minus and sf_str_exists, the aggregate sf_z9_concat
/// and the procedures sp_refresh_entrustholder and sp_refresh_tradeseat; with them the bond, derivative, flow-step
/// and market routines (registerBondRoutines, registerDerivativeRoutines, registerFlowRoutines,
/// registerMarketRoutines).
void registerSchemaRoutines(Database& db, Backend& backend);

} // namespace mavu::sql
