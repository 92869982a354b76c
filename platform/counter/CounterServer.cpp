/*
 * Answers counter requests by function number from two tables: tcounteraccount holds the password
 * hashes, tcounterjournal the bookings. Function 201 changes a password and does its own check;
 * the others must pass passwordMatches() first. 211 and 214 insert a journal row with status '0',
 * 213 lists the 211 rows still in that status, and 212 cancels a row by setting it to '1' instead
 * of deleting it. A refusal carries an error number and message; otherwise the number stays 0.
 */
#include "platform/counter/CounterServer.h"

#include "platform/base/PasswordHash.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"

namespace mavu::counter {

namespace {

// Covers an unknown account as well as a wrong password; 201 answers both with
// kPasswordChangeFailed instead.
constexpr int kWrongPassword = -51;
constexpr int kPasswordChangeFailed = -61;
constexpr int kPasswordTooShort = -68;
constexpr int kMinPasswordLength = 6;

QString text(const sql::ResultSet& rows, size_t row, size_t col) {
    return QString::fromStdString(rows.value(row, col).toText());
}

sql::Binds bindsOf(std::initializer_list<std::pair<const char*, QVariant>> values) {
    sql::Binds binds;
    for (const auto& [name, value] : values)
        binds.set(name, sql::Value::fromVariant(value));
    return binds;
}

// A field the request lacks reads as an empty text, which becomes 0 where a caller converts it to
// a number.
QString item(const CounterRequest& request, const char* name) {
    return request.value(QString::fromLatin1(name));
}

CounterAnswer failure(int errorNo, const QString& message) {
    return CounterAnswer{errorNo, message, {}};
}

/// The journal row an answer of 211, 212 and 214 carries.
CounterAnswer journalAnswer(const QString& serialNo, const QString& businDate, const QString& remark) {
    CounterAnswer answer;
    answer.rows.append({{QStringLiteral("serial_no"), serialNo},
                        {QStringLiteral("busin_date"), businDate},
                        {QStringLiteral("remark_info"), remark}});
    return answer;
}

bool passwordMatches(sql::Database& db, const CounterRequest& request) {
    const sql::ResultSet stored =
        db.query("select vc_password_hash from tcounteraccount where vc_branch_no = :b and vc_fund_account = :a",
                 bindsOf({{"b", item(request, "branch_no")}, {"a", item(request, "fund_account")}}));
    // The row count is tested first because an unknown account has no row 0 to read.
    return stored.rowCount() == 1 && verifyPassword(text(stored, 0, 0), item(request, "password"));
}

CounterAnswer changePassword(sql::Database& db, const CounterRequest& request) {
    const QString newPassword = item(request, "new_password");
    // Checked before the new password's length, so a request wrong in both gets -61, not -68. A
    // new password of five characters is refused, one of six passes.
    if (!passwordMatches(db, request))
        return failure(kPasswordChangeFailed, QStringLiteral("资金账户或原密码不正确"));
    if (newPassword.size() < kMinPasswordLength)
        return failure(kPasswordTooShort, QStringLiteral("新密码不足%1位").arg(kMinPasswordLength));
    sql::Binds binds = bindsOf(
        {{"h", hashPassword(newPassword)}, {"b", item(request, "branch_no")}, {"a", item(request, "fund_account")}});
    db.execute("update tcounteraccount set vc_password_hash = :h where vc_branch_no = :b and vc_fund_account = :a",
               &binds);
    CounterAnswer answer;
    answer.rows.append({{QStringLiteral("fund_account"), item(request, "fund_account")}});
    return answer;
}

CounterAnswer bookCash(sql::Database& db, int functionNo, const CounterRequest& request, int today) {
    // Drawn before the insert because the answer must carry it: a later cancel names the row by
    // this number and its date.
    const QString serialNo = text(db.query("select seqcounterjournal.nextval from dual"), 0, 0);
    sql::Binds binds = bindsOf({{"s", serialNo},
                                {"b", item(request, "branch_no")},
                                {"a", item(request, "fund_account")},
                                {"f", functionNo},
                                {"d", today},
                                {"t", item(request, "operate_type")},
                                {"c", item(request, "currency_type")},
                                {"m", item(request, "occur_balance").toDouble()},
                                {"k", item(request, "back_date").toInt()},
                                {"r", item(request, "remark_info")}});
    // The function number is stored because queryJournal() tells 211 from 214 by it.
    db.execute("insert into tcounterjournal (l_serial_no, vc_branch_no, vc_fund_account, l_function_no, l_busin_date, "
               "c_operate_type, vc_currency_type, en_occur_balance, l_back_date, vc_remark_info, c_status) values "
               "(:s, :b, :a, :f, :d, :t, :c, :m, :k, :r, '0')",
               &binds);
    return journalAnswer(serialNo, QString::number(today), item(request, "remark_info"));
}

CounterAnswer queryJournal(sql::Database& db, const CounterRequest& request) {
    // Both ends of the date range are included. Dates are yyyyMMdd numbers, so comparing them as
    // numbers follows the calendar.
    const sql::ResultSet rows =
        db.query("select l_serial_no, l_busin_date, vc_remark_info from tcounterjournal where vc_branch_no = :b and "
                 "vc_fund_account = :a and l_function_no = 211 and c_status = '0' and c_operate_type = :t and "
                 "l_busin_date >= :d1 and l_busin_date <= :d2 order by l_serial_no",
                 bindsOf({{"b", item(request, "branch_no")},
                          {"a", item(request, "fund_account")},
                          {"t", item(request, "operate_type")},
                          {"d1", item(request, "begin_date").toInt()},
                          {"d2", item(request, "end_date").toInt()}}));
    CounterAnswer answer;
    // journalAnswer() wraps one row in a list, and append() joins that list to the answer. With no
    // match the answer has no rows and error number 0.
    for (size_t row = 0; row < rows.rowCount(); ++row)
        answer.rows.append(journalAnswer(text(rows, row, 0), text(rows, row, 1), text(rows, row, 2)).rows);
    return answer;
}

CounterAnswer cancelJournal(sql::Database& db, const CounterRequest& request) {
    sql::Binds binds = bindsOf({{"b", item(request, "branch_no")},
                                {"a", item(request, "fund_account")},
                                {"s", item(request, "serial_no").toLongLong()},
                                {"d", item(request, "busin_date").toInt()}});
    // The status condition lets a row be cancelled only once. A repeated or unmatched request
    // updates nothing and gets error number 0 with no rows, so a caller tells it from a
    // cancellation by the rows alone.
    if (db.execute("update tcounterjournal set c_status = '1' where vc_branch_no = :b and vc_fund_account = :a and "
                   "l_serial_no = :s and l_busin_date = :d and c_status = '0'",
                   &binds) == 0)
        return CounterAnswer();
    return journalAnswer(item(request, "serial_no"), item(request, "busin_date"), item(request, "remark_info"));
}

} // namespace

CounterAnswer serveCounter(sql::Database& db, int functionNo, const CounterRequest& request) {
    if (functionNo == 201)
        return changePassword(db, request);
    // Comes before the switch, so an unsupported function number is reported as such only when the
    // password matches.
    if (!passwordMatches(db, request))
        return failure(kWrongPassword, QStringLiteral("资金账户或密码不正确"));
    switch (functionNo) {
    case 211:
    case 214:
        return bookCash(db, functionNo, request, db.now().date().toString(QStringLiteral("yyyyMMdd")).toInt());
    case 213:
        return queryJournal(db, request);
    case 212:
        return cancelJournal(db, request);
    default:
        return failure(-1, QStringLiteral("柜台不支持功能号%1").arg(functionNo));
    }
}

} // namespace mavu::counter
