// The security list over 100 000 securities and 50 entries awaiting review, opened as its frame opens
// it (the list's own select with the pending entries merged in, wrapped by the frame and sorted, run
// through the paging bar onto the query) against the same text's translation stepped raw, every cell
// read; and the edit dialog's fresh read of one listed row at 100 and at 100 000 securities.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <QTemporaryDir>

#include "basedata/securities/stockinfo/StockInfoSetLists.h"
#include "basedata/securities/stockinfo/StockInfoTable.h"
#include "bench/RawStatements.h"
#include "framework/templates/core/PendingListSQL.h"
#include "framework/templates/core/SaveStatements.h"
#include "platform/controls/PageGuide.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/dataset/QMQuery.h"
#include "tests/support/SchemaDatabase.h"

namespace {

using mavu::bench::bindLiterals;
using mavu::bench::readCell;

constexpr int kPending = 50;

/// Executes a text of the backend's own dialect on the engine's connection (the engine's functions are
/// registered there).
void exec(mavu::sql::Database& db, const std::string& sql) {
    try {
        db.executeNative(sql);
    } catch (const mavu::sql::SqlError& e) {
        throw std::runtime_error(e.message().toStdString() + ": " + sql);
    }
}

/// `rows` securities in markets '1' and '2' with issuers and currencies, and the entries awaiting
/// review: half of them additions, half modifications of listed securities.
void fillSecurities(mavu::sql::Database& db, int rows) {
    const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ";
    exec(db, "BEGIN");
    exec(db, "DELETE FROM tissuer; DELETE FROM tcurrencyinfo");
    exec(db, numbers + "99) INSERT INTO tissuer (l_issuer_id, vc_issuer_name) SELECT i + 1, 'issuer ' || i FROM n");
    exec(db, "INSERT INTO tcurrencyinfo (vc_currency_no, vc_currency_name) VALUES ('CNY', 'yuan'), ('HKD', 'hkd')");
    exec(db, numbers + std::to_string(rows - 1) +
                 ") INSERT INTO tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, vc_stock_name, "
                 "vc_stock_fullname, c_stock_type, c_asset_class, vc_currency_no, l_company_id, l_mother_company_id, "
                 "en_face_values, en_last_price, l_total_amount, l_turnover_amount, l_buy_unit, l_sale_unit, "
                 "c_stop_flag) SELECT 20260105, printf('%07d', i), CASE WHEN i % 2 THEN '1' ELSE '2' END, "
                 "printf('6%05d', i), 'stock ' || i, 'stock full name ' || i, 'a', '1', "
                 "CASE WHEN i % 5 THEN 'CNY' ELSE 'HKD' END, i % 100 + 1, i % 7, 1.0, 10 + (i % 1000) * 0.01, "
                 "i * 1000, i * 500, 100, 1, '0' FROM n");
    exec(db, numbers + std::to_string(kPending - 1) +
                 ") INSERT INTO tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, "
                 "c_check_flag) SELECT i + 1, 20260105, 93000, 1, CASE WHEN i % 2 THEN '3' ELSE '1' END, '1' FROM n");
    exec(db, numbers + std::to_string(kPending - 1) +
                 ") INSERT INTO tcheckstockinfo (l_input_no, l_date, vc_inter_code, c_market_no, vc_report_code, "
                 "vc_stock_name, c_stock_type, c_asset_class, vc_currency_no, l_company_id) SELECT i + 1, 20260105, "
                 "CASE WHEN i % 2 THEN printf('%07d', i * 97) ELSE printf('N%06d', i) END, "
                 "CASE WHEN i % 2 THEN '1' ELSE '2' END, printf('7%05d', i), 'pending ' || i, 'a', '1', 'CNY', 1 "
                 "FROM n");
    exec(db, "COMMIT");
}

/// A database of `rows` securities and the texts its list frame and edit dialog run on it.
struct SecurityList {
    QTemporaryDir dir;
    TQMDataBase database;
    QString listText;
    QString freshRowText;

    explicit SecurityList(int rows) {
        const QString file = dir.filePath(QStringLiteral("mavu.db"));
        testsupport::copySchemaDatabase(file, {testsupport::schemaFile(QStringLiteral("seed/base.sql"))});
        database.SetDataBaseName(QStringLiteral("Z92Database"));
        database.SetFileName(file);
        fillSecurities(database.database(), rows);
        const TSQLParams tables = StockInfoSQLParams();
        const QString pending = PendingListSQL(StockListSQL(), tables, QStringLiteral("注销"));
        // The frame wraps the merged select in a select of its fields, as it does for every list.
        const mavu::sql::ResultSet fields =
            database.database().query(("select * from (" + pending + ") where 1=2").toStdString());
        QStringList names;
        for (const mavu::sql::ColumnInfo& column : fields.columns()) {
            names.append(QString::fromStdString(column.name));
        }
        listText = QStringLiteral(" select ") + names.join(QLatin1Char(',')) + QStringLiteral(" from (") + pending +
                   QStringLiteral(") where 1 = 1 ") + QStringLiteral(" order by c_market_no, vc_inter_code ");
        const QString interCode = QStringLiteral("%1").arg(rows / 2 + 1, 7, 10, QLatin1Char('0'));
        const TKeywords keys = {{QStringLiteral("TSTOCKINFO"), QStringLiteral("L_DATE"), QStringLiteral("20260105")},
                                {QStringLiteral("TSTOCKINFO"), QStringLiteral("VC_INTER_CODE"), interCode},
                                {QStringLiteral("TSTOCKINFO"), QStringLiteral("C_MARKET_NO"), QStringLiteral("1")}};
        freshRowText = FreshRowSQL(listText, tables, keys);
    }
};

/// One list per size, made when a benchmark first needs it; one database component at a time is open.
SecurityList& securities(int rows) {
    static std::map<int, std::unique_ptr<SecurityList>> lists;
    auto found = lists.find(rows);
    if (found == lists.end()) {
        lists.clear();
        found = lists.emplace(rows, std::make_unique<SecurityList>(rows)).first;
    }
    return *found->second;
}

constexpr int kRows = 100000;

void BM_SecurityListOpen(benchmark::State& state) {
    SecurityList& list = securities(kRows);
    TQMQuery query;
    query.setDatabaseName(QStringLiteral("Z92Database"));
    TPageGuide paging;
    for (auto _ : state) {
        paging.RunSQL(&query, list.listText);
        benchmark::DoNotOptimize(query.RecordCount());
    }
    state.counters["rows"] = query.RecordCount();
}
BENCHMARK(BM_SecurityListOpen)->Unit(benchmark::kMillisecond);

void BM_RawSecurityListStep(benchmark::State& state) {
    SecurityList& list = securities(kRows);
    mavu::sql::Database& engine = list.database.database();
    const std::string source = list.listText.toStdString();
    mavu::sql::NativeStatement stmt = engine.prepareNative(engine.translate(source));
    const size_t columns = stmt.columnCount();
    const std::deque<std::string> texts = bindLiterals(stmt, source);
    int64_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        while (stmt.step()) {
            for (size_t c = 0; c < columns; ++c) {
                readCell(stmt, c);
            }
            ++rows;
        }
        stmt.reset();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RawSecurityListStep)->Unit(benchmark::kMillisecond);

void BM_EditFreshRowRead(benchmark::State& state) {
    SecurityList& list = securities(static_cast<int>(state.range(0)));
    TQMQuery query;
    query.setDatabaseName(QStringLiteral("Z92Database"));
    for (auto _ : state) {
        query.Close();
        query.SQL().Clear();
        query.SQL().Add(list.freshRowText);
        query.Open();
        benchmark::DoNotOptimize(query.RecordCount());
    }
    state.counters["rows"] = query.RecordCount();
}
BENCHMARK(BM_EditFreshRowRead)->Arg(100)->Arg(kRows)->Unit(benchmark::kMicrosecond);

} // namespace
