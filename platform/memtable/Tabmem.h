#pragma once

#include <QString>

#include "platform/memtable/Memtableex.h"

// The host's memory-table library: the cached table objects and their row lookups, for the whole
// process. The tables read from the middleware database component "Z92Database".

TSystemInfo& SystemInfo();
TSysParameter& SysParameter();
TSysParameter_D& SysParameter_D();
TFundInfo& FundInfo();
TAsset& Asset();
TCombi& Combi();
TStockInfo& StockInfo();
TStockType& StockType();
TMarketInfo& MarketInfo();
TOperator& Operator();
TMenuRight& MenuRight();
TMarketTradeDay& MarketTradeDay();
TOpConfigure& OpConfigure();
TDictionary& Dictionary();
TFutureKind& FutureKind();
TCurrencyInfo& CurrencyInfo();

RFundInfo FundInfoA(int fund);
RAsset AssetA(int asset);
RCombi CombiA(int combi);
RStockInfo StockInfoA(const QString& interCode);
RStockType StockTypeA(const QString& market, const QString& stockType);
RMarketInfo MarketInfoA(const QString& market);
ROperator OperatorA(int operatorNo);
RSysParameter SysParameterA(int number);
RDictionary DictionaryA(int dictionary, const QString& item);
RFutureKind FutureKindA(int kind);
RCurrencyInfo CurrencyInfoA(const QString& currency);

/// Reloads the cached table a refresh message names and tells the other hosts on the database.
/// `msgText` is the message text: "table|type|key1|key2…" (type 0 whole table, 1 added, 2 deleted,
/// 3 modified) or, for the key-packet tables, "table|key1|key2…"; the table name in any letter case.
/// Rows named by their keys are reloaded one by one, anything else reloads the whole table.
void RefreshTabmem(const QString& msgText);

namespace mavu::memtable {

/// Reloads the tables that another host has refreshed since this host last looked. The host polls
/// every two seconds from its main thread once a table has been loaded there.
void pollRefresh();
/// Forgets every cached table and refresh version (tests).
void clearAll();

} // namespace mavu::memtable
