#include "apps/mavuhost/LoginCheck.h"

#include "platform/auth/TryThrottle.h"
#include "platform/base/PasswordHash.h"
#include "platform/base/PasswordRule.h"
#include "platform/base/Session.h"
#include "platform/sql/Database.h"

namespace mavuhost {

namespace {

using namespace std::chrono_literals;
using mavu::auth::TryThrottle;
using std::chrono::milliseconds;

const char* const kWrongLogin = "操作员或密码错误";

QString statusRefusal(const QString& status) {
    if (status == QLatin1String("1"))
        return {};
    if (status == QLatin1String("2"))
        return QStringLiteral("操作员已冻结，不能登录");
    if (status == QLatin1String("3"))
        return QStringLiteral("操作员已注销，不能登录");
    return QStringLiteral("操作员状态异常，不能登录");
}

mavu::sql::Binds operatorBinds(int operatorNo) {
    mavu::sql::Binds binds;
    binds.set("operator_no", mavu::sql::Value::integer(operatorNo));
    return binds;
}

TryThrottle throttle(mavu::sql::Database& db, int operatorNo) {
    return TryThrottle(db, "thostloginfail", {{"l_operator_no", mavu::sql::Value::integer(operatorNo)}});
}

} // namespace

LoginCheck::LoginCheck(mavu::sql::Database& db, Sleeper sleeper, Verifier verifier)
    : m_db(db), m_sleeper(std::move(sleeper)), m_verifier(std::move(verifier)) {
    mavu::auth::unknownPasswordHash(); // made now, so that no try pays for it
}

LoginCheck::Verifier LoginCheck::defaultVerifier() {
    return &mavu::verifyPassword;
}

int LoginCheck::consecutiveFailures(int operatorNo) const {
    return throttle(m_db, operatorNo).failures();
}

milliseconds LoginCheck::waitBefore(int operatorNo) const {
    return throttle(m_db, operatorNo).waitBefore();
}

QString LoginCheck::changePassword(int operatorNo, const QString& newPassword, int minLength, int ruleType) {
    if (newPassword.trimmed().isEmpty())
        return QStringLiteral("请输入新密码!");
    if (const QString failure = PasswordRuleFailure(newPassword, minLength, ruleType); !failure.isEmpty())
        return failure;
    mavu::sql::Binds binds = operatorBinds(operatorNo);
    binds.set("password", mavu::sql::Value::text(mavu::hashPassword(newPassword).toStdString()));
    m_db.execute("update toperator set vc_password = :password, c_force_chg_password = '2', "
                 "l_modi_password = sf_init_date where l_operator_no = :operator_no",
                 &binds);
    return {};
}

LoginCheck::Result LoginCheck::attempt(int operatorNo, const QString& password, const QString& newPassword) {
    if (const milliseconds wait = waitBefore(operatorNo); wait > 0ms)
        m_sleeper(wait);
    // The try counts as refused until its password is verified; a try of another host made the wait due again.
    TryThrottle tries = throttle(m_db, operatorNo);
    if (const milliseconds owed = tries.reserve(); owed > 0ms)
        return {false, TryThrottle::waitMessage(owed), {}};

    const mavu::sql::ResultSet rows =
        m_db.query("select vc_operator_name, vc_password, c_operator_status, l_org_id, l_dept_id, "
                   "c_force_chg_password, l_password_minlength, c_password_type from toperator "
                   "where l_operator_no = :operator_no and l_operator_no > 0",
                   operatorBinds(operatorNo));
    const auto column = [&rows](size_t col) { return mavu::sql::cellString(rows, 0, col); };
    const QString stored = rows.rowCount() == 1 ? column(1) : QString();
    // One verification whatever the number: an unknown one costs the same time as a known one.
    const bool matches = m_verifier(stored.isEmpty() ? mavu::auth::unknownPasswordHash() : stored, password);
    // The status is told whatever password was typed, so that it never confirms one; the try stays counted.
    if (const QString refusal = rows.rowCount() == 1 ? statusRefusal(column(2).trimmed()) : QString();
        !refusal.isEmpty())
        return {false, refusal, {}};
    if (stored.isEmpty() || !matches)
        return {false, QString::fromUtf8(kWrongLogin), {}};
    tries.clear();
    if (column(5).trimmed() == u"1") {
        if (newPassword.isEmpty())
            return {false, QStringLiteral("密码已重置，请修改密码后登录"), {}, true};
        if (const QString refusal = changePassword(operatorNo, newPassword, column(6).toInt(), column(7).toInt());
            !refusal.isEmpty())
            return {false, refusal, {}, true};
    }
    mavu::Session::setOperator(operatorNo, column(0));
    // The module reads the operator's organisation and department from the environment as the host sets them.
    qputenv("l_org_id", QString::number(column(3).toInt()).toUtf8());
    qputenv("l_dept_id", QString::number(column(4).toInt()).toUtf8());
    return {true, {}, column(0)};
}

} // namespace mavuhost
