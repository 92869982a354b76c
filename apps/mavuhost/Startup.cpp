#include "apps/mavuhost/Startup.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
