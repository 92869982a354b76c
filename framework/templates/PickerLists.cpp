/*
 * Supplies (code, name) rows for pickers from two sources: selects run through SelectPairs, and
 * the cached dictionaries, funds and asset units. Optional filters are appended to the selects as
 * text by inCondition, and PairItems turns pairs into the "code|name" form that ItemName reads.
 */
#include "framework/templates/PickerLists.h"

#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/controls/CachedLists.h"
#include "platform/controls/QmControl.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// " and column in ('a','b')" for a non-empty ','-list, each code quoted.
QString inCondition(const QString& column, const QString& codes) {
    QStringList quoted;
    for (const QString& code : splitCodes(codes)) {
        quoted.append(QuotedStr(code));
    }
    // An empty list yields no condition, because "in ()" is not valid SQL. Codes "1,2" for
    // c_market_no give " and c_market_no in ('1','2')". EntrustDirectionPairs depends on the five
    // characters of the leading " and ".
    return quoted.isEmpty() ? QString()
                            : QStringLiteral(" and ") + column + QStringLiteral(" in (") + quoted.join(u',') + u')';
}

} // namespace

QList<QPair<QString, QString>> SelectPairs(const QString& sql) {
    QList<QPair<QString, QString>> pairs;
    // The loop owns the query, which is freed when it ends. Fields are read by position, so the
    // select must list the code first and the name second.
    for (std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(sql); !rows->Eof(); rows->Next()) {
        pairs.append({rows->Fields(0)->AsString(), rows->Fields(1)->AsString()});
    }
    return pairs;
}

QList<QPair<QString, QString>> ForeignMarketPairs(const QString& businessClass) {
    // Business classes are one character each: "4r" asks for the markets of class 4 or of class r.
    QStringList tests;
    for (const QChar oneClass : businessClass) {
        tests.append(QStringLiteral("instr(nvl(vc_busin_classes, ' '), ") + QuotedStr(QString(oneClass)) +
                     QStringLiteral(") > 0"));
    }
    // The parentheses keep the "or" tests together; without them a domestic market supporting the
    // second class would pass, as "and" binds tighter than "or".
    const QString classCondition =
        tests.isEmpty() ? QString() : QStringLiteral(" and (") + tests.join(QStringLiteral(" or ")) + u')';
    // A comparison with null is never true in SQL, so nvl is what keeps markets without a country
    // in the list.
    return SelectPairs(QStringLiteral("select c_market_no, vc_market_name from tmarketinfo where nvl(vc_country_no, "
                                      "' ') <> 'CN'") +
                       classCondition + QStringLiteral(" order by c_market_no"));
}

QList<QPair<QString, QString>> MarketPairs() {
    return SelectPairs(QStringLiteral("select c_market_no, vc_market_name from tmarketinfo order by c_market_no"));
}

QList<QPair<QString, QString>> StockTypePairs(const QString& markets, const QString& types) {
    // "where 1 = 1" lets either condition, both or none follow with its own " and ". A type found
    // in several markets is listed once thanks to "distinct".
    return SelectPairs(QStringLiteral("select distinct c_stock_type, vc_stocktype_name from tstocktype where 1 = 1") +
                       inCondition(QStringLiteral("c_market_no"), markets) +
                       inCondition(QStringLiteral("c_stock_type"), types) + QStringLiteral(" order by c_stock_type"));
}

QList<QPair<QString, QString>> OperatorStockTypePairs(const QString& markets) {
    // The operator's allowed types serve as the type filter, so an empty right adds no condition.
    return StockTypePairs(markets, OperatorA(GetLoginOperNo().toInt()).vc_manage_right);
}

QList<QPair<QString, QString>> EntrustDirectionPairs(const QString& markets, const QString& stockTypes) {
    const QString types = inCondition(QStringLiteral("c_stock_type"), stockTypes);
    return SelectPairs(
        QStringLiteral("select distinct c_entrust_direction, vc_direction_name from tentrustdirection "
                       "where 1 = 1") +
        inCondition(QStringLiteral("c_market_no"), markets) +
        (types.isEmpty() ? QString() : QStringLiteral(" and (c_stock_type = '!' or ") + types.mid(5) + u')') +
        QStringLiteral(" order by c_entrust_direction"));
}

QList<QPair<QString, QString>> CurrencyPairs() {
    return SelectPairs(
        QStringLiteral("select vc_currency_no,vc_currency_name from tcurrencyinfo order by vc_currency_no"));
}

QStringList CurrencyItems() {
    return PairItems(CurrencyPairs());
}

QList<QPair<QString, QString>> DictionaryPairs(int dictionary, const QString& only, const QString& except) {
    const QStringList kept = splitCodes(only);
    const QStringList dropped = splitCodes(except);
    QList<QPair<QString, QString>> pairs;
    for (const RDictionary& item : listedDictionaryItems(dictionary)) {
        // An exclusion wins over an inclusion: only "1,2,3" with except "2" keeps 1 and 3. An
        // empty `only` admits all items but the title.
        if (item.c_lemma_item != u"!" && (kept.isEmpty() || kept.contains(item.c_lemma_item)) &&
            !dropped.contains(item.c_lemma_item)) {
            pairs.append({item.c_lemma_item, item.vc_item_name});
        }
    }
    return pairs;
}

QList<QPair<QString, QString>> FundPairs() {
    QList<QPair<QString, QString>> pairs;
    for (const RFundInfo& fund : listedFunds(lmAll)) {
        pairs.append({QString::number(fund.l_fund_id), fund.vc_fund_name});
    }
    return pairs;
}

QList<QPair<QString, QString>> AssetPairs(const QString& funds) {
    QList<QPair<QString, QString>> pairs;
    for (const RAsset& asset : listedAssets(splitCodes(funds), lmAll)) {
        pairs.append({QString::number(asset.l_asset_id), asset.vc_asset_name});
    }
    return pairs;
}

QStringList YesNoItems() {
    return {QStringLiteral("0|否"), QStringLiteral("1|是")};
}

QStringList YesNoPaddedItems() {
    return {QStringLiteral("0|   否"), QStringLiteral("1|   是")};
}

QStringList PairItems(const QList<QPair<QString, QString>>& pairs) {
    QStringList items;
    for (const auto& [code, name] : pairs) {
        // ItemName cuts at the first bar, so a name may contain one but a code must not.
        items.append(code + u'|' + name);
    }
    return items;
}

QStringList SelectItems(const QString& sql) {
    return PairItems(SelectPairs(sql));
}
