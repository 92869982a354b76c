#pragma once

namespace mavu::sql {
class Database;
}

/// The engine under the module's database component (GetMainDatabaseName).
mavu::sql::Database& GetMainDatabase();
