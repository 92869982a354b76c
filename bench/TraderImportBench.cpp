// The exchange-side trader import of 10 000 and 100 000 rows from an .xlsx file (every row checked against its
// rival and the traders already stored, then added), against raw inserts of the same rows on one prepared
// statement: in one transaction, and committed at the same rows as the import's blocks.

#include <benchmark/benchmark.h>

#include <xlsxwriter.h>

#include <map>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "bench/ImportBenchHost.h"
#include "common/comm/qmComm.h"
#include "counterparties/traders/ObjStockRivalTradersImport.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"

namespace {

constexpr int kRivals = 1000;
constexpr int kRows = 100000;

std::string rivalCode(int row) {
    return "R" + std::to_string(row % kRivals);
}
std::string traderId(int row) {
    return "T" + std::to_string(row);
}
std::string traderName(int row) {
    return "交易员" + std::to_string(row);
}

/// The import's database with the rivals, the host and the trader files, made once for every benchmark.
struct TraderBenchSetup {
    TraderBenchSetup() {
        startBenchHost(dir, baseSchemaDatabase(dir.filePath(QStringLiteral("mavu.db"))), ui);
        // The backend's own text, which the generator's recursive select needs.
        const std::string rivals = "insert into ttraderival (l_rival_id, vc_rival_code, vc_name, l_bank_id, c_status, "
                                   "c_trade_class) with recursive n(i) as (select 0 union all select i + 1 from n "
                                   "where i < " +
                                   std::to_string(kRivals - 1) +
                                   ") select i + 1, 'R' || i, '对手' || i, i + 1, '1', "
                                   "'1' from n";
        database().executeNative(rivals);
    }

    static mavu::sql::Database& database() { return benchMainDatabase(); }

    /// The trader file of `rows` rows as the import's interface path, written once per size.
    void useTraderFile(int rows) {
        const QString path = dir.filePath(QStringLiteral("StockRivalTraders%1.xlsx").arg(rows));
        if (!written[rows]) {
            writeTraderFile(path, rows);
            written[rows] = true;
        }
        database().execute("delete from tinterfacepath where c_interface_type = '9' and c_interface_subtype = '@'");
        database().execute(
            "insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values ('9', '@', '" +
            path.toStdString() + "')");
    }

    static void writeTraderFile(const QString& path, int rows) {
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
        const char* titles[] = {"DSBH", "JYYXH", "JYYMC", "JYYDH", "FAX", "EMAIL", "MSN", "TXDZ", "YZBM"};
        for (int c = 0; c < 9; ++c) {
            worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c], nullptr);
        }
        for (int i = 0; i < rows; ++i) {
            const auto row = lxw_row_t(i + 1);
            worksheet_write_string(sheet, row, 0, rivalCode(i).c_str(), nullptr);
            worksheet_write_string(sheet, row, 1, traderId(i).c_str(), nullptr);
            worksheet_write_string(sheet, row, 2, traderName(i).c_str(), nullptr);
            worksheet_write_string(sheet, row, 3, "021-1234", nullptr);
        }
        workbook_close(book);
    }

    QTemporaryDir dir;
    mavu::host::ScriptedUiBackend ui;
    std::map<int, bool> written;
};

TraderBenchSetup& setup() {
    static TraderBenchSetup s;
    return s;
}

void emptyTraders() {
    setup().database().execute("delete from tstockrivaltrader");
}

int64_t tradersStored() {
    return setup().database().query("select count(*) from tstockrivaltrader").integer(0, 0);
}

/// The number of rows of each of the import's blocks for the first `rows` rows of the file: the rows' own
/// statements joined until the text passes the block length: 40 or 41 rows a block for these rows, 2,491 blocks
/// for 100 000.
std::vector<int> importBlockRows(int rows) {
    TStockRivalTradersImport import(nullptr);
    std::vector<int> blocks;
    qsizetype length = 0;
    int blockRows = 0;
    for (int i = 0; i < rows; ++i) {
        TStockRivalTraders row;
        row.RivalId = QString::number(i % kRivals + 1);
        row.TraderId = QString::fromStdString(traderId(i));
        row.TraderName = QString::fromStdString(traderName(i));
        row.Phone = QStringLiteral("021-1234");
        length += import.BuildRowSQL(row).size();
        ++blockRows;
        if (length > TBlockImportParser::kBlockLength || i == rows - 1) {
            blocks.push_back(blockRows);
            length = 0;
            blockRows = 0;
        }
    }
    return blocks;
}

/// The import of a file of range(0) new traders.
void BM_TraderImport(benchmark::State& state) {
    const int rows = int(state.range(0));
    setup().useTraderFile(rows);
    for (auto _ : state) {
        state.PauseTiming();
        emptyTraders();
        state.ResumeTiming();
        TStockRivalTradersImport import(nullptr);
        import.InitConnection(GetMainDatabaseName());
        if (!import.Execute()) {
            state.SkipWithError("the import did not complete");
        }
        state.PauseTiming();
        if (tradersStored() != rows) {
            state.SkipWithError("the import did not add every trader of the file");
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

/// Inserts the traders on one prepared insert, committing after the rows of each block.
void insertTraders(mavu::sql::Database& h, const std::vector<int>& blocks) {
    mavu::sql::NativeStatement stmt =
        h.prepareNative("INSERT INTO tstockrivaltrader (l_rival_id, vc_trader_id, vc_trader_name, vc_phone) "
                        "VALUES (?1, ?2, ?3, '021-1234')");
    int i = 0;
    for (const int blockRows : blocks) {
        h.begin();
        for (const int end = i + blockRows; i < end; ++i) {
            const std::string id = traderId(i);
            const std::string name = traderName(i);
            stmt.bind(1, mavu::sql::Value::integer(i % kRivals + 1));
            stmt.bindText(2, id);
            stmt.bindText(3, name);
            stmt.step();
            stmt.reset();
        }
        h.commit();
    }
}

/// The same traders on one prepared insert in one transaction.
void BM_RawInsertRows(benchmark::State& state) {
    const int rows = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        emptyTraders();
        state.ResumeTiming();
        insertTraders(setup().database(), {rows});
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

/// The same traders on one prepared insert, committed after the rows of each of the import's blocks.
void BM_RawBlockCommits(benchmark::State& state) {
    const int rows = int(state.range(0));
    // The host first: the import that counts the blocks needs its middleware.
    mavu::sql::Database& database = setup().database();
    const std::vector<int> blocks = importBlockRows(rows);
    for (auto _ : state) {
        state.PauseTiming();
        emptyTraders();
        state.ResumeTiming();
        insertTraders(database, blocks);
    }
    state.counters["blocks"] = double(blocks.size());
    state.SetItemsProcessed(state.iterations() * rows);
}

} // namespace

// Two sizes, so that the figures show how the run grows with the file.
BENCHMARK(BM_RawInsertRows)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(kRows / 10)->Arg(kRows);
BENCHMARK(BM_RawBlockCommits)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(kRows / 10)->Arg(kRows);
BENCHMARK(BM_TraderImport)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(kRows / 10)->Arg(kRows);
