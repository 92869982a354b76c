/*
 * Builds the insert for the bond row of a newly issued security as plain text and sends nothing to
 * the database. BondPropertyInsertSQL grows a column list and a value list side by side and joins
 * them at the end. It does not call OptionDate: the investor and publisher dates must already be
 * in the struct.
 */
#include "basedata/securities/issues/IssueStockBondSQL.h"

#include "framework/templates/core/SqlLiteral.h"

// Compares with the exact text "0", so an empty option also gives 19000101.
QString OptionDate(const QString& option) {
    return option == u"0" ? QStringLiteral("0") : QStringLiteral("19000101");
}

QString BondPropertyInsertSQL(const TIssueBondValues& v, const QString& businessDate) {
    const QString date = ColumnLiteral(false, businessDate);
    const QString inter = QuotedStr(v.InterCode);
    auto bare = [](const QString& value) { return ColumnLiteral(false, value); };
    // Used for the outer appraisal alone: an empty one becomes the bare keyword null. The option
    // and interest types go straight through QuotedStr instead.
    auto text = [](const QString& value) { return value.isEmpty() ? QStringLiteral("null") : QuotedStr(value); };
    QString columns = QStringLiteral(
        " insert into tbondproperty (l_date,vc_inter_code,l_publish_date,l_end_date,l_begincal_date,l_market_date,"
        "en_exist_limite,en_publish_price,en_face_price,EN_CURR_FACE_PRICE,en_year_rate,l_rate_days,en_pay_inteval,"
        "c_market_no,en_bond_interest,en_real_interest,en_next_bond_interest,l_modify_date,l_next_modify_date,"
        "c_inside_appraise,c_outer_appraise,en_basic_rate,c_basic_rate_type,en_least_rate,c_investor_operation_type,"
        "l_investor_operation_date,c_publisher_operation_type,l_publisher_operation_date,c_trustee,vc_appraise_organ,"
        "c_interest_type,c_pay_interest_type,l_left_term,en_maturity,en_maturity_adjust,en_change_price,c_net_price,"
        "l_change_begin_date,l_change_end_date,l_trade_deadline,l_year,l_times,l_startcal_date");
    // Values pair with columns by position only, so a column added above needs its value at the
    // same place here. The first three are l_date, vc_inter_code and l_publish_date.
    QString values = date + u',' + inter + u',' + date + QStringLiteral(",99991231,") + bare(v.BeginCalDate) + u',' +
                     date + u',' + bare(v.ExistLimit) + QStringLiteral(",100.00,100.00,100.00,") + bare(v.YearRate) +
                     QStringLiteral(",365,") + bare(v.PayInterval) + u',' + QuotedStr(v.Market) +
                     QStringLiteral(",0,0,0,") + date + QStringLiteral(",99991231,null,") + text(v.OuterAppraise) +
                     QStringLiteral(",0,'',0,") + QuotedStr(v.InvestorType) + u',' + bare(v.InvestorDate) + u',' +
                     QuotedStr(v.PublisherType) + u',' + bare(v.PublisherDate) + QStringLiteral(",'','',") +
                     QuotedStr(v.InterestType) + u',' + QuotedStr(v.PayInterestType) + QStringLiteral(",0,0,0,0,'1',") +
                     bare(v.ChangeBeginDate) + u',' + bare(v.ChangeEndDate) + QStringLiteral(",99991231,") +
                     bare(v.Year) + u',' + bare(v.Times) + u',' + bare(v.StartCalDate);
    // The optional column goes to the end of both lists, which keeps the pairs before it in step.
    if (v.SuperventionDate) {
        columns += QStringLiteral(",L_SUPERVENTION_MARKET_DATE");
        values += u',' + date;
    }
    return columns + QStringLiteral(") values (") + values + QStringLiteral(");");
}
