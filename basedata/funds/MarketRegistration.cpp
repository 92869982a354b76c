// The frame classes of the markets and their rules, registered with the frame host when the module loads.
#include "basedata/funds/MarketRegistration.h"

#include "basedata/funds/MAVUCashEnablealgorithmSetFrame.h"
#include "basedata/funds/MAVUCashEnableconfigSetFrame.h"
#include "basedata/funds/MAVUInterfaceRelationSetFrame.h"
#include "basedata/funds/MarketInfoSetFrame.h"
#include "basedata/funds/MavuWeekTimeInfoSetFrame.h"
#include "basedata/funds/SpecialTagSetFrame.h"
#include "framework/FrameRegistry.h"

namespace {

// Pairs a class name with a function that creates the frame under a given owner; nothing is built
// until that function is called.
template <class Frame> void registerFrame(const char* className) {
    RegisterFrameClass(QString::fromLatin1(className), [](QWidget* owner) { return new Frame(owner); });
}

// The comma expression runs the registration while this variable is initialised at module load;
// without it, something else would have to call the function.
const bool registered = (RegisterMarketFrames(), true);

} // namespace

// The names are written out by hand and must match the names frames are requested by. A new frame
// needs its own line here.
void RegisterMarketFrames() {
    registerFrame<TMarketInfoSetFrameForm>("TMarketInfoSetFrameForm");
    registerFrame<TMavuWeekTimeInfoSetFrameForm>("TMavuWeekTimeInfoSetFrameForm");
    registerFrame<TMAVUCashEnableconfigSetFrameForm>("TMAVUCashEnableconfigSetFrameForm");
    registerFrame<TMAVUCashEnablealgorithmSetFrameForm>("TMAVUCashEnablealgorithmSetFrameForm");
    registerFrame<TMAVUInterfaceRelationSetFrameForm>("TMAVUInterfaceRelationSetFrameForm");
    registerFrame<TSpecialTagSetFrameForm>("TSpecialTagSetFrameForm");
}
