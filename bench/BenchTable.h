#pragma once

// The table of the engine benchmarks, the 100 000 rows they insert, and the databases they run on.

#include <string>
#include <vector>

#include <QTemporaryDir>

#include "platform/sql/Database.h"

namespace mavu::bench {

constexpr int kRows = 100000;
constexpr const char* kCreateTable = "create table tbench (l_id number(10), l_fund_id number(10), "
                                     "vc_code varchar2(16), vc_name varchar2(64), en_price number(15,4), "
                                     "en_amount number(18,2))";

/// Every row of the table, as a select of the engine and as the backend's own text.
constexpr const char* kSelect = "select l_id, l_fund_id, vc_code, vc_name, en_price, en_amount from tbench";

constexpr int kPointSelects = 10000;
/// A select of one row by its indexed code, the code's literal or parameter to follow.
constexpr const char* kPointSelect = "select l_id, vc_name, en_amount from tbench where vc_code = ";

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

/// An in-memory database with every row of the table and an index on its codes, made once per run.
inline mavu::sql::Database& filledDatabase() {
    static mavu::sql::Database db(QStringLiteral(":memory:"));
    static const bool filled = [] {
        db.execute(kCreateTable);
        db.execute(insertBlock());
        db.execute("create index idx_tbench_code on tbench (vc_code)");
        return true;
    }();
    (void)filled;
    return db;
}

/// The codes the point selects look up: spread over the table, each one once.
inline std::vector<std::string> pointCodes() {
    std::vector<std::string> codes;
    for (int i = 0; i < kPointSelects; ++i)
        codes.push_back("C" + std::to_string(i * (kRows / kPointSelects)));
    return codes;
}

/// The tables of the installation's file the open benchmarks open.
constexpr int kOpenTables = 120;

/// An installation's file: the system record's table and a schema of many tables with indexes.
inline const QString& installationFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("open.db"));
        mavu::sql::Database db(file);
        db.execute("create table tsysteminfo (l_init_date number(8))");
        for (int i = 0; i < kOpenTables; ++i) {
            const std::string t = "topen" + std::to_string(i);
            db.execute("create table " + t +
                       " (l_id number(10), vc_code varchar2(16), vc_name varchar2(64), en_amount number(18,2), "
                       "d_date date, primary key (l_id))");
            db.execute("create index idx_" + t + " on " + t + " (vc_code)");
        }
        return file;
    }();
    return path;
}

/// The insert of a row on one prepared statement in the backend's own dialect, its values as parameters
/// ?1..?6. The numbers go through the scale checks of their NUMBER(p,s) columns, as the translation of an
/// insert does; the texts meet the table's length checks.
constexpr const char* kPreparedInsert = "INSERT INTO tbench VALUES (ora_number(?1, 10, 0), ora_number(?2, 10, 0), "
                                        "?3, ?4, ora_number(?5, 15, 4), ora_number(?6, 18, 2))";

/// Every row inserted on one prepared statement of the backend's own (kPreparedInsert) in one transaction.
inline void insertRowsPrepared(mavu::sql::Database& db) {
    using mavu::sql::Value;
    mavu::sql::NativeStatement stmt = db.prepareNative(kPreparedInsert);
    db.begin();
    for (int i = 0; i < kRows; ++i) {
        const std::string code = "C" + std::to_string(i);
        const std::string name = "fund name " + std::to_string(i);
        stmt.bind(1, Value::integer(i));
        stmt.bind(2, Value::integer(i % 97));
        stmt.bindText(3, code);
        stmt.bindText(4, name);
        stmt.bind(5, Value::real(i + 0.25));
        stmt.bind(6, Value::real(i * 3 + 0.5));
        stmt.step();
        stmt.reset();
    }
    db.commit();
}

} // namespace mavu::bench
