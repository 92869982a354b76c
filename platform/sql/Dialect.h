#pragma once

namespace mavu::sql {

/// The SQL dialect a database's backend speaks natively.
enum class Dialect { Sqlite, Postgres };

} // namespace mavu::sql
