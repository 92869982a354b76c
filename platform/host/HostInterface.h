#pragma once

#include <optional>

#include <QEvent>
#include <QString>

class QThread;
class QWidget;

namespace mavu::host {

/// Event types of the window messages the host posts to the module's forms (QEvent::User + message number).
namespace HostEvent {
inline constexpr QEvent::Type ShowForm = QEvent::Type(QEvent::User + 1524);       ///< show yourself if hidden
inline constexpr QEvent::Type SetZoom = QEvent::Type(QEvent::User + 1529);        ///< value: zoom percentage
inline constexpr QEvent::Type SetSize = QEvent::Type(QEvent::User + 1530);        ///< value: width, value2: height
inline constexpr QEvent::Type MessageArrived = QEvent::Type(QEvent::User + 3125); ///< value: the message's handle
} // namespace HostEvent

/// A window message from the host: its number and its two values (wParam, lParam).
class HostMessageEvent : public QEvent {
public:
    explicit HostMessageEvent(QEvent::Type type, qint64 value = 0, qint64 value2 = 0)
        : QEvent(type), m_value(value), m_value2(value2) {}
    int message() const { return type() - QEvent::User; }
    qint64 value() const { return m_value; }
    qint64 value2() const { return m_value2; }

private:
    qint64 m_value;
    qint64 m_value2;
};

/// What the module asks of the host application. The host implements it and registers it at start with
/// HostInterface::setHost. Every answer but closeHostForm is optional: std::nullopt means the host does not
/// offer that function (a missing export), and HostInterface then applies the fallback of that function.
/// Window handles are the host's widgets; a null widget is the handle 0.
class HostApplication {
public:
    virtual ~HostApplication() = default;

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

    /// Message 3026: close this form of the module that the host shows. Delivered from the event loop,
    /// never from inside the module's call, so the host may destroy the form (deleteLater is still advised).
    virtual void closeHostForm(QWidget* form) = 0;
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
    static bool IsHostFormActive();
    /// Asks the host to close a hosted form (message 3026), or closes a free-standing form of the classic
    /// host itself. Nothing for nullptr, nor for a free-standing form in the new host.
    static void CloseHostForm(QWidget* form);
};

} // namespace mavu::host
