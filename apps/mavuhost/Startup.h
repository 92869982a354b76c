#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace mavuhost {

/// What mavuhost says, and exits 1 with, when it is to show its window without a display.
inline constexpr const char* kNoDisplay = "no display: run it on a desktop, or use --tour/--flow";

/// True when a window can be shown: with the platform of QT_QPA_PLATFORM (any of a ';'-separated list, each
/// name before its ':' arguments), or Qt's default when none is chosen, on what it draws on: xcb needs an X
/// display, wayland a Wayland display, the default either; other platforms need none.
bool displayAvailable(const QString& platform, const QString& x11Display, const QString& waylandDisplay);
/// displayAvailable() of this process's QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY.
bool displayAvailable();

/// Runs on the offscreen platform unless QT_QPA_PLATFORM chooses another one (or gives the offscreen platform
/// arguments), on a screen of 1920 x 1080. Before the application object exists.
void useOffscreenPlatform();

/// Installs Qt's own Chinese texts (standard buttons read 确定, 取消, ...) from Qt's translations folder. The
/// translator, owned by `app`, or nullptr when the file is not there.
QTranslator* installQtTranslations(QCoreApplication& app);

} // namespace mavuhost
