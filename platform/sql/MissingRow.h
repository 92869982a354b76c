#pragma once

#include <string_view>

#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"

namespace mavu::sql {

/// Runs the insert of a row that is missing (`insert … select … where not exists …`); a row that another session
/// made at the same moment counts as there (on a server the insert meets its key once that session commits). True
/// when this insert made the row.
inline bool InsertMissingRow(Database& db, std::string_view sql, Binds& binds) {
    try {
        return db.execute(sql, &binds) == 1;
    } catch (const SqlError& e) {
        if (!isUniqueKeyError(e))
            throw;
        return false;
    }
}

} // namespace mavu::sql
