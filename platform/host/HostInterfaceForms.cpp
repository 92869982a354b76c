// The host interface's functions on the module's forms, apart so that the rest needs no widgets.
#include "platform/host/HostInterface.h"

#include <QApplication>
#include <QWidget>

namespace mavu::host {

namespace {

bool isActiveWindow(const QWidget* widget) {
    return widget && widget->window() == QApplication::activeWindow();
}

/// The host's main window; nullptr without a host or without the function.
QWidget* hostMainWindow() {
    HostApplication* host = HostInterface::host();
    return host ? host->mainWindow().value_or(nullptr) : nullptr;
}

} // namespace

bool HostInterface::IsHostFormActive() {
    if (IsNewHost())
        return isActiveWindow(GetHostActiveForm());
    return isActiveWindow(hostMainWindow());
}

void HostInterface::CloseHostForm(QWidget* form) {
    if (!form)
        return;
    // A form with a parent is docked in the host or owned by one of its windows: the host closes it.
    if (!form->parentWidget()) {
        if (!IsNewHost())
            form->close();
        return;
    }
    if (!IsNewHost())
        GetHostMainWindow(); // the classic host's receiver; raises when the host lacks it
    // Posted, as the message is: the form may be closing itself from one of its own handlers. A form destroyed
    // before delivery takes the pending call with it.
    QMetaObject::invokeMethod(
        form,
        [form] {
            if (HostApplication* host = HostInterface::host())
                host->closeHostForm(form);
        },
        Qt::QueuedConnection);
}

void HostInterface::PostHostFormMessage(QWidget* form, int message, const QString& text) {
    if (HostApplication* host = HostInterface::host(); host && form)
        host->postFormMessage(form, message, text);
}

} // namespace mavu::host
