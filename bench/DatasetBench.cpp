// A 100 000-row select opened through TQMQuery (alone, and reading every field once: walking,
// moving the cursor to each cell's record, or by record number) against the
// same select stepped by hand: into vectors, into a QVariant of each cell typed as the dataset
// types it, and into a QString of each cell.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include <QDateTime>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QVariant>

#include "platform/dataset/QMDataBase.h"
#include "platform/dataset/QMQuery.h"
#include "platform/sql/functions/JulianDay.h"

namespace {

constexpr int kRows = 100000;
constexpr const char* kSelect = "select l_id, vc_code, vc_name, en_amount, d_date from tbench";

/// The database file with tbench, and the component every query of the benchmark runs on.
struct Bench {
    QTemporaryDir dir;
    TQMDataBase database;

    Bench() {
        database.SetDataBaseName(QStringLiteral("Z92Database"));
        database.SetFileName(dir.filePath(QStringLiteral("bench.db")));
        {
            mavu::sql::Database create(database.FileName());
            create.executeScript("create table tsysteminfo (l_init_date number(8));");
        }
        mavu::sql::Database& db = database.database();
        db.executeScript("create table tbench (l_id number(10), vc_code varchar2(16), vc_name varchar2(64), "
                         "en_amount number(18,2), d_date date);");
        const std::string fill =
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kRows - 1) +
            ") INSERT INTO tbench SELECT i, 'C' || i, 'fund name ' || i, i * 3 + 0.5, 2460315.5 + i % 365 FROM n";
        sqlite3_exec(db.handle(), fill.c_str(), nullptr, nullptr, nullptr);
    }
};

Bench& bench() {
    static Bench instance;
    return instance;
}

struct RawRow {
    int64_t id;
    std::string code;
    std::string name;
    double amount;
    double date;
};

void BM_RawSqliteStep(benchmark::State& state) {
    sqlite3* db = bench().database.database().handle();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
    for (auto _ : state) {
        std::vector<RawRow> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            rows.push_back(RawRow{sqlite3_column_int64(stmt, 0),
                                  reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                                  reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                                  sqlite3_column_double(stmt, 3), sqlite3_column_double(stmt, 4)});
        }
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(rows.size());
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kRows);
}

/// Steps the select by hand, handing `cell` the statement and each column number.
template <typename Cell> void stepEachCell(benchmark::State& state, Cell cell) {
    sqlite3* db = bench().database.database().handle();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
    const int columns = sqlite3_column_count(stmt);
    for (auto _ : state) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c)
                cell(stmt, c);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kRows);
}

/// The dataset's types: l_id integer, the codes and names text, the amount a double, the date a date-time.
void BM_RawStepValues(benchmark::State& state) {
    stepEachCell(state, [](sqlite3_stmt* stmt, int c) {
        switch (c) {
        case 0:
            benchmark::DoNotOptimize(QVariant(qlonglong(sqlite3_column_int64(stmt, c))));
            break;
        case 3:
            benchmark::DoNotOptimize(QVariant(sqlite3_column_double(stmt, c)));
            break;
        case 4:
            benchmark::DoNotOptimize(QVariant(mavu::sql::fromJulianDay(sqlite3_column_double(stmt, c))));
            break;
        default:
            benchmark::DoNotOptimize(QVariant(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)), sqlite3_column_bytes(stmt, c))));
        }
    });
}

void BM_RawStepStrings(benchmark::State& state) {
    stepEachCell(state, [](sqlite3_stmt* stmt, int c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        benchmark::DoNotOptimize(QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)));
    });
}

/// Opens the select on a query; with `read`, then reads every field of every record once.
template <typename Read> void openAndRead(benchmark::State& state, Read read) {
    bench();
    TQMQuery query;
    query.setDatabaseName(QStringLiteral("Z92Database"));
    query.SQL().Add(QString::fromLatin1(kSelect));
    for (auto _ : state) {
        query.Close();
        query.Open();
        read(query);
        benchmark::DoNotOptimize(query.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_QueryOpen(benchmark::State& state) {
    openAndRead(state, [](TQMQuery&) {});
}

void BM_QueryOpenReadValue(benchmark::State& state) {
    openAndRead(state, [](TQMQuery& query) {
        for (query.First(); !query.Eof(); query.Next()) {
            for (int i = 0; i < query.FieldCount(); ++i) {
                benchmark::DoNotOptimize(query.Fields(i)->Value());
            }
        }
    });
}

void BM_QueryOpenReadAsString(benchmark::State& state) {
    openAndRead(state, [](TQMQuery& query) {
        for (query.First(); !query.Eof(); query.Next()) {
            for (int i = 0; i < query.FieldCount(); ++i) {
                benchmark::DoNotOptimize(query.Fields(i)->AsString());
            }
        }
    });
}

/// Each cell as a grid model reads it by moving the cursor: to the record and back, unseen.
void BM_QueryOpenReadMovingCursor(benchmark::State& state) {
    openAndRead(state, [](TQMQuery& query) {
        const QSignalBlocker blocker(query);
        for (int recNo = 1; recNo <= query.RecordCount(); ++recNo) {
            for (int i = 0; i < query.FieldCount(); ++i) {
                const int current = query.RecNo();
                query.setRecNo(recNo);
                benchmark::DoNotOptimize(query.Fields(i)->AsString());
                query.setRecNo(current);
            }
        }
    });
}

/// Each cell read by its record number, the cursor left where it is.
void BM_QueryOpenReadRecordText(benchmark::State& state) {
    openAndRead(state, [](TQMQuery& query) {
        for (int recNo = 1; recNo <= query.RecordCount(); ++recNo) {
            for (int i = 0; i < query.FieldCount(); ++i) {
                benchmark::DoNotOptimize(query.RecordText(recNo, i));
            }
        }
    });
}

BENCHMARK(BM_RawSqliteStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawStepValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawStepStrings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryOpenReadValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryOpenReadAsString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryOpenReadMovingCursor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryOpenReadRecordText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
