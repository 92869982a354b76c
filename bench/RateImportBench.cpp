// The rate import of 100 000 rows over 20 000 dates and 5 currencies from an .xlsx file (every row checked and
// written with its reverse and unit rates, then the mid prices of every imported date; the run's waits counted in
// "waits_ms" instead of waited), against raw inserts of the rates it writes (each file rate, its reverse and the
// unit rates of the date's currencies) on one prepared statement in one transaction; and the mid-price statement of one
// date on a table of 1 000 000 rates against the same statement on a table holding only that date's 25 rates.

#include <benchmark/benchmark.h>

#include <xlsxwriter.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include <QDate>
#include <QTemporaryDir>

#include "basedata/funds/currencies/ObjCurrencyRateImport.h"
#include "bench/ImportBenchHost.h"
#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"

namespace {

constexpr int kDates = 20000;
constexpr int kRatesPerDate = 5;
constexpr int kRows = kDates * kRatesPerDate;

const char* const kCurrencies[] = {"USD", "CNY", "HKD", "EUR", "JPY"};

struct FileRate {
    const char* source;
    const char* target;
    double price;
};

/// The rates of each date: every currency against the dollar, and one cross rate.
constexpr std::array<FileRate, kRatesPerDate> kDateRates{
    {{"USD", "CNY", 7.05}, {"USD", "HKD", 7.79}, {"EUR", "USD", 1.04}, {"USD", "JPY", 156.4}, {"HKD", "CNY", 0.905}}};

int dateOf(int index) {
    return QDate(1970, 1, 1).addDays(index).toString(QStringLiteral("yyyyMMdd")).toInt();
}

/// The price of a rate on the date of that index: it moves a little from day to day, in the 4 decimals a rate
/// file gives (a longer number is refused by the import's length check). The file holds a number as the 16
/// digits libxlsxwriter writes ("0.9068000000000001" for 0.9068), so a price whose 16 digits are not its 4
/// decimals moves on to the next one that is.
double priceOf(const FileRate& rate, int index) {
    auto ticks = std::llround(rate.price * (1 + (index % 50) / 1000.0) * 10000);
    for (;; ++ticks) {
        const double price = double(ticks) / 10000;
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.16G", price);
        if (std::strlen(digits) <= 13) {
            return price;
        }
    }
}

/// A schema database with the base seed and the five currencies, main currencies all.
QString rateDatabase(const QString& file) {
    mavu::sql::Database database(baseSchemaDatabase(file));
    for (const char* code : kCurrencies) {
        database.execute(std::string("insert into tcurrencyinfo (vc_currency_no, vc_currency_name, c_use_flag, "
                                     "c_ismain_currency, vc_main_currency) values ('") +
                         code + "', '" + code + "', '1', '1', '" + code + "')");
    }
    return file;
}

/// The import's database, the host and the rate file, made once for every benchmark.
struct RateBenchSetup {
    RateBenchSetup() {
        startBenchHost(dir, rateDatabase(dir.filePath(QStringLiteral("mavu.db"))), ui);
        database().execute(("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                            "('9', 'E', '" +
                            dir.filePath(QStringLiteral("FXRateYYYYMMDD.xlsx")) + "')")
                               .toStdString());
    }

    static mavu::sql::Database& database() { return benchMainDatabase(); }

    /// The rate file the import reads, of `rows` rows (five a date), written when it holds another number.
    void useRateFile(int rows) {
        if (fileRows != rows) {
            writeRateFile(dir.filePath(QStringLiteral("FXRate20261224.xlsx")), rows);
            fileRows = rows;
        }
    }

    static void writeRateFile(const QString& path, int rows) {
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
        const char* header[] = {"汇率组编号", "数据日期", "源币种", "目标币种", "单位数量", "直接兑换价", "数据来源"};
        for (int c = 0; c < 7; ++c) {
            worksheet_write_string(sheet, 0, lxw_col_t(c), header[c], nullptr);
        }
        for (int i = 0; i < rows; ++i) {
            const lxw_row_t row = lxw_row_t(i + 1);
            const FileRate& rate = kDateRates[size_t(i % kRatesPerDate)];
            worksheet_write_number(sheet, row, 0, 0, nullptr);
            worksheet_write_number(sheet, row, 1, dateOf(i / kRatesPerDate), nullptr);
            worksheet_write_string(sheet, row, 2, rate.source, nullptr);
            worksheet_write_string(sheet, row, 3, rate.target, nullptr);
            worksheet_write_number(sheet, row, 4, 1, nullptr);
            worksheet_write_number(sheet, row, 5, priceOf(rate, i / kRatesPerDate), nullptr);
            worksheet_write_number(sheet, row, 6, 1, nullptr);
        }
        workbook_close(book);
    }

    QTemporaryDir dir;
    mavu::host::ScriptedUiBackend ui;
    int fileRows = 0;
};

RateBenchSetup& setup() {
    static RateBenchSetup s;
    return s;
}

void emptyRates() {
    setup().database().execute("delete from tcurrencyrate");
}

/// The rates written with the priority of a file's own rate.
int64_t fileRatesWritten() {
    return setup().database().query("select count(*) from tcurrencyrate where l_priority_level = 3").integer(0, 0);
}

/// The import of a file of range(0) rows over a fifth as many dates.
void BM_RateImport(benchmark::State& state) {
    const int rows = int(state.range(0));
    setup().useRateFile(rows);
    int waitedMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        emptyRates();
        state.ResumeTiming();
        TCurrencyRateImport import;
        // The run's two waits of 500 ms are asked for and counted, not waited.
        const auto countWait = [&waitedMs](int ms) { waitedMs += ms; };
        import.SetPause(countWait);
        import.InitConnection(GetMainDatabaseName());
        if (!import.Execute()) {
            state.SkipWithError("the import did not complete");
        }
        state.PauseTiming();
        if (fileRatesWritten() != rows) {
            state.SkipWithError("the import did not write every rate of the file");
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["waits_ms"] = benchmark::Counter(double(waitedMs), benchmark::Counter::kAvgIterations);
}

/// Rates on one prepared insert in one transaction, the prices through the scale check of their column as the
/// translation of an insert does. `rate` gives the pair and price of entry i of date d. Kept a call of its own,
/// so that an instruction count can tell it from the emptying of the table around it.
template <typename Rate> [[gnu::noinline]] void insertRates(mavu::sql::Database& h, int dates, int perDate, Rate rate) {
    mavu::sql::NativeStatement stmt =
        h.prepareNative("INSERT INTO tcurrencyrate (l_date, l_set_no, vc_currency_source, vc_currency_target, "
                        "en_bid_price, en_ask_price, en_mid_price, en_direct_price, l_unit_amount, l_priority_level, "
                        "vc_origin, c_updated) VALUES (?1, 0, ?2, ?3, ora_number(?4, 24, 12), ora_number(?4, 24, 12), "
                        "ora_number(?4, 24, 12), ora_number(?4, 24, 12), 1, 3, '1', '1')");
    h.begin();
    for (int d = 0; d < dates; ++d) {
        const int date = dateOf(d);
        for (int i = 0; i < perDate; ++i) {
            const auto [source, target, price] = rate(d, i);
            stmt.bind(1, mavu::sql::Value::integer(date));
            stmt.bindText(2, source);
            stmt.bindText(3, target);
            stmt.bind(4, mavu::sql::Value::real(price));
            stmt.step();
            stmt.reset();
        }
    }
    h.commit();
}

/// The rates the import writes of a date: each file rate, its reverse, and the unit rate of each currency.
constexpr int kWrittenPerDate = 3 * kRatesPerDate;

FileRate writtenRate(int date, int i) {
    const FileRate& r = kDateRates[size_t(i % kRatesPerDate)];
    switch (i / kRatesPerDate) {
    case 0:
        return {r.source, r.target, priceOf(r, date)};
    case 1:
        return {r.target, r.source, 1 / priceOf(r, date)};
    default:
        return {kCurrencies[i % kRatesPerDate], kCurrencies[i % kRatesPerDate], 1};
    }
}

void BM_RawInsertRows(benchmark::State& state) {
    mavu::sql::Database& h = setup().database();
    for (auto _ : state) {
        state.PauseTiming();
        emptyRates();
        state.ResumeTiming();
        insertRates(h, kDates, kWrittenPerDate, writtenRate);
    }
    state.SetItemsProcessed(state.iterations() * kDates * kWrittenPerDate);
}

/// A table of `dates` dates of every pair of the five currencies (25 rates a date), made once per size.
mavu::sql::Database& midPriceDatabase(int dates) {
    static QTemporaryDir dir;
    static std::map<int, std::unique_ptr<mavu::sql::Database>> made;
    std::unique_ptr<mavu::sql::Database>& database = made[dates];
    if (!database) {
        database =
            std::make_unique<mavu::sql::Database>(rateDatabase(dir.filePath(QStringLiteral("rates%1.db").arg(dates))));
        insertRates(*database, dates, 25, [](int d, int i) {
            return FileRate{kCurrencies[i / 5], kCurrencies[i % 5], i / 5 == i % 5 ? 1 : 1 + i + d % 7 / 100.0};
        });
    }
    return *database;
}

/// The mid prices of the last date recomputed, on a table of range(0) dates.
void BM_MidPriceOneDate(benchmark::State& state) {
    const int dates = int(state.range(0));
    mavu::sql::Database& database = midPriceDatabase(dates);
    const std::string block = GetCurrencyMidPriceSQL(QString::number(dateOf(dates - 1))).toStdString();
    for (auto _ : state) {
        database.execute(block);
    }
    state.counters["rates"] = double(dates) * 25;
}

} // namespace

BENCHMARK(BM_RawInsertRows)->Unit(benchmark::kMillisecond)->Iterations(3);
// Two sizes, so that the figures show how the run grows with the file.
BENCHMARK(BM_RateImport)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(kRows / 5)->Arg(kRows);
BENCHMARK(BM_MidPriceOneDate)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(40000);
