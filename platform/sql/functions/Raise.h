#pragma once

#include <QString>

#include "platform/sql/SqlError.h"

namespace mavu::sql::functions {

/// Raises an Oracle error ("ORA-01722: invalid number") from a function body.
[[noreturn]] inline void raise(const char* message) {
    throw SqlError(QString::fromUtf8(message));
}

} // namespace mavu::sql::functions
