#pragma once

#include <QString>

namespace mavu::host {

/// The host's CheckMenuRight: true when the login operator holds the menu right of that menu number; a
/// host without the function (or no host) counts as no right.
bool HostCheckMenuRight(const QString& menuNo);

} // namespace mavu::host
