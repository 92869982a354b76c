// Load and unload hooks of the module library: the units' start and stop run from here, in their order.

#include <exception>
#include <functional>

#include <QCoreApplication>

#include "common/comm/FormatSettings.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/ServerServices.h"
#include "common/r7/CallR7Service.h"
#include "common/r7/QmSyncBar.h"
#include "common/r7/Subscribe.h"
#include "common/syspublic/SysPublic.h"
#include "common/syspublic/WriteLog.h"
#include "platform/base/MavuError.h"
#include "platform/counter/R7Counter.h"
#include "platform/middleware/AssetServices.h"
#include "platform/middleware/AvailabilityServices.h"
#include "platform/middleware/CashServices.h"
#include "platform/middleware/CombiServices.h"
#include "platform/middleware/ExchangeServices.h"
#include "platform/middleware/InstanceMoveServices.h"
#include "platform/middleware/InstanceServices.h"
#include "platform/middleware/MarginQueryServices.h"
#include "platform/middleware/MoveAssetServices.h"
#include "platform/middleware/MoveEnableCashServices.h"
#include "platform/middleware/StockServices.h"
#include "platform/middleware/StructureNodeServices.h"
#include "platform/middleware/StructureServices.h"

namespace {

/// Runs one unit's start. An error cannot reach the host from the load hook, so it goes to the host log.
void startUnit(const std::function<void()>& start) {
    try {
        start();
    } catch (const std::exception& error) {
        try {
            WriteLogLine(errorMessage(error));
        } catch (const std::exception&) {
        }
    }
}

bool& settingsUnitsStopped() {
    static bool stopped = false;
    return stopped;
}

/// The stops of the units that write settings and the log at unload. They need Qt's global objects, which the
/// exit handlers destroy before the unload hook of a library that stays loaded to the end; so they run when the
/// application object goes, or from the unload hook when the library is unloaded before.
void StopSettingsUnits() {
    if (settingsUnitsStopped()) {
        return;
    }
    settingsUnitsStopped() = true;
    QmSyncBarFinalize();
    CallR7ServiceFinalize();
    SubscribeFinalize();
}

__attribute__((constructor)) void LibraryAttach() {
    // The middleware's server side runs in this process: its services must exist before any call.
    registerServerServices();
    registerStructureServices();
    registerInstanceServices();
    mavu::counter::registerR7CounterFunctions();
    registerAssetServices();
    registerInstanceMoveServices();
    registerCombiServices();
    registerStructureNodeServices();
    registerCashServices();
    registerMoveAssetServices();
    registerMoveEnableCashServices();
    registerExchangeServices();
    registerAvailabilityServices();
    registerStockServices();
    registerMarginQueryServices();
    // The first call that needs the database raises a failed connection again.
    startUnit(qmCommInitialize);
    SysPublicInitialize();
    startUnit(SubscribeInitialize);
    startUnit(LoadR7Client);
    QmSyncBarInitialize();
    qAddPostRoutine(StopSettingsUnits);
    SetModuleFormatSettings();
}

__attribute__((destructor)) void LibraryDetach() {
    unregisterServerServices();
    unregisterStructureServices();
    unregisterInstanceServices();
    mavu::counter::unregisterR7CounterFunctions();
    unregisterAssetServices();
    unregisterInstanceMoveServices();
    unregisterCombiServices();
    unregisterStructureNodeServices();
    unregisterCashServices();
    unregisterMoveAssetServices();
    unregisterMoveEnableCashServices();
    unregisterExchangeServices();
    unregisterAvailabilityServices();
    unregisterStockServices();
    unregisterMarginQueryServices();
    // Without an application object Qt's globals may be gone already: the units' stops are then skipped.
    if (QCoreApplication::instance()) {
        qRemovePostRoutine(StopSettingsUnits);
        StopSettingsUnits();
    }
    SysPublicFinalize();
    WriteLogFinalize();
    qmCommFinalize();
}

} // namespace
