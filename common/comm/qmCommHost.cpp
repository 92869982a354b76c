// The host forwarders of qmComm, apart so that the rest needs no widgets.
#include "common/comm/qmComm.h"

#include "platform/host/HostInterface.h"

QWidget* GetHostMainWindow() {
    return mavu::host::HostInterface::GetHostMainWindow();
}

QWidget* OpenHostUserForm(const QString& menuNo, const QString& params, bool flag) {
    return mavu::host::HostInterface::OpenHostUserForm(menuNo, params, flag ? 1 : 0);
}

void CloseHostForm(QWidget* form) {
    mavu::host::HostInterface::CloseHostForm(form);
}
