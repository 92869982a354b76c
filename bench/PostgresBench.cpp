// The engine on the PostgreSQL server of MAVU_TEST_PG (scripts/with-postgres) against libpq itself on the same
// local socket: 10 000 point selects (BM_PgPointSelects, BM_RawLibpqPrepared) and a block of 100 000 inserts
// (BM_PgBlockInserts, BM_RawLibpqPipeline). Skipped without a server.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <libpq-fe.h>

#include "platform/sql/Database.h"

using namespace mavu::sql;

namespace {

// Point keys run from 0 to 9999, the same range that generate_series(0, 9999) puts in the table; a
// larger count here would ask for rows that are not there.
constexpr int kPointRows = 10000;
constexpr int kBlockRows = 100000;
constexpr const char* kPointSelect = "select vc_name, en_value from bench_pg_point where l_id = :id";
constexpr const char* kRawPointSelect = "SELECT vc_name, en_value FROM bench_pg_point WHERE l_id = $1";
constexpr const char* kRawInsert = "INSERT INTO bench_pg_rows (l_id, vc_name, en_value) VALUES ($1, $2, $3)";

// An unset variable and an empty one both give nullptr, so skipped() treats them alike.
const char* server() {
    const char* connection = std::getenv("MAVU_TEST_PG");
    return connection && *connection ? connection : nullptr;
}

struct ConnectionClose {
    void operator()(PGconn* conn) const { PQfinish(conn); }
};
using Connection = std::unique_ptr<PGconn, ConnectionClose>;

void exec(PGconn* conn, const char* sql) {
    // PQexec sends the whole string at once and returns only the last result, or the error of the
    // statement that stopped it, so one status check covers the several statements of the table
    // setup.
    PGresult* result = PQexec(conn, sql);
    const ExecStatusType status = PQresultStatus(result);
    // The status is copied out first, because PQclear frees the result it is read from.
    PQclear(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        std::abort();
}

/// A raw connection to the server, with the benchmark's tables made and the point rows in once.
Connection rawConnection() {
    Connection conn(PQconnectdb(server()));
    // The flag lasts for the process: the first call drops and rebuilds both tables, later calls
    // only open another connection.
    static bool made = false;
    if (!made) {
        exec(conn.get(), "DROP TABLE IF EXISTS bench_pg_point, bench_pg_rows; "
                         "CREATE TABLE bench_pg_point (l_id numeric(10) PRIMARY KEY, vc_name varchar(32), "
                         "en_value numeric(18,2)); "
                         "CREATE TABLE bench_pg_rows (l_id numeric(10) PRIMARY KEY, vc_name varchar(32), "
                         "en_value numeric(18,2)); "
                         "INSERT INTO bench_pg_point SELECT n, 'name ' || n, n + 0.25 FROM generate_series(0, 9999) n");
        made = true;
    }
    return conn;
}

bool skipped(benchmark::State& state) {
    if (server())
        return false;
    state.SkipWithError("MAVU_TEST_PG is not set: run under scripts/with-postgres");
    return true;
}

void BM_PgPointSelects(benchmark::State& state) {
    if (skipped(state))
        return;
    // The returned connection closes at once; the call is needed for its side effect, the tables
    // that the queries below read.
    rawConnection();
    Database db(QString::fromUtf8(server()));
    Binds binds;
    for (auto _ : state)
        for (int i = 0; i < kPointRows; ++i) {
            binds.set("id", Value::integer(i));
            const ResultSet rows = db.query(kPointSelect, binds);
            // Column 1 is en_value, so key 7 reads 7.25.
            benchmark::DoNotOptimize(rows.value(0, 1));
        }
    state.SetItemsProcessed(state.iterations() * kPointRows);
}

void BM_RawLibpqPrepared(benchmark::State& state) {
    if (skipped(state))
        return;
    const Connection conn = rawConnection();
    // Prepared once outside the timed loop; with no parameter types given, the server infers them
    // from the statement.
    PQclear(PQprepare(conn.get(), "point", kRawPointSelect, 1, nullptr));
    for (auto _ : state)
        for (int i = 0; i < kPointRows; ++i) {
            const std::string id = std::to_string(i);
            const char* values[] = {id.c_str()};
            // Null lengths and formats mean zero-terminated text parameters, and the last 0 asks
            // for text results, hence the strtod below.
            PGresult* result = PQexecPrepared(conn.get(), "point", 1, values, nullptr, nullptr, 0);
            // PQgetvalue points into the result, so the number is read before PQclear.
            benchmark::DoNotOptimize(std::strtod(PQgetvalue(result, 0, 1), nullptr));
            PQclear(result);
        }
    state.SetItemsProcessed(state.iterations() * kPointRows);
}

/// One block of a hundred thousand inserts, each with its own literals, as the module's imports write them.
std::string insertBlock() {
    // Entry 7 becomes the values (7, 'row 7', 7.5), the same row that the pipeline benchmark sends
    // as parameters.
    std::string block = "begin\n";
    for (int i = 0; i < kBlockRows; ++i)
        block += "insert into bench_pg_rows (l_id, vc_name, en_value) values (" + std::to_string(i) + ", 'row " +
                 std::to_string(i) + "', " + std::to_string(i) + ".5);\n";
    return block + "end;";
}

void BM_PgBlockInserts(benchmark::State& state) {
    if (skipped(state))
        return;
    const Connection conn = rawConnection();
    Database db(QString::fromUtf8(server()));
    const std::string block = insertBlock();
    for (auto _ : state) {
        state.PauseTiming();
        // l_id is the primary key, so a second pass over rows left from an earlier one would fail
        // on duplicates. The emptying is kept out of the measured time.
        exec(conn.get(), "TRUNCATE bench_pg_rows");
        state.ResumeTiming();
        db.execute(block);
    }
    state.SetItemsProcessed(state.iterations() * kBlockRows);
}

void BM_RawLibpqPipeline(benchmark::State& state) {
    if (skipped(state))
        return;
    const Connection conn = rawConnection();
    PGconn* c = conn.get();
    PQclear(PQprepare(c, "insert", kRawInsert, 3, nullptr));
    for (auto _ : state) {
        state.PauseTiming();
        exec(c, "TRUNCATE bench_pg_rows");
        state.ResumeTiming();
        // In pipeline mode commands are queued without waiting for each answer. It takes only
        // extended-protocol commands, so BEGIN and COMMIT go through PQsendQueryParams with no
        // parameters.
        PQenterPipelineMode(c);
        PQsendQueryParams(c, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0);
        for (int i = 0; i < kBlockRows; ++i) {
            const std::string id = std::to_string(i);
            const std::string name = "row " + id;
            const std::string value = id + ".5";
            const char* values[] = {id.c_str(), name.c_str(), value.c_str()};
            // libpq copies the values into its own buffer, so the strings may end with each turn
            // of the loop.
            PQsendQueryPrepared(c, "insert", 3, values, nullptr, nullptr, 0);
        }
        PQsendQueryParams(c, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0);
        PQpipelineSync(c);
        // One set of results per queued command: 100000 inserts plus BEGIN and COMMIT make 100002.
        // A null from PQgetResult ends each set, which is why the inner loop reads up to it.
        for (int i = 0; i < kBlockRows + 2; ++i) {
            while (PGresult* result = PQgetResult(c))
                PQclear(result);
        }
        // The sync result has no null after it and must be taken before PQexitPipelineMode, which
        // refuses to leave while results are pending.
        PQclear(PQgetResult(c)); // the sync
        PQexitPipelineMode(c);
    }
    state.SetItemsProcessed(state.iterations() * kBlockRows);
}

} // namespace

BENCHMARK(BM_PgPointSelects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLibpqPrepared)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PgBlockInserts)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawLibpqPipeline)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
