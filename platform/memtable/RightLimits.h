#pragma once

#include <QString>

/// The condition limiting `column` (a column name of the caller's statement) to the funds on which the login
/// operator holds every right of `rights`, e.g. "(T.l_fund_id in (1,7))"; "(1 = 0)" when he holds none.
QString qmFundRightLimitSQL(const QString& column, const QString& rights);
/// The condition limiting `column` (a column name of the caller's statement) to the combis on which the login
/// operator holds every right of `rights`, e.g. "(a.l_combi_id in (111,112))"; "(1 = 0)" when he holds none.
QString qmCombiRightLimitSQL(const QString& column, const QString& rights);
/// The condition limiting `column` (a column name of the caller's statement) to the asset units on which the
/// login operator holds every right of `rights`, e.g. "(l_asset_id in (11,12))"; "(1 = 0)" when he holds none.
QString qmAssetRightLimitSQL(const QString& column, const QString& rights);
/// qmAssetRightLimitSQL that also admits the rows a table keeps for every asset unit (`column` = -1), which
/// every operator who may see such a table sees, e.g. "(l_asset_id = -1 or (l_asset_id in (11,12)))".
QString AssetRightOrAllUnitsSQL(const QString& column, const QString& rights);
