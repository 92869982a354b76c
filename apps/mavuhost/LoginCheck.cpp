#include "apps/mavuhost/LoginCheck.h"

#include <algorithm>

#include "platform/base/PasswordHash.h"
#include "platform/base/Session.h"
#include "platform/sql/Database.h"

namespace mavuhost {

namespace {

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

} // namespace

LoginCheck::LoginCheck(mavu::sql::Database& db, Sleeper sleeper) : m_db(db), m_sleeper(std::move(sleeper)) {}

std::chrono::milliseconds LoginCheck::delayAfter(int failures) {
    using namespace std::chrono_literals;
    if (failures < kFreeTries)
        return 0ms;
    const int doublings = std::min(failures - kFreeTries, 5);
    return std::min<std::chrono::milliseconds>(2000ms * (1 << doublings), 60000ms);
}

LoginCheck::Result LoginCheck::attempt(int operatorNo, const QString& password) {
    const std::chrono::milliseconds delay = delayAfter(m_failures);
    if (delay.count() > 0)
        m_sleeper(delay);

    mavu::sql::Binds binds;
    binds.set("operator_no", mavu::sql::Value::integer(operatorNo));
    const mavu::sql::ResultSet rows =
        m_db.query("select vc_operator_name, vc_password, c_operator_status from toperator "
                   "where l_operator_no = :operator_no and l_operator_no > 0",
                   binds);
    const auto column = [&rows](size_t col) { return mavu::sql::cellString(rows, 0, col); };
    if (rows.rowCount() != 1 || !mavu::verifyPassword(column(1), password)) {
        ++m_failures;
        return {false, QString::fromUtf8(kWrongLogin), {}};
    }
    const QString refusal = statusRefusal(column(2).trimmed());
    if (!refusal.isEmpty())
        return {false, refusal, {}};
    m_failures = 0;
    mavu::Session::setOperator(operatorNo, column(0));
    return {true, {}, column(0)};
}

} // namespace mavuhost
