/*
 * Passes an operation packet's text to a named service and unpacks the answer text into a plain
 * struct. One process-wide slot decides the route: a function installed there takes the call,
 * otherwise it goes to Tuxedo.
 */
#include "holdings/positions/platform/StockService.h"

#include <utility>

#include "platform/middleware/Tuxedo.h"

namespace {

TStockServiceCall& replacement() {
    static TStockServiceCall call;
    return call;
}

} // namespace

void SetStockServiceCall(TStockServiceCall call) {
    replacement() = std::move(call);
}

int CallStockService(const QString& service, const TqmPackage& request, QString& reply) {
    // An empty std::function tests false, which is how an emptied slot falls through to Tuxedo.
    if (const TStockServiceCall& call = replacement()) {
        return call(service, request.GetText(), reply);
    }
    return Tuxedo::CallService(service, request.GetText(), reply);
}

TStockReply ReadStockReply(const QString& reply) {
    const TqmPackage packet(reply);
    TStockReply read;
    packet.GetItem(QStringLiteral("c_check"), read.Check);
    packet.GetItem(QStringLiteral("l_busin_no"), read.BusinNo);
    packet.GetItem(QStringLiteral("l_batch_no"), read.BatchNo);
    packet.GetItem(QStringLiteral("en_move_amount"), read.MoveAmount);
    return read;
}
