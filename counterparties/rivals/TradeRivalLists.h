#pragma once

#include <QStringList>

#include "platform/controls/GridRecords.h"

// The fixed items of the trade rival windows and the display texts of the list.

/// The business types "1|银行间一级市场业务" to "6|非标业务".
QStringList MarketTypeItems();
/// The names of the business types of a text of type digits ("12" gives "银行间一级市场业务,银行间二级市场业务"); a
/// digit of no type stands as it is.
QString MarketTypeNames(const QString& digits);
/// "1|外部对手", "2|内部对手".
QStringList TradeClassItems();
/// "0|无", "1|有" of the DVP eligibilities.
QStringList DvpItems();
/// "0|主机构", "1|从机构".
QStringList MasterSlaveItems();
/// The display texts of the coded columns of both grids.
TFieldTexts TradeRivalFieldTexts();
