#include "platform/auth/TryThrottle.h"

#include <algorithm>

#include <QUuid>

#include "platform/base/PasswordHash.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"
#include "platform/sql/MissingRow.h"
#include "platform/sql/ResultSet.h"

namespace mavu::auth {

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

/// The binds of the key columns, named k0, k1, ... in their order.
sql::Binds keyBinds(const TryThrottle::Key& key) {
    sql::Binds binds;
    for (size_t i = 0; i < key.size(); ++i)
        binds.set(std::string(1, 'k').append(std::to_string(i)), key[i].second);
    return binds;
}

} // namespace

TryThrottle::TryThrottle(sql::Database& db, std::string table, Key key)
    : m_db(db), m_table(std::move(table)), m_key(std::move(key)) {
    for (size_t i = 0; i < m_key.size(); ++i)
        m_where += (i == 0 ? " where " : " and ") + m_key[i].first + " = :k" + std::to_string(i);
}

milliseconds TryThrottle::delayAfter(int failures) {
    if (failures < kFreeTries)
        return 0ms;
    const int doublings = std::min(failures - kFreeTries, 5);
    return std::min<milliseconds>(2000ms * (1 << doublings), 60000ms);
}

QString TryThrottle::waitMessage(milliseconds wait) {
    const qint64 seconds = (wait.count() + 999) / 1000;
    return QStringLiteral("登录失败次数过多，请在%1秒后重试").arg(seconds);
}

TryThrottle::Recorded TryThrottle::recorded() const {
    const sql::ResultSet rows =
        m_db.query("select l_fail_count, l_last_fail_time from " + m_table + m_where, keyBinds(m_key));
    if (rows.rowCount() != 1)
        return {};
    return {int(rows.value(0, 0).toInt()), rows.value(0, 1).toInt()};
}

int TryThrottle::failures() const {
    return recorded().count;
}

milliseconds TryThrottle::owedWait(const Recorded& tries) const {
    const milliseconds delay = delayAfter(tries.count);
    const milliseconds since(m_db.now().toMSecsSinceEpoch() - tries.lastTime);
    // A clock set back never makes the wait longer than the delay itself.
    return std::clamp(delay - since, 0ms, delay);
}

milliseconds TryThrottle::waitBefore() const {
    return owedWait(recorded());
}

milliseconds TryThrottle::reserve() {
    // One try at a time reads the count and records: SQLite's transaction takes the write lock up front; on a server
    // the key's row is locked before it is read.
    m_db.begin();
    try {
        lockRow();
        const milliseconds owed = owedWait(recorded());
        if (owed == 0ms)
            recordFailure();
        m_db.commit();
        return owed;
    } catch (...) {
        m_db.rollback();
        throw;
    }
}

void TryThrottle::lockRow() {
    sql::Binds binds = keyBinds(m_key);
    // Each bind once, in a row of its own: a server types a text bind by its one use.
    std::string columns;
    std::string values;
    std::string key;
    std::string same;
    for (size_t i = 0; i < m_key.size(); ++i) {
        // Appended piece by piece: GCC 12 misjudges the length of `"k" + std::to_string(i)` when inlined.
        std::string k(1, 'k');
        k += std::to_string(i);
        columns += m_key[i].first;
        columns += ", ";
        values += "n.";
        values += k;
        values += ", ";
        key += i == 0 ? ":" : ", :";
        key += k;
        key += ' ';
        key += k;
        same += i == 0 ? " where " : " and ";
        same += m_key[i].first;
        same += " = n.";
        same += k;
    }
    sql::InsertMissingRow(m_db,
                          "insert into " + m_table + " (" + columns + "l_fail_count, l_last_fail_time) select " +
                              values + "0, 0 from (select " + key + " from dual) n where not exists (select 1 from " +
                              m_table + same + ")",
                          binds);
    m_db.execute("update " + m_table + " set l_fail_count = l_fail_count" + m_where, &binds);
}

void TryThrottle::recordFailure() {
    sql::Binds binds = keyBinds(m_key);
    binds.set("now", sql::Value::integer(m_db.now().toMSecsSinceEpoch()));
    m_db.execute("update " + m_table + " set l_fail_count = l_fail_count + 1, l_last_fail_time = :now" + m_where,
                 &binds);
}

void TryThrottle::clear() {
    sql::Binds binds = keyBinds(m_key);
    m_db.execute("delete from " + m_table + m_where, &binds);
}

const QString& unknownPasswordHash() {
    static const QString hash = hashPassword(QUuid::createUuid().toString());
    return hash;
}

} // namespace mavu::auth
