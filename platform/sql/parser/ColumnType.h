#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mavu::sql {

/// A column's declared type as Oracle reads it: `varchar2(32)`, `number(15,2)`, `number(10)`, `date`.
struct ColumnType {
    std::string name;     ///< lower case, without the parentheses
    int64_t size = 0;     ///< the first number in parentheses (a text's bytes, a number's precision); 0 for none
    int64_t scale = 0;    ///< the second one (a number's digits after the point)
    bool hasSize = false; ///< the type gives a size
};
ColumnType columnType(std::string_view declared);

} // namespace mavu::sql
