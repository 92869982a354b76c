#pragma once

#include <QString>

namespace mavuhost {

/// Writes a failure to the host log and shows it in an error box through the UI driver.
void reportHostError(const QString& text);
/// Writes a failure to the host log only.
void logHostError(const QString& text);

} // namespace mavuhost
