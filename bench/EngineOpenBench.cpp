// Opening an installation's database and running one select, against SQLite opening the file and
// running the same select: the start-up cost of a tool or host on a schema of a hundred tables.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QTemporaryDir>

#include <string>

#include "platform/sql/Database.h"

using namespace mavu::sql;

namespace {

constexpr int kTables = 120;

/// An installation's file: the system record's table and a schema of many tables with indexes.
const QString& installation() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("open.db"));
        Database db(file);
        db.execute("create table tsysteminfo (l_init_date number(8))");
        for (int i = 0; i < kTables; ++i) {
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

void BM_RawOpenSelect(benchmark::State& state) {
    const QByteArray path = installation().toUtf8();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "select 1", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
        sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
    }
}

void BM_DatabaseOpenSelect(benchmark::State& state) {
    const QString& path = installation();
    OpenOptions options;
    options.installation = true;
    for (auto _ : state) {
        Database db(path, options);
        benchmark::DoNotOptimize(db.query("select 1 from dual").rowCount());
    }
}

} // namespace

BENCHMARK(BM_RawOpenSelect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DatabaseOpenSelect)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
