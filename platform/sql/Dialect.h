#pragma once

namespace mavu::sql {

/// The SQL dialects a backend speaks natively and a statement translates to: the embedded SQLite database,
/// a PostgreSQL server.
enum class Dialect { Sqlite, Postgres };

} // namespace mavu::sql
