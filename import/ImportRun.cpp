// The row loop of an import run, without windows.
#include "import/ImportRun.h"

#include <utility>

#include <QCoreApplication>

#include "platform/sql/Database.h"

namespace {

/// Milliseconds between two turns of the event loop during a run.
constexpr qint64 kEventInterval = 20;
/// The clock is read every this many calls.
constexpr int kClockCalls = 16;

/// The rows of a run in one transaction. Commit raises a failed commit; a run that raised commits on the way
/// out.
class RunTransaction {
public:
    explicit RunTransaction(mavu::sql::Database& database) : m_database(&database) { m_database->begin(); }
    ~RunTransaction() {
        try {
            Commit();
        } catch (const std::exception&) {
            // The run's own error is on its way to the operator.
        }
    }
    void Commit() {
        if (m_database) {
            std::exchange(m_database, nullptr)->commit();
        }
    }
    RunTransaction(const RunTransaction&) = delete;
    RunTransaction& operator=(const RunTransaction&) = delete;

private:
    mavu::sql::Database* m_database;
};

} // namespace

void TEventPump::Pump(const std::function<void()>& beforeEvents) {
    if (m_calls++ % kClockCalls != 0 || (m_since.isValid() && m_since.elapsed() < kEventInterval)) {
        return;
    }
    if (beforeEvents) {
        beforeEvents();
    }
    QCoreApplication::processEvents();
    m_since.start();
}

void RunImportRows(mavu::sql::Database& database, TImportRunProgress& progress, TEventPump& pump, int rowCount,
                   const std::function<bool()>& first, const std::function<bool()>& next,
                   const std::function<bool(int row)>& importRow, const bool& stopped) {
    RunTransaction transaction(database);
    progress.SetRange(rowCount, 0);
    int row = 0;
    for (bool more = first(); more; more = next()) {
        ++row;
        const bool imported = importRow(row);
        progress.AddCount(TImportRunProgress::ckTotal, 1);
        if (imported) {
            progress.AddCount(TImportRunProgress::ckValid, 1);
            progress.AddCount(TImportRunProgress::ckSuccess, 1);
        } else {
            progress.AddCount(TImportRunProgress::ckFailure, 1);
        }
        pump.Pump([&progress, row] { progress.SetProgress(row); });
        if (stopped) {
            break;
        }
    }
    progress.SetProgress(row);
    transaction.Commit();
}
