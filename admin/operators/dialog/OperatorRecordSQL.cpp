/*
 * Builds the insert and update of a toperator row from a TOperatorRecord, plus the selects for
 * duplicate checks and login numbering. Both statements take their shared columns from dataColumns
 * and then add their own, so a column added there reaches both. The pairs hold a column name and a
 * finished SQL literal or placeholder; joining them adds no quotes.
 */
#include "admin/operators/dialog/OperatorRecordSQL.h"

#include <utility>
#include <vector>

#include <QStringList>

#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"

namespace {

using TColumns = std::vector<std::pair<const char*, QString>>;

// Raises MavuError on text that is no number. dataColumns calls this while filling its list, so
// one bad field stops the whole statement from being built. Blank input passes the check and
// reaches ColumnLiteral as empty text.
QString number(const QString& value) {
    const QString text = value.trimmed();
    if (!text.isEmpty() && !IsSqlNumber(text))
        throw MavuError(QStringLiteral("不是数字: ") + text);
    return ColumnLiteral(false, text);
}

/// The columns both statements write, in the insert's order around the insert-only ones.
TColumns dataColumns(const TOperatorRecord& r) {
    // Number columns go through number(), texts through QuotedStr. Only vc_manage_right and
    // vc_domain_name are trimmed among the texts; the others are written as given, spaces
    // included.
    return {{"vc_operator_name", QuotedStr(r.Name)},
            {"vc_address", QuotedStr(r.Address)},
            {"vc_email", QuotedStr(r.Email)},
            {"vc_tel_no", QuotedStr(r.TelNo)},
            {"c_card_type", QuotedStr(r.CardType)},
            {"vc_card_no", QuotedStr(r.CardNo)},
            {"c_password_type", QuotedStr(r.PasswordType)},
            {"l_expire_days", number(r.ExpireDays)},
            {"vc_manage_right", QuotedStr(r.ManageRight.trimmed())},
            {"vc_domain_name", QuotedStr(r.DomainName.trimmed())},
            {"vc_operator_no", QuotedStr(r.OperatorNo)},
            {"c_connect_type", QuotedStr(r.ConnectType)},
            {"vc_busin_classes", QuotedStr(r.BusinClasses)},
            {"l_password_minlength", number(r.PasswordMinLength)},
            {"C_STOCKCODE_TYPE", QuotedStr(r.StockCodeType)},
            {"vc_fax", QuotedStr(r.Fax)},
            {"vc_stamp", QuotedStr(r.Stamp)},
            {"vc_pre_stamp", QuotedStr(r.PreStamp)},
            {"l_fund_validity", number(r.FundValidity)},
            {"l_transactor_no", number(r.TransactorNo)},
            {"c_ref_shm", QuotedStr(r.RefShm)},
            {"vc_teller_code", QuotedStr(r.TellerCode)},
            {"c_login_type", QuotedStr(r.LoginType)},
            {"vc_fund_def_rights", QuotedStr(r.FundDefRights)},
            {"l_org_id", number(r.OrgId)},
            {"l_dept_id", number(r.DeptId)},
            {"C_COMBI_ASSET_RIGHTS", QuotedStr(r.CombiAssetRights)},
            {"VC_ADD_STOCKPOOL_RIGHTS", QuotedStr(r.AddStockpoolRights)},
            {"VC_ADD_STOCKPOOL_TYPE", QuotedStr(r.AddStockpoolType)},
            {"c_CARightAddbyF", QuotedStr(r.CARightAddbyF)},
            {"c_allow_sendinmsg", QuotedStr(r.AllowSendInMsg)},
            {"vc_operaptor_postion", QuotedStr(r.Position)},
            {"L_MOULD_ID", number(r.MouldId)}};
}

void addIsAdmin(TColumns& columns, const TOperatorRecord& r) {
    // Without the flag the column is missing from the statement: an update keeps the stored value
    // and an insert leaves it to the column's default.
    if (r.WriteIsAdmin)
        columns.emplace_back("c_isadmin", QuotedStr(r.IsAdmin));
}

// Both sides are trimmed, so names that differ only in outer spaces count as equal. Excluding
// `code` keeps an operator under edit from matching his own row. `column` goes into the text
// unquoted and must be a fixed column name.
QString countOther(const char* column, const QString& value, int code) {
    return QStringLiteral("select count(*) from toperator where trim(") + QString::fromLatin1(column) +
           QStringLiteral(") = ") + QuotedStr(value.trimmed()) + QStringLiteral(" and l_operator_no <> ") +
           QString::number(code);
}

} // namespace

QString OperatorInsertSQL(int code, const TOperatorRecord& record) {
    const QString date = QString::number(record.BusinessDate);
    // The password is a placeholder, not a literal, so the caller has to bind :vc_password before
    // running the insert.
    TColumns columns = {{"l_operator_no", QString::number(code)}, {"vc_password", QStringLiteral(":vc_password")}};
    for (auto& column : dataColumns(record))
        columns.push_back(std::move(column));
    // The fixed values of a new row. Texts carry their own quotes here because nothing later in
    // the function adds them.
    for (const auto& [name, value] : TColumns{{"l_modi_password", date},
                                              {"c_operator_status", QStringLiteral("'1'")},
                                              {"l_register_date", date},
                                              {"l_cancel_date", QStringLiteral("0")},
                                              {"c_force_chg_password", QStringLiteral("'1'")}})
        columns.emplace_back(name, value);
    addIsAdmin(columns, record);
    QStringList names;
    QStringList values;
    // Names and values are filled in the same pass, which keeps each value at the position of its
    // column.
    for (const auto& [name, value] : columns) {
        names.append(QString::fromLatin1(name));
        values.append(value);
    }
    return QStringLiteral("insert into toperator (") + names.join(u',') + QStringLiteral(") values (") +
           values.join(u',') + u')';
}

QString OperatorUpdateSQL(int code, const TOperatorRecord& record) {
    TColumns columns = dataColumns(record);
    // The update takes this flag from the record, whereas the insert always sets it to '1'.
    columns.emplace_back("c_force_chg_password", QuotedStr(record.ForceChangePassword));
    addIsAdmin(columns, record);
    QStringList sets;
    for (const auto& [name, value] : columns)
        sets.append(QString::fromLatin1(name) + QStringLiteral(" = ") + value);
    return QStringLiteral("update toperator set ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral(" where l_operator_no = ") + QString::number(code);
}

QString SameNameCount(const QString& name, int code) {
    return countOther("vc_operator_name", name, code);
}

QString SameDomainCount(const QString& domain, int code) {
    return countOther("vc_domain_name", domain, code);
}

QString SameLoginNumberCount(const QString& operatorNo, int code, const QString& org) {
    QString sql = countOther("vc_operator_no", operatorNo, code);
    // Without an organisation the number is compared across all operators. With one, toInt lets
    // only a number reach the statement.
    if (!org.isEmpty())
        sql += QStringLiteral(" and l_org_id = ") + QString::number(org.toInt());
    return sql;
}

QString OrgCodeSelect(int org) {
    return QStringLiteral("select t.vc_org_code from torganizationinfo t where t.l_org_id = ") + QString::number(org);
}

QString MaxLoginSequenceSelect(int org) {
    // For an 8-character number, substr starts at position 5 and its length of 7 runs past the
    // end, so the last four characters remain: "00070012" gives "0012". The maximum is taken over
    // text, which orders correctly because all parts are four digits long. Comparing the length
    // with that of the digits alone leaves out numbers containing other characters. With no
    // matching row max gives null, which NextLoginNumber turns into sequence 1.
    return QStringLiteral("select max(substr(t.vc_operator_no,length(t.vc_operator_no) - 3,length(t.vc_operator_no) "
                          "- 1)) vc_operator_no from toperator t where t.l_org_id = ") +
           QString::number(org) +
           QStringLiteral(" and LENGTH(t.vc_operator_no) = LENGTH(REGEXP_REPLACE(t.vc_operator_no, '[^0-9]')) and "
                          "LENGTH(t.vc_operator_no) = 8");
}
