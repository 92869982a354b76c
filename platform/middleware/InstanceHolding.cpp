#include "platform/middleware/InstanceHolding.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

/// The row's buys (b), invested amount (i), quantity (c), sold quantity (s) and profit carried in (p).
std::string figures(const std::string& where) {
    return "select nvl(en_buy_balance, 0) + nvl(en_buy_fee, 0) b, nvl(en_begin_invest, 0) + nvl(en_buy_balance, 0) + "
           "nvl(en_buy_fee, 0) i, nvl(l_current_amount, 0) c, nvl(l_sale_amount, 0) s, nvl(en_begin_total_profit, 0) "
           "p from tinstancestock" +
           where;
}

} // namespace

Value InstanceUnitsCost(mavu::sql::Database& db, const std::string& where, Binds binds, const Value& units) {
    binds.set("hunits", units);
    return db.query("select round(decode(c + s, 0, 0, :hunits * i / (c + s)), 4) from (" + figures(where) + ")", binds)
        .value(0, 0);
}

void ChangeInstanceHolding(mavu::sql::Database& db, const std::string& where, Binds binds, const Value& units,
                           const Value& cost, const Value& profit) {
    binds.set("hunits", units);
    binds.set("hcost", cost);
    binds.set("hprofit", profit);
    // n is the new quantity, sold the cost of the sold part and i - sold + :hcost the new holding cost, from which
    // the new invested amount follows; the profit carried in takes up the change of the sold part's cost.
    const mavu::sql::ResultSet changed = db.query(
        "select inew - b, p + :hprofit + decode(n + s, 0, 0, s * inew / (n + s)) - sold from (select b, s, p, n, sold, "
        "round(decode(n + s, 0, i - sold + :hcost, decode(n, 0, sold, (i - sold + :hcost) * (n + s) / n)), 4) inew "
        "from (select b, i, s, p, c + :hunits n, decode(c + s, 0, 0, s * i / (c + s)) sold from (" +
            figures(where) + ")))",
        binds);
    binds.set("hinvest", changed.value(0, 0));
    binds.set("hcarried", changed.value(0, 1));
    db.execute("update tinstancestock set l_current_amount = nvl(l_current_amount, 0) + :hunits, en_begin_invest = "
               ":hinvest, en_begin_total_profit = :hcarried" +
                   where,
               &binds);
}
