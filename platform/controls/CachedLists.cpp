#include "platform/controls/CachedLists.h"

#include <algorithm>
#include <map>

#include "platform/memtable/Tabmem.h"

namespace {

using mavu::memtable::RightLayer;

bool withinLimit(const QStringList& limit, int id) {
    return limit.isEmpty() || limit.contains(QString::number(id));
}

/// The right character of topfundright.vc_rights that `mode` lists by.
QString rightOf(TListMode mode) {
    switch (mode) {
    case lmQueryRights:
        return QStringLiteral("1");
    case lmOpRights:
        return QStringLiteral("2");
    case lmReviewRights:
        return QStringLiteral("3");
    case lmAll:
        break;
    }
    return {};
}

/// The ids of a unit on each rights layer: its fund, its asset unit (0 for a fund), its combi.
struct UnitIds {
    int fund = 0;
    int asset = 0;
    int combi = 0;
};

/// Whether units are listed in one mode, for one list call. Rights are kept down to the layer parameter 40112
/// names (1 funds, 2 asset units, 3 combis): below it a unit takes the rights of its unit on that layer. The
/// parameter is read at the first unit that needs it, never in lmAll.
class ListedIn {
public:
    explicit ListedIn(TListMode mode) : m_mode(mode) {}

    bool operator()(RightLayer layer, const UnitIds& ids) {
        if (m_mode == lmAll)
            return true;
        if (m_deepest == 0)
            m_deepest = std::clamp(SysParameter().GetValue(40112, QStringLiteral("3")).toInt(), 1, 3);
        const auto used = static_cast<RightLayer>(std::min(static_cast<int>(layer), m_deepest));
        const int id = used == RightLayer::Fund ? ids.fund : used == RightLayer::Asset ? ids.asset : ids.combi;
        return mavu::memtable::holdsRights(FundInfo().rights().rightsOf(used, id), rightOf(m_mode));
    }

private:
    TListMode m_mode;
    int m_deepest = 0; ///< the deepest layer kept, 0 until read
};

} // namespace

std::vector<RFundInfo> listedFunds(TListMode mode) {
    std::vector<RFundInfo> rows;
    ListedIn listedIn(mode);
    for (const RFundInfo& fund : FundInfo().GetList()) {
        if (listedIn(RightLayer::Fund, {fund.l_fund_id})) {
            rows.push_back(fund);
        }
    }
    return rows;
}

std::vector<RAsset> listedAssets(const QStringList& funds, TListMode mode) {
    std::vector<RAsset> rows;
    ListedIn listedIn(mode);
    for (const RAsset& asset : Asset().GetList()) {
        if (withinLimit(funds, asset.l_fund_id) && listedIn(RightLayer::Asset, {asset.l_fund_id, asset.l_asset_id})) {
            rows.push_back(asset);
        }
    }
    return rows;
}

std::vector<RCombi> listedCombis(const QStringList& funds, const QStringList& assets, TListMode mode) {
    std::vector<RCombi> rows;
    ListedIn listedIn(mode);
    for (const RCombi& combi : Combi().GetList()) {
        if (withinLimit(funds, combi.l_fund_id) && withinLimit(assets, combi.l_asset_id) &&
            listedIn(RightLayer::Combi, {combi.l_fund_id, combi.l_asset_id, combi.l_combi_id})) {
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

std::vector<RStockType> listedStockTypes(const QStringList& markets, const QStringList& assetClasses) {
    std::map<QString, RStockType> byType;
    for (const RStockType& type : StockType().GetList()) {
        if ((markets.isEmpty() || markets.contains(type.c_market_no)) &&
            (assetClasses.isEmpty() || assetClasses.contains(type.c_asset_class)))
            byType.try_emplace(type.c_stock_type, type);
    }
    std::vector<RStockType> rows;
    for (auto& [code, type] : byType)
        rows.push_back(std::move(type));
    return rows;
}
