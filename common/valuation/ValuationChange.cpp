// The interface rows of one changed security or bond rate, for the windows of the base-data subsystems.
#include <memory>
#include <vector>

#include <QStringList>

#include "common/syspublic/SysPublic.h"
#include "common/valuation/MainQuery.h"
#include "common/valuation/ValuationPush.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// The select of one TIFStock variant: its tables, its condition, and its columns as (expression, name).
struct StockVariant {
    // Must give tstockinfo the alias a, because BuildValuationStockChange adds its own test on
    // a.vc_inter_code.
    QString from;
    // Goes between "where" and a further "and", so it can't be empty.
    QString condition;
    // The name becomes the column alias in the select and, through FieldName, the column of the
    // insert, so it has to be a column of TIFStock.
    std::vector<std::pair<QString, QString>> columns;
};

/// 1 when the text holds the character, else 0.
QString holds(const QString& column, char c) {
    // The result is an SQL expression and not a value; the database evaluates it per row. A null
    // column makes instr null, which falls to the else branch and gives 0.
    return QStringLiteral("case when instr(%1, '%2') > 0 then 1 else 0 end").arg(column).arg(QLatin1Char(c));
}

// Covers the common case where the source column and the interface column share a name:
// col("l_multiple", "b") gives the pair b.l_multiple, l_multiple.
std::pair<QString, QString> col(const QString& name, const QString& table = QStringLiteral("a")) {
    return {table + u'.' + name, name};
}

// The join to tfuturesinfo is an inner one, so a future without a row there yields no change at
// all.
StockVariant futureVariant() {
    return {QStringLiteral("tstockinfo a, tfuturesinfo b"),
            QStringLiteral("a.vc_inter_code = b.vc_inter_code and a.c_stock_type = 'R' and a.c_asset_class = '9'"),
            {col("vc_report_code"), col("vc_stock_name"), col("c_market_no"), col("vc_currency_no"),
             col("l_multiple", "b"), col("l_last_trade_date", "b")}};
}

// The (+) makes the join to the related security optional: without one the row still comes, with
// vc_bond_code null. The second tstockinfo, r, is there just to turn the related inter code into a
// report code.
StockVariant convertibleVariant() {
    return {QStringLiteral("tstockinfo a, tstockinfo r"),
            QStringLiteral("r.vc_inter_code(+) = a.vc_asset_relative_code and a.c_stock_type in ('C', 'k')"),
            {col("vc_report_code"), col("c_stock_type"), col("c_market_no"), {"r.vc_report_code", "vc_bond_code"}}};
}

// Needs a thgratio row of parameter type '1'; without it the security yields nothing. That row's
// l_ratio is delivered as l_hg_days.
StockVariant repoVariant() {
    return {QStringLiteral("tstockinfo a, thgratio h"),
            QStringLiteral("h.vc_inter_code = a.vc_inter_code and h.c_parameter_type = '1' and a.c_stock_type in "
                           "('8', 'I')"),
            {col("vc_report_code"),
             col("vc_stock_name"),
             col("c_market_no"),
             col("vc_currency_no"),
             col("vc_accountant_stock_code"),
             col("c_stock_type"),
             col("en_face_values"),
             {"h.l_ratio", "l_hg_days"}}};
}

// The trade code comes from a subquery with max, so several matching trade types still give a
// single value and none gives null, without multiplying or losing the row. The two lock dates are
// filled from the publish and turnover dates if vc_mixed_type holds 'V', and are 0 otherwise.
StockVariant equityVariant() {
    return {QStringLiteral("tstockinfo a"),
            QStringLiteral("a.c_asset_class = '2'"),
            {col("vc_report_code"),
             col("vc_stock_name"),
             col("vc_stock_fullname"),
             col("c_market_no"),
             col("c_stock_type"),
             col("vc_currency_no"),
             col("l_total_amount"),
             col("l_turnover_amount"),
             col("en_face_values"),
             col("l_listing_date"),
             {"(select max(t.vc_trade_no) from ttradetypes t, ttradestock s where t.l_serial_id = s.l_serial_id and "
              "t.c_trade_type = '1' and t.l_fund_id = -1 and s.vc_inter_code = a.vc_inter_code)",
              "vc_trade_code"},
             {holds("a.c_stock_type", 'V'), "c_isdr"},
             col("vc_accountant_stock_code"),
             {"case when instr(a.vc_mixed_type, 'V') > 0 then a.l_publish_date else 0 end", "l_lockstart_date"},
             {"case when instr(a.vc_mixed_type, 'V') > 0 then a.l_turnover_date else 0 end", "l_lockend_date"}}};
}

// Most flags are read out of the letters in vc_mixed_type. c_nationaldebt_type is 2 with a 'T' and
// 1 without for stock type '3', and null for other stock types, as its case has no else. In
// c_cum_rights the investor's option is tested first, so a bond with both an investor type '1' and
// a publisher type '1' gives 1.
StockVariant bondVariant() {
    return {
        QStringLiteral("tstockinfo a, tbondproperty b"),
        QStringLiteral("b.vc_inter_code = a.vc_inter_code and a.c_asset_class = '3'"),
        {col("vc_report_code"),
         col("vc_stock_name"),
         col("c_market_no"),
         col("c_stock_type"),
         {holds("a.vc_mixed_type", 'G'), "c_separable"},
         {holds("a.vc_mixed_type", 'U'), "c_platform_trade"},
         {holds("a.vc_mixed_type", '6'), "c_Abs"},
         {holds("a.vc_mixed_type", '1'), "c_STFB"},
         {"case when a.c_stock_type = '3' then " + holds("a.vc_mixed_type", 'T') + " + 1 end", "c_nationaldebt_type"},
         col("vc_accountant_stock_code"),
         col("en_face_values"),
         col("en_publish_price", "b"),
         col("l_startcal_date", "b"),
         col("l_end_date", "b"),
         col("vc_currency_no"),
         col("c_net_price", "b"),
         col("c_pay_interest_type", "b"),
         col("c_interest_type", "b"),
         col("en_pay_inteval", "b"),
         col("c_interest_calc_type", "b"),
         col("c_paymentofinterest_type", "b"),
         col("en_year_rate", "b"),
         {"(select max(d.en_interest_tax) from tbonddetailproperty d where d.c_stock_type = a.c_stock_type)",
          "en_interest_tax"},
         {"case when b.c_investor_operation_type in ('1', '2') then 1 when b.c_publisher_operation_type = '1' "
          "then 2 else 0 end",
          "c_cum_rights"},
         {holds("a.c_stock_type", 'V'), "c_isdr"},
         {holds("a.vc_mixed_type", 'E'), "c_assure_flag"},
         col("l_change_begin_date", "b"),
         col("l_change_end_date", "b"),
         {"a.l_company_id", "l_issuer_id"}}};
}

// The condition 1 = 1 just fills the place before the "and"; the asset class is not checked again
// in the SQL, so the choice rests on the caller's assetClass. The case expressions stop at their
// first hit: a vc_mixed_type with both 'B' and 'C' gives c_fund_type3 2, and one with neither
// gives 1.
StockVariant fundVariant() {
    return {QStringLiteral("tstockinfo a"),
            QStringLiteral("1 = 1"),
            {col("vc_report_code"),
             col("vc_stock_name"),
             col("c_market_no"),
             col("vc_currency_no"),
             col("vc_accountant_stock_code"),
             {"1", "c_fund_type1"},
             {"decode(a.c_stock_type, '2', 1, 'F', 2, 0)", "c_fund_type2"},
             {"case when instr(a.vc_mixed_type, 'B') > 0 then 2 when instr(a.vc_mixed_type, 'C') > 0 then 3 else 1 "
              "end",
              "c_fund_type3"},
             {"case when instr(a.vc_mixed_type, '8') > 0 then 1 when instr(a.vc_mixed_type, '9') > 0 then 2 when "
              "instr(a.vc_mixed_type, 'K') > 0 then 3 when instr(a.vc_mixed_type, '2') > 0 then 4 else 0 end",
              "c_fund_style"},
             col("c_interest_mode"),
             col("en_face_values"),
             col("l_publish_date"),
             {"0", "l_end_date"}}};
}

// The join to twarrantinfo runs over the report code, not the inter code as in the other joined
// variants. An execute type outside '1' to '3', null included, is sent as '0'.
StockVariant warrantVariant() {
    return {QStringLiteral("tstockinfo a, twarrantinfo w"),
            QStringLiteral("w.vc_warrant_code = a.vc_report_code and a.c_asset_class = '7'"),
            {col("vc_report_code"),
             col("vc_stock_name"),
             col("c_market_no"),
             col("c_stock_type"),
             col("vc_currency_no"),
             col("vc_accountant_stock_code"),
             {"case when w.c_execute_type in ('1', '2', '3') then w.c_execute_type else '0' end", "c_execute_type"},
             col("vc_execute_code", "w"),
             col("en_warrant_price", "w"),
             col("en_warrant_ratio", "w"),
             col("c_strike_type", "w"),
             {"w.vc_stock_code", "vc_target_stock_code"},
             col("l_publish_date", "w"),
             col("l_begin_date", "w"),
             col("l_last_date", "w")}};
}

/// The variant of the kind and selector; false when there is none.
bool stockVariant(const QString& kind, const QString& stockType, const QString& assetClass, StockVariant& variant) {
    // Kind "1" chooses by stock type and ignores assetClass; kind "2" does the reverse. So kind
    // "2" with asset class "3" takes the bond columns whatever stockType says. The variant is left
    // untouched when the result is false.
    if (kind == QStringLiteral("1")) {
        if (stockType == QStringLiteral("R"))
            variant = futureVariant();
        else if (stockType == QStringLiteral("C") || stockType == QStringLiteral("k"))
            variant = convertibleVariant();
        else if (stockType == QStringLiteral("8") || stockType == QStringLiteral("I"))
            variant = repoVariant();
        else
            return false;
        return true;
    }
    if (kind != QStringLiteral("2"))
        return false;
    if (assetClass == QStringLiteral("2"))
        variant = equityVariant();
    else if (assetClass == QStringLiteral("3"))
        variant = bondVariant();
    else if (assetClass == QStringLiteral("4"))
        variant = fundVariant();
    else if (assetClass == QStringLiteral("7"))
        variant = warrantVariant();
    else
        return false;
    return true;
}

// Turns the current row into a PL/SQL block that inserts it into the table and commits. Names and
// values are both taken in field order, so they pair up by position. On an error the block rolls
// back and raises again, so whoever runs it sees the failure.
QString changeBlock(const QString& table, const TQMQuery& row) {
    QStringList names;
    for (int i = 0; i < row.FieldCount(); ++i)
        names << row.Fields(i)->FieldName();
    QString values;
    RowValuesText(row, values);
    // The three texts are filled in by one arg call, so a "%1" inside a value is not taken for a
    // placeholder.
    return QStringLiteral(
               "begin insert into %1(%2) values (%3); commit;exception when others then rollback ;raise;end;")
        .arg(table, names.join(u','), values);
}

} // namespace

// Quotes each field's text, numbers included, and leaves conversion to the column types to the
// database. The order is that of the query's fields, which changeBlock relies on.
void RowValuesText(const TQMQuery& query, QString& text) {
    QStringList values;
    for (int i = 0; i < query.FieldCount(); ++i)
        values << QuotedStr(query.Fields(i)->AsString());
    text = values.join(u',');
}

void BuildValuationStockChange(const QString& interCode, const QString& kind, const QString& stockType,
                               const QString& assetClass, const QString& operateFlag, QString& serial, QString& sql) {
    // An empty sql is the sign that there is nothing to send. serial is not cleared, so it means
    // something only when sql is not empty.
    sql.clear();
    StockVariant variant;
    if (!stockVariant(kind, stockType, assetClass, variant))
        return;
    // The serial number is drawn from the sequence inside the select, so it arrives as a field of
    // the row and lands in the insert like any other column.
    QString select = QStringLiteral("select seqifseqid.Nextval l_serial_no");
    for (const auto& [expression, name] : variant.columns)
        select += QStringLiteral(", %1 %2").arg(expression, name);
    // The operate flag stands unquoted in the statement, hence CheckedInteger, which raises on
    // text that is not a whole number. Filling the four places in one call keeps a percent sign in
    // the inter code from being read as a placeholder.
    select += QStringLiteral(", %1 c_operate_flag from %2 where %3 and a.vc_inter_code = %4")
                  .arg(CheckedInteger(operateFlag, QStringLiteral("操作标志")), variant.from, variant.condition,
                       QuotedStr(interCode));
    const auto query = NewMainQuery(select);
    query->Open();
    if (query->IsEmpty())
        return;
    // Just the first row is used. The block and the serial are taken from the same fetched row, so
    // they carry the same number; running the select again would draw a new one.
    sql = changeBlock(QStringLiteral("TIFStock"), *query);
    serial = query->FieldByName(QStringLiteral("l_serial_no"))->AsString();
}

void BuildValuationBondRateChange(const QString& interCode, const QString& rateBeginDate, const QString& operateFlag,
                                  QString& serial, QString& sql) {
    sql.clear();
    // The date goes unquoted into the statement, so it has to be a number of eight characters:
    // "20240131" passes, "2024131" raises. Whether the month and day exist is not checked.
    if (!IsValidInt64(rateBeginDate) || rateBeginDate.size() != 8)
        throw MavuError(QStringLiteral("利率起始日期有误：") + rateBeginDate);
    // Both the security and the rate's start date are in the condition, so the change covers one
    // rate period and not the bond's whole schedule.
    ExecuteSQL(QStringLiteral("select seqifseqid.nextval l_serial_no, a.c_market_no, a.vc_report_code, "
                              "b.l_rate_begin_date, b.en_year_rate, %1 c_operate_flag from tstockinfo a, tbondrate b "
                              "where a.vc_inter_code = b.vc_inter_code and a.vc_inter_code = %2 and "
                              "b.l_rate_begin_date = %3")
                   .arg(CheckedInteger(operateFlag, QStringLiteral("操作标志")), QuotedStr(interCode), rateBeginDate));
    // The result is read through SysPublicQuery and not from a query of this function's own, so
    // ExecuteSQL has to come first.
    const TQMQuery* row = SysPublicQuery();
    if (row->IsEmpty())
        return;
    // The select's aliases are the column names of TIFBondrate, since changeBlock copies them into
    // the insert.
    sql = changeBlock(QStringLiteral("TIFBondrate"), *row);
    serial = row->FieldByName(QStringLiteral("l_serial_no"))->AsString();
}
