#pragma once

// The table of the engine benchmarks and the 100 000 rows they insert.

#include <sqlite3.h>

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

/// Every row inserted on one prepared statement with binds, in one transaction. The numbers go
/// through the scale checks of their NUMBER(p,s) columns, as the translation of an insert does; the
/// texts meet the table's length checks.
inline void insertRowsPrepared(sqlite3* h) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO tbench VALUES (ora_number(?1, 10, 0), ora_number(?2, 10, 0), ?3, ?4, "
                       "ora_number(?5, 15, 4), ora_number(?6, 18, 2))",
                       -1, &stmt, nullptr);
    sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kRows; ++i) {
        const std::string code = "C" + std::to_string(i);
        const std::string name = "fund name " + std::to_string(i);
        sqlite3_bind_int64(stmt, 1, i);
        sqlite3_bind_int64(stmt, 2, i % 97);
        sqlite3_bind_text(stmt, 3, code.data(), static_cast<int>(code.size()), SQLITE_STATIC);
        sqlite3_bind_text(stmt, 4, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        sqlite3_bind_double(stmt, 5, i + 0.25);
        sqlite3_bind_double(stmt, 6, i * 3 + 0.5);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(stmt);
}

} // namespace mavu::bench
