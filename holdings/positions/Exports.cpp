// The entry points of the security holdings subsystem: the security and futures holdings windows, the message
// filter of the security operations and the ETF quantity move flow step.
#include "common/comm/FlowStepRun.h"
#include "holdings/positions/batch/frmBatchStockMoveCheck.h"
#include "holdings/positions/dialogs/StockQuantityMove.h"
#include "holdings/positions/futures/FutrueDetail.h"
#include "holdings/positions/review/StockMsgRight.h"
#include "holdings/positions/window/StockMg.h"

/// The security holdings window on the host's parameter text; the host shows it.
extern "C" QWidget* StockManage(QWidget* owner, const char* params) {
    return StockManage(owner, QString::fromUtf8(params ? params : ""));
}

/// The futures holdings window; the parameter text is not read.
extern "C" QWidget* FutureManage(QWidget* owner, const char*) {
    return FutureManage(owner);
}

/// Whether the logged-in operator may see the security operation message.
extern "C" bool MsgRight_StockMg(TqmMsgRecord msg) {
    return MsgRight_StockMg(TqmMsgFromRecord(msg));
}

/// 0 or -1; the caller's message is left as it was on success.
extern "C" int StockQuantityMove(const char* params, char* message, int messageSize) {
    return RunFlowStep(StockQuantityMove, params, message, messageSize);
}

/// Shows the review of the queued capital-account batch transfer; true when the reviewer confirmed it.
extern "C" bool batchStockMoveCheckFunc(const char* batchNo) {
    return batchStockMoveCheckFunc(QString::fromUtf8(batchNo ? batchNo : ""));
}
