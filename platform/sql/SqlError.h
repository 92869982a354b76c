#pragma once

#include "platform/base/MavuError.h"

namespace mavu::sql {

/// A failure of the database or of the translator; the message is the database's own text.
class SqlError : public MavuError {
public:
    using MavuError::MavuError;
};

/// The translator met a construct it does not support; nothing of the text was run.
class UnsupportedSql : public SqlError {
public:
    using SqlError::SqlError;
};

} // namespace mavu::sql
