#include "apps/mavuhost/HostError.h"

#include "platform/host/HostLog.h"
#include "platform/host/UiDriver.h"

namespace mavuhost {

void logHostError(const QString& text) {
    mavu::host::qmwritelog(text, QStringLiteral("mavuhost"), 0);
}

void reportHostError(const QString& text) {
    logHostError(text);
    mavu::host::UiDriver::instance().messageBox(text, QStringLiteral("错误"),
                                                mavu::host::MbFlag::TopMost | mavu::host::MbFlag::IconError);
}

} // namespace mavuhost
