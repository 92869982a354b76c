// The host's stand-in for the settle-day window of the pending-business library: it shows the two
// arguments of the call and closes; the review of open repurchase dates lies outside this system.
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/host/UiDriver.h"

extern "C" __attribute__((visibility("default"))) int SetSettleDayFrm(int first, int second) {
    QDialog window;
    window.setObjectName(QStringLiteral("frmSettleDay"));
    window.setWindowTitle(QStringLiteral("在途购回业务日期管理"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("(%1, %2)").arg(first).arg(second), &window));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    layout->addWidget(buttons);
    return mavu::host::UiDriver::instance().execDialog(window);
}
