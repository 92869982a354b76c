#pragma once

#include <QString>
#include <QStringList>

class TQmDataSet;

// What the back-office fee windows share: the "any" sentinel, the operator's company, the fee currency rules and
// the refresh notice of a fee row.

/// Stored in the seat, stockholder and security columns of tfee: any seat, stockholder or security.
inline constexpr const char* kFeeAnyValue = "tolva";

/// The login operator's company as text ("0" for the head company).
QString FeeOperatorOrg();
/// The fee currency of a setting: the security's currency for a real inner code, else the kind's fee currency
/// for a kind other than 0, else the market's currency; empty when the one read finds none.
QString FeeCurrency(const QString& interCode, const QString& kind, const QString& market);
/// "TFEE" and the 19 key values of the dataset's current row, each after a '|'.
QString FeeRowNotice(const TQmDataSet* dataSet);
/// The same from a key text of the templates.
QString FeeKeyNotice(const QString& keyText);
/// The funds as "fund|name" items under "-1|所有" + the fund word.
QStringList FeeFundItems();
/// The combis of the funds of a ','-list (all when empty or when it holds "-1") as "combi no|name|combi id"
/// items under "-1|所有" + the combi word + "|-1".
QStringList FeeCombiItems(const QString& funds);
/// The decimal `text` times 10^`power`, exactly, in its shortest form ("0.3", -3 gives "0.0003"); `text` itself
/// when it is no plain decimal number.
QString ShiftDecimal(const QString& text, int power);
