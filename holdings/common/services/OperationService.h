#pragma once

#include <QString>

#include "platform/middleware/QmPackage.h"

// How the cash and position windows send an operation to its middleware service and read the answer. Tests put
// stand-ins in place of the services through the service registry.

/// What a service answered to an operation.
struct TOperationReply {
    QString Check;         ///< "1": stored as a pending row for review; anything else: carried out
    QString BusinNo;       ///< the new row's business number
    QString CurrentNo;     ///< the cash journal row's serial
    QString BatchNo;       ///< the queued batch's number
    double MoveAmount = 0; ///< the quantity given back (en_move_amount)
};

/// Sends the packet to the service; below 0 is a failure with the middleware's text in `reply`.
int SendOperation(const QString& service, const TqmPackage& packet, QString& reply);
/// Reads c_check, l_busin_no, l_current_no, l_batch_no and en_move_amount of a reply text.
TOperationReply ReadOperationReply(const QString& reply);
