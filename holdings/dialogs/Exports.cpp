// The entry points of the shared holdings dialogs.
#include <QString>

#include "holdings/dialogs/BatchCashMoveMenu.h"
#include "holdings/dialogs/MoveEnableAsset.h"
#include "holdings/dialogs/frmBatchCashMoveCheck.h"

/// The review of a batch cash transfer by re-entry: true when the re-entered batch matched its pending rows.
extern "C" bool batchCashMoveCheckFunc(const char* batchNo) {
    return ShowBatchCashMoveCheck(QString::fromUtf8(batchNo ? batchNo : ""));
}

/// The batch cash transfer within one capital account; the host docks it.
extern "C" QWidget* BatchCashMove(QWidget* owner, const char* params) {
    static_cast<void>(params);
    return OpenBatchCashMove(owner);
}

/// The menu's review of a batch cash transfer; 1 when a batch was passed. Nothing is handed back.
extern "C" int BatchCashMoveCheck(QWidget* owner, const char* params, char* result, int resultSize) {
    static_cast<void>(params);
    if (result && resultSize > 0) {
        result[0] = '\0';
    }
    return ReviewBatchCashMove(owner);
}

/// The move of available cash, shown modally on the owner. Nothing is handed back.
extern "C" int MoveEnableAsset(QWidget* owner, const char* params, char* result, int resultSize) {
    static_cast<void>(params);
    if (result && resultSize > 0) {
        result[0] = '\0';
    }
    ShowMoveEnableAsset(owner);
    return 1;
}
