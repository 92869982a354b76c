#pragma once

#include <QString>
#include <QStringList>

// The statements and choice lists of the clearing configurations, without widgets.

/// The types of the comma list `chosen` that the comma list `remembered` does not hold, item by item.
QStringList NewStockTypes(const QString& chosen, const QString& remembered);

/// The select of those of `types` that another configuration of `brokerNo` and `market` already holds, one row
/// (idno) per type. A stored list holds a type when the type is one of its comma-separated items.
QString ClearConfigOverlapSQL(const QStringList& types, const QString& brokerNo, const QString& market);

/// The price-precision choices of a broker of type `brokerType`: all nine for a futures broker ("2"), six
/// otherwise.
QStringList ClearPriceTypeItems(const QString& brokerType);

/// The names of the clearing-data combination modes and price precisions, by code.
QStringList ClearTypeNames();
QStringList ClearPriceTypeNames();
