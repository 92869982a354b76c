// The security holdings window (menu 6426) and the futures holdings window (menu 6427) opened by the host on the
// fund-house database, the rows of their lists read; against each list's own statement as the engine translates
// it, stepped raw with every cell read.

#include <benchmark/benchmark.h>

#include <QTabWidget>
#include <QWidget>

#include "bench/BackOfficeHost.h"
#include "bench/RawStatements.h"
#include "platform/dataset/QMQuery.h"

namespace {

using mavu::bench::BackOfficeHost;

struct HoldingsList {
    const char* menu;
    const char* query;
};

constexpr HoldingsList kSecurities{"6426", "qryStock"};
constexpr HoldingsList kFutures{"6427", "qmqryFutrue"};

/// The window's list, opened as its first page opens it when the window opened another page first.
TQMQuery& listOf(QWidget& form, const HoldingsList& list) {
    auto* query = form.findChild<TQMQuery*>(QString::fromLatin1(list.query));
    if (!query->Active()) {
        form.findChild<QTabWidget*>(QStringLiteral("pg1"))->setCurrentIndex(0);
    }
    return *query;
}

/// The list's statement, read off the window opened once.
std::string listText(const HoldingsList& list) {
    BackOfficeHost& host = BackOfficeHost::instance();
    QWidget* form = host.openMenu(QString::fromLatin1(list.menu));
    const std::string sql = listOf(*form, list).SqlText().toStdString();
    host.close(form);
    return sql;
}

void openWindow(benchmark::State& state, const HoldingsList& list) {
    BackOfficeHost& host = BackOfficeHost::instance();
    int rows = 0;
    for (auto _ : state) {
        QWidget* form = host.openMenu(QString::fromLatin1(list.menu));
        rows = mavu::bench::readRows(listOf(*form, list));
        state.PauseTiming();
        host.close(form);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void stepList(benchmark::State& state, const HoldingsList& list) {
    BackOfficeHost& host = BackOfficeHost::instance();
    if (!mavu::bench::runsTranslatedRaw(state, host.database()))
        return;
    const std::string sql = listText(list);
    int rows = 0;
    for (auto _ : state) {
        rows = mavu::bench::stepTranslated(host.database(), sql);
    }
    state.counters["rows"] = rows;
}

void BM_SecurityHoldingsOpen(benchmark::State& state) {
    openWindow(state, kSecurities);
}

void BM_RawSecurityHoldingsOpen(benchmark::State& state) {
    stepList(state, kSecurities);
}

void BM_FuturesWindowOpen(benchmark::State& state) {
    openWindow(state, kFutures);
}

void BM_RawFuturesWindowOpen(benchmark::State& state) {
    stepList(state, kFutures);
}

} // namespace

BENCHMARK(BM_RawSecurityHoldingsOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SecurityHoldingsOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawFuturesWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FuturesWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
