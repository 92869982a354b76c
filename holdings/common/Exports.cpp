// The entry points of the holdings common screens.
#include "holdings/common/BatchOpTour.h"

/// Shows the batch stock and futures screens in turn; the text is not read. 1.
extern "C" int ShowBatchOpScreens(const char* text) {
    static_cast<void>(text);
    return ShowBatchOpScreens();
}
