// A list over 100 000 rows opened as a list frame opens it (the wrapped select run through the
// paging bar onto the query, shown in the grid and painted) against the raw select of the same
// rows stepped by hand, every column read.

#include <benchmark/benchmark.h>

#include <string>

#include <QTemporaryDir>

#include "platform/controls/DBGridEh.h"
#include "platform/controls/PageGuide.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/dataset/QMQuery.h"

namespace {

constexpr int kRows = 100000;
constexpr const char* kSelect = "select l_id, vc_code, vc_name, en_amount from tlist";

/// The list's rows in a database file made once, and the component the list frame's query runs on.
TQMDataBase& listDatabase() {
    static QTemporaryDir dir;
    static TQMDataBase component;
    static bool made = false;
    if (made) {
        return component;
    }
    made = true;
    const QString file = dir.filePath(QStringLiteral("list.db"));
    mavu::sql::Database(file).executeScript("create table tsysteminfo (l_init_date number(8)); create table tlist "
                                            "(l_id number(10), vc_code varchar2(16), vc_name varchar2(64), "
                                            "en_amount number(18,2));");
    component.SetDataBaseName(QStringLiteral("Z92Database"));
    component.SetFileName(file);
    const std::string rows = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                             std::to_string(kRows - 1) +
                             ") INSERT INTO tlist SELECT i, 'C' || i, 'fund name ' || i, i * 3 + 0.5 FROM n";
    component.database().executeNative(rows);
    return component;
}

void BM_RawSelect(benchmark::State& state) {
    mavu::sql::NativeStatement stmt = listDatabase().database().prepareNative(kSelect);
    for (auto _ : state) {
        int64_t rows = 0;
        while (stmt.step()) {
            benchmark::DoNotOptimize(stmt.integer(0));
            benchmark::DoNotOptimize(stmt.text(1));
            benchmark::DoNotOptimize(stmt.text(2));
            benchmark::DoNotOptimize(stmt.real(3));
            ++rows;
        }
        stmt.reset();
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_RawSelect)->Unit(benchmark::kMillisecond);

void BM_ListFrameOpen(benchmark::State& state) {
    listDatabase();
    TQMQuery query;
    query.setDatabaseName(QStringLiteral("Z92Database"));
    TPageGuide paging;
    TDBGridEh grid;
    grid.resize(800, 600);
    grid.setColumns({GridColumn(u"编号", "l_id", 80).aligned(1), GridColumn(u"代码", "vc_code", 80),
                     GridColumn(u"名称", "vc_name", 160), GridColumn(u"金额", "en_amount", 100).aligned(1)});
    grid.setDataSet(&query);
    const QString text = QStringLiteral(" select l_id,vc_code,vc_name,en_amount from (") +
                         QString::fromLatin1(kSelect) + QStringLiteral(") where 1 = 1 ");
    for (auto _ : state) {
        paging.RunSQL(&query, text);
        benchmark::DoNotOptimize(grid.grab());
    }
    state.counters["rows"] = query.RecordCount();
}
BENCHMARK(BM_ListFrameOpen)->Unit(benchmark::kMillisecond);

} // namespace
