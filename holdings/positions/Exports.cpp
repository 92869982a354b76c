// The entry points of the security holdings subsystem: the ETF quantity move flow step.
#include "common/comm/FlowStepRun.h"
#include "holdings/positions/dialogs/StockQuantityMove.h"

/// 0 or -1; the caller's message is left as it was on success.
extern "C" int StockQuantityMove(const char* params, char* message, int messageSize) {
    return RunFlowStep(StockQuantityMove, params, message, messageSize);
}
