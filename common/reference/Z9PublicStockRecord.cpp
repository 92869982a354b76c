/*
 * Completes a security record and writes it to the stock tables. InitStockInfoItem sets the
 * starting values, the caller fills in what it knows, and BuildStockInfoSQL supplies the rest from
 * the stock type, the matched code model and the market, then composes the statements.
 * SaveStockInfoItem does the same and runs them as one block. Throughout, an empty text or a 0
 * means "not given", so values from the caller mostly win over derived ones. The order of the
 * fills matters because later ones read earlier ones.
 */
#include "common/reference/Z9PublicStockRecord.h"

#include <cmath>

#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/reference/InterCode.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Shared by the inserts into all three tables and matched by position with valuesOf, so a new
// column needs its value at the same place there. The text ends in "values(", which the caller
// closes with ");".
const QString kColumns = QStringLiteral(
    "( L_DATE,VC_INTER_CODE,C_MARKET_NO,VC_REPORT_CODE,VC_STOCK_NAME,VC_STOCK_SPELL,VC_STOCK_FULLNAME,C_STOCK_TYPE,"
    "C_ASSET_CLASS,EN_UPLIMITED_RATIO,EN_DOWNLIMITED_RATIO,EN_UPLIMITED_PRICE,EN_DOWNLIMITED_PRICE,C_DEFAULT_PRICE,"
    "L_UPLIMITED_AMOUNT,L_DOWNLIMITED_AMOUNT,VC_FROZEN_CODE,VC_RELATIVE_FROZEN_CODE,VC_ASSIGN_CODE,"
    "VC_ASSET_RELATIVE_CODE,VC_MATCH_RELATIVE1_CODE,VC_MATCH_RELATIVE2_CODE,L_TOTAL_AMOUNT,L_TURNOVER_AMOUNT,"
    "EN_REPAY_YEAR,EN_YESTERDAY_CLOSE_PRICE,L_NEAR_AMOUNT,EN_OPEN_PRICE,L_COMPANY_ID,EN_YIELD_RATIO,VC_MIXED_TYPE,"
    "C_STOP_FLAG,L_PUBLISH_DATE,EN_LAST_PRICE,L_TURNOVER_DATE,EN_AVG_PRICE,L_TOTAL_LOCK_DAYS,L_LEFT_LOCK_DAYS,"
    "EN_MAX_PRICE,EN_MIN_PRICE,L_MARKET_DEAL_AMOUNT,EN_MARKET_DEAL_BALANCE,EN_REFERENCE_PRICE,VC_INTERNATIONAL_CODE,"
    "VC_PRICE_RELATIVE_CODE,VC_RIC_CODE ,VC_SEDOL_CODE,VC_CUSIP_CODE,VC_CURRENCY_NO,EN_FACE_VALUES,L_LISTING_DATE,"
    "C_LONG_STOP_FLAG,EN_FAIR_PRICE2,L_MOTHER_COMPANY_ID,VC_ACTUAL_CODE,L_BUY_UNIT,L_SALE_UNIT,VC_ISSUE_COUNTRY,"
    "VC_RISK_COUNTRY,VC_BLOOMBERG_CODE,l_wx_listing_date, l_add_date, VC_BUSIN_CLASSES, EN_ESTIMATE_PROB, "
    "VC_TRADE_CURRENCY_NO, VC_ACCOUNTANT_STOCK_CODE,L_UNDERWRITER_ID, VC_CONTRACTID_ID, C_ATTORN_TYPE, "
    "L_AMOUNT_PER_HAND,C_ZRZT,C_CQCX,L_ZSSSL,VC_CUSTOM_CLASS,C_HZJY_FLAG,VC_REFERENCE_FA_CODE,C_TRADE_ACTIVE,"
    "c_bs_flag,en_venueestimate_prob,en_initestimate_prob,c_stock_fee_type)values(");

/// The amounts a new security inherits from its assigned code, with the value that means "unset".
struct InheritedAmount {
    // Used as the column name in the SQL, so it must name the same amount as `field`.
    const char* column;
    // A pointer to member, so that one loop can test the three amounts of any record.
    double TStockinfoItem::*field;
    // The near amount uses -1 because InitStockInfoItem presets it so and 0 is a real value there;
    // the other two treat 0 as not given.
    double unset;
};
// The second statement of assignedAmountsSQL names the same three columns in its text, so a new
// entry here has to be added there too.
const InheritedAmount kInheritedAmounts[] = {
    {"l_total_amount", &TStockinfoItem::L_TOTAL_AMOUNT, 0},
    {"l_turnover_amount", &TStockinfoItem::L_TURNOVER_AMOUNT, 0},
    {"l_near_amount", &TStockinfoItem::L_NEAR_AMOUNT, -1},
};

/// The values of the record in the order of the column list.
class ValueList {
public:
    // The adders return the list itself so that valuesOf can chain them in column order.
    ValueList& i(int value) { return add(QString::number(value)); }
    // Raises on an infinite or NaN value, which stops the whole build.
    ValueList& d(double value) { return add(SQLFloatLiteral(value)); }
    /// A D field whose -1 is written as null.
    ValueList& n(double value) { return value == -1 ? add(QStringLiteral("null")) : d(value); }
    // Quoted even when empty, so an empty text still takes up its place in the list.
    ValueList& t(const QString& value) { return add(QuotedStr(value)); }
    QString text() const { return m_values.join(QLatin1Char(',')); }

private:
    ValueList& add(const QString& value) {
        m_values.append(value);
        return *this;
    }
    // Holds finished SQL literals; text() merely joins them with commas.
    QStringList m_values;
};

// The adder chosen must suit the column: n for fields where -1 stands for null, t for anything
// quoted. Leaving out or swapping one call shifts values into the wrong columns.
QString valuesOf(const TStockinfoItem& r) {
    ValueList v;
    v.i(r.L_DATE).t(r.VC_INTER_CODE).t(r.C_MARKET_NO).t(r.VC_REPORT_CODE).t(r.VC_STOCK_NAME).t(r.VC_STOCK_SPELL);
    v.t(r.VC_STOCK_FULLNAME).t(r.C_STOCK_TYPE).t(r.C_ASSET_CLASS).d(r.EN_UPLIMITED_RATIO).d(r.EN_DOWNLIMITED_RATIO);
    v.d(r.EN_UPLIMITED_PRICE).d(r.EN_DOWNLIMITED_PRICE).t(r.C_DEFAULT_PRICE).d(r.L_UPLIMITED_AMOUNT);
    v.i(r.L_DOWNLIMITED_AMOUNT).t(r.VC_FROZEN_CODE).t(r.VC_RELATIVE_FROZEN_CODE).t(r.VC_ASSIGN_CODE);
    v.t(r.VC_ASSET_RELATIVE_CODE).t(r.VC_MATCH_RELATIVE1_CODE).t(r.VC_MATCH_RELATIVE2_CODE).d(r.L_TOTAL_AMOUNT);
    v.d(r.L_TURNOVER_AMOUNT).d(r.EN_REPAY_YEAR).d(r.EN_YESTERDAY_CLOSE_PRICE).n(r.L_NEAR_AMOUNT).d(r.EN_OPEN_PRICE);
    v.n(r.L_COMPANY_ID).d(r.EN_YIELD_RATIO).t(r.VC_MIXED_TYPE).t(r.C_STOP_FLAG).i(r.L_PUBLISH_DATE);
    v.d(r.EN_LAST_PRICE).i(r.L_TURNOVER_DATE).d(r.EN_AVG_PRICE).i(r.L_TOTAL_LOCK_DAYS).i(r.L_LEFT_LOCK_DAYS);
    v.d(r.EN_MAX_PRICE).d(r.EN_MIN_PRICE).d(r.L_MARKET_DEAL_AMOUNT).d(r.EN_MARKET_DEAL_BALANCE);
    v.d(r.EN_REFERENCE_PRICE).t(r.VC_INTERNATIONAL_CODE).t(r.VC_PRICE_RELATIVE_CODE).t(r.VC_RIC_CODE);
    v.t(r.VC_SEDOL_CODE).t(r.VC_CUSIP_CODE).t(r.VC_CURRENCY_NO).d(r.EN_FACE_VALUES).i(r.L_LISTING_DATE);
    v.t(r.C_LONG_STOP_FLAG).d(r.EN_FAIR_PRICE2).n(r.L_MOTHER_COMPANY_ID).t(r.VC_ACTUAL_CODE).i(r.L_BUY_UNIT);
    v.i(r.L_SALE_UNIT).t(r.VC_ISSUE_COUNTRY).t(r.VC_RISK_COUNTRY).t(r.VC_BLOOMBERG_CODE).i(r.l_wx_listing_date);
    v.i(r.l_add_date).t(r.VC_BUSIN_CLASSES).d(r.EN_ESTIMATE_PROB).t(r.VC_TRADE_CURRENCY_NO);
    v.t(r.VC_ACCOUNTANT_STOCK_CODE).t(r.L_UNDERWRITER_ID).t(r.VC_CONTRACTID_ID).t(r.C_ATTORN_TYPE);
    v.i(r.L_AMOUNT_PER_HAND).t(r.C_ZRZT).t(r.C_CQCX).i(r.L_ZSSSL).t(r.VC_CUSTOM_CLASS).t(r.C_HZJY_FLAG);
    v.t(r.VC_REFERENCE_FA_CODE).t(r.C_TRADE_ACTIVE).t(r.c_bs_flag).d(r.en_venueestimate_prob);
    v.d(r.en_initestimate_prob).t(r.c_stock_fee_type);
    return v.text();
}

void fillText(QString& field, const QString& value) {
    if (field.isEmpty()) {
        field = value;
    }
}

// A 0 set on purpose cannot be told from an unset field and is replaced as well. Both arguments
// must have the same type, or T cannot be deduced.
template <typename T> void fillNumber(T& field, T value) {
    if (field == 0) {
        field = value;
    }
}

/// The two statements that share the amounts between the new security and its assigned code, in `table`;
/// `dateCondition` limits both sides to the record's date where the table holds one row per date.
QString assignedAmountsSQL(const TStockinfoItem& item, const QString& table, const QString& dateCondition) {
    // The order of the two statements is essential: the new security first takes over the amounts
    // it lacks, then its three amounts go to the assigned code. Say the new one has 1000, 0 and -1
    // and the assigned one 500, 400 and null. The first update gives the new one 1000, 400 and 0,
    // and the second writes these to the assigned code. The other way round, the unset values
    // would overwrite the assigned amounts.
    const QString own = QuotedStr(item.VC_INTER_CODE);
    const QString assigned = QuotedStr(item.VC_ASSIGN_CODE);
    QStringList columns;
    QStringList sources;
    for (const InheritedAmount& amount : kInheritedAmounts) {
        if (item.*amount.field == amount.unset) {
            columns.append(QLatin1String(amount.column));
            sources.append(QStringLiteral("nvl(%1,0)").arg(QLatin1String(amount.column)));
        }
    }
    QString sql;
    // When all three amounts were given there is nothing to take over, and an update with an empty
    // column list would be invalid SQL.
    if (!columns.isEmpty()) {
        sql = QStringLiteral(" update ") + table + QStringLiteral(" a set ") + QLatin1Char('(') +
              columns.join(QLatin1Char(',')) + QLatin1Char(')') + QLatin1Char('=') + QLatin1Char('(') +
              QStringLiteral(" select ") + sources.join(QLatin1Char(',')) + QStringLiteral(" from ") + table +
              QStringLiteral(" b where b.vc_inter_code=") + assigned + dateCondition + QLatin1Char(')') +
              QStringLiteral(" where a.vc_inter_code=") + own + dateCondition + QLatin1Char(';');
    }
    return sql + QStringLiteral(" update ") + table +
           QStringLiteral(" e set (l_total_amount,l_turnover_amount,l_near_amount)=(select l_total_amount,"
                          "l_turnover_amount,l_near_amount from ") +
           table + QStringLiteral(" f where f.vc_inter_code=") + own + dateCondition + QLatin1Char(')') +
           QStringLiteral(" where e.vc_inter_code=") + assigned + dateCondition + QLatin1Char(';');
}

} // namespace

QString SQLFloatLiteral(double value) {
    // An infinite or NaN value would print as a word, not a number, and so corrupt the statement.
    if (!std::isfinite(value)) {
        throw MavuError(QStringLiteral("'%1' is not a valid floating point value").arg(value));
    }
    // Fixed notation with the fewest digits that read back to the same value: 0.15 gives "0.15",
    // and 0.000001 is written without an exponent.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

void InitStockInfoItem(TStockinfoItem& item) {
    const int business = GetInitDate();
    const TStockinfoItem defaults;
    // These five fields survive the reset and are copied out first, because the assignment of the
    // defaults below wipes the record. Anything else the caller has set is lost, so this has to
    // run before other fields are filled.
    const QString marketNo = item.C_MARKET_NO;
    const QString reportCode = item.VC_REPORT_CODE;
    const QString stockType = item.C_STOCK_TYPE;
    const QString priceRelativeCode = item.VC_PRICE_RELATIVE_CODE;
    const QString actualCode = item.VC_ACTUAL_CODE;
    item = defaults;
    item.C_MARKET_NO = marketNo;
    item.VC_REPORT_CODE = reportCode;
    item.C_STOCK_TYPE = stockType;
    item.VC_PRICE_RELATIVE_CODE = priceRelativeCode;
    item.VC_ACTUAL_CODE = actualCode;
    item.L_DATE = business;
    item.VC_STOCK_SPELL = QStringLiteral("null");
    // -1 in this field, in L_NEAR_AMOUNT and in L_MOTHER_COMPANY_ID is written to the database as
    // null.
    item.L_COMPANY_ID = -1;
    item.L_NEAR_AMOUNT = -1;
    item.L_PUBLISH_DATE = business;
    item.L_TURNOVER_DATE = business;
    item.C_STOP_FLAG = QStringLiteral("2");
    item.L_LISTING_DATE = business;
    item.C_LONG_STOP_FLAG = QStringLiteral("0");
    item.L_MOTHER_COMPANY_ID = -1;
    item.l_wx_listing_date = business;
    // The parameter is scaled by a million: 500000 becomes 0.5.
    item.EN_ESTIMATE_PROB = GetSysParameter(61257, 0.0) / 1000000;
    item.C_TRADE_ACTIVE = QStringLiteral("1");
    item.c_bs_flag = QStringLiteral("1");
    item.en_venueestimate_prob = GetSysParameter(61256, 0.0) / 1000000;
    item.en_initestimate_prob = item.EN_ESTIMATE_PROB;
    item.c_stock_fee_type = QStringLiteral("!");
}

void BuildStockInfoSQL(TStockinfoItem& item, QString& sql) {
    // The type, market and model lookups and the code conversion below all build on these three
    // fields.
    if (item.C_MARKET_NO.isEmpty() || item.VC_REPORT_CODE.isEmpty() || item.C_STOCK_TYPE.isEmpty()) {
        throw MavuError(QStringLiteral("以下必填字段不能为空：交易市场编号、证券代码、证券类别"));
    }
    const int business = GetInitDate();
    const QString& market = item.C_MARKET_NO;
    fillNumber(item.l_add_date, business);
    // Has to precede MatchStockModel and the full name, which both read the stock name.
    fillText(item.VC_STOCK_NAME, item.VC_REPORT_CODE);
    if (market == QLatin1String("j")) {
        fillText(item.C_ATTORN_TYPE, QStringLiteral("M"));
    }

    const RStockType type = StockTypeA(market, item.C_STOCK_TYPE);
    // Hand flag "1" means one unit per hand regardless of the amount stored with the type.
    fillNumber(item.L_AMOUNT_PER_HAND, type.c_hand_flag == QLatin1String("1") ? 1 : type.l_amount_per_hand);

    const bool useActualCode = GetSysParameter(50908, QStringLiteral("0")) == QLatin1String("1");
    if (useActualCode) {
        // For this market and type a leading "M" is dropped: "M0123" gives actual code "0123". An
        // actual code set by the caller is kept.
        if (market == QLatin1String("6") && item.C_STOCK_TYPE == QLatin1String("F") && item.VC_ACTUAL_CODE.isEmpty()) {
            item.VC_ACTUAL_CODE =
                item.VC_REPORT_CODE.startsWith(QLatin1Char('M')) ? item.VC_REPORT_CODE.mid(1) : item.VC_REPORT_CODE;
        }
        fillText(item.VC_ACTUAL_CODE, item.VC_REPORT_CODE);
    }
    // Runs after the actual code is settled, since that may be the source, and before the model
    // match, which receives the inter code. A code already present is kept, so no sequence number
    // is drawn for it.
    if (item.VC_INTER_CODE.isEmpty()) {
        ReportCodeToInterCode(useActualCode ? item.VC_ACTUAL_CODE : item.VC_REPORT_CODE, market, item.C_STOCK_TYPE,
                              item.VC_INTER_CODE);
    }

    const RLinkCode model = MatchStockModel(item.VC_REPORT_CODE, item.VC_STOCK_NAME, market, item.VC_INTER_CODE,
                                            LoadStockModels(), item.VC_CONTRACTID_ID);
    fillText(item.C_ASSET_CLASS, type.c_asset_class);
    // "2" stands in when the type names no default price.
    fillText(item.C_DEFAULT_PRICE, type.c_default_price.isEmpty() ? QStringLiteral("2") : type.c_default_price);
    fillNumber(item.EN_UPLIMITED_RATIO, model.UpLimitedRatio);
    fillNumber(item.EN_DOWNLIMITED_RATIO, model.DownLimitedRatio);
    fillText(item.VC_FROZEN_CODE, model.EntrustFrozenCode);
    fillText(item.VC_RELATIVE_FROZEN_CODE, model.EntrustRelaFrozenCode);
    fillText(item.VC_ASSIGN_CODE, model.AssignCode);
    fillText(item.VC_ASSET_RELATIVE_CODE, model.AssetRelativeCode);
    fillText(item.VC_MATCH_RELATIVE1_CODE, model.MatchRelative1Code);
    fillText(item.VC_MATCH_RELATIVE2_CODE, model.MatchRelative2Code);
    fillText(item.VC_BUSIN_CLASSES, model.BusinClasses);
    // Must come before the price fills below, which copy the face value.
    fillNumber(item.EN_FACE_VALUES, type.en_face_values);

    if (item.C_ASSET_CLASS == QLatin1String("4")) {
        fillNumber(item.EN_LAST_PRICE, item.EN_FACE_VALUES);
        fillNumber(item.EN_AVG_PRICE, item.EN_FACE_VALUES);
    } else if (item.C_ASSET_CLASS == QLatin1String("3")) {
        // Class "3" falls back to 100 without a face value and fills all four prices, whereas
        // class "4" fills just the last and average price.
        const double price = item.EN_FACE_VALUES == 0 ? 100 : item.EN_FACE_VALUES;
        fillNumber(item.EN_LAST_PRICE, price);
        fillNumber(item.EN_AVG_PRICE, price);
        fillNumber(item.EN_YESTERDAY_CLOSE_PRICE, price);
        fillNumber(item.EN_FAIR_PRICE2, price);
    }
    // Always recomputed, whatever the caller set, and rounded to four decimals: 101.234 against a
    // close of 100 gives 0.0123. A close of 0 gives 0 and so avoids the division.
    item.EN_YIELD_RATIO =
        item.EN_YESTERDAY_CLOSE_PRICE == 0
            ? 0
            : QString::number((item.EN_LAST_PRICE - item.EN_YESTERDAY_CLOSE_PRICE) / item.EN_YESTERDAY_CLOSE_PRICE, 'f',
                              4)
                  .toDouble();

    const RMarketInfo marketRow = MarketInfoA(market);
    fillText(item.VC_STOCK_FULLNAME, item.VC_STOCK_NAME);
    fillText(item.VC_ISSUE_COUNTRY, marketRow.vc_country_no);
    fillText(item.VC_CURRENCY_NO, marketRow.vc_currency_no);
    // Takes the currency settled one line earlier, just as the risk country below follows the
    // issue country.
    fillText(item.VC_TRADE_CURRENCY_NO, item.VC_CURRENCY_NO);
    // The first six characters are the body of the inter code without the market suffix.
    fillText(item.VC_ACCOUNTANT_STOCK_CODE, item.VC_INTER_CODE.left(6));
    fillText(item.VC_RISK_COUNTRY, item.VC_ISSUE_COUNTRY);

    // Rule "1" forces the units of the type on the record, rule "2" supplies them where the record
    // has 0, and any other rule leaves the record's units alone.
    if (type.c_unit_rule == QLatin1String("1")) {
        item.L_BUY_UNIT = type.l_buy_unit;
        item.L_SALE_UNIT = type.l_sale_unit;
    } else if (type.c_unit_rule == QLatin1String("2")) {
        fillNumber(item.L_BUY_UNIT, type.l_buy_unit);
        fillNumber(item.L_SALE_UNIT, type.l_sale_unit);
    }

    fillText(item.VC_MIXED_TYPE, model.MixedTypes);
    if (market == QLatin1String("1") || market == QLatin1String("2")) {
        item.C_HZJY_FLAG = QStringLiteral("2");
    }

    // Rendered once, after the last fill, and used for both inserts so that the tables get
    // identical values. A field changed below this line would not be written.
    const QString values = valuesOf(item) + QStringLiteral(");");
    const QString date = QString::number(item.L_DATE);
    // Amounts are shared just for a record of the business date or later whose assigned code is
    // another, existing security, and while parameter 60113 is "1". The conditions are tested in
    // this order, so the lookup is skipped when no code is assigned.
    const bool shareAmounts = item.L_DATE >= business && !item.VC_ASSIGN_CODE.isEmpty() &&
                              item.VC_ASSIGN_CODE != item.VC_INTER_CODE &&
                              !StockInfoA(item.VC_ASSIGN_CODE).vc_inter_code.isEmpty() &&
                              GetSysParameter(60113, QStringLiteral("1")) == QLatin1String("1");
    // A record dated before the business date goes to the history table; its row in
    // tstockmarketinfo is written in both cases.
    if (item.L_DATE < business) {
        sql = QStringLiteral(" insert into thisstockinfo") + kColumns + values;
    } else {
        sql = QStringLiteral(" insert into tstockinfo ") + kColumns + values;
        if (shareAmounts) {
            sql += assignedAmountsSQL(item, QStringLiteral("tstockinfo"), QString());
        }
    }
    // Clears the row of the same code and date so that the insert replaces it; rows of other dates
    // stay.
    sql += QStringLiteral(" delete tstockmarketinfo where vc_inter_code = ") + QuotedStr(item.VC_INTER_CODE) +
           QStringLiteral(" and l_date = ") + date + QLatin1Char(';');
    sql += QStringLiteral(" insert into tstockmarketinfo") + kColumns + values;
    if (shareAmounts) {
        // This table is keyed by date here, so the amounts are exchanged within the record's date.
        // In the sub-selects the unqualified l_date refers to the inner table.
        sql += assignedAmountsSQL(item, QStringLiteral("tstockmarketinfo"), QStringLiteral(" and l_date = ") + date);
    }
}

// The record comes back with its derived fields, the inter code included. If the block fails, the
// error reaches the caller, and a second attempt with the same record keeps a code already
// assigned.
void SaveStockInfoItem(TStockinfoItem& item) {
    QString sql;
    BuildStockInfoSQL(item, sql);
    ExecuteSQLCmd(WrapSQLBlock(sql), 20);
}
