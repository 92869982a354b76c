// The window openers of the markets' units.
#include "basedata/funds/markets/KrelMarketWorkDay.h"

/// The trading-calendar editor, shown modally; the host's parameter string is not used.
extern "C" QWidget* SetMarketTradeDate(QWidget* owner, const char*) {
    TMarketWorkDayForm form(owner);
    form.ShowModal();
    return nullptr;
}
