#pragma once

#include <ostream>
#include <string>
#include <type_traits>

namespace testsupport {

/// Base of the parameter tables' rows: a row prints as its label, and names its test after it.
struct LabelledCase {
    const char* label;
};

template <typename Case>
requires std::is_base_of_v<LabelledCase, Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

inline constexpr auto byLabel = [](const auto& info) { return std::string(info.param.label); };

} // namespace testsupport
