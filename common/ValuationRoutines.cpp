#include "common/ValuationRoutines.h"

#include "platform/base/MavuError.h"

namespace {

TValuationRoutines& registered() {
    static TValuationRoutines routines;
    return routines;
}

} // namespace

void RegisterValuationRoutines(const TValuationRoutines& routines) {
    registered() = routines;
}

const TValuationRoutines& ValuationRoutines() {
    const TValuationRoutines& routines = registered();
    if (!routines.BuildStockChange || !routines.BuildBondRateChange || !routines.Push) {
        throw MavuError(QStringLiteral("估值接口未加载"));
    }
    return routines;
}
