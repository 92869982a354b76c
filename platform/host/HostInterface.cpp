/*
 * Forwards the module's questions to the one registered host object and turns a missing answer
 * into either an exception or a fixed fallback. answer() makes the call and passes std::nullopt
 * on; require() and requireNewHost() build on it and throw, while its other callers put in their
 * own value. The executable's file name decides the host kind, which picks the export named in an
 * error and, in some functions, whether the host is asked at all. The host pointer is atomic; the
 * name override is guarded by a mutex.
 */
#include "platform/host/HostInterface.h"

#include <atomic>

#include <QFileInfo>
#include <QMutex>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/host/DllLoader.h"

namespace mavu::host {

namespace {

std::atomic<HostApplication*> registeredHost{nullptr};

// Both are allocated once and never freed: the module library's unload hook asks for the host kind after the
// exit handlers have destroyed every static object.
QMutex& nameMutex() {
    static auto* m = new QMutex();
    return *m;
}

QString& executableNameOverride() {
    static auto* name = new QString();
    return *name;
}

/// The loader's message for a function the host does not offer. Without a host the new host's library
/// itself is missing; the classic host's library is the executable, which always loads.
[[noreturn]] void raiseMissing(const QString& exportName, bool fromHostLibrary) {
    if (fromHostLibrary && !HostInterface::host())
        throw MavuError(dllLoadFailure(Settings::besideHost("ravif.dll")));
    throw MavuError(dllEntryMissing(exportName));
}

// ask must return a std::optional, since the branch without a host returns std::nullopt through
// the same type.
template <typename Ask> auto answer(Ask ask) -> decltype(ask(std::declval<HostApplication&>())) {
    HostApplication* host = HostInterface::host();
    if (!host)
        return std::nullopt;
    return ask(*host);
}

/// The host's answer, or the loader's exception when it has none.
template <typename Ask> auto require(Ask ask, const char* newHostExport, const char* classicExport) {
    const bool newHost = HostInterface::IsNewHost();
    auto result = answer(ask);
    // Only an empty optional counts as missing; a null widget is an answer and is passed through.
    // With no host, the name "Y8Dealdesk.exe" leads to the load failure of ravif.dll, "dorvex.exe"
    // to the missing entry of the classic export.
    if (!result)
        raiseMissing(QString::fromUtf8(newHost ? newHostExport : classicExport), newHost);
    return *result;
}

/// A function only the new host's library offers.
template <typename Ask> auto requireNewHost(Ask ask, const char* exportName) {
    auto result = answer(ask);
    if (!result)
        raiseMissing(QString::fromUtf8(exportName), true);
    return *result;
}

} // namespace

// Clears the registration only if it still points at this object: when host B was registered after
// A, destroying A leaves B in place.
HostApplication::~HostApplication() {
    HostApplication* self = this;
    registeredHost.compare_exchange_strong(self, nullptr);
}

void HostInterface::setHost(HostApplication* host) {
    registeredHost = host;
}

HostApplication* HostInterface::host() {
    return registeredHost;
}

void HostInterface::setExecutableName(const QString& name) {
    QMutexLocker lock(&nameMutex());
    executableNameOverride() = name;
}

QString HostInterface::GetHostExeName() {
    {
        QMutexLocker lock(&nameMutex());
        if (!executableNameOverride().isEmpty())
            return executableNameOverride();
    }
    return QFileInfo(Settings::hostExecutablePath()).fileName();
}

bool HostInterface::IsNewHost() {
    // The comparison is case-sensitive, so "y8dealdesk.exe" counts as classic, like every name
    // outside these four.
    const QString name = GetHostExeName();
    return name == u"Y8Dealdesk.exe" || name == u"Y8Dealdesk.vshost.exe" || name == u"Z8Ovived.exe" ||
           name == u"Z8Ovived.vshost.exe";
}

QWidget* HostInterface::GetHostMainWindow() {
    return require([](HostApplication& h) { return h.mainWindow(); }, "GetY8MainWindowHandle", "GetMainWindowHandle");
}

QWidget* HostInterface::OpenHostUserForm(const QString& menuNo, const QString& params, int flag) {
    return require([&](HostApplication& h) { return h.openUserForm(menuNo, params, flag); }, "Y8OpenUserForm",
                   "OpenUserForm");
}

void HostInterface::GetActiveFormMenuNo(QString& menuNo) {
    // Set before anything can return or throw: when require() throws, the assignment below never
    // happens.
    menuNo = QStringLiteral("-1");
    if (!IsNewHost() && GetHostExeName() == u"dorvex.exe")
        return;
    menuNo = require([](HostApplication& h) { return h.activeFormMenuNo(); }, "GetActiveFormMenuNOEx",
                     "GetActiveFormMenuNo");
}

bool HostInterface::GetHostSkinValues() {
    // An answer of false from the host wins; the executable's name matters only when the host
    // gives no answer.
    if (auto skins = answer([](HostApplication& h) { return h.skinValues(); }))
        return *skins;
    return !IsNewHost() && GetHostExeName() == u"revudevezo.exe";
}

bool HostInterface::GetHostAppFrame() {
    if (IsNewHost())
        return false;
    return answer([](HostApplication& h) { return h.appFrame(); }).value_or(false);
}

QWidget* HostInterface::GetHostActiveForm() {
    return require([](HostApplication& h) { return h.activeForm(); }, "GetActiveFormHandleEx", "GetActiveFormHandle");
}

QWidget* HostInterface::GetNewHostMainHandle() {
    return answer([](HostApplication& h) { return h.mainHandle(); }).value_or(nullptr);
}

QWidget* HostInterface::GetNewHostLoadHandle() {
    return answer([](HostApplication& h) { return h.loadHandle(); }).value_or(nullptr);
}

QThread* HostInterface::GetNewHostMainThread() {
    // The host kind is not checked here, so a classic host without the function raises too, unlike
    // in GetZoomSize and GetQSThreadID, which return early.
    return requireNewHost([](HostApplication& h) { return h.mainThread(); }, "GetY8MainThread");
}

int HostInterface::GetZoomSize() {
    if (!IsNewHost())
        return 100;
    return requireNewHost([](HostApplication& h) { return h.zoomSize(); }, "GetZoomSize");
}

QThread* HostInterface::GetQSThreadID() {
    if (!IsNewHost())
        return nullptr;
    return requireNewHost([](HostApplication& h) { return h.quoteThread(); }, "GetQSThreadID");
}

QWidget* HostInterface::GetActiveFormHandle() {
    // Asks the same question as GetHostActiveForm, with nullptr in place of the exception.
    return answer([](HostApplication& h) { return h.activeForm(); }).value_or(nullptr);
}

void HostInterface::LoginPasswordChanged(int operatorNo) {
    if (HostApplication* host = HostInterface::host())
        host->loginPasswordChanged(operatorNo);
}

} // namespace mavu::host
