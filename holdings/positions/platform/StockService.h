#pragma once

#include <functional>

#include <QString>

#include "platform/middleware/QmPackage.h"

// The middleware call as the security holdings send their operations: one facade, which a test replaces.

/// What a service answered to an operation.
struct TStockReply {
    QString Check;         ///< "1": queued for review; anything else: applied
    QString BusinNo;       ///< the queued operation's number
    QString BatchNo;       ///< the queued batch's number
    double MoveAmount = 0; ///< the quantity given back (en_move_amount)
};

/// The call the facade makes: below 0 a failure with the error text in `reply`, else `reply` the answer packet.
using TStockServiceCall = std::function<int(const QString& service, const QString& request, QString& reply)>;

/// Replaces the middleware call (tests count and script calls); an empty function puts Tuxedo.CallService back.
void SetStockServiceCall(TStockServiceCall call);
/// Sends the packet to the service.
int CallStockService(const QString& service, const TqmPackage& request, QString& reply);
/// Reads c_check, l_busin_no, l_batch_no and en_move_amount of a reply text.
TStockReply ReadStockReply(const QString& reply);
