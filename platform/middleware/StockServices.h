#pragma once

#include "platform/middleware/ServiceRegistry.h"
#include "platform/middleware/StockServiceRow.h"

// The server side of the six security services: svc_mavu_changestock, svc_frozen_stk, svc_canclfrostk,
// svc_move_stock, svc_uptrade_stk and svc_move_codes, each serving the business codes of its own. They act for
// the session's operator: a packet whose maker (l_operator_no) or reviewer (l_check_operator) is someone else is
// refused, and the packet's review flag never decides whether an operation waits.
// - A new operation (l_busin_no 0) needs the operate right '2' on the fund and the combi (and the target fund and
//   combi) of each of its rows (one
//   row per record item of a batch, one batch number for the call). It waits for review when the review
//   parameter of its code is not "0" (rows '1', answered c_check "1" with l_busin_no and l_batch_no, positions
//   untouched), else it is applied at once (rows '2', processed, answered c_check "0").
// - A verdict (c_check_flag "3" pass, "4" refuse) acts on the stored row l_busin_no, or on every row of its
//   batch when the request carries the batch's record items. Each row must still be pending, undeleted and
//   unprocessed, the reviewer needs the review right '3' on its fund, combi and target combi, and with parameter
//   30301 at "0" (its default, also when absent) the maker may not judge his own row. A pass applies the stored rows,
//   never the packet's figures, each only when its position covers it then (StockCover.h): one row that fails
//   refuses the whole call.
// - svc_move_stock's ETF request (vc_busin_opflag "0", vc_isfutures "0") checks that the fund and combi exist.
// - svc_move_stock's usable-quantity codes 261 and 262 are served by StockUsableMove.h.
// Every call that succeeds writes one operation-log row with the packet's workstation; a refused call leaves
// nothing.

int ServeStockOperation(ServiceContext& context);

void registerStockServices();
void unregisterStockServices();

// What the usable-quantity codes share with the other operations.

/// Refuses a packet whose maker (l_operator_no) is not the session's operator.
void RequireStockSessionOperator(const ServiceContext& context);
/// Refuses unless the session's operator holds the operate right '2' on the fund ('1') or combi ('3') `id`.
void RequireStockOperateRight(ServiceContext& context, const char* layer, qint64 id);
/// Sets the server's columns of a new row: numbers, maker, time and its review state.
void StampStockRow(ServiceContext& context, StockRow& row, qint64 businNo, qint64 batchNo, bool waits);
/// Writes the call's operation-log row naming the row, with the packet's workstation.
void WriteStockServiceLog(ServiceContext& context, const StockRow& row, const QString& outcome);
