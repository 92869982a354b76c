#pragma once

#include <QString>

namespace mavu::host {

/// The file of the pending-business library in the plugin folder.
inline constexpr const char* kSettleDayLibrary = "libtallowkit.so";

/// The host's plugin folder: [Plugins] Folder of the host's ini, else "plugins" beside the host executable.
QString PluginFolder();

/// Loads the pending-business library by its absolute path in the plugin folder (never through a search
/// path), calls its SetSettleDayFrm(first, second) and unloads it. False, with nothing called, when the
/// library does not load or lacks the export.
bool CallSetSettleDayFrm(int first, int second);

} // namespace mavu::host
