#pragma once

#include <map>
#include <set>
#include <vector>

#include <QString>

#include "platform/sql/Database.h"
#include "platform/sql/Value.h"

// The T+0 and T+1 available cash that the availability services answer and the cash services check, exact.

/// The T+0 and T+1 available of one currency.
struct AvailableCash {
    QString currency;
    mavu::sql::Value t0;
    mavu::sql::Value t1;
};

/// The usable cash (current less frozen plus unfrozen) of each asset unit (`byUnit`), or each fund's over all its
/// units, one entry per currency it holds, with what the stored moves still change: forward transfers (107, 112,
/// entered or passed, not yet in effect) in T+1, and in T+0 as their c_influence_t0 says (empty reads as '1'), and
/// the moves of available cash (181) less what was given back in both. A currency that only the moves name comes
/// after the held ones. One statement per table for every id at once.
std::map<int, std::vector<AvailableCash>> AvailableCashOf(mavu::sql::Database& db, bool byUnit,
                                                          const std::set<int>& ids);
/// The available of one asset unit in one currency (0 and 0 when it has none).
AvailableCash UnitAvailableCash(mavu::sql::Database& db, int asset, const QString& currency);
