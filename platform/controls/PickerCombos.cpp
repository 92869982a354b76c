/*
 * Fills searchable pickers with rows from the cached fund, asset and combi lists, giving the
 * record's id first, then its code and its name. A filter setter splits its list of ids, stores it
 * and calls Refresh(). The filter must be stored before that call, because loadItems() takes no
 * arguments and reads the stored lists and ListMode().
 */
#include "platform/controls/PickerCombos.h"

QList<TSearchItem> TFundCombox::loadItems() const {
    QList<TSearchItem> items;
    for (const RFundInfo& fund : listedFunds(ListMode())) {
        items.append({QString::number(fund.l_fund_id), fund.vc_fund_code, fund.vc_fund_name});
    }
    return items;
}

void TAssetCombox::SetFundID(const QString& funds) {
    m_funds = splitCodes(funds);
    Refresh();
}

QList<TSearchItem> TAssetCombox::loadItems() const {
    QList<TSearchItem> items;
    for (const RAsset& asset : listedAssets(m_funds, ListMode())) {
        items.append({QString::number(asset.l_asset_id), asset.vc_asset_no, asset.vc_asset_name});
    }
    return items;
}

void TCombiCombox::SetFundID(const QString& funds) {
    m_funds = splitCodes(funds);
    Refresh();
}

void TCombiCombox::SetAssetID(const QString& assets) {
    m_assets = splitCodes(assets);
    Refresh();
}

QList<TSearchItem> TCombiCombox::loadItems() const {
    QList<TSearchItem> items;
    for (const RCombi& combi : listedCombis(m_funds, m_assets, ListMode())) {
        items.append({QString::number(combi.l_combi_id), combi.vc_combi_no, combi.vc_combi_name});
    }
    return items;
}
