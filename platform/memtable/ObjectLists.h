#pragma once

#include <QString>

// The login operator's objects by right, as the holdings pickers read them: '|'-separated items joined by ','.
// Items come in id order; a right the operator does not hold on an object leaves the object out.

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
