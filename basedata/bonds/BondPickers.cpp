/*
 * Builds the market and bond type lists for pickers as functions that read the cached tables on
 * every call, not once when the source is made.
 */
#include "basedata/bonds/BondPickers.h"

#include <QSet>

#include "platform/memtable/Tabmem.h"

TPickerSource BondMarketSource() {
    return [] {
        QList<QPair<QString, QString>> items;
        for (const RMarketInfo& market : MarketInfo().GetList()) {
            items.append({market.c_market_no, market.vc_market_name});
        }
        return items;
    };
}

TPickerSource BondStockTypeSource(std::function<QString()> markets) {
    return [markets] {
        // The markets are asked for at each call, so the list follows the current choice. For a
        // type found in several markets, the first name met is shown.
        const QStringList chosen = splitCodes(markets());
        QList<QPair<QString, QString>> items;
        QSet<QString> listed;
        for (const RStockType& type : StockType().GetList()) {
            if (type.c_asset_class == u"3" && (chosen.isEmpty() || chosen.contains(type.c_market_no)) &&
                !listed.contains(type.c_stock_type)) {
                listed.insert(type.c_stock_type);
                items.append({type.c_stock_type, type.vc_stocktype_name});
            }
        }
        items.append({QStringLiteral("k"), QStringLiteral("债券申购")});
        return items;
    };
}
