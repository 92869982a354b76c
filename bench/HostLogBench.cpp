// One host-log line of the batch stock import's kind, 100 000 times, kept (the host keeping its trace lines) and
// dropped (the host's default level), against write(2) of the same bytes on a descriptor kept open (the floor of a
// line that is in the file when the call returns).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "platform/base/Settings.h"
#include "platform/host/HostLog.h"

namespace {

constexpr int kLines = 100000;

const QString kText = QStringLiteral("证券批量导入:价格10.2500,数量100.0000,变动成本1025.0000");

/// The lines at level 5 on a host keeping the levels up to range(0).
void BM_HostLogLine(benchmark::State& state) {
    QTemporaryDir dir;
    mavu::Settings::setHostExecutablePath(dir.filePath(QStringLiteral("mavuhost")));
    mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("HostLog"), QStringLiteral("Level"),
                          int(state.range(0)));
    for (auto _ : state) {
        for (int i = 0; i < kLines; ++i) {
            benchmark::DoNotOptimize(mavu::host::qmwritelog(kText, QString(), 5));
        }
    }
    mavu::Settings::setHostExecutablePath({});
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_RawLogWrite(benchmark::State& state) {
    QTemporaryDir dir;
    const QByteArray line = ("12:00:00.000\t5\t\t" + kText + u'\n').toUtf8();
    const int fd = ::open(QFile::encodeName(dir.filePath(QStringLiteral("raw.log"))).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    for (auto _ : state) {
        for (int i = 0; i < kLines; ++i) {
            benchmark::DoNotOptimize(::write(fd, line.constData(), size_t(line.size())));
        }
    }
    ::close(fd);
    state.SetItemsProcessed(state.iterations() * kLines);
}

} // namespace

BENCHMARK(BM_RawLogWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HostLogLine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Arg(5)
    ->Arg(mavu::host::HostLog::kDefaultLevel);

BENCHMARK_MAIN();
