// The valuation interface routines join the routine table of the base-data windows when the module loads.
#include "common/ValuationRoutines.h"
#include "flows/steps/ValuationPush.h"

namespace {

const bool registered =
    (RegisterValuationRoutines({BuildValuationStockChange, BuildValuationBondRateChange, PushValuationData}), true);

} // namespace
