#pragma once

#include "platform/msgclient/TqmMsg.h"

/// Whether the logged-in operator may see a security operation message (432 waiting, 433 judged): the review digit
/// '2' on menu 6426, then right '3' on the fund and the combi of the key text, or for a transfer batch (207, 224)
/// of two or more rows on the combi of some row of the batch. A row count that is no whole number, and any
/// failure, answer false.
bool MsgRight_StockMg(const TqmMsg& msg);
