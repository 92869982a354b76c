#pragma once

#include <string>
#include <string_view>

namespace mavu::sql {

/// ASCII lower case: Oracle names are case-insensitive, and are kept in lower case here.
inline std::string asciiLower(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace mavu::sql
