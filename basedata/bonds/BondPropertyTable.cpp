#include "basedata/bonds/BondPropertyTable.h"
#include "framework/templates/core/PendingListSQL.h"

#include "framework/templates/core/PendingListSQL.h"
#include <QStringList>

#include "framework/templates/core/PendingListSQL.h"
namespace {
#include "framework/templates/core/PendingListSQL.h"

#include "framework/templates/core/PendingListSQL.h"
struct TColumn {
#include "framework/templates/core/PendingListSQL.h"
    const char* name;
#include "framework/templates/core/PendingListSQL.h"
    bool quoted;
#include "framework/templates/core/PendingListSQL.h"
};
#include "framework/templates/core/PendingListSQL.h"

#include "framework/templates/core/PendingListSQL.h"
const TColumn kKeys[] = {{"L_DATE", false}, {"VC_INTER_CODE", true}, {"C_MARKET_NO", true}};
#include "framework/templates/core/PendingListSQL.h"

#include "framework/templates/core/PendingListSQL.h"
const TColumn kColumns[] = {
#include "framework/templates/core/PendingListSQL.h"
    {"L_PUBLISH_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_END_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_BEGINCAL_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_MARKET_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_EXIST_LIMITE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_PUBLISH_PRICE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_FACE_PRICE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_YEAR_RATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_RATE_DAYS", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_PAY_INTEVAL", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_BOND_INTEREST", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_REAL_INTEREST", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_NEXT_BOND_INTEREST", false},
#include "framework/templates/core/PendingListSQL.h"
    {"C_SUBJECT_TYPE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"L_MODIFY_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_NEXT_MODIFY_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"C_INSIDE_APPRAISE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"C_OUTER_APPRAISE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_BASIC_RATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"C_BASIC_RATE_TYPE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_LEAST_RATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"C_INVESTOR_OPERATION_TYPE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"L_INVESTOR_OPERATION_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"C_PUBLISHER_OPERATION_TYPE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"L_PUBLISHER_OPERATION_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"C_TRUSTEE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"VC_APPRAISE_ORGAN", true},
#include "framework/templates/core/PendingListSQL.h"
    {"C_INTEREST_TYPE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"C_PAY_INTEREST_TYPE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"L_LEFT_TERM", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_MATURITY", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_MATURITY_ADJUST", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_CHANGE_PRICE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"C_NET_PRICE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"L_CHANGE_BEGIN_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_CHANGE_END_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_INVESTOR_OPERATION_PRICE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_PUBLISHER_OPERATION_PRICE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_TRADE_DEADLINE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_FAIR_YIELD_RATIO", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_VALUATE_DURATION", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_VALUATE_CONVEXITY", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_VALUATE_POINT_VALUE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_VALUATE_SPREAD_DURATION", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_VALUATE_RATE_DURATION", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_YESTERDAY_CHANGE_PRICE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_POINT_VALUE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_CONVEXITY", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_STARTCAL_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"C_INTEREST_CALC_TYPE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"C_PAYMENTOFINTEREST_TYPE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"L_GUARANTOR_ID", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_BP_CEILING", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_BP_FLOOR", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_YEAR", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_TIMES", false},
#include "framework/templates/core/PendingListSQL.h"
    {"C_MOODY_APPRAISE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"C_SP_APPRAISE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"C_FITCH_APPRAISE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"C_OTHER_APPRAISE_ONE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"C_OTHER_APPRAISE_TWO", true},
#include "framework/templates/core/PendingListSQL.h"
    {"C_YIELD_RATIO_TYPE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_TODAY_INTEREST", false},
#include "framework/templates/core/PendingListSQL.h"
    {"C_INTEREST_TYPE_EX", true},
#include "framework/templates/core/PendingListSQL.h"
    {"C_PAY_CAPITAL_TYPE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"L_OUTER_APPRAISE_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"EN_CURR_FACE_PRICE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"C_RATEDAYS_CALC_TYPE", true},
#include "framework/templates/core/PendingListSQL.h"
    {"L_NEXTPAYMENT_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_ZQHS_BEGINDATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_ZQHS_ENDDATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_SUPERVENTION_MARKET_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_BOND_COUNT", false},
#include "framework/templates/core/PendingListSQL.h"
    {"L_NEXT_RATECHANGE_DATE", false},
#include "framework/templates/core/PendingListSQL.h"
    {"C_DRAWBENCHMRK", true},
#include "framework/templates/core/PendingListSQL.h"
    {"L_ISSUEBALANCE", false},
#include "framework/templates/core/PendingListSQL.h"
};
#include "framework/templates/core/PendingListSQL.h"

#include "framework/templates/core/PendingListSQL.h"
/// The interest columns the lists read through NVL.
#include "framework/templates/core/PendingListSQL.h"
bool readWithNvl(const QString& column) {
#include "framework/templates/core/PendingListSQL.h"
    return column == u"EN_BOND_INTEREST" || column == u"EN_REAL_INTEREST" || column == u"EN_NEXT_BOND_INTEREST";
#include "framework/templates/core/PendingListSQL.h"
}
#include "framework/templates/core/PendingListSQL.h"

#include "framework/templates/core/PendingListSQL.h"
QString bondColumns() {
#include "framework/templates/core/PendingListSQL.h"
    QStringList columns;
#include "framework/templates/core/PendingListSQL.h"
    for (const TSQLField& field : BondPropertyTable().AllFields) {
#include "framework/templates/core/PendingListSQL.h"
        columns.append(readWithNvl(field.Column) ? QStringLiteral("NVL(A.%1,0) %1").arg(field.Column)
#include "framework/templates/core/PendingListSQL.h"
                                                 : QStringLiteral("A.") + field.Column);
#include "framework/templates/core/PendingListSQL.h"
    }
#include "framework/templates/core/PendingListSQL.h"
    return columns.join(u',') +
#include "framework/templates/core/PendingListSQL.h"
           QStringLiteral(",B.VC_REPORT_CODE,B.VC_RIC_CODE,B.VC_BLOOMBERG_CODE,B.VC_CUSIP_CODE,B.VC_SEDOL_CODE,"
#include "framework/templates/core/PendingListSQL.h"
                          "B.VC_INTERNATIONAL_CODE,B.C_STOCK_TYPE,A.VC_INTER_CODE VC_STOCK_NAME,"
#include "framework/templates/core/PendingListSQL.h"
                          "(SELECT D.VC_ISSUER_NAME FROM TISSUER D WHERE D.L_ISSUER_ID = A.L_GUARANTOR_ID) "
#include "framework/templates/core/PendingListSQL.h"
                          "VC_GUARANTOR_NAME,C.VC_ISSUER_NAME,C.C_INSIDE_APPRAISE C_IN_APPRAISE,"
#include "framework/templates/core/PendingListSQL.h"
                          "C.C_OUTER_APPRAISE C_MAIN_APPRAISE");
#include "framework/templates/core/PendingListSQL.h"
}
#include "framework/templates/core/PendingListSQL.h"

#include "framework/templates/core/PendingListSQL.h"
const char* const kJoins = " WHERE B.VC_INTER_CODE = A.VC_INTER_CODE AND B.L_COMPANY_ID=C.L_ISSUER_ID(+) ";
#include "framework/templates/core/PendingListSQL.h"

#include "framework/templates/core/PendingListSQL.h"
/// An integer column of the review entry, padded to `digits` and cut into parts joined by `separator`.
#include "framework/templates/core/PendingListSQL.h"
QString paddedText(const char* column, int digits, char separator) {
#include "framework/templates/core/PendingListSQL.h"
    const QString padded =
#include "framework/templates/core/PendingListSQL.h"
        QStringLiteral("to_char(nvl(checktable.%1,0),'fm%2')").arg(QLatin1String(column), QString(digits, u'0'));
#include "framework/templates/core/PendingListSQL.h"
    const QString sep = QStringLiteral("||'%1'||").arg(QLatin1Char(separator));
#include "framework/templates/core/PendingListSQL.h"
    const auto part = [&](int from, int length) {
#include "framework/templates/core/PendingListSQL.h"
        return QStringLiteral("substr(%1,%2,%3)").arg(padded).arg(from).arg(length);
#include "framework/templates/core/PendingListSQL.h"
    };
#include "framework/templates/core/PendingListSQL.h"
    return digits == 8 ? part(1, 4) + sep + part(5, 2) + sep + part(7, 2)
#include "framework/templates/core/PendingListSQL.h"
                       : part(1, 2) + sep + part(3, 2) + sep + part(5, 2);
#include "framework/templates/core/PendingListSQL.h"
}
#include "framework/templates/core/PendingListSQL.h"

#include "framework/templates/core/PendingListSQL.h"
} // namespace
#include "framework/templates/core/PendingListSQL.h"

#include "framework/templates/core/PendingListSQL.h"
TSQLParam BondPropertyTable() {
#include "framework/templates/core/PendingListSQL.h"
    TSQLParam table;
#include "framework/templates/core/PendingListSQL.h"
    table.TableName = QStringLiteral("TBONDPROPERTY");
#include "framework/templates/core/PendingListSQL.h"
    const auto field = [](const TColumn& column) {
#include "framework/templates/core/PendingListSQL.h"
        return TSQLField{QString::fromLatin1(column.name), QString::fromLatin1(column.name), column.quoted};
#include "framework/templates/core/PendingListSQL.h"
    };
#include "framework/templates/core/PendingListSQL.h"
    for (const TColumn& key : kKeys) {
#include "framework/templates/core/PendingListSQL.h"
        table.KeyFields.append(field(key));
#include "framework/templates/core/PendingListSQL.h"
    }
#include "framework/templates/core/PendingListSQL.h"
    for (const TColumn& column : kColumns) {
#include "framework/templates/core/PendingListSQL.h"
        table.RowFields.append(field(column));
#include "framework/templates/core/PendingListSQL.h"
    }
#include "framework/templates/core/PendingListSQL.h"
    table.AllFields = table.KeyFields + table.RowFields;
#include "framework/templates/core/PendingListSQL.h"
    return table;
#include "framework/templates/core/PendingListSQL.h"
}
#include "framework/templates/core/PendingListSQL.h"

#include "framework/templates/core/PendingListSQL.h"
QString BondPropertyListSQL() {
#include "framework/templates/core/PendingListSQL.h"
    return QStringLiteral(" SELECT ") + bondColumns() +
#include "framework/templates/core/PendingListSQL.h"
           QStringLiteral(
#include "framework/templates/core/PendingListSQL.h"
               ", '正常' vc_input_flag, '正常' vc_check_flag FROM TBONDPROPERTY A, TSTOCKINFO B, TISSUER C") +
#include "framework/templates/core/PendingListSQL.h"
           QString::fromLatin1(kJoins);
#include "framework/templates/core/PendingListSQL.h"
}
#include "framework/templates/core/PendingListSQL.h"

#include "framework/templates/core/PendingListSQL.h"
QString BondPropertyCheckSQL() {
#include "framework/templates/core/PendingListSQL.h"
    return QStringLiteral(" SELECT ") + bondColumns() +
#include "framework/templates/core/PendingListSQL.h"
           QLatin1Char(',') + CheckFlagWord(QStringLiteral("checktable.c_check_flag")) +
           QStringLiteral(" vc_check_flag,") +
#include "framework/templates/core/PendingListSQL.h"
           InputFlagWord(QStringLiteral("checktable.c_input_flag")) +
#include "framework/templates/core/PendingListSQL.h"
           QStringLiteral(" vc_input_flag,inputop.vc_operator_name InputOperatorName,checkop.vc_operator_name "
#include "framework/templates/core/PendingListSQL.h"
                          "CheckOperatorName,") +
#include "framework/templates/core/PendingListSQL.h"
           paddedText("l_input_date", 8, '-') + QStringLiteral(" vc_input_date,") + paddedText("l_input_time", 6, ':') +
#include "framework/templates/core/PendingListSQL.h"
           QStringLiteral(" vc_input_time,") + paddedText("l_check_date", 8, '-') + QStringLiteral(" vc_check_date,") +
#include "framework/templates/core/PendingListSQL.h"
           paddedText("l_check_time", 6, ':') +
#include "framework/templates/core/PendingListSQL.h"
           QStringLiteral(" vc_check_time,A.l_input_no,checktable.c_input_flag,checktable.c_check_flag,"
#include "framework/templates/core/PendingListSQL.h"
                          "checktable.l_input_operator,checktable.l_check_operator FROM TCHECKBONDPROPERTY A, "
#include "framework/templates/core/PendingListSQL.h"
                          "TSTOCKINFO B, TISSUER C, toperator inputop, toperator checkop, tcheck checktable") +
#include "framework/templates/core/PendingListSQL.h"
           QString::fromLatin1(kJoins) +
#include "framework/templates/core/PendingListSQL.h"
           QStringLiteral("AND inputop.l_operator_no = checktable.l_input_operator AND "
#include "framework/templates/core/PendingListSQL.h"
                          "checkop.l_operator_no(+) = checktable.l_check_operator AND "
#include "framework/templates/core/PendingListSQL.h"
                          "A.l_input_no = checktable.l_input_no ");
#include "framework/templates/core/PendingListSQL.h"
}
