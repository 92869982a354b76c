/*
 * Sends an operation packet as text to a Tuxedo service and splits the reply into typed fields;
 * check for a result below 0 before parsing, since the reply then holds the error text.
 */
#include "holdings/common/services/OperationService.h"

#include "platform/middleware/Tuxedo.h"

int SendOperation(const QString& service, const TqmPackage& packet, QString& reply) {
    return Tuxedo::CallService(service, packet.GetText(), reply);
}

TOperationReply ReadOperationReply(const QString& reply) {
    const TqmPackage packet(reply);
    TOperationReply read;
    packet.GetItem(QStringLiteral("c_check"), read.Check);
    packet.GetItem(QStringLiteral("l_busin_no"), read.BusinNo);
    packet.GetItem(QStringLiteral("l_current_no"), read.CurrentNo);
    packet.GetItem(QStringLiteral("l_batch_no"), read.BatchNo);
    packet.GetItem(QStringLiteral("en_move_amount"), read.MoveAmount);
    return read;
}
