#include "apps/mavuhost/Startup.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <QTranslator>

namespace mavuhost {

namespace {

bool platformAvailable(const QString& name, bool x11, bool wayland) {
    if (name.startsWith(QLatin1String("xcb")))
        return x11;
    if (name.startsWith(QLatin1String("wayland")))
        return wayland;
    return true;
}

/// The offscreen platform's screen: a desktop of 1920 x 1080, so that windows and dialogs get the room (and the
/// limits) they get on a usual desktop rather than the platform's default 800 x 600.
constexpr const char* kOffscreenScreens =
    R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})";

/// "offscreen", with the screen configuration when it can be written; the file lives as long as the process.
QByteArray offscreenPlatform() {
    static QTemporaryFile config;
    if (!config.isOpen() && (!config.open() || config.write(kOffscreenScreens) < 0 || !config.flush()))
        return "offscreen";
    return "offscreen:configfile=" + config.fileName().toLocal8Bit();
}

} // namespace

bool displayAvailable(const QString& platform, const QString& x11Display, const QString& waylandDisplay) {
    const bool x11 = !x11Display.isEmpty();
    const bool wayland = !waylandDisplay.isEmpty();
    const QStringList names = platform.split(u';', Qt::SkipEmptyParts);
    if (names.isEmpty())
        return x11 || wayland;
    return std::any_of(names.begin(), names.end(), [x11, wayland](const QString& entry) {
        return platformAvailable(entry.section(u':', 0, 0).trimmed(), x11, wayland);
    });
}

bool displayAvailable() {
    return displayAvailable(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                            qEnvironmentVariable("WAYLAND_DISPLAY"));
}

void useOffscreenPlatform() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == u"offscreen")
        qputenv("QT_QPA_PLATFORM", offscreenPlatform());
}

QTranslator* installQtTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace mavuhost
