#pragma once

#include <QString>

#include "platform/middleware/QmPackage.h"

// The counter cash linkage: a cash addition, reduction, freeze, unfreeze or freeze cancellation recorded here is
// mirrored to the broker's counter (SyncBarCall), and the operation's tcashbusiness row is marked linked ('7').

/// The counter command of a cash code with its kind and business flag.
struct TCounterCommand {
    int Command = 0;
    QString BusinType;
    int BusinFlag = 0;
};

/// The command of codes 101 to 106 (for 103 and 104 by the end date and the amount's sign); false for any other
/// code.
bool CounterCommandOf(const QString& opFlag, const QString& endDate, const QString& amount, TCounterCommand& command);

/// The counter's packet, items in their order, the login operator first.
TqmPackage CounterCashPacket(const TCounterCommand& command, const QString& assetId, const QString& currentNo,
                             const QString& currencyNo, const QString& tradeDate, const QString& endDate,
                             const QString& amount, const QString& businNo, const QString& tellerCode);

/// Mirrors the operation to the counter and marks its row linked. False with the counter's reason in `msg`. True
/// when the counter accepted; when the row could not be marked even on a second try, `msg` says so, the error goes
/// to the host log and the business number is blocked for the session (CounterLinkBlocked). A cancellation names
/// the cancelled freeze's business number to the counter: `rowBusinNo`, the cancellation row's own, is marked and
/// blocked with it.
bool NotifyCounterCash(const QString& opFlag, const QString& assetId, QString& msg, const QString& currentNo,
                       const QString& currencyNo, const QString& tradeDate, const QString& endDate,
                       const QString& amount, const QString& businNo, const QString& tellerCode,
                       const QString& rowBusinNo = QString());

/// The counter accepted the business earlier in this session but its row still reads not linked.
bool CounterLinkBlocked(const QString& businNo);

/// The text a caller shows after a linkage: the success text with any notice of NotifyCounterCash on a new line,
/// or the failure text with the counter's reason.
QString CounterLinkText(bool linked, const QString& msg);
