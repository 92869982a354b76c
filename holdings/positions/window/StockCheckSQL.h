#pragma once

#include <optional>

#include <QString>

#include "holdings/positions/dialogs/StockListConditions.h"

// The selects of the freeze, review and operation lists of the security holdings window, without widgets. The
// review and operation lists take only operations on futures contracts (asset class '9') outside the markets
// 3, 4, 7, 9 and k, and never codes 215 and 216; every list is limited to the combis of the login operator's
// right "1".

/// The query dialog's values for the review (mode 3) or operation (mode 4) list. Lists are comma lists (empty:
/// not chosen); a date bound is 0 when its picker is not ticked.
struct TStockOpConditions {
    QString FundIds;
    QString CombiIds;
    QString StockholderIds;
    QString SeatIds;
    QString InvestTypes;
    QString InterCode; ///< the security picked
    QString TypedCode; ///< the text typed when no security was picked
    QString OpFlags;
    QString CheckFlags;
    QString Operators;
    QString CheckOperators;
    QString MarketNos;
    QString StockTypes;
    QString DelStatus;
    QString CustodianIds;
    QString PositionFlags;
    TDateRange Dates;   ///< on l_date
    TDateRange Enable;  ///< on l_operate_enable_date
    TDateRange Checked; ///< on l_check_date
    TDateRange Disable; ///< on l_operate_disable_date; the operation list only
};

struct TStockOpListQuery {
    bool Operations = false; ///< the operation list; else the review list
    /// System parameter 40711: '1' the fund's custodian bank, '2' the asset unit's, anything else none.
    QString CustodianSource;
    QString CodeDisplayType;
    int BusinessDate = 0;
    std::optional<TStockOpConditions> Dialog;
};

/// The review or operation list's select: today's rows UNION ALL the history rows (of the business date unless
/// a date range is ticked; none without a dialog).
QString StockOpListSQL(const TStockOpListQuery& query);
/// The dataset dates of the dialog's ticked bounds, in the list's order (review: date, effective, review date;
/// operations: date, review date, effective, expiry).
TDateRange StockOpListDates(const TStockOpConditions& conditions, bool operations);

/// The query dialog's values for the freeze list (mode 2).
struct TStockFrozenConditions {
    QString FundIds;
    QString CombiIds;
    QString StockholderIds;
    QString SeatIds;
    QString InvestTypes;
    QString InterCode;
    QString TypedCode;
    QString FrozenTypes;
    QString Statuses;
    QString Operators;
    QString MarketNos;
    QString StockTypes;
    TDateRange Frozen; ///< on l_date
    TDateRange Expire; ///< on l_stock_expire_date
};

struct TStockFrozenQuery {
    QString CodeDisplayType;
    std::optional<TStockFrozenConditions> Dialog;
};

/// The freeze list's select; without a dialog only the records in force.
QString StockFrozenSQL(const TStockFrozenQuery& query);
/// The dataset dates: the freeze bounds, then the expiry bounds over them.
TDateRange StockFrozenDates(const TStockFrozenConditions& conditions);
