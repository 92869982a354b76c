// The entry points of the counterparties subsystem.
#include "counterparties/TradeRivalAllMgnt.h"
#include "counterparties/rivals/RivalBondPreferEditFrame.h"
#include "counterparties/rivals/TradeRivalMgntFrame.h"

/// The trade rival list embedded in the host control `owner`, its list queried at once.
extern "C" QWidget* SetTradeRivalFrame(QWidget* owner) {
    return CreateTradeRivalFrame(owner);
}

/// The bond allocation preference dialog alone for the rival numbered `rivalNo`: 1 when a preference was saved.
extern "C" int EditRivalBondPreferByOther(const char* rivalNo) {
    return ShowRivalBondPreferByOther(QString::fromUtf8(rivalNo ? rivalNo : ""));
}

/// The counterparty window on the host's parameter string; the host shows and docks it.
extern "C" QWidget* SetTradeRival(QWidget* owner, const char* params) {
    return CreateTraderivalInfoFrm(owner, QString::fromUtf8(params ? params : ""));
}
