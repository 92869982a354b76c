// The frame openers of the module: each returns the frame host of its kind on the host's parameter
// string (the menu code and a second field, each followed by ';').
#include "framework/host/LoadFrameForm.h"

// C linkage makes the exported symbol exactly this function name, here and below, so renaming a
// function changes what a caller has to look up. Owner and params go through unchanged; the number
// alone selects the kind of frame.
extern "C" QWidget* SetFundInfo(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 2);
}
extern "C" QWidget* SetBondProperty(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 4);
}
extern "C" QWidget* SetStockInfo(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 10);
}
// A kind of its own, 11, next to kind 10 of SetStockInfo: the two openers share no frame number.
extern "C" QWidget* QueryStockInfoHis(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 11);
}
extern "C" QWidget* SetMarketInfo(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 12);
}
extern "C" QWidget* SetSystemLog(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 16);
}
extern "C" QWidget* SetIndexFutureInfo(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 19);
}
extern "C" QWidget* SetFutureKind(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 20);
}
extern "C" QWidget* SetCurrency(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 21);
}
extern "C" QWidget* SetCurrencyRate(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 22);
}
// Kind 23 covers more than one page: the flow template list is its page for extra-right digit '4',
// so this one opener serves several menu entries.
extern "C" QWidget* SetFlow(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 23);
}
// The numbers are not consecutive: 24 has no opener here. Take a new number from the frame kinds,
// not from its place in this list.
extern "C" QWidget* MenuAccountGroupRightMngr(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 25);
}
extern "C" QWidget* MenuAccountGroupMngr(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 26);
}
extern "C" QWidget* AccountHoldingMngMenu(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 27);
}
extern "C" QWidget* SetCashEnableconfig(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 28);
}
extern "C" QWidget* SetReportCode(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 29);
}
extern "C" QWidget* SetInterfaceRelation(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 30);
}
extern "C" QWidget* SetSwapCoefficient(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 31);
}
// The kinds jump from 31 to 43 here, then to 52 and to 101.
extern "C" QWidget* SetFutureDepositRatio(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 43);
}
extern "C" QWidget* SetSpecialTag(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 52);
}
extern "C" QWidget* SetPriceInterval(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 101);
}
extern "C" QWidget* SetDRInfo(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 102);
}
extern "C" QWidget* SetIndexOptionInfo(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 119);
}
extern "C" QWidget* SetContractRuleInfo(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 120);
}
// The prefix in the name has no effect on the call; kind 121 is opened in the same way as its
// neighbours 120 and 122.
extern "C" QWidget* MAVUSetBackFee(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 121);
}
extern "C" QWidget* SetMarginInterest(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 122);
}
extern "C" QWidget* SetMarginStock(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 123);
}
extern "C" QWidget* QueryOperatorStatusInfo(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 230);
}
// The highest kind opened here. The functions stand in rising order of their numbers, which makes
// a number used twice easy to spot.
extern "C" QWidget* SetFuturesSpread(QWidget* owner, const char* params) {
    return OpenFrameHost(owner, params, 242);
}
