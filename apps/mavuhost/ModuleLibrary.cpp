#include "apps/mavuhost/ModuleLibrary.h"

#include <cstring>

#include <dlfcn.h>
#include <link.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mavuhost {

namespace {

const char* const kLibraryName = "libmavuSysMgr.so";

/// True when the symbol lies in the library of `handle` itself. dlsym also searches the libraries it depends
/// on, and a name from the function table must never reach, say, the C library's system().
bool definedIn(void* handle, void* symbol) {
    link_map* library = nullptr;
    Dl_info info{};
    return dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && library && dladdr(symbol, &info) != 0 && info.dli_fname &&
           std::strcmp(info.dli_fname, library->l_name) == 0;
}

} // namespace

ModuleLibrary::~ModuleLibrary() {
    if (m_handle)
        dlclose(m_handle);
}

QString ModuleLibrary::locate(const QString& override) {
    if (!override.isEmpty())
        return QFileInfo(override).absoluteFilePath();
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kLibraryName));
    return QFileInfo::exists(beside) ? beside : QStringLiteral(MAVU_MODULE_PATH);
}

bool ModuleLibrary::load(const QString& path) {
    m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (m_handle) {
        m_error.clear();
        return true;
    }
    m_error = QStringLiteral("装载DLL:%1时出错！Dll程序加载失败！%2").arg(path, QString::fromLocal8Bit(dlerror()));
    return false;
}

void* ModuleLibrary::resolve(const QString& functionName) {
    const QString failure = QStringLiteral("在获取函数：%1时发生错误！").arg(functionName);
    if (!m_handle) {
        m_error = failure + QStringLiteral("DLL未装载！");
        return nullptr;
    }
    dlerror();
    void* entry = dlsym(m_handle, functionName.toLatin1().constData());
    if (!entry || !definedIn(m_handle, entry)) {
        m_error = failure + QStringLiteral("未找到函数入口！");
        return nullptr;
    }
    m_error.clear();
    return entry;
}

} // namespace mavuhost
