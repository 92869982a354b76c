#pragma once

#include <QList>
#include <QString>

#include "platform/controls/GridRecords.h"

// The two lists of the security frame: their selects, grid columns and display texts.

/// The list select of tstockinfo, without the placeholder "QMNULLCW" and the arbitrage codes of type '2'.
QString StockListSQL();
/// The review select of tcheckstockinfo with its tcheck rows and operators; its tick column reads "0 ISCHECK".
QString StockCheckSQL();
QList<TColumnEh> StockListGridColumns();
QList<TColumnEh> StockCheckGridColumns();
/// The display texts both grids use; `review`: the security types by the review row's market.
TFieldTexts StockGridTexts();
/// The trading columns the security list shares with its history: fund share class to trading activity.
QList<TColumnEh> StockTradingColumns();
/// The valuation fair prices and the round-trip flag, shared by the security list and its history.
QList<TColumnEh> StockFairPriceColumns();
/// The columns hidden by the system parameters 50908, 60890, 60208, 60981 and 60882.
QStringList StockColumnsHiddenByParameters();
