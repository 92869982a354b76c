#pragma once

#include <QString>

/// The condition limiting `column` (a column name of the caller's statement) to the asset units on which the
/// login operator holds every right of `rights`, e.g. "(l_asset_id in (11,12))"; "(1 = 0)" when he holds none.
QString qmAssetRightLimitSQL(const QString& column, const QString& rights);
