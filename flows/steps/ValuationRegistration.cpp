// The valuation interface routines and the contract-code check join the routine table of the base-data windows when the
// module loads.
#include "common/ValuationRoutines.h"
#include "flows/steps/ContractCode.h"
#include "flows/steps/ValuationPush.h"

namespace {

const bool registered = (RegisterValuationRoutines({BuildValuationStockChange, BuildValuationBondRateChange,
                                                    PushValuationData, CheckContractCode, CompareListItems}),
                         true);

} // namespace
