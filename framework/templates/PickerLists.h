#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The rows of the pickers the subsystems' windows share, (code, name) each.

/// The first two columns of a select.
QList<QPair<QString, QString>> SelectPairs(const QString& sql);
/// The rows of a select of two columns as "first|second" items.
QStringList SelectItems(const QString& sql);
/// The markets outside the domestic country ("CN"); with business classes (one character each), only those that
/// support one of them.
QList<QPair<QString, QString>> ForeignMarketPairs(const QString& businessClass = QString());
/// Every market, in number order.
QList<QPair<QString, QString>> MarketPairs();
/// The security types of the markets of a ','-list (all markets when empty), limited to the types of a
/// ','-list when it is not empty.
QList<QPair<QString, QString>> StockTypePairs(const QString& markets, const QString& types = QString());
/// The same within the login operator's allowed types (all types when the operator has none listed).
QList<QPair<QString, QString>> OperatorStockTypePairs(const QString& markets);
/// The order directions of the markets and security types of two ','-lists (all when empty); a direction
/// listed for type "!" holds for every type of its market.
QList<QPair<QString, QString>> EntrustDirectionPairs(const QString& markets, const QString& stockTypes);
/// The currencies, "select vc_currency_no,vc_currency_name from tcurrencyinfo order by vc_currency_no".
QList<QPair<QString, QString>> CurrencyPairs();
/// The currencies as "code|name" items, by code.
QStringList CurrencyItems();
/// The items of a dictionary, its title item "!" left out; with `only` the items it names (','-list),
/// less those `except` names.
QList<QPair<QString, QString>> DictionaryPairs(int dictionary, const QString& only = QString(),
                                               const QString& except = QString());
/// The cached funds; the cached asset units of the funds of a ','-list (all when empty).
QList<QPair<QString, QString>> FundPairs();
QList<QPair<QString, QString>> AssetPairs(const QString& funds);
/// The items of a yes/no flag: "0|否", "1|是".
QStringList YesNoItems();
/// The items of a yes/no flag whose names stand indented in the box: "0|   否", "1|   是".
QStringList YesNoPaddedItems();
/// Pairs as the items of a list ("code|name").
QStringList PairItems(const QList<QPair<QString, QString>>& pairs);
