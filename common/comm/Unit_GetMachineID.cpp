#include "common/comm/Unit_GetMachineID.h"

#include "platform/sysinfo/SystemSources.h"

QString GetWMIProperty(const QString& className, const QString& propertyName, const QString& condition) {
    // Class and property names are case-insensitive, as in the system-information service.
    if (className.compare(QLatin1String("Processor"), Qt::CaseInsensitive) == 0 &&
        propertyName.compare(QLatin1String("ProcessorId"), Qt::CaseInsensitive) == 0 && condition.isEmpty()) {
        return mavu::sysinfo::sources().processorId();
    }
    return QString();
}

QString GetProcessorId() {
    return GetWMIProperty(QStringLiteral("Processor"), QStringLiteral("ProcessorId"), QString());
}
