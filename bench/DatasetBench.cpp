// A 100 000-row select opened through TQMQuery (alone, and reading every field once: walking,
// moving the cursor to each cell's record, or by record number) against the
// same select stepped by hand: into vectors, into a QVariant of each cell typed as the dataset
// types it, and into a QString of each cell.

#include <benchmark/benchmark.h>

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
        db.executeNative(fill);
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

/// The select as the backend's own text, prepared on the component's connection.
mavu::sql::NativeStatement rawSelect() {
    return bench().database.database().prepareNative(kSelect);
}

void BM_RawSqliteStep(benchmark::State& state) {
    mavu::sql::NativeStatement stmt = rawSelect();
    for (auto _ : state) {
        std::vector<RawRow> rows;
        while (stmt.step()) {
            rows.push_back(RawRow{stmt.integer(0), std::string(stmt.text(1)), std::string(stmt.text(2)), stmt.real(3),
                                  stmt.real(4)});
        }
        stmt.reset();
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

/// Steps the select by hand, handing `cell` the statement and each column number.
template <typename Cell> void stepEachCell(benchmark::State& state, Cell cell) {
    mavu::sql::NativeStatement stmt = rawSelect();
    const size_t columns = stmt.columnCount();
    for (auto _ : state) {
        while (stmt.step())
            for (size_t c = 0; c < columns; ++c)
                cell(stmt, c);
        stmt.reset();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

/// The dataset's types: l_id integer, the codes and names text, the amount a double, the date a date-time.
void BM_RawStepValues(benchmark::State& state) {
    stepEachCell(state, [](const mavu::sql::NativeStatement& stmt, size_t c) {
        switch (c) {
        case 0:
            benchmark::DoNotOptimize(QVariant(qlonglong(stmt.integer(c))));
            break;
        case 3:
            benchmark::DoNotOptimize(QVariant(stmt.real(c)));
            break;
        case 4:
            benchmark::DoNotOptimize(QVariant(mavu::sql::fromJulianDay(stmt.real(c))));
            break;
        default: {
            const std::string_view text = stmt.text(c);
            benchmark::DoNotOptimize(QVariant(QString::fromUtf8(text.data(), qsizetype(text.size()))));
        }
        }
    });
}

void BM_RawStepStrings(benchmark::State& state) {
    stepEachCell(state, [](const mavu::sql::NativeStatement& stmt, size_t c) {
        const std::string_view text = stmt.text(c);
        benchmark::DoNotOptimize(QString::fromUtf8(text.data(), qsizetype(text.size())));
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
