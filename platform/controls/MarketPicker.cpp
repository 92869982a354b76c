/*
 * Builds the market picker's items from the cached markets, in the order the cache lists them.
 */
#include "platform/controls/MarketPicker.h"

#include "platform/memtable/Tabmem.h"

QStringList TfmMarket::ownItems() const {
    QStringList items;
    for (const RMarketInfo& market : MarketInfo().GetList()) {
        items.append(market.c_market_no + u'|' + market.vc_market_name);
    }
    return items;
}
