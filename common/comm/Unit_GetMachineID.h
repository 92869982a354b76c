#pragma once

#include <QString>

/// One property of the first instance of the system-information class "Win32_" + className (as the query
/// "Select * from Win32_" + className + condition selects it), as text; "" on any error. This platform
/// answers the processor's ProcessorId; every other class, property or condition is unknown and gives "".
QString GetWMIProperty(const QString& className, const QString& propertyName, const QString& condition);
/// GetWMIProperty("Processor", "ProcessorId", "").
QString GetProcessorId();
