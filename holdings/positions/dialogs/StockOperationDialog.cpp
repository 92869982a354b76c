/*
 * Keeps registries of the functions that create operation dialogs, and picks the dialog kind that
 * fits a pending row's business code. The Set functions store a maker and the matching getters
 * return a copy of it, so registration has to come before lookup. A caller must test the returned
 * function for emptiness before calling it.
 */
#include "holdings/positions/dialogs/StockOperationDialog.h"

#include <map>

namespace {

// Each pair of kind and maker type has its own map, so position dialogs and pending dialogs never
// share entries. The function-local static is built on first use, which lets a maker be registered
// during the static initialisation of another source file.
template <typename Kind, typename Maker> std::map<Kind, Maker>& makers() {
    static std::map<Kind, Maker> registered;
    return registered;
}

template <typename Kind, typename Maker> void setMaker(Kind kind, Maker maker) {
    // An empty function is erased rather than stored, so a kind present in the map has a callable
    // maker.
    if (maker)
        makers<Kind, Maker>()[kind] = std::move(maker);
    else
        makers<Kind, Maker>().erase(kind);
}

template <typename Kind, typename Maker> Maker makerOf(Kind kind) {
    const auto found = makers<Kind, Maker>().find(kind);
    return found == makers<Kind, Maker>().end() ? Maker() : found->second;
}

TStockEnableDisplay& enableDisplay() {
    static TStockEnableDisplay display;
    return display;
}

TStockIpoPageMaker& ipoPageMaker() {
    static TStockIpoPageMaker maker;
    return maker;
}

} // namespace

void SetStockDialogMaker(TStockDialogKind kind, TStockDialogMaker maker) {
    setMaker(kind, std::move(maker));
}

TStockDialogMaker StockDialogMaker(TStockDialogKind kind) {
    return makerOf<TStockDialogKind, TStockDialogMaker>(kind);
}

bool IsStockAdjustmentCode(int code) {
    return code == 201 || code == 202 || (code >= 211 && code <= 220) || code == 225 || code == 226 || code == 241 ||
           code == 242 || code == 253 || code == 254;
}

bool RefreshesAfter(TStockDialogKind kind) {
    return kind != TStockDialogKind::BatchCodes && kind != TStockDialogKind::UsedMove &&
           kind != TStockDialogKind::ReBack;
}

// Adjustment codes are settled first and the switch handles the rest. A BusinOpFlag that is not a
// number converts to 0 and ends at None.
TPendingDialogKind PendingDialogOf(const TPendingRow& row, TPendingMode mode) {
    const TStockBusiness& b = row.Business;
    const int code = b.BusinOpFlag.toInt();
    const bool reentry = mode == TPendingMode::Reentry;
    if (IsStockAdjustmentCode(code)) {
        // Code 201 with DetailId 0 gives Change; with DetailId 7 and OpenDate 0 it gives
        // FutureStock.
        if (b.DetailId == 0)
            return TPendingDialogKind::Change;
        return b.OpenDate != 0 ? TPendingDialogKind::FutureAdd : TPendingDialogKind::FutureStock;
    }
    switch (code) {
    case 203:
    case 204:
        return TPendingDialogKind::Frozen;
    case 207:
    case 208:
    case 210:
    case 251:
        if (b.DetailId != 0)
            return TPendingDialogKind::FutureMove;
        // Code 207 with DetailId 0 and BatchRows 3 gives BatchMove on re-entry but Move on
        // modification, where the batch size is ignored.
        return reentry && row.BatchRows >= 2 ? TPendingDialogKind::BatchMove : TPendingDialogKind::Move;
    case 224:
        return reentry ? TPendingDialogKind::BatchReview : TPendingDialogKind::None;
    case 209:
        return b.DetailId == -1 ? TPendingDialogKind::FutureCost : TPendingDialogKind::CostModify;
    case 252:
        return TPendingDialogKind::Profit;
    case 221:
    case 222:
    case 223:
        return TPendingDialogKind::Uptrade;
    case 231:
        return reentry ? TPendingDialogKind::CodesMove : TPendingDialogKind::None;
    default:
        return TPendingDialogKind::None;
    }
}

void SetPendingDialogMaker(TPendingDialogKind kind, TPendingDialogMaker maker) {
    setMaker(kind, std::move(maker));
}

TPendingDialogMaker PendingDialogMaker(TPendingDialogKind kind) {
    return makerOf<TPendingDialogKind, TPendingDialogMaker>(kind);
}

void SetStockEnableDisplay(TStockEnableDisplay display) {
    enableDisplay() = std::move(display);
}

TStockEnableDisplay StockEnableDisplay() {
    return enableDisplay();
}

void SetStockIpoPageMaker(TStockIpoPageMaker maker) {
    ipoPageMaker() = std::move(maker);
}

TStockIpoPageMaker StockIpoPageMaker() {
    return ipoPageMaker();
}
