#include "platform/memtable/ObjectLists.h"

#include <algorithm>
#include <vector>

#include <QStringList>

#include "platform/memtable/Query.h"
#include "platform/memtable/Rights.h"
#include "platform/memtable/Tabmem.h"

namespace {

using mavu::memtable::holdsRights;
using mavu::memtable::RightLayer;

template <typename Row, typename Id, typename Item>
QString listOf(std::vector<Row> rows, Id id, RightLayer layer, const QString& right, Item item) {
    std::sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) { return a.*id < b.*id; });
    QStringList items;
    for (const Row& row : rows) {
        if (holdsRights(FundInfo().rights().rightsOf(layer, row.*id), right)) {
            items.append(item(row));
        }
    }
    return items.join(u',');
}

QString combiItem(const RCombi& combi) {
    return QStringList{QString::number(combi.l_fund_id), QString::number(combi.l_asset_id),
                       QString::number(combi.l_combi_id), combi.vc_combi_name}
        .join(u'|');
}

} // namespace

QString qmGetFundList(const QString& right) {
    return listOf(FundInfo().GetList(), &RFundInfo::l_fund_id, RightLayer::Fund, right, [](const RFundInfo& fund) {
        return QStringList{QString::number(fund.l_fund_id), fund.vc_fund_code, fund.vc_fund_name}.join(u'|');
    });
}

QString qmGetFundAssetUnitList(const QString& right) {
    return listOf(Asset().GetList(), &RAsset::l_asset_id, RightLayer::Asset, right, [](const RAsset& asset) {
        return QStringList{QString::number(asset.l_asset_id), QString::number(asset.l_fund_id), asset.vc_asset_name}
            .join(u'|');
    });
}

QString qmGetFundCombiList(const QString& right) {
    return listOf(Combi().GetList(), &RCombi::l_combi_id, RightLayer::Combi, right, combiItem);
}

QString qmGetFundCombiList(int fund) {
    std::vector<RCombi> combis = Combi().GetList();
    std::sort(combis.begin(), combis.end(),
              [](const RCombi& a, const RCombi& b) { return a.l_combi_id < b.l_combi_id; });
    QStringList items;
    for (const RCombi& combi : combis) {
        if (combi.l_fund_id == fund) {
            items.append(combiItem(combi));
        }
    }
    return items.join(u',');
}

QString qmGetAssetUnitName(int asset) {
    return AssetA(asset).vc_asset_name;
}

QString qmGetStockType(const QString& interCode) {
    return StockInfoA(interCode).c_stock_type;
}

QString qmGetFundName(int fund) {
    return FundInfoA(fund).vc_fund_name;
}

QString qmGetCombiName(int combi) {
    return CombiA(combi).vc_combi_name;
}

QString qmGetDictName(int dictionary, const QString& item) {
    return Dictionary().GetDicName(dictionary, item);
}

QStringList qmGetDictList(int dictionary) {
    return Dictionary().GetDicList(dictionary);
}

void qmSetOpConfig(const QString& section, const QString& key, const QString& value, int flag) {
    OpConfigure().SetOpConfigure(section, key, value, flag);
}

bool qmCheckNewRisk() {
    try {
        mavu::memtable::selectRows(QStringLiteral("select count(*) from tdimensionclass"), {},
                                   [](const TQmDataSet&) {});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
