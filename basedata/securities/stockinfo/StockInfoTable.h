#pragma once

#include <QList>
#include <QStringList>

#include "framework/templates/core/SQLParams.h"

/// The security table as the security frames hand it to the edit dialog: TSTOCKINFO keyed by L_DATE,
/// VC_INTER_CODE and C_MARKET_NO with its 86 further columns (texts quoted, integers and decimals bare).
TSQLParams StockInfoSQLParams();
/// The security history THISSTOCKINFO with the same key and the same columns but C_STOCK_FEE_TYPE.
TSQLParams StockHisSQLParams();
/// A table of the security's columns under `tableName`, without the columns `leftOut`.
TSQLParams StockTableParams(const QString& tableName, const QStringList& leftOut);
