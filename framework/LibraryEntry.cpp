// Load and unload hooks of the module library: the units' start and stop run from here, in their order.

#include <exception>

#include "common/FormatSettings.h"
#include "common/ServerServices.h"
#include "common/SysPublic.h"
#include "common/WriteLog.h"
#include "common/qmComm.h"

namespace {

__attribute__((constructor)) void LibraryAttach() {
    // The middleware's server side runs in this process: its services must exist before any call.
    registerServerServices();
    // A failure here cannot reach the host; the first call that needs the database raises it again.
    try {
        qmCommInitialize();
    } catch (const std::exception&) {
    }
    SysPublicInitialize();
    SetModuleFormatSettings();
}

__attribute__((destructor)) void LibraryDetach() {
    unregisterServerServices();
    SysPublicFinalize();
    WriteLogFinalize();
    qmCommFinalize();
}

} // namespace
