#pragma once

#include <QString>

namespace mavu::host {

/// The loader routines of the host interface, on shared libraries (dlopen/dlsym). A module handle is a dlopen
/// handle; handles are kept for the life of the process. Failures raise MavuError with the texts below.

/// The dlopen behind LoadDll: the file of that name from the host executable's folder when it is there, else the
/// name as given. nullptr when it does not load, with the system's reason in `reason` when given.
void* openLibrary(const QString& name, QString* reason = nullptr);
/// Loads the file of that name from the host executable's folder when it is there, else the name as given (a full
/// path, or a bare name for the system's search). Raises dllLoadFailure(name).
void* LoadDll(const QString& name);
/// The export of that name defined in the module itself (never one of the libraries it depends on). Raises
/// "在获取函数：" + functionName + "时发生错误！" followed by "DLL未装载！" for a null module, else "未找到函数入口！".
void* GetDllProc(void* module, const QString& functionName);
/// GetDllProc(LoadDll(name), functionName).
void* GetDllFunc(const QString& name, const QString& functionName);

/// An export of the host: of "ravif.dll" in the new host, else of the module named as the host executable. The
/// module is the one of that file name already loaded (the running executable among them), else the result of
/// loading it as LoadDll does. Raises "未找到文件" + module name when there is none, and module name +
/// "文件中未找到函数" + functionName when it lacks the export.
void* GetHostProc(const QString& functionName);
/// The module GetHostProc found last (process-wide; nullptr before it first found one). UI thread only.
void* lastHostModule();

/// The texts LoadDll and GetDllProc raise when a library does not load, or lacks the export.
QString dllLoadFailure(const QString& name);
QString dllEntryMissing(const QString& functionName);

} // namespace mavu::host
