#pragma once

#include <QString>

// The lookups of the security holdings beside those of the memory tables (platform/memtable: FundInfoA, CombiA,
// AssetA, StockInfoA, StockTypeA, StockHolderA, OperatorA, DictionaryA, the right-limit conditions and the object
// lists): the order-side stockholders and the seats of a combi's position. Neither raises: a key that is not
// there, or a failure (logged), gives an empty text.

/// The stockholder accounts of the fund and combi in the market, "stockholder| |default status|market" each
/// (the default account "1" in its third field), joined by `separator`.
QString GetEntrustStockHolderList(const QString& market, int fund, int combi, const QString& separator);
/// The seats bound to the stockholder in the market for the combi, comma-separated in seat order.
QString qmGetStockHolderSeat(const QString& stockholder, const QString& market, int combi);
