// The frame classes of the markets and their rules, registered with the frame host when the module loads.
#include "framework/FrameRegistry.h"

#include "basedata/funds/MarketInfoSetFrame.h"
#include "basedata/funds/MavuWeekTimeInfoSetFrame.h"

namespace {

template <class Frame> void registerFrame(const char* className) {
    RegisterFrameClass(QString::fromLatin1(className), [](QWidget* owner) { return new Frame(owner); });
}

const bool registered = [] {
    registerFrame<TMarketInfoSetFrameForm>("TMarketInfoSetFrameForm");
    registerFrame<TMavuWeekTimeInfoSetFrameForm>("TMavuWeekTimeInfoSetFrameForm");
    return true;
}();

} // namespace
