#pragma once

#include <QString>

/// The ETF quantity move flow step: for every fund of the flow run (field 11 of the '|'-separated `params`, the
/// run number; field 1 the run's fund list, which must not be empty) with an ETF of an active or frozen combi in
/// tetfbasicinfoserver, asks svc_move_stock to move the fund's ETF holdings from the active to the passive combi.
/// 0 when every request succeeded; -1 with one line per failed fund in `msg`, or with the reason when the
/// parameters or the selection fail. `msg` is left as it was on success. Never raises.
int StockQuantityMove(const QString& params, QString& msg);
