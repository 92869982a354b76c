#pragma once

#include "platform/base/MavuError.h"

namespace mavu::sql {

/// A failure of the database or of the translator; the message is the database's own text.
class SqlError : public MavuError {
public:
    using MavuError::MavuError;
};

/// True for Oracle's ORA-00001: a unique key already holds the value (on a server also when another session made the
/// row meanwhile and committed).
inline bool isUniqueKeyError(const SqlError& e) {
    return e.message().startsWith(QLatin1String("ORA-00001"));
}

/// The translator met a construct it does not support; nothing of the text was run.
class UnsupportedSql : public SqlError {
public:
    using SqlError::SqlError;
};

} // namespace mavu::sql
