#pragma once

#include <functional>

#include <QElapsedTimer>

namespace mavu::sql {
class Database;
}

/// What an import run tells as it reads its rows; the progress window of the parsers shows it.
class TImportRunProgress {
public:
    /// The counters of AddCount.
    enum TCountKind { ckSuccess = 0, ckFailure = 1, ckException = 2, ckValid = 3, ckTotal = 4, ckNotImported = 5 };

    virtual ~TImportRunProgress() = default;
    virtual void SetRange(int max, int min) = 0;
    /// Moves the gauge; a position outside 0..max is ignored.
    virtual void SetProgress(int n) = 0;
    /// Adds n to a counter; a negative n or an unknown kind is ignored.
    virtual void AddCount(int kind, int n) = 0;
};

/// Lets the window's events through during a run, as often as the eye follows: the gauge repaints and the stop
/// button is heard between two rows without the event loop costing the run its speed.
class TEventPump {
public:
    /// The events are processed at the first call and then every few calls when enough time has passed;
    /// `beforeEvents` (the gauge's move) runs just before them.
    void Pump(const std::function<void()>& beforeEvents = {});

private:
    QElapsedTimer m_since;
    int m_calls = 0;
};

/// The rows of a source read and imported in one transaction of the database, so that a row costs no commit
/// of its own; each row's statement still fails alone, and the rows written are kept however the run ends.
/// `first` and `next` move to a row and tell whether there is one; `importRow` imports it (rows count from
/// 1). Each row is counted; the loop ends early once `stopped` is set while the events are let through.
void RunImportRows(mavu::sql::Database& database, TImportRunProgress& progress, TEventPump& pump, int rowCount,
                   const std::function<bool()>& first, const std::function<bool()>& next,
                   const std::function<bool(int row)>& importRow, const bool& stopped);
