/*
 * Describes the bond property table once and derives the list select and the review select from
 * that description. The two column arrays become the key and row fields of BondPropertyTable, and
 * bondColumns turns all of them into the select list that both statements share. Both statements
 * also share kJoins, so each must name the bond rows A, the security B and the issuer C. The
 * review select adds the queue entry, its operators and its formatted times.
 */
#include "basedata/bonds/BondPropertyTable.h"

#include <QStringList>

#include "framework/templates/core/PendingListSQL.h"

namespace {

// `quoted` is passed on as the last member of TSQLField. In both arrays it is true for names
// beginning with C_ or VC_ and false for those beginning with L_ or EN_; a new column should
// follow the same split.
struct TColumn {
    const char* name;
    bool quoted;
};

// These fields lead AllFields and so come first in both selects.
const TColumn kKeys[] = {{"L_DATE", false}, {"VC_INTER_CODE", true}, {"C_MARKET_NO", true}};

// A name added here enters the table description and both selects at once, so the column must
// exist in TBONDPROPERTY and in TCHECKBONDPROPERTY alike.
const TColumn kColumns[] = {
    {"L_PUBLISH_DATE", false},
    {"L_END_DATE", false},
    {"L_BEGINCAL_DATE", false},
    {"L_MARKET_DATE", false},
    {"EN_EXIST_LIMITE", false},
    {"EN_PUBLISH_PRICE", false},
    {"EN_FACE_PRICE", false},
    {"EN_YEAR_RATE", false},
    {"L_RATE_DAYS", false},
    {"EN_PAY_INTEVAL", false},
    {"EN_BOND_INTEREST", false},
    {"EN_REAL_INTEREST", false},
    {"EN_NEXT_BOND_INTEREST", false},
    {"C_SUBJECT_TYPE", true},
    {"L_MODIFY_DATE", false},
    {"L_NEXT_MODIFY_DATE", false},
    {"C_INSIDE_APPRAISE", true},
    {"C_OUTER_APPRAISE", true},
    {"EN_BASIC_RATE", false},
    {"C_BASIC_RATE_TYPE", true},
    {"EN_LEAST_RATE", false},
    {"C_INVESTOR_OPERATION_TYPE", true},
    {"L_INVESTOR_OPERATION_DATE", false},
    {"C_PUBLISHER_OPERATION_TYPE", true},
    {"L_PUBLISHER_OPERATION_DATE", false},
    {"C_TRUSTEE", true},
    {"VC_APPRAISE_ORGAN", true},
    {"C_INTEREST_TYPE", true},
    {"C_PAY_INTEREST_TYPE", true},
    {"L_LEFT_TERM", false},
    {"EN_MATURITY", false},
    {"EN_MATURITY_ADJUST", false},
    {"EN_CHANGE_PRICE", false},
    {"C_NET_PRICE", true},
    {"L_CHANGE_BEGIN_DATE", false},
    {"L_CHANGE_END_DATE", false},
    {"EN_INVESTOR_OPERATION_PRICE", false},
    {"EN_PUBLISHER_OPERATION_PRICE", false},
    {"L_TRADE_DEADLINE", false},
    {"EN_FAIR_YIELD_RATIO", false},
    {"EN_VALUATE_DURATION", false},
    {"EN_VALUATE_CONVEXITY", false},
    {"EN_VALUATE_POINT_VALUE", false},
    {"EN_VALUATE_SPREAD_DURATION", false},
    {"EN_VALUATE_RATE_DURATION", false},
    {"EN_YESTERDAY_CHANGE_PRICE", false},
    {"EN_POINT_VALUE", false},
    {"EN_CONVEXITY", false},
    {"L_STARTCAL_DATE", false},
    {"C_INTEREST_CALC_TYPE", true},
    {"C_PAYMENTOFINTEREST_TYPE", true},
    {"L_GUARANTOR_ID", false},
    {"EN_BP_CEILING", false},
    {"EN_BP_FLOOR", false},
    {"L_YEAR", false},
    {"L_TIMES", false},
    {"C_MOODY_APPRAISE", true},
    {"C_SP_APPRAISE", true},
    {"C_FITCH_APPRAISE", true},
    {"C_OTHER_APPRAISE_ONE", true},
    {"C_OTHER_APPRAISE_TWO", true},
    {"C_YIELD_RATIO_TYPE", true},
    {"EN_TODAY_INTEREST", false},
    {"C_INTEREST_TYPE_EX", true},
    {"C_PAY_CAPITAL_TYPE", true},
    {"L_OUTER_APPRAISE_DATE", false},
    {"EN_CURR_FACE_PRICE", false},
    {"C_RATEDAYS_CALC_TYPE", true},
    {"L_NEXTPAYMENT_DATE", false},
    {"L_ZQHS_BEGINDATE", false},
    {"L_ZQHS_ENDDATE", false},
    {"L_SUPERVENTION_MARKET_DATE", false},
    {"L_BOND_COUNT", false},
    {"L_NEXT_RATECHANGE_DATE", false},
    {"C_DRAWBENCHMRK", true},
    {"L_ISSUEBALANCE", false},
};

/// The interest columns the lists read through NVL.
bool readWithNvl(const QString& column) {
    // The comparison is case-sensitive and relies on the upper-case names of the arrays. Other
    // columns keep their nulls.
    return column == u"EN_BOND_INTEREST" || column == u"EN_REAL_INTEREST" || column == u"EN_NEXT_BOND_INTEREST";
}

// Turns L_DATE into "A.L_DATE" and EN_REAL_INTEREST into "NVL(A.EN_REAL_INTEREST,0)
// EN_REAL_INTEREST". The repeated name is an alias: without it the result field would not be
// called after the column.
QString bondColumns() {
    QStringList columns;
    for (const TSQLField& field : BondPropertyTable().AllFields) {
        columns.append(readWithNvl(field.Column) ? QStringLiteral("NVL(A.%1,0) %1").arg(field.Column)
                                                 : QStringLiteral("A.") + field.Column);
    }
    // The guarantor is read by a subselect, so a bond without one stays in the result with a null
    // name. The issuer's two ratings get aliases because the bond's own C_INSIDE_APPRAISE and
    // C_OUTER_APPRAISE are already in the list. VC_STOCK_NAME carries the inter code, not a name.
    return columns.join(u',') +
           QStringLiteral(",B.VC_REPORT_CODE,B.VC_RIC_CODE,B.VC_BLOOMBERG_CODE,B.VC_CUSIP_CODE,B.VC_SEDOL_CODE,"
                          "B.VC_INTERNATIONAL_CODE,B.C_STOCK_TYPE,A.VC_INTER_CODE VC_STOCK_NAME,"
                          "(SELECT D.VC_ISSUER_NAME FROM TISSUER D WHERE D.L_ISSUER_ID = A.L_GUARANTOR_ID) "
                          "VC_GUARANTOR_NAME,C.VC_ISSUER_NAME,C.C_INSIDE_APPRAISE C_IN_APPRAISE,"
                          "C.C_OUTER_APPRAISE C_MAIN_APPRAISE");
}

// A bond without a security row drops out, while the Oracle outer join mark (+) keeps one whose
// security has no issuer. The blanks at both ends matter: the text is put directly between a FROM
// list and, in the review select, a further AND.
const char* const kJoins = " WHERE B.VC_INTER_CODE = A.VC_INTER_CODE AND B.L_COMPANY_ID=C.L_ISSUER_ID(+) ";

/// An integer column of the review entry, padded to `digits` and cut into parts joined by `separator`.
QString paddedText(const char* column, int digits, char separator) {
    // The leading zeros must be restored before cutting: a time of 93005 becomes '093005' and then
    // 09:30:05. The fm prefix suppresses the blank to_char reserves for the sign, which would
    // shift each part by one. A null counts as 0, so an entry not yet checked shows 0000-00-00 and
    // 00:00:00.
    const QString padded =
        QStringLiteral("to_char(nvl(checktable.%1,0),'fm%2')").arg(QLatin1String(column), QString(digits, u'0'));
    const QString sep = QStringLiteral("||'%1'||").arg(QLatin1Char(separator));
    const auto part = [&](int from, int length) {
        return QStringLiteral("substr(%1,%2,%3)").arg(padded).arg(from).arg(length);
    };
    // Eight digits are cut 4-2-2; any other count is cut 2-2-2, which fits six. Positions in
    // substr start at 1.
    return digits == 8 ? part(1, 4) + sep + part(5, 2) + sep + part(7, 2)
                       : part(1, 2) + sep + part(3, 2) + sep + part(5, 2);
}

} // namespace

// Builds a new description on each call. Field name and column name are the same text throughout.
TSQLParam BondPropertyTable() {
    TSQLParam table;
    table.TableName = QStringLiteral("TBONDPROPERTY");
    const auto field = [](const TColumn& column) {
        return TSQLField{QString::fromLatin1(column.name), QString::fromLatin1(column.name), column.quoted};
    };
    for (const TColumn& key : kKeys) {
        table.KeyFields.append(field(key));
    }
    for (const TColumn& column : kColumns) {
        table.RowFields.append(field(column));
    }
    // Must follow both loops, as it copies what they collected; the keys stay in front.
    table.AllFields = table.KeyFields + table.RowFields;
    return table;
}

// List rows have no queue entry, so both flag columns are the constant '正常'.
QString BondPropertyListSQL() {
    return QStringLiteral(" SELECT ") + bondColumns() +
           QStringLiteral(
               ", '正常' vc_input_flag, '正常' vc_check_flag FROM TBONDPROPERTY A, TSTOCKINFO B, TISSUER C") +
           QString::fromLatin1(kJoins);
}

// Here A is TCHECKBONDPROPERTY, tied to its queue entry by l_input_no. The input operator is
// joined strictly, so an entry without a matching operator does not appear. The checking operator
// is outer-joined: an entry nobody has checked yet still shows, with a null name.
QString BondPropertyCheckSQL() {
    return QStringLiteral(" SELECT ") + bondColumns() + QLatin1Char(',') +
           ReviewFlagWords(QStringLiteral("checktable.c_check_flag"), QStringLiteral("checktable.c_input_flag")) +
           QStringLiteral(",inputop.vc_operator_name InputOperatorName,checkop.vc_operator_name "
                          "CheckOperatorName,") +
           paddedText("l_input_date", 8, '-') + QStringLiteral(" vc_input_date,") + paddedText("l_input_time", 6, ':') +
           QStringLiteral(" vc_input_time,") + paddedText("l_check_date", 8, '-') + QStringLiteral(" vc_check_date,") +
           paddedText("l_check_time", 6, ':') +
           QStringLiteral(" vc_check_time,A.l_input_no,checktable.c_input_flag,checktable.c_check_flag,"
                          "checktable.l_input_operator,checktable.l_check_operator FROM TCHECKBONDPROPERTY A, "
                          "TSTOCKINFO B, TISSUER C, toperator inputop, toperator checkop, tcheck checktable") +
           QString::fromLatin1(kJoins) +
           QStringLiteral("AND inputop.l_operator_no = checktable.l_input_operator AND "
                          "checkop.l_operator_no(+) = checktable.l_check_operator AND "
                          "A.l_input_no = checktable.l_input_no ");
}
