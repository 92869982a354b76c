/*
 * Computes the rows that accompany a saved rate and writes their SQL. DerivedRateRows gives the
 * rows and RateRowOverflows tests their prices. RateCountSQL asks whether a row exists, and that
 * answer is the `exists` flag with which DerivedRateSQL chooses between insert and update.
 */
#include "basedata/funds/currencies/CurrencyRateRows.h"

#include "framework/templates/core/SqlLiteral.h"

namespace {

constexpr double kPriceLimit = 100000000.0;

// Rounds by way of text: unit 100 and price 7.1 give 14.084507042254. A price of 0 under a
// positive unit gives infinity, which RateRowOverflows reports.
double reciprocal(double unit, double price) {
    return QString::number(unit / price, 'f', 12).toDouble();
}

} // namespace

QList<TRateRow> DerivedRateRows(const QString& source, const QString& target, double unit, double bid, double ask,
                                double mid, double direct) {
    // Bid and ask change places because the direction turns: unit 1, bid 8 and ask 10 give a
    // reverse bid of 0.1 and ask of 0.125, so bid stays below ask. The unit rows keep the struct's
    // default prices of 1.
    return {
        {target, source, reciprocal(unit, ask), reciprocal(unit, bid), reciprocal(unit, mid), reciprocal(unit, direct)},
        {target, target},
        {source, source}};
}

bool RateRowOverflows(const TRateRow& row) {
    return row.Bid >= kPriceLimit || row.Ask >= kPriceLimit || row.Mid >= kPriceLimit || row.Direct >= kPriceLimit;
}

QString RateCountSQL(const QString& date, const QString& setNo, const QString& source, const QString& target) {
    return QStringLiteral(" select count(*) from tcurrencyrate where l_date = ") + ColumnLiteral(false, date) +
           QStringLiteral(" and l_set_no = ") + ColumnLiteral(false, setNo) +
           QStringLiteral(" and vc_currency_source = ") + QuotedStr(source) +
           QStringLiteral(" and vc_currency_target = ") + QuotedStr(target);
}

QString PriceText(double price) {
    // Very small prices come out in exponent form, such as 1e-05 for 0.00001.
    return QString::number(price, 'g', 15);
}

QString DerivedRateSQL(const TRateRow& row, const QString& date, const QString& setNo, bool exists) {
    const QString d = ColumnLiteral(false, date);
    const QString s = ColumnLiteral(false, setNo);
    if (!exists) {
        return QStringLiteral(" insert into TCURRENCYRATE (L_DATE, VC_CURRENCY_SOURCE,  VC_CURRENCY_TARGET, "
                              "EN_BID_PRICE, EN_ASK_PRICE, EN_MID_PRICE,en_direct_price,  L_UNIT_AMOUNT, "
                              "L_PRIORITY_LEVEL, VC_ORIGIN,l_set_no,C_UPDATED) values (") +
               d + u',' + QuotedStr(row.Source) + u',' + QuotedStr(row.Target) + u',' + PriceText(row.Bid) + u',' +
               PriceText(row.Ask) + u',' + PriceText(row.Mid) + u',' + PriceText(row.Direct) + u',' +
               QStringLiteral("1,0,'0',") + s + QStringLiteral(",'1');");
    }
    // The where clause names the same four columns as RateCountSQL, so the update meets the rows
    // that were counted. Both forms end in ';' so that statements can be joined.
    return QStringLiteral("  update tcurrencyrate set l_unit_amount = 1 , en_bid_price = ") + PriceText(row.Bid) +
           QStringLiteral(", en_ask_price = ") + PriceText(row.Ask) + QStringLiteral(", en_direct_price  = ") +
           PriceText(row.Direct) + QStringLiteral(", en_mid_price  = ") + PriceText(row.Mid) +
           QStringLiteral(", L_PRIORITY_LEVEL = 0 , vc_origin = '0', C_UPDATED = '1' where l_date = ") + d +
           QStringLiteral(" and vc_currency_source = ") + QuotedStr(row.Source) + QStringLiteral(" and l_set_no= ") +
           s + QStringLiteral(" and vc_currency_target = ") + QuotedStr(row.Target) + u';';
}
