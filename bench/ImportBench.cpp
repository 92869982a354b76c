// 100 000 rows imported through the whole import run (a CSV and an .xlsx file, each row checked and written
// through the run's prepared insert), against raw inserts of the same rows on one prepared statement in one
// transaction. The run has no windows: the benchmark runs in a core application.

#include <benchmark/benchmark.h>

#include <xlsxwriter.h>

#include <memory>
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench/BenchTable.h"
#include "bench/ImportBenchHost.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/ImportParser.h"
#include "import/ImportStatement.h"
#include "import/QmImportPublic.h"
#include "platform/sql/Database.h"

using namespace mavu::bench;

namespace {

// The order binds several places together: the header line of both files, the field index
// ImportRow reads and the placeholders :1 to :6, which fill the table's columns by position. The
// vc_ prefix marks the columns kept as text, so renaming a column can change how its cells are
// converted.
const QStringList kColumns{"l_id", "l_fund_id", "vc_code", "vc_name", "en_price", "en_amount"};

/// Writes each file row into tbench on one prepared insert; the numbers are checked.
class TBenchImport : public TImportParser {
public:
    explicit TBenchImport(const QString& subtype) : TImportParser(nullptr, subtype, QStringLiteral("性能导入")) {}

protected:
    // Collects the whole row before touching the table, so a cell that is no number refuses the
    // row with nothing of it written.
    bool ImportRow(TDataFileParser& file, int /*row*/) override {
        // Made at the first row, by when runImport has called InitConnection, then reused for the
        // later rows and runs of this parser.
        if (!m_insert) {
            m_insert = std::make_unique<TImportStatement>(
                Database(), QStringLiteral("insert into tbench values (:1, :2, :3, :4, :5, :6)"));
        }
        QVariantList values;
        values.reserve(kColumns.size());
        for (int i = 0; i < kColumns.size(); ++i) {
            const QString value = file.GetField(i).GetValue();
            if (kColumns.at(i).startsWith(QStringLiteral("vc_"))) {
                values.append(value);
                continue;
            }
            const QVariant number = ImportNumber(value);
            if (!number.isValid()) {
                return false;
            }
            values.append(number);
        }
        m_insert->Execute(values);
        return true;
    }
    // Only file rows are taken here; a row coming from a table is refused.
    bool ImportTableRow(TQMADOQuery& /*table*/, int /*row*/) override { return false; }
    QString RefreshText() const override { return QString(); }

private:
    std::unique_ptr<TImportStatement> m_insert;
};

/// The database, the host and the two files of the runs, made once for every benchmark.
struct ImportBenchSetup {
    // The order matters: the host start opens the connection that database() looks up by name, and
    // the files must exist before a run reads them. The letters C and X are the subtypes the two
    // import benchmarks pass to runImport.
    ImportBenchSetup() {
        startBenchHost(dir, baseSchemaDatabase(dir.filePath(QStringLiteral("mavu.db"))), ui);
        database().execute(kCreateTable);
        writeCsv(dir.filePath(QStringLiteral("rows.csv")));
        writeXlsx(dir.filePath(QStringLiteral("rows.xlsx")));
        interfacePath(QStringLiteral("C"), dir.filePath(QStringLiteral("rows.csv")));
        interfacePath(QStringLiteral("X"), dir.filePath(QStringLiteral("rows.xlsx")));
    }

    static mavu::sql::Database& database() { return benchMainDatabase(); }

    static void writeCsv(const QString& path) {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(kColumns.join(u',').toLatin1() + '\n');
        for (int i = 0; i < kRows; ++i) {
            out.write(QByteArray::fromStdString(csvRow(i)) + '\n');
        }
    }

    // Row 100 gives "100,3,C100,fund name 100,100.25,300.5", as 100 % 97 is 3. writeXlsx repeats
    // these formulas by hand, so a change here belongs there too, or the two imports no longer
    // load the same rows.
    static std::string csvRow(int i) {
        return std::to_string(i) + "," + std::to_string(i % 97) + ",C" + std::to_string(i) + ",fund name " +
               std::to_string(i) + "," + std::to_string(i) + ".25," + std::to_string(i * 3) + ".5";
    }

    static void writeXlsx(const QString& path) {
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Data");
        for (int c = 0; c < kColumns.size(); ++c) {
            worksheet_write_string(sheet, 0, lxw_col_t(c), kColumns.at(c).toLatin1().constData(), nullptr);
        }
        for (int i = 0; i < kRows; ++i) {
            // Sheet row 0 holds the column names, so data row 0 lands on sheet row 1.
            const lxw_row_t row = lxw_row_t(i + 1);
            worksheet_write_number(sheet, row, 0, i, nullptr);
            worksheet_write_number(sheet, row, 1, i % 97, nullptr);
            worksheet_write_string(sheet, row, 2, ("C" + std::to_string(i)).c_str(), nullptr);
            worksheet_write_string(sheet, row, 3, ("fund name " + std::to_string(i)).c_str(), nullptr);
            worksheet_write_number(sheet, row, 4, i + 0.25, nullptr);
            worksheet_write_number(sheet, row, 5, i * 3 + 0.5, nullptr);
        }
        // The library writes the file and frees the workbook only at this call.
        workbook_close(book);
    }

    static void interfacePath(const QString& subtype, const QString& path) {
        database().execute(("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                            "('9', '" +
                            subtype + "', '" + path + "')")
                               .toStdString());
    }

    // Both members live as long as the static setup: the files are removed with the folder, and
    // the host keeps a pointer to the boxes' backend.
    QTemporaryDir dir;
    mavu::host::ScriptedUiBackend ui;
};

// Built at the first call, hence after main has made the application object. The benchmarks call
// it ahead of their timed loops, so writing the files is not measured.
ImportBenchSetup& setup() {
    static ImportBenchSetup s;
    return s;
}

void emptyTable() {
    setup().database().execute("delete from tbench");
}

void runImport(benchmark::State& state, const QString& subtype) {
    setup();
    TBenchImport parser(subtype);
    parser.InitConnection(GetMainDatabaseName());
    for (auto _ : state) {
        // Each iteration inserts the same ids again, so the table is emptied first, with the clock
        // stopped to keep the delete out of the result.
        state.PauseTiming();
        emptyTable();
        state.ResumeTiming();
        if (!parser.Execute()) {
            state.SkipWithError("the import wrote nothing");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ImportCsvRun(benchmark::State& state) {
    runImport(state, QStringLiteral("C"));
}

void BM_ImportXlsxRun(benchmark::State& state) {
    runImport(state, QStringLiteral("X"));
}

void BM_RawInsertRows(benchmark::State& state) {
    mavu::sql::Database& db = setup().database();
    for (auto _ : state) {
        state.PauseTiming();
        emptyTable();
        state.ResumeTiming();
        insertRowsPrepared(db);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

// The fixed iteration counts stop the library from repeating these long runs until it has gathered
// enough time.
BENCHMARK(BM_RawInsertRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportCsvRun)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImportXlsxRun)->Unit(benchmark::kMillisecond)->Iterations(1);

// Written out instead of BENCHMARK_MAIN because the application object has to exist before a
// benchmark runs.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
