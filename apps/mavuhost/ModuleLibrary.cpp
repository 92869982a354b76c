/*
 * Picks the library's path, opens it and looks up exports by name. resolve uses the handle that
 * load stored, so load comes first, and both overwrite m_error with their own outcome.
 */
#include "apps/mavuhost/ModuleLibrary.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/base/MavuError.h"
#include "platform/host/DllLoader.h"

namespace mavuhost {

namespace {

const char* const kLibraryName = "libmavuSysMgr.so";

} // namespace

ModuleLibrary::~ModuleLibrary() {
    if (m_handle)
        dlclose(m_handle);
}

QString ModuleLibrary::locate(const QString& override) {
    // An override is not tested for existence here; a wrong path only shows when load opens it.
    if (!override.isEmpty())
        return QFileInfo(override).absoluteFilePath();
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kLibraryName));
    return QFileInfo::exists(beside) ? beside : QStringLiteral(MAVU_MODULE_PATH);
}

bool ModuleLibrary::load(const QString& path) {
    QString reason;
    m_handle = mavu::host::openLibrary(path, &reason);
    m_error = m_handle ? QString() : mavu::host::dllLoadFailure(path) + reason;
    return m_handle != nullptr;
}

void* ModuleLibrary::resolve(const QString& functionName) {
    try {
        void* entry = mavu::host::GetDllProc(m_handle, functionName);
        // Success drops the reason an earlier failed lookup left behind.
        m_error.clear();
        return entry;
    } catch (const MavuError& e) {
        m_error = e.message();
    }
    return nullptr;
}

} // namespace mavuhost
