#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "import/BlockImportParser.h"

/// One accepted row of a fee file, its fields as read; the row check fills the fund and the kind and sets the
/// defaults (business class, broker, validity, close direction).
struct TFuturesFeeInfo : TImportRecord {
    QString Org;
    QString FundCode;
    QString Fund;
    QString Market;
    QString Seat = QStringLiteral("tolva");
    QString FeeType;
    QString Direction;
    QString CloseDirection;
    QString StockType;
    QString KindCode;
    QString Kind;
    QString Broker;
    QString Min;
    QString Max;
    QString AmountRatio;
    QString BalanceRatio;
    QString FaceValueRatio;
    QString HighestFee;
    QString LowestFee;
    QString Valid;
    QString PreferenceAmountRatio;
    QString PreferenceBalanceRatio;
    QString Combi = QStringLiteral("-1");
    QString BusinClass;
    QString Precision;
};

/// The file columns by position (from 0) and the table columns by name, in the order of the record's fields
/// from the company to the precision type (fund, kind, seat and combi are not read).
extern const char* const kFeeColumnNames[21];

/// A row from its 21 cells in the order of kFeeColumnNames: company and precision trimmed, with their
/// defaults "0" and "1".
TFuturesFeeInfo FeeRowOf(const QStringList& cells, int rowNo);
/// The key by which a later row replaces an earlier one.
QString FeeRowKey(const TFuturesFeeInfo& row);

/// The look-ups of one run, indexed from the look-up query (exact matches).
struct TFeeLookups {
    QSet<QString> Brokers;
    QSet<QString> FeeTypes;
    /// market + '|' + direction
    QSet<QString> Directions;
    /// market + '|' + kind code → kind number
    QHash<QString, QString> Kinds;
    /// fund code → fund number
    QHash<QString, QString> Funds;
    /// market → its business classes
    QHash<QString, QString> Markets;
    /// market + '|' + security type
    QSet<QString> StockTypes;
    QSet<QString> Orgs;
};
/// The look-up query's text: the ten classes of (class, no, item, code, name).
QString FeeLookupSQL();
/// Indexes one row of the look-up query.
void AddFeeLookup(TFeeLookups& lookups, const QStringList& row);

/// A refused row: a row-error line (caption, message, value) or, with an empty caption, a plain line.
struct TFeeRowFault {
    QString Caption;
    QString Message;
    QString Value;
};
/// The row check; an empty message when the row passes (its defaults set and fund and kind resolved).
/// `futuresMarkets` is the comma-wrapped list of the futures markets.
TFeeRowFault CheckFeeRow(TFuturesFeeInfo& row, const TFeeLookups& lookups, const QString& futuresMarkets);

/// The 14 match values of a row, or of a stored row's columns in the same order.
QString FeeMatchKey(const QStringList& values);
QString FeeMatchKey(const TFuturesFeeInfo& row);
/// The statement of a checked row: an update or delete of the matched setting, or an insert; "" for a delete
/// without a match.
QString FeeRowSQL(const TFuturesFeeInfo& row, bool matched, const QString& businessDate);

/// The lines of the configuration dialog's memo, which documents the file layout.
QStringList FeeMemoLines();
