// The entry point of the mail settings.
#include "basedata/brokers/mail/EmailSetFrom.h"

/// The mail settings window; the host shows it. Both arguments are ignored.
extern "C" QWidget* SetEmail(QWidget* owner, const char* params) {
    return SetEmail(owner, QString::fromUtf8(params ? params : ""));
}
