#pragma once

#include "platform/msgclient/TqmMsg.h"

// Whether the logged-in operator may see a cash message. The filters read only the key text: for an operation
// "code|batch or business number|fund|asset unit|row count|", for a fund-keyed message the fund id. A missing
// right, a key text that names nothing and any failure answer false.

/// Pending and reviewed cash operations: the review digit '2' on menu 3801, then right '3' on the fund and the
/// asset unit, or for a transfer batch of two or more rows on any asset unit of the batch.
bool MsgRight_CashMg(const TqmMsg& msg);
/// Fund-keyed messages: the fund is one of the operator's funds of right '1'.
bool MsgRight_FundCashMg(const TqmMsg& msg);
/// Investment and withdrawal notices: right '2' on the fund of the key.
bool msgright_202_1(const TqmMsg& msg);
