#pragma once

#include <functional>
#include <memory>

#include <QMutex>
#include <QString>

#include "common/r7/QmSyncBar.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/dataset/QMQuery.h"

namespace mavu::common {

/// What the counter link keeps for the module's lifetime.
struct SyncBarState {
    bool initialised = false;
    std::unique_ptr<TQMDataBase> database;
    std::unique_ptr<TQMQuery> query;
    int logLevel = 0;
    int requestNumber = 0;
    TFcConfig config;
    QMutex createLock; ///< held while a counter client is created
    std::function<void(int)> pause;
};

SyncBarState& syncBarState();
/// Lets the event loop run for `ms` (or the test hook's pause).
void syncBarPause(int ms);

} // namespace mavu::common
