/*
 * Finds functions by name in shared libraries and in the host's own module. Both routes,
 * GetDllFunc through LoadDll and GetDllProc, and GetHostProc through the objects already in the
 * process, end in ownExport, which refuses a symbol that belongs to another library. Nothing here
 * calls dlclose, so the entries handed out stay callable.
 */
#include "platform/host/DllLoader.h"

#include <dlfcn.h>
#include <link.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/host/HostInterface.h"

namespace mavu::host {

namespace {

void* foundHostModule = nullptr;

QString procFailure(const QString& functionName, const QString& reason) {
    return "在获取函数：" + functionName + "时发生错误！" + reason;
}

/// The symbol when the module defines it itself: dlsym also searches the libraries a module depends on (and the
/// whole process for the executable), and a name must never reach, say, the C library's system() that way.
void* ownExport(void* module, const QString& functionName) {
    // The link_map comparison below decides ownership: one entry describes the module behind the
    // handle, the other the object whose address range holds the symbol.
    void* symbol = dlsym(module, functionName.toUtf8().constData());
    link_map* library = nullptr;
    link_map* owner = nullptr;
    Dl_info info{};
    if (!symbol || dlinfo(module, RTLD_DI_LINKMAP, &library) != 0 ||
        dladdr1(symbol, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0)
        return nullptr;
    return owner == library ? symbol : nullptr;
}

struct LoadedSearch {
    QString fileName;
    QString path;
    bool executable = false;
};

// A nonzero return ends dl_iterate_phdr, so the first object whose file name matches wins.
// Directories are ignored and case counts: "/a/ravif.dll" matches "ravif.dll", "/a/Ravif.dll" does
// not.
int matchLoaded(dl_phdr_info* info, size_t, void* data) {
    auto* search = static_cast<LoadedSearch*>(data);
    // The running executable is the object without a name.
    const bool executable = !info->dlpi_name || !*info->dlpi_name;
    const QString path = executable ? QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()
                                    : QFile::decodeName(info->dlpi_name);
    if (QFileInfo(path).fileName() != search->fileName)
        return 0;
    search->path = path;
    search->executable = executable;
    return 1;
}

/// The handle of the loaded object of that file name, nullptr when none is loaded.
void* loadedModule(const QString& fileName) {
    LoadedSearch search{fileName, {}, false};
    if (dl_iterate_phdr(&matchLoaded, &search) == 0)
        return nullptr;
    // RTLD_NOLOAD yields a handle only for an object still loaded; a nullptr here sends
    // GetHostProc on to openLibrary.
    return search.executable ? dlopen(nullptr, RTLD_NOW)
                             : dlopen(QFile::encodeName(search.path).constData(), RTLD_NOW | RTLD_NOLOAD);
}

} // namespace

QString dllLoadFailure(const QString& name) {
    return "装载DLL:" + name + "时出错！" + "Dll程序加载失败！";
}

QString dllEntryMissing(const QString& functionName) {
    return procFailure(functionName, QStringLiteral("未找到函数入口！"));
}

void* openLibrary(const QString& name, QString* reason) {
    // filePath returns an absolute name unchanged, so a full path is not joined to the host
    // folder.
    const QString beside = QDir(Settings::hostDirectory()).filePath(name);
    const QString file = QFileInfo(beside).isFile() ? beside : name;
    void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle && reason)
        *reason = QString::fromLocal8Bit(dlerror());
    return handle;
}

void* LoadDll(const QString& name) {
    void* handle = openLibrary(name);
    if (!handle)
        throw MavuError(dllLoadFailure(name));
    return handle;
}

void* GetDllProc(void* module, const QString& functionName) {
    // With glibc a null handle is RTLD_DEFAULT, for which dlsym searches the whole process, so it
    // is rejected before the lookup.
    if (!module)
        throw MavuError(procFailure(functionName, QStringLiteral("DLL未装载！")));
    void* entry = ownExport(module, functionName);
    if (!entry)
        throw MavuError(dllEntryMissing(functionName));
    return entry;
}

// Repeated calls for one library get the same handle from dlopen, which only raises its reference
// count.
void* GetDllFunc(const QString& name, const QString& functionName) {
    return GetDllProc(LoadDll(name), functionName);
}

void* GetHostProc(const QString& functionName) {
    const QString moduleName =
        HostInterface::IsNewHost() ? QStringLiteral("ravif.dll") : HostInterface::GetHostExeName();
    void* module = loadedModule(moduleName);
    if (!module)
        module = openLibrary(moduleName);
    if (!module)
        throw MavuError("未找到文件" + moduleName);
    // Set before the export is looked up, so lastHostModule reports this module even when the
    // lookup then raises.
    foundHostModule = module;
    void* entry = ownExport(module, functionName);
    if (!entry)
        throw MavuError(moduleName + "文件中未找到函数" + functionName);
    return entry;
}

void* lastHostModule() {
    return foundHostModule;
}

} // namespace mavu::host
