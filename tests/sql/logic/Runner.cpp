/*
 * Compares a record's expected rows with the actual ones, sorting copies of both first if the
 * record sets rowsort; duplicates still count.
 */
#include "tests/sql/logic/Runner.h"

#include <algorithm>

namespace mavu::sql::logic {

std::optional<Failure> compareRows(const Record& r, std::vector<std::string> actual) {
    std::vector<std::string> expected = r.expected;
    if (r.rowsort) {
        std::sort(actual.begin(), actual.end());
        std::sort(expected.begin(), expected.end());
    }
    if (actual != expected)
        return Failure{"wrong result", expected, actual};
    return std::nullopt;
}

} // namespace mavu::sql::logic
