/*
 * Keeps process-wide hooks that other code sets and the window looks up: a dialog maker per kind,
 * an enable display and a maker for the IPO page. Each store is a static inside a function,
 * created on first use, so registering during static initialisation works in any order.
 */
#include "holdings/positions/window/StockOperationDialog.h"

#include <map>

namespace {

std::map<TStockDialogKind, TStockDialogMaker>& makers() {
    static std::map<TStockDialogKind, TStockDialogMaker> registered;
    return registered;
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

// An empty maker removes the entry.
void SetStockDialogMaker(TStockDialogKind kind, TStockDialogMaker maker) {
    if (maker)
        makers()[kind] = std::move(maker);
    else
        makers().erase(kind);
}

// An unregistered kind yields an empty maker, which the caller must test before calling.
TStockDialogMaker StockDialogMaker(TStockDialogKind kind) {
    const auto found = makers().find(kind);
    return found == makers().end() ? TStockDialogMaker() : found->second;
}

// A newly added kind refreshes unless it is excluded here.
bool RefreshesAfter(TStockDialogKind kind) {
    return kind != TStockDialogKind::BatchCodes && kind != TStockDialogKind::UsedMove &&
           kind != TStockDialogKind::ReBack;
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
