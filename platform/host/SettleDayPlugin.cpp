#include "platform/host/SettleDayPlugin.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>

#include "platform/base/Settings.h"

namespace mavu::host {

QString PluginFolder() {
    const QString folder =
        Settings::read(Settings::hostIniPath(), QStringLiteral("Plugins"), QStringLiteral("Folder")).toString();
    return QDir(folder.isEmpty() ? Settings::besideHost(QStringLiteral("plugins")) : folder).absolutePath();
}

bool CallSetSettleDayFrm(int first, int second) {
    const QString path = PluginFolder() + u'/' + QString::fromLatin1(kSettleDayLibrary);
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return false;
    }
    using TSetSettleDayFrm = int (*)(int, int);
    const auto function = reinterpret_cast<TSetSettleDayFrm>(dlsym(library, "SetSettleDayFrm"));
    if (function) {
        function(first, second);
    }
    dlclose(library);
    return function != nullptr;
}

} // namespace mavu::host
