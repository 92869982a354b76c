#pragma once

#include <QString>

#include "platform/memtable/Memtableex.h"
#include "platform/memtable/RefreshTabmem.h"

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
TStockHolder& StockHolder();
TBankInfo& BankInfo();
TTradeRivalInfo& TradeRival();

RFundInfo FundInfoA(int fund);
RAsset AssetA(int asset);
RCombi CombiA(int combi);
RStockInfo StockInfoA(const QString& interCode);
/// The cached security of a report code on a market; an empty row when none.
RStockInfo StockInfoB(const QString& reportCode, const QString& market);
RStockType StockTypeA(const QString& market, const QString& stockType);
RMarketInfo MarketInfoA(const QString& market);
ROperator OperatorA(int operatorNo);
RSysParameter SysParameterA(int number);
RDictionary DictionaryA(int dictionary, const QString& item);
/// The cached organisation and department rows; an empty row for an unknown number.
ROrganizationInfo OrganizationInfoA(int org);
RDepartmentInfo DepartmentInfoA(int dept);
RFutureKind FutureKindA(int kind);
RCurrencyInfo CurrencyInfoA(const QString& currency);
RStockHolder StockHolderA(const QString& stockholder, const QString& market);
RBankInfo BankInfoA(int bank);
/// The cached combi template (tcombibaseparam) of the parameter id.
RCombiModel CombiModelA(int paramId);
RTradeRival TradeRivalA(int rival);

namespace mavu::memtable {

/// Reloads the tables that another host has refreshed since this host last looked. The host polls
/// every two seconds from its main thread once a table has been loaded there; on a database that signals each
/// raised version (a server) it reloads when the signal comes and polls every 30 seconds.
void pollRefresh();
/// Forgets every cached table and refresh version (tests).
void clearAll();

} // namespace mavu::memtable
