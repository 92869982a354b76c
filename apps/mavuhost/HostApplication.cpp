#include "apps/mavuhost/HostApplication.h"

#include "apps/mavuhost/HostError.h"
#include "platform/base/MavuError.h"

namespace mavuhost {

bool deliverReportingErrors(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const std::exception& error) {
        reportHostError(errorMessage(error));
    } catch (...) {
        reportHostError(QStringLiteral("未知错误"));
    }
    return false;
}

bool ReportingApplication::notify(QObject* receiver, QEvent* event) {
    return deliverReportingErrors([&] { return QApplication::notify(receiver, event); });
}

} // namespace mavuhost
