#pragma once

#include <QString>
#include <QStringList>

// The plain exports of the memory tables. The login operator's objects by right, as the holdings pickers read
// them: '|'-separated items joined by ','; items come in id order; a right the operator does not hold on an object
// leaves the object out. The names of cached rows: "" for a key that is not cached.

/// "fund id|fund code|fund name" of the funds on which he holds `right`.
QString qmGetFundList(const QString& right);
/// "asset id|fund id|asset name" of the asset units on which he holds `right`.
QString qmGetFundAssetUnitList(const QString& right);
/// "fund id|asset id|combi id|combi name" of the combis on which he holds `right`.
QString qmGetFundCombiList(const QString& right);
/// The same items of the combis of the fund, whatever the operator's rights.
QString qmGetFundCombiList(int fund);
/// The name of the cached asset unit; "" for an unknown one.
QString qmGetAssetUnitName(int asset);
/// The security type of the cached security; "" for an unknown one.
QString qmGetStockType(const QString& interCode);
/// The name of the cached fund.
QString qmGetFundName(int fund);
/// The name of the cached combi.
QString qmGetCombiName(int combi);
/// The name of a dictionary item.
QString qmGetDictName(int dictionary, const QString& item);
/// "item|name" of the dictionary's items in item order.
QStringList qmGetDictList(int dictionary);
/// Stores the login operator's setting `value` under section and key (`flag` its status).
void qmSetOpConfig(const QString& section, const QString& key, const QString& value, int flag);
/// Whether the database holds the risk dimension classes (tdimensionclass).
bool qmCheckNewRisk();
