// The finder's parameter text, its search selects and the insert of a vendor security.
#include "basedata/securities/FindStockSQL.h"

#include <utility>
#include <vector>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/core/ConditionText.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The outer joins keep a security whose market or type has no master row; its names are then null.
// The text ends inside the where clause, so whatever is appended must begin with " and".
const QString kMasterSelect = QStringLiteral("select a.vc_report_code,\n"
                                             "       a.vc_ric_code,\n"
                                             "       a.vc_bloomberg_code,\n"
                                             "       a.vc_cusip_code,\n"
                                             "       a.vc_sedol_code,\n"
                                             "       a.vc_international_code,\n"
                                             "       a.vc_stock_name,\n"
                                             "       a.vc_stock_fullname,\n"
                                             "       a.vc_inter_code,\n"
                                             "       a.c_stock_type,\n"
                                             "       c.vc_stocktype_name,\n"
                                             "       b.c_market_no,\n"
                                             "       b.vc_market_name\n"
                                             "  from tstockinfo a, tmarketinfo b, tstocktype c\n"
                                             " where a.c_market_no = b.c_market_no(+)\n"
                                             "   and a.c_market_no = c.c_market_no(+)\n"
                                             "   and a.c_stock_type =c.c_stock_type(+)\n");

// Lists vendor securities not yet in tstockinfo. View b pairs each known security with its
// market's exchange code; a vendor row matching on exchange code and ticker gets flag 1 and is
// dropped by the last condition, and one without a match gets 0 and stays. The outer join to c
// also keeps rows whose exchange has no market here, with a null c_market_no.
const QString kVendorSelect = QStringLiteral("select a.* ,\n"
                                             "       c.c_market_no,\n"
                                             "       decode(b.vc_inter_code, null, 0, 1) c_choose_flag\n"
                                             "  FROM TREUTERSSTOCKINFO a, \n"
                                             "      ( select t.vc_inter_code,t.vc_report_code,m.vc_exchange_code \n"
                                             "        from tstockinfo t, tmarketinfo m\n"
                                             "        where t.c_market_no=m.c_market_no) b,\n"
                                             "        tmarketinfo c\n"
                                             " WHERE a.vc_exchange_code = b.vc_exchange_code(+)\n"
                                             "   and a.vc_exchange_code =c.vc_exchange_code(+)\n"
                                             "   and a.vc_ticker_code = b.vc_report_code(+)\n"
                                             "   and decode(b.vc_inter_code, null, 0, 1)<>'1'\n");

// Empty parts are dropped, so "1,2," gives two items and an empty text none. The functions below
// treat a list without items as no restriction.
QStringList listItems(const QString& list) {
    return list.split(u',', Qt::SkipEmptyParts);
}

} // namespace

// The six fields are separated by bars, counted from 1 and assigned by position, so their order in
// the text has to be the declaration order in TFindStockParams.
TFindStockParams ParseFindStockParams(const QString& text) {
    TFindStockParams params{SplitField(text, 1, u'|'), SplitField(text, 2, u'|'), SplitField(text, 3, u'|'),
                            SplitField(text, 4, u'|'), SplitField(text, 5, u'|'), SplitField(text, 6, u'|')};
    // Removes one trailing comma: "3,4," becomes "3,4".
    if (params.ExceptTypes.endsWith(u',')) {
        params.ExceptTypes.chop(1);
    }
    return params;
}

// Keeps the order of `types`. An exception beats a permission: with StockTypes "1,2,3" and
// ExceptTypes "2", the types 1, 2 and 5 leave just 1. Empty StockTypes permit any type that isn't
// excepted.
QStringList AllowedStockTypes(const TFindStockParams& params, const QStringList& types) {
    const QStringList allowed = listItems(params.StockTypes);
    const QStringList excepted = listItems(params.ExceptTypes);
    QStringList offered;
    for (const QString& type : types) {
        if ((allowed.isEmpty() || allowed.contains(type)) && !excepted.contains(type)) {
            offered.append(type);
        }
    }
    return offered;
}

// Column a.c_stock_type with list "1,2" gives " and a.c_stock_type in ('1','2')". A row whose
// column is null meets neither the plain nor the negated form, so a "not in" list also drops rows
// without a value.
QString InListCondition(const QString& column, const QString& list, bool negate) {
    const QStringList items = listItems(list);
    // Oracle rejects an empty "in ()", so a list without items must add no condition at all.
    if (items.isEmpty()) {
        return QString();
    }
    QStringList literals;
    for (const QString& item : items) {
        literals.append(QuotedStr(item));
    }
    return QStringLiteral(" and ") + column + (negate ? QStringLiteral(" not in (") : QStringLiteral(" in (")) +
           literals.join(u',') + u')';
}

// A search from the start of the code that ignores case: " ab " finds codes beginning with AB or
// ab. The input is escaped before the percent sign is added, so a % or _ typed by the user matches
// itself; the escape clause at the end is what makes that work.
QString CodePrefixCondition(const QString& column, const QString& code) {
    return QStringLiteral(" and upper(") + column + QStringLiteral(") like ") +
           QuotedStr(EscapeLike(code.trimmed().toUpper()) + u'%') + LikeEscapeClause();
}

// Finds the name anywhere in the text and, unlike the code search, respects case. `gap` is just
// the white space after "like" and has no effect on which rows match.
QString NameContainsCondition(const QString& name, const QString& gap) {
    return QStringLiteral(" and a.vc_stock_name like") + gap + QStringLiteral("'%'||") + LikePattern(name.trimmed()) +
           QStringLiteral("||'%'") + LikeEscapeClause();
}

// The code type is the position in the list, 0 to 5: "1" gives a.vc_ric_code. An empty,
// non-numeric or out-of-range type falls back to the first column. The returned name goes into the
// SQL unquoted, which works because it comes from this fixed list and not from the input.
QString FindCodeColumn(const QString& codeType, int page) {
    static const QStringList columns = {
        QStringLiteral("a.vc_report_code"),    QStringLiteral("a.vc_ric_code"),
        QStringLiteral("a.vc_bloomberg_code"), QStringLiteral("a.vc_cusip_code"),
        QStringLiteral("a.vc_sedol_code"),     QStringLiteral("a.vc_international_code")};
    bool ok = false;
    const int type = codeType.toInt(&ok);
    if (!ok || type < 0 || type >= columns.size()) {
        return columns.first();
    }
    // The ISIN has a different column name in the vendor table than in tstockinfo, hence the
    // exception for type 5 on the second page.
    return page == 2 && type == 5 ? QStringLiteral("a.VC_ISIN_CODE") : columns[type];
}

/// The code and name conditions both pages end with.
static QString codeAndNameConditions(int page, const QString& codeType, const QString& code, const QString& name) {
    // A code or name of nothing but blanks counts as not given. With both blank the result is
    // empty and the search is limited by markets and types alone.
    QString sql;
    if (!code.trimmed().isEmpty()) {
        sql += CodePrefixCondition(FindCodeColumn(codeType, page), code);
    }
    if (!name.trimmed().isEmpty()) {
        sql += NameContainsCondition(name, page == 1 ? QStringLiteral("  ") : QStringLiteral(" "));
    }
    return sql;
}

QString MasterSearchSQL(const TFindStockParams& params, const QString& markets, const QString& types,
                        const QString& codeType, const QString& code, const QString& name) {
    // Chosen markets replace those of the parameters: with Markets "1,2" and "2" chosen, only 2 is
    // searched. The condition is on the joined market table, so as soon as a list applies,
    // securities whose market has no row there drop out in spite of the outer join.
    QString sql =
        kMasterSelect + InListCondition(QStringLiteral("b.c_market_no"), markets.isEmpty() ? params.Markets : markets);
    // Chosen types replace all three default limits, asset classes included. The type picker
    // filters its offers by the same parameters, so the choice has already been narrowed there.
    if (!types.isEmpty()) {
        sql += InListCondition(QStringLiteral("a.c_stock_type"), types);
    } else {
        // The three limits are joined by "and": StockTypes "1,2" with ExceptTypes "2" leaves type
        // 1. An empty one adds nothing.
        sql += InListCondition(QStringLiteral("a.c_stock_type"), params.StockTypes) +
               InListCondition(QStringLiteral("a.c_stock_type"), params.ExceptTypes, true) +
               InListCondition(QStringLiteral("a.c_asset_class"), params.AssetClasses);
    }
    return sql + codeAndNameConditions(1, codeType, code, name);
}

// Of the parameters just the markets apply here; type, exception and asset class limits have no
// effect on vendor rows. The market comes from the joined table c, as in the select list.
QString VendorSearchSQL(const TFindStockParams& params, const QString& markets, const QString& codeType,
                        const QString& code, const QString& name) {
    return kVendorSelect +
           InListCondition(QStringLiteral("c.c_market_no"), markets.isEmpty() ? params.Markets : markets) +
           codeAndNameConditions(2, codeType, code, name);
}

// Builds an insert that copies one vendor row into tstockinfo. The values are pieces of SQL: a
// bare column name is read from the vendor row, while anything from `row` is put in as a quoted
// literal or a number.
QString VendorInsertSQL(const TVendorInsert& row) {
    // One inter code fills vc_inter_code and the six linked code columns, so a new security starts
    // out linked to itself.
    const QString x = QuotedStr(row.InterCode);
    const QString date = QString::number(row.RowDate);
    const QString business = QString::number(row.BusinessDate);
    // Column and value stand side by side in one pair, so an entry can be added or removed without
    // shifting the others. nvl turns a figure the vendor left empty into 0.
    const std::vector<std::pair<const char*, QString>> values = {
        {"l_date", date},
        {"vc_inter_code", x},
        {"vc_frozen_code", x},
        {"vc_relative_frozen_code", x},
        {"vc_assign_code", x},
        {"vc_asset_relative_code", x},
        {"vc_match_relative1_code", x},
        {"vc_match_relative2_code", x},
        {"c_market_no", QuotedStr(row.MarketNo)},
        {"vc_report_code", QuotedStr(row.Ticker)},
        {"vc_stock_name", QStringLiteral("vc_stock_name")},
        {"vc_stock_spell", QStringLiteral("'tolv'")},
        {"c_stock_type", QStringLiteral("'1'")},
        {"c_asset_class", QStringLiteral("'2'")},
        {"en_uplimited_ratio", QStringLiteral("0")},
        {"en_downlimited_ratio", QStringLiteral("0")},
        {"en_uplimited_price", QStringLiteral("0")},
        {"en_downlimited_price", QStringLiteral("0")},
        {"l_uplimited_amount", QStringLiteral("0")},
        {"l_downlimited_amount", QStringLiteral("0")},
        {"c_default_price", QuotedStr(row.DefaultPrice.isEmpty() ? QStringLiteral("1") : row.DefaultPrice)},
        {"l_total_amount", QStringLiteral("nvl(l_total_amount,0)")},
        {"l_turnover_amount", QStringLiteral("nvl(l_turnover_amount,0)")},
        {"en_repay_year", QStringLiteral("0")},
        {"l_company_id", QStringLiteral("0")},
        {"en_yield_ratio", QStringLiteral("0")},
        {"l_near_amount", QStringLiteral("0")},
        {"l_total_lock_days", QStringLiteral("0")},
        {"l_left_lock_days", QStringLiteral("0")},
        {"en_yesterday_close_price", QStringLiteral("nvl(en_yesterday_close_price,0)")},
        {"en_open_price", QStringLiteral("nvl(en_open_price,0)")},
        {"en_last_price", QStringLiteral("nvl(en_last_price,0)")},
        {"en_avg_price", QStringLiteral("nvl(en_avg_price,0)")},
        {"en_max_price", QStringLiteral("nvl(en_max_price,0)")},
        {"en_min_price", QStringLiteral("nvl(en_min_price,0)")},
        {"l_market_deal_amount", QStringLiteral("nvl(l_market_deal_amount,0)")},
        {"en_market_deal_balance", QStringLiteral("nvl(en_market_deal_balance,0)")},
        {"vc_mixed_type", QStringLiteral("''")},
        {"l_publish_date", QStringLiteral("null")},
        {"l_turnover_date", QStringLiteral("null")},
        {"en_reference_price", QStringLiteral("null")},
        {"vc_price_relative_code", QStringLiteral("null")},
        {"vc_stock_fullname", QStringLiteral("vc_stock_fullname")},
        {"c_stop_flag", QStringLiteral("'2'")},
        {"vc_international_code", QStringLiteral("vc_isin_code")},
        {"vc_ric_code", QStringLiteral("vc_ric_code")},
        {"vc_bloomberg_code", QStringLiteral("vc_bloomberg_code")},
        {"vc_sedol_code", QStringLiteral("vc_sedol_code")},
        {"vc_cusip_code", QStringLiteral("vc_cusip_code")},
        {"vc_currency_no", QStringLiteral("vc_currency_no")},
        {"vc_trade_currency_no", QStringLiteral("vc_currency_no")},
        {"en_face_values", QStringLiteral("1")},
        {"l_listing_date", business},
        {"L_WX_LISTING_DATE", business},
        {"L_ADD_DATE", business},
        {"c_long_stop_flag", QStringLiteral("'0'")},
        {"en_fair_price2", QStringLiteral("0")},
        {"L_BUY_UNIT", QString::number(row.BuyUnit)},
        {"L_SALE_UNIT", QString::number(row.SaleUnit)},
        {"vc_issue_country", QStringLiteral("vc_country_no")},
        {"vc_risk_country", QStringLiteral("vc_country_no")},
        {"VC_ACCOUNTANT_STOCK_CODE", QuotedStr(row.InterCode.left(6))},
    };
    QStringList columns;
    QStringList selected;
    // Both lists grow in the same pass; insert and select match by position, so they must keep the
    // same order.
    for (const auto& [column, value] : values) {
        columns.append(QString::fromLatin1(column));
        selected.append(value);
    }
    // Source and stock code pick the vendor row; if none matches, the select is empty and nothing
    // is inserted. The closing semicolon is needed because addReutersStock places the statement
    // inside a begin ... end block.
    return QStringLiteral(" insert into tstockinfo (") + columns.join(u',') + QStringLiteral(") select ") +
           selected.join(u',') + QStringLiteral(" from TREUTERSSTOCKINFO ") + QStringLiteral(" where c_source = ") +
           QuotedStr(row.Source) + QStringLiteral("   and vc_stock_code = ") + QuotedStr(row.StockCode) + u';';
}

// Finds the l_date for the new row in up to three steps: the system's date for a market in CN,
// else the latest date already stored for that market, else the present date at the market.
int VendorRowDate(const QString& marketNo) {
    if (MarketInfoA(marketNo).vc_country_no == QStringLiteral("CN")) {
        return GetInitDate();
    }
    const int latest =
        ExecuteSQL(QStringLiteral("select max(l_date) from Tstockinfo t where t.c_market_no=") + QuotedStr(marketNo))
            .toInt();
    // max over no rows is null, which arrives here as 0, so 0 means the market has no securities
    // yet.
    if (latest != 0) {
        return latest;
    }
    // Oracle adds numbers to a date as days, so the zone difference in hours is divided by 24.
    // With the market at -4 and the system at 8 the shift is -12 hours: 09:00 on the 10th becomes
    // 21:00 on the 9th, and the 9th is returned as a yyyymmdd number.
    return ExecuteSQL(
               QStringLiteral("select to_char((sysdate + (en_time_zone - (select en_time_zone From tsysteminfo)) "
                              "/ 24), 'yyyymmdd') MarketTime  from tmarketinfo where c_market_no =") +
               QuotedStr(marketNo))
        .toInt();
}
