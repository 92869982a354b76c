// The entry points of the counterparties subsystem.
#include "counterparties/rivals/TradeRivalMgntFrame.h"

/// The trade rival list embedded in the host control `owner`, its list queried at once.
extern "C" QWidget* SetTradeRivalFrame(QWidget* owner) {
    return CreateTradeRivalFrame(owner);
}
