#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "platform/sql/Value.h"

namespace mavu::sql {
class Database;
}

namespace mavu::auth {

/// Refused password tries of one key (an operator number, a counter account), counted in a table of the
/// database, so that every process on it shares them. After five in a row a try first waits, twice as long each
/// time (2 s, 4 s, ... up to a minute, from the last refusal). A try is recorded as refused before its password is
/// verified, in one immediate transaction with the read of the count, so that tries started together get one
/// verification per wait; the right password clears the count.
class TryThrottle {
public:
    static constexpr int kFreeTries = 5;
    using Key = std::vector<std::pair<std::string, sql::Value>>;

    /// `table` holds the key's columns, l_fail_count and l_last_fail_time (milliseconds since 1970, from the
    /// database's clock); `key` gives each key column with its value. Table and columns are the caller's names.
    TryThrottle(sql::Database& db, std::string table, Key key);

    /// The refused tries in a row recorded for the key.
    int failures() const;
    /// How long a try must still wait; 0 when it may go ahead.
    std::chrono::milliseconds waitBefore() const;
    /// Records a try as refused unless a wait is due: the wait due, 0 when the try was recorded and may be
    /// verified.
    std::chrono::milliseconds reserve();
    /// Forgets the refused tries, after an accepted one.
    void clear();

    /// The wait after that many refused tries in a row, counted from the last.
    static std::chrono::milliseconds delayAfter(int failures);
    /// The text that tells an operator to wait: "登录失败次数过多，请在N秒后重试" (whole seconds, rounded up).
    static QString waitMessage(std::chrono::milliseconds wait);

private:
    struct Recorded {
        int count = 0;
        qint64 lastTime = 0;
    };
    Recorded recorded() const;
    std::chrono::milliseconds owedWait(const Recorded& tries) const;
    /// Makes the key's row (no tries) when it has none, and locks it for the transaction.
    void lockRow();
    void recordFailure();

    sql::Database& m_db;
    std::string m_table;
    Key m_key;
    std::string m_where;
};

/// A hash of a random text, made once with the parameters of every stored hash: a try of a key without a stored
/// password is verified against it, at the cost of a real verification, and never matches.
const QString& unknownPasswordHash();

} // namespace mavu::auth
