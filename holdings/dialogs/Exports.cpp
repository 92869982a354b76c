// The entry points of the shared holdings dialogs.
#include "holdings/dialogs/DialogsTour.h"

/// Shows every shared holdings dialog in turn; the text is not read. 1.
extern "C" int ShowHoldingsDialogs(const char* text) {
    static_cast<void>(text);
    return ShowHoldingsDialogs();
}
