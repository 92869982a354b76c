// The batch stock import of 10 000 and 100 000 rows from a STOCK_ file through the batch stock frame (every row
// checked against the funds, combis, securities, stockholders and seats of the batch test data, then appended to
// the frame's grid), against raw inserts of the rows the grid receives on one prepared statement in one
// transaction.

#include <benchmark/benchmark.h>

#include <xlsxwriter.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "bench/ImportBenchHost.h"
#include "bench/RawStatements.h"
#include "bench/WidgetBenchMain.h"
#include "holdings/common/StockOpInput.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"
#include "platform/sql/Database.h"

namespace {

constexpr int kRows = 100000;

/// Row `i` of the file: an increase or decrease of one of two securities in one of two combis of fund 1.
struct StockRow {
    explicit StockRow(int i)
        : combi(i % 2 == 0 ? 11 : 12), code(i % 3 == 0 ? "900001" : "600000"), decrease(i % 4 == 3),
          amount(100 * (1 + i % 50)), price(10 + 0.25 * (i % 7)) {}

    int combi;
    std::string code;
    bool decrease;
    int amount;
    double price;
};

std::string fixed4(double value) {
    return QString::number(value, 'f', 4).toStdString();
}

/// The database with the batch test data, the host, the frame and the files, made once for every benchmark.
struct BatchStockBenchSetup {
    BatchStockBenchSetup() {
        startBenchHost(dir, baseSchemaDatabase(dir.filePath(QStringLiteral("mavu.db"))), ui);
        QFile script(QStringLiteral(MAVU_BATCHOP_SQL));
        script.open(QIODevice::ReadOnly);
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
        database().execute("create table tbenchstockin (l_fund_id number(10), l_basecombi_id number(10), "
                           "vc_inter_code varchar2(20), vc_stockholder_id varchar2(20), vc_bind_seat varchar2(20), "
                           "c_invest_type char(1), l_target_fund number(10), l_target_combi number(10), "
                           "c_target_invest_type char(1), vc_busin_opflag varchar2(8), en_occur_amount number(20,4), "
                           "en_price number(20,4), en_occur_cost number(20,4), en_occur_profit number(20,4), "
                           "c_adjust_invest char(1), l_operate_enable_date number(8), "
                           "l_operate_disable_date number(8), vc_memo varchar2(256), c_position_flag char(1))");
        frame = std::make_unique<TfrmStockOpInput>();
        mavu::bench::atBenchmarksEnd([this] { frame.reset(); });
    }

    static mavu::sql::Database& database() { return benchMainDatabase(); }

    /// The STOCK_ file of `rows` rows, written once per size.
    QString stockFile(int rows) {
        const QString path = dir.filePath(QStringLiteral("STOCK_20261224_%1.xlsx").arg(rows));
        if (!written[rows]) {
            writeStockFile(path, rows);
            written[rows] = true;
        }
        return path;
    }

    static void writeStockFile(const QString& path, int rows) {
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
        const char* titles[] = {"@JJ@名称", "投资组合名称", "市场",         "证券代码",     "股东代码",
                                "托管席位", "投资类型",     "目标组合名称", "目标投资类型", "业务类型",
                                "发生数量", "成本价格",     "操作生效日期", "操作失效日期", "备注",
                                "调整类型", "变动成本",     "变动收益",     "多空标志"};
        for (int c = 0; c < 19; ++c) {
            worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c], nullptr);
        }
        for (int i = 0; i < rows; ++i) {
            const StockRow r(i);
            const auto row = lxw_row_t(i + 1);
            worksheet_write_string(sheet, row, 0, "成长基金", nullptr);
            worksheet_write_string(sheet, row, 1, r.combi == 11 ? "主动组合" : "被动组合", nullptr);
            worksheet_write_string(sheet, row, 2, "上交所A", nullptr);
            worksheet_write_string(sheet, row, 3, r.code.c_str(), nullptr);
            worksheet_write_string(sheet, row, 9, r.decrease ? "证券减少" : "证券增加", nullptr);
            worksheet_write_string(sheet, row, 10, std::to_string(r.amount).c_str(), nullptr);
            worksheet_write_string(sheet, row, 11, fixed4(r.price).c_str(), nullptr);
            worksheet_write_string(sheet, row, 12, "20261224", nullptr);
        }
        workbook_close(book);
    }

    /// The grid values of the first `rows` rows, as the import appends them.
    static std::vector<std::vector<std::string>> gridRows(int rows) {
        std::vector<std::vector<std::string>> values;
        values.reserve(size_t(rows));
        for (int i = 0; i < rows; ++i) {
            const StockRow r(i);
            const double cost = r.price * r.amount * (r.decrease ? -1 : 1);
            values.push_back({"1", std::to_string(r.combi), r.code + "SH", "A001", "S01", "1", "0", "0", "1",
                              r.decrease ? "202" : "201", fixed4(r.amount), fixed4(r.price), fixed4(cost), fixed4(0),
                              "1", "20261224", "20261224", "", "1"});
        }
        return values;
    }

    /// The import's configuration dialog answers with OK on `path`; the file counts as not imported yet.
    void chooseFile(const QString& path) {
        database().execute("delete from tsystemlog where vc_opcontent = '证券类业务批量导入'");
        database().execute("delete from tinterfacepath where c_interface_type = '9' and c_interface_subtype = 'Y3'");
        database().execute(
            "insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values ('9', 'Y3', " +
            QuotedStr(path).toStdString() + ")");
        ui.pushDialog([](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
    }

    QTemporaryDir dir;
    mavu::host::ScriptedUiBackend ui;
    std::unique_ptr<TfrmStockOpInput> frame;
    std::map<int, bool> written;
};

BatchStockBenchSetup& setup() {
    static BatchStockBenchSetup s;
    return s;
}

/// The import of a file of range(0) rows into the frame's grid.
void BM_BatchStockImport(benchmark::State& state) {
    const int rows = int(state.range(0));
    const QString path = setup().stockFile(rows);
    for (auto _ : state) {
        state.PauseTiming();
        setup().chooseFile(path);
        state.ResumeTiming();
        setup().frame->btnImportClick();
        state.PauseTiming();
        if (setup().frame->qryStockIn->RecordCount() != rows) {
            state.SkipWithError("the import did not append every row of the file");
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

/// The grid's rows on one prepared insert in one transaction.
void BM_RawBatchStockImport(benchmark::State& state) {
    const int rows = int(state.range(0));
    const std::vector<std::vector<std::string>> values = BatchStockBenchSetup::gridRows(rows);
    for (auto _ : state) {
        state.PauseTiming();
        setup().database().execute("delete from tbenchstockin");
        state.ResumeTiming();
        mavu::bench::insertRows(setup().database(),
                                "INSERT INTO tbenchstockin VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
                                "?13, ?14, ?15, ?16, ?17, ?18, ?19)",
                                values);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

} // namespace

// Two sizes, so that the figures show how the run grows with the file.
BENCHMARK(BM_RawBatchStockImport)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(kRows / 10)->Arg(kRows);
BENCHMARK(BM_BatchStockImport)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(kRows / 10)->Arg(kRows);
