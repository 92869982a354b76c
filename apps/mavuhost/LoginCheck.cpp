#include "apps/mavuhost/LoginCheck.h"

#include <algorithm>

#include <QDateTime>
#include <QUuid>

#include "platform/base/PasswordHash.h"
#include "platform/base/Session.h"
#include "platform/sql/Database.h"

namespace mavuhost {

namespace {

using namespace std::chrono_literals;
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

/// A hash of a random text, made once with the parameters of every stored hash: a try of a number without an
/// operator or without a password is verified against it, at the cost of a real one, and never matches.
const QString& unknownOperatorHash() {
    static const QString hash = mavu::hashPassword(QUuid::createUuid().toString());
    return hash;
}

mavu::sql::Binds operatorBinds(int operatorNo) {
    mavu::sql::Binds binds;
    binds.set("operator_no", mavu::sql::Value::integer(operatorNo));
    return binds;
}

} // namespace

LoginCheck::LoginCheck(mavu::sql::Database& db, Sleeper sleeper, Verifier verifier)
    : m_db(db), m_sleeper(std::move(sleeper)), m_verifier(std::move(verifier)) {
    unknownOperatorHash(); // made now, so that no try pays for it
}

LoginCheck::Verifier LoginCheck::defaultVerifier() {
    return &mavu::verifyPassword;
}

milliseconds LoginCheck::delayAfter(int failures) {
    if (failures < kFreeTries)
        return 0ms;
    const int doublings = std::min(failures - kFreeTries, 5);
    return std::min<milliseconds>(2000ms * (1 << doublings), 60000ms);
}

QString LoginCheck::waitMessage(milliseconds wait) {
    const qint64 seconds = (wait.count() + 999) / 1000;
    return QStringLiteral("登录失败次数过多，请在%1秒后重试").arg(seconds);
}

LoginCheck::Failures LoginCheck::failures(int operatorNo) const {
    const mavu::sql::ResultSet rows =
        m_db.query("select l_fail_count, l_last_fail_time from thostloginfail where l_operator_no = :operator_no",
                   operatorBinds(operatorNo));
    if (rows.rowCount() != 1)
        return {};
    return {int(rows.value(0, 0).toInt()), rows.value(0, 1).toInt()};
}

int LoginCheck::consecutiveFailures(int operatorNo) const {
    return failures(operatorNo).count;
}

milliseconds LoginCheck::owedWait(const Failures& recorded) const {
    const milliseconds delay = delayAfter(recorded.count);
    const milliseconds since(m_db.now().toMSecsSinceEpoch() - recorded.lastTime);
    // A clock set back never makes the wait longer than the delay itself.
    return std::clamp(delay - since, 0ms, delay);
}

milliseconds LoginCheck::waitBefore(int operatorNo) const {
    return owedWait(failures(operatorNo));
}

milliseconds LoginCheck::reserveTry(int operatorNo) {
    // An immediate transaction: no other host reads the count between this read and the record, so tries
    // started together get one verification per wait, not one each.
    m_db.begin();
    try {
        const milliseconds owed = owedWait(failures(operatorNo));
        if (owed == 0ms)
            recordFailure(operatorNo);
        m_db.commit();
        return owed;
    } catch (...) {
        m_db.rollback();
        throw;
    }
}

void LoginCheck::recordFailure(int operatorNo) {
    mavu::sql::Binds binds = operatorBinds(operatorNo);
    binds.set("now", mavu::sql::Value::integer(m_db.now().toMSecsSinceEpoch()));
    m_db.execute("insert into thostloginfail (l_operator_no, l_fail_count, l_last_fail_time) "
                 "select :operator_no, 0, :now from dual "
                 "where not exists (select 1 from thostloginfail where l_operator_no = :operator_no)",
                 &binds);
    m_db.execute("update thostloginfail set l_fail_count = l_fail_count + 1, l_last_fail_time = :now "
                 "where l_operator_no = :operator_no",
                 &binds);
}

void LoginCheck::clearFailures(int operatorNo) {
    mavu::sql::Binds binds = operatorBinds(operatorNo);
    m_db.execute("delete from thostloginfail where l_operator_no = :operator_no", &binds);
}

LoginCheck::Result LoginCheck::attempt(int operatorNo, const QString& password) {
    if (const milliseconds wait = waitBefore(operatorNo); wait > 0ms)
        m_sleeper(wait);
    // The try counts as refused until its password is verified; a try of another host made the wait due again.
    if (const milliseconds owed = reserveTry(operatorNo); owed > 0ms)
        return {false, waitMessage(owed), {}};

    const mavu::sql::ResultSet rows =
        m_db.query("select vc_operator_name, vc_password, c_operator_status, l_org_id, l_dept_id from toperator "
                   "where l_operator_no = :operator_no and l_operator_no > 0",
                   operatorBinds(operatorNo));
    const auto column = [&rows](size_t col) { return mavu::sql::cellString(rows, 0, col); };
    const QString stored = rows.rowCount() == 1 ? column(1) : QString();
    // One verification whatever the number: an unknown one costs the same time as a known one.
    const bool matches = m_verifier(stored.isEmpty() ? unknownOperatorHash() : stored, password);
    if (stored.isEmpty() || !matches)
        return {false, QString::fromUtf8(kWrongLogin), {}};
    clearFailures(operatorNo);
    const QString refusal = statusRefusal(column(2).trimmed());
    if (!refusal.isEmpty())
        return {false, refusal, {}};
    mavu::Session::setOperator(operatorNo, column(0));
    // The module reads the operator's organisation and department from the environment as the host sets them.
    qputenv("l_org_id", QString::number(column(3).toInt()).toUtf8());
    qputenv("l_dept_id", QString::number(column(4).toInt()).toUtf8());
    return {true, {}, column(0)};
}

} // namespace mavuhost
