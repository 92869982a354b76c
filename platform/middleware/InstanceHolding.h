#pragma once

#include <string>

#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

// The figures of a tinstancestock row, with I = en_begin_invest + en_buy_balance + en_buy_fee, C = l_current_amount
// and S = l_sale_amount: the holding cost is I - S * I / (C + S) (I when C + S is 0) and the realised profit is
// en_begin_total_profit + en_sale_balance - en_sale_fee - S * I / (C + S).

/// The holding cost of `units` of the row `where` names (a `where` clause on tinstancestock with its binds), to the
/// invested amount's scale: units * I / (C + S); 0 when C + S is 0.
mavu::sql::Value InstanceUnitsCost(mavu::sql::Database& db, const std::string& where, mavu::sql::Binds binds,
                                   const mavu::sql::Value& units);

/// Changes the row's quantity by `units` and its holding cost by `cost`, and its realised profit by `profit` only:
/// the invested amount and the profit carried in are set so that the figures above come out so. A row left without
/// units keeps no holding cost.
void ChangeInstanceHolding(mavu::sql::Database& db, const std::string& where, mavu::sql::Binds binds,
                           const mavu::sql::Value& units, const mavu::sql::Value& cost, const mavu::sql::Value& profit);
