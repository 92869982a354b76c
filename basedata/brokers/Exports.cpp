// The entry points of the brokers subsystem.
#include "basedata/brokers/BrokerSecru.h"

/// The broker window on the host's parameter text; the host shows it.
extern "C" QWidget* SetBroker(QWidget* owner, const char* params) {
    return SetBroker(owner, QString::fromUtf8(params ? params : ""));
}
