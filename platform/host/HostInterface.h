#pragma once

#include <optional>

#include <QString>

#include "platform/host/HostEvents.h"

class QThread;
class QWidget;

namespace mavu::host {

/// What the module asks of the host application. The host implements it and registers it at start with
/// HostInterface::setHost. Every answer but closeHostForm is optional: std::nullopt means the host does not
/// offer that function (a missing export), and HostInterface then applies the fallback of that function.
/// Window handles are the host's widgets; a null widget is the handle 0.
class HostApplication {
public:
    /// A host destroyed while registered is no longer the host.
    virtual ~HostApplication();

    virtual std::optional<QWidget*> mainWindow() { return std::nullopt; }
    /// Opens the host's own form of a menu number; the form, or nullptr when none was opened.
    virtual std::optional<QWidget*> openUserForm(const QString& /*menuNo*/, const QString& /*params*/, int /*flag*/) {
        return std::nullopt;
    }
    virtual std::optional<QString> activeFormMenuNo() { return std::nullopt; }
    virtual std::optional<bool> skinValues() { return std::nullopt; }
    /// True when the host runs the module's forms in its application frame (classic host).
    virtual std::optional<bool> appFrame() { return std::nullopt; }
    virtual std::optional<QWidget*> activeForm() { return std::nullopt; }
    /// The window that owns the module's modal dialogs, and the host's loading window (new host).
    virtual std::optional<QWidget*> mainHandle() { return std::nullopt; }
    virtual std::optional<QWidget*> loadHandle() { return std::nullopt; }
    virtual std::optional<QThread*> mainThread() { return std::nullopt; }
    virtual std::optional<int> zoomSize() { return std::nullopt; }
    /// The host's quote thread; nullptr when it has none.
    virtual std::optional<QThread*> quoteThread() { return std::nullopt; }
    /// Whether the login operator holds the menu right of that menu number.
    virtual std::optional<bool> checkMenuRight(const QString& /*menuNo*/) { return std::nullopt; }

    /// Message 3026: close this form of the module that the host shows. Delivered from the event loop,
    /// never from inside the module's call, so the host may destroy the form (deleteLater is still advised).
    virtual void closeHostForm(QWidget* form) = 0;
    /// A window message with a text parameter for one of the host's own forms (the combi instruction form takes
    /// 3224 and 3225 with "fund id|combi id"); a host whose forms take none ignores it.
    virtual void postFormMessage(QWidget* /*form*/, int /*message*/, const QString& /*text*/) {}
    /// The logged-in operator's password was changed in the module; the host renews what its session keeps.
    /// Nothing of the password is passed.
    virtual void loginPasswordChanged(int /*operatorNo*/) {}
};

/// The module's view of its host. The host kind is decided on every call from the executable's file name;
/// with no host registered every function gives the fallback of a missing host library or export.
/// Functions that can fail throw MavuError with the loader's message. UI thread only.
class HostInterface {
public:
    static void setHost(HostApplication* host); ///< not owned; nullptr: no host
    static HostApplication* host();
    /// Replaces the executable's file name that decides the host kind; empty: back to the real one.
    static void setExecutableName(const QString& name);

    /// True for "Y8Dealdesk.exe", "Y8Dealdesk.vshost.exe", "Z8Ovived.exe", "Z8Ovived.vshost.exe" (exact case).
    static bool IsNewHost();
    /// The file name of the running host executable.
    static QString GetHostExeName();

    static QWidget* GetHostMainWindow();                                                      ///< raises
    static QWidget* OpenHostUserForm(const QString& menuNo, const QString& params, int flag); ///< raises
    /// Sets menuNo to "-1", then lets the host write its active form's menu number into it; the classic
    /// host "dorvex.exe" is not asked. Raises when the host lacks the function (menuNo stays "-1").
    static void GetActiveFormMenuNo(QString& menuNo);
    static bool GetHostSkinValues();        ///< never raises
    static bool GetHostAppFrame();          ///< never raises; false in the new host
    static QWidget* GetHostActiveForm();    ///< raises
    static QWidget* GetNewHostMainHandle(); ///< nullptr when missing
    static QWidget* GetNewHostLoadHandle(); ///< nullptr when missing
    static QThread* GetNewHostMainThread(); ///< raises
    static int GetZoomSize();               ///< raises; 100 in the classic host
    static QThread* GetQSThreadID();        ///< raises; nullptr in the classic host
    static QWidget* GetActiveFormHandle();  ///< nullptr on any failure
    static bool IsHostFormActive();         ///< in the platform's widget library, as CloseHostForm is
    /// Asks the host to close a hosted form (message 3026), or closes a free-standing form of the classic
    /// host itself. Nothing for nullptr, nor for a free-standing form in the new host.
    static void CloseHostForm(QWidget* form);
    /// Hands a window message with a text parameter to a form the host opened; nothing without a host.
    static void PostHostFormMessage(QWidget* form, int message, const QString& text);
    /// Tells the host that the logged-in operator changed his password; nothing without a host.
    static void LoginPasswordChanged(int operatorNo);
};

} // namespace mavu::host
