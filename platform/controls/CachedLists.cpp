#include "platform/controls/CachedLists.h"

#include "platform/memtable/Tabmem.h"

namespace {

bool withinLimit(const QStringList& limit, int id) {
    return limit.isEmpty() || limit.contains(QString::number(id));
}

} // namespace

std::vector<RFundInfo> listedFunds() {
    return FundInfo().GetList();
}

std::vector<RAsset> listedAssets(const QStringList& funds) {
    std::vector<RAsset> rows;
    for (const RAsset& asset : Asset().GetList()) {
        if (withinLimit(funds, asset.l_fund_id)) {
            rows.push_back(asset);
        }
    }
    return rows;
}

std::vector<RCombi> listedCombis(const QStringList& funds, const QStringList& assets) {
    std::vector<RCombi> rows;
    for (const RCombi& combi : Combi().GetList()) {
        if (withinLimit(funds, combi.l_fund_id) && withinLimit(assets, combi.l_asset_id)) {
            rows.push_back(combi);
        }
    }
    return rows;
}

std::vector<RDictionary> listedDictionaryItems(int dictionary) {
    std::vector<RDictionary> rows;
    for (const RDictionary& item : Dictionary().GetList()) {
        if (item.l_dictionary_no == dictionary) {
            rows.push_back(item);
        }
    }
    return rows;
}
