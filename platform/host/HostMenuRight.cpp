/*
 * Puts the menu-right question to the registered host on each call, caching nothing and denying by
 * default.
 */
#include "platform/host/HostMenuRight.h"

#include "platform/host/HostInterface.h"

namespace mavu::host {

bool HostCheckMenuRight(const QString& menuNo) {
    HostApplication* host = HostInterface::host();
    return host && host->checkMenuRight(menuNo).value_or(false);
}

} // namespace mavu::host
