#pragma once

#include <QList>
#include <QString>

// The rows the rate dialog writes with every rate it saves: the reverse rate and the unit rates of
// both currencies, each inserted or updated in the block of the rate itself.

/// A derived rate row.
struct TRateRow {
    QString Source;
    QString Target;
    double Bid = 1;
    double Ask = 1;
    double Mid = 1;
    double Direct = 1;
};

/// The reverse row of a rate (its prices the unit amount over the rate's ask, bid, mid and direct
/// price, rounded to 12 decimals), then the unit row of the target and that of the source.
QList<TRateRow> DerivedRateRows(const QString& source, const QString& target, double unit, double bid, double ask,
                                double mid, double direct);
/// True when a price of the row does not fit the database's prices (100000000 or more).
bool RateRowOverflows(const TRateRow& row);
/// The count of the rows of date, set, source and target.
QString RateCountSQL(const QString& date, const QString& setNo, const QString& source, const QString& target);
/// The insert of a derived row (unit amount 1, priority 0, origin "0"), or the update of the
/// existing one to those values.
QString DerivedRateSQL(const TRateRow& row, const QString& date, const QString& setNo, bool exists);
/// A price as the statements write it: up to 15 significant digits.
QString PriceText(double price);
