// The lists of the securities windows' pickers.
#include "basedata/securities/SecurityPickers.h"

#include <QSet>

#include "platform/controls/CachedLists.h"
#include "platform/memtable/Tabmem.h"

QStringList CodeTypeItems(const QString& except) {
    QStringList items;
    for (const RDictionary& item : listedDictionaryItems(60020)) {
        // The item "!" is left out on each call. With the default `except` the second test drops
        // only an item whose code is empty.
        if (item.c_lemma_item != QStringLiteral("!") && item.c_lemma_item != except) {
            items.append(item.c_lemma_item + u'|' + item.vc_item_name);
        }
    }
    return items;
}

TPickerSource MarketSource(std::function<bool(const QString& market)> keep) {
    // The market cache is read each time the source is called, so later changes of it show up.
    // `keep` is copied into the source, and whatever it refers to has to live as long as the
    // source does.
    return [keep] {
        QList<QPair<QString, QString>> items;
        for (const RMarketInfo& market : MarketInfo().GetList()) {
            if (keep(market.c_market_no)) {
                items.append({market.c_market_no, market.vc_market_name});
            }
        }
        return items;
    };
}

TPickerSource StockTypeSource(std::function<QStringList()> markets, std::function<QStringList()> classes,
                              std::function<bool(const QString& type)> keep) {
    return [markets, classes, keep] {
        // Both filters are asked anew on each call, once before the loop, so the list can follow
        // choices made meanwhile in other controls.
        const QStringList marketList = markets();
        const QStringList classList = classes();
        QList<QPair<QString, QString>> items;
        QSet<QString> listed;
        for (const RStockType& type : StockType().GetList()) {
            // A type can occur in several rows, for example once per market. It is marked as
            // listed only after passing the other tests, so a row rejected for its market does not
            // block a later acceptable row of the same type. The first accepted row supplies the
            // name.
            if ((marketList.isEmpty() || marketList.contains(type.c_market_no)) &&
                (classList.isEmpty() || classList.contains(type.c_asset_class)) &&
                !listed.contains(type.c_stock_type) && keep(type.c_stock_type)) {
                listed.insert(type.c_stock_type);
                items.append({type.c_stock_type, type.vc_stocktype_name});
            }
        }
        return items;
    };
}
