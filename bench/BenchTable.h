#pragma once

// The table of the engine benchmarks and the 100 000 rows they insert.

#include <string>

namespace mavu::bench {

constexpr int kRows = 100000;
constexpr const char* kCreateTable = "create table tbench (l_id number(10), l_fund_id number(10), "
                                     "vc_code varchar2(16), vc_name varchar2(64), en_price number(15,4), "
                                     "en_amount number(18,2))";

/// The values of row i, as they stand between the parentheses of its insert.
inline std::string rowValues(int i) {
    return std::to_string(i) + ", " + std::to_string(i % 97) + ", 'C" + std::to_string(i) + "', 'fund name " +
           std::to_string(i) + "', " + std::to_string(i) + ".25, " + std::to_string(i * 3) + ".5";
}

/// One PL/SQL block inserting every row, one statement each.
inline std::string insertBlock() {
    std::string block = "begin ";
    for (int i = 0; i < kRows; ++i)
        block += "insert into tbench values (" + rowValues(i) + "); ";
    return block + "commit; end;";
}

} // namespace mavu::bench
