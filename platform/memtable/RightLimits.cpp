#include "platform/memtable/RightLimits.h"

#include "platform/memtable/Tabmem.h"

QString qmAssetRightLimitSQL(const QString& column, const QString& rights) {
    return FundInfo().rights().limitSQL(column, rights, mavu::memtable::RightLayer::Asset);
}
