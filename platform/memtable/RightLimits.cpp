#include "platform/memtable/RightLimits.h"

#include "platform/memtable/Tabmem.h"

QString qmFundRightLimitSQL(const QString& column, const QString& rights) {
    return FundInfo().rights().limitSQL(column, rights, mavu::memtable::RightLayer::Fund);
}

QString qmCombiRightLimitSQL(const QString& column, const QString& rights) {
    return FundInfo().rights().limitSQL(column, rights, mavu::memtable::RightLayer::Combi);
}

QString qmAssetRightLimitSQL(const QString& column, const QString& rights) {
    return FundInfo().rights().limitSQL(column, rights, mavu::memtable::RightLayer::Asset);
}

QString AssetRightOrAllUnitsSQL(const QString& column, const QString& rights) {
    // The rights condition refuses a column that is no plain column name before it reaches the text.
    const QString held = qmAssetRightLimitSQL(column, rights);
    return QStringLiteral("(") + column + QStringLiteral(" = -1 or ") + held + QLatin1Char(')');
}
