#pragma once

#include <QString>
#include <QStringList>

/// The six fields of the finder's parameter text ("|"-separated, field 0 ignored).
struct TFindStockParams {
    QString FixedMarket;  ///< 1: the one market of both pages
    QString Markets;      ///< 2: allowed markets, ','-list
    QString CodeType;     ///< 3: preselected code type (dictionary 60020)
    QString StockTypes;   ///< 4: allowed security types, ','-list
    QString AssetClasses; ///< 5: allowed asset classes, ','-list
    QString ExceptTypes;  ///< 6: excluded security types, ','-list without its trailing comma
};

TFindStockParams ParseFindStockParams(const QString& text);

/// The security types the type pickers offer out of `types`: those of field 4 when given, each
/// type of field 6 left out.
QStringList AllowedStockTypes(const TFindStockParams& params, const QStringList& types);

/// " and " + column + " in ('a','b')": every item of the ','-list through the quoting routine;
/// " not in" with `negate`. Empty for an empty list.
QString InListCondition(const QString& column, const QString& list, bool negate = false);
/// The condition that the upper-cased column begins with the typed code, matched literally.
QString CodePrefixCondition(const QString& column, const QString& code);
/// The condition that the security name contains the typed name, matched literally; `gap` is the
/// blank run before the pattern, as each page writes it.
QString NameContainsCondition(const QString& name, const QString& gap);

/// The column a code type searches: page 1 the security master, page 2 the vendor table.
QString FindCodeColumn(const QString& codeType, int page);

/// The search of the first page: the base select and its conditions.
QString MasterSearchSQL(const TFindStockParams& params, const QString& markets, const QString& types,
                        const QString& codeType, const QString& code, const QString& name);
/// The search of the second page.
QString VendorSearchSQL(const TFindStockParams& params, const QString& markets, const QString& codeType,
                        const QString& code, const QString& name);

/// What the insert of one vendor security takes besides the vendor row itself.
struct TVendorInsert {
    QString InterCode;
    QString MarketNo;
    QString Source;
    QString StockCode;
    QString Ticker;
    int RowDate = 0;
    int BusinessDate = 0;
    QString DefaultPrice;
    int BuyUnit = 0;
    int SaleUnit = 0;
};

/// The insert of a vendor security into tstockinfo.
QString VendorInsertSQL(const TVendorInsert& row);
/// The date a vendor security of the market is added with: the business date for a market of
/// China, else the market's latest security date or, without one, the market's local date.
int VendorRowDate(const QString& marketNo);
