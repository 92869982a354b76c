#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/Value.h"

namespace mavu::sql {

/// Bound parameters of one call: `:name` binds (names without the colon, case-insensitive)
/// and positional ones (`?`, `:1`, ... in order). Procedure calls write their out-values back
/// into `named`.
struct Binds {
    std::vector<Value> positional;
    std::map<std::string, Value> named;

    /// Sets a named bind; the name may carry its leading ':' and any letter case.
    void set(std::string_view name, Value v);
    /// The named bind, or nullptr.
    const Value* find(std::string_view name) const;
    /// Lower-case name without the leading ':'.
    static std::string normalise(std::string_view name);
};

} // namespace mavu::sql
