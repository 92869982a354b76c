// Refused password tries on the server: sixteen sessions trying one key at once are counted one at a time, so that
// the free tries and the wait after them hold as on one database file.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/auth/TryThrottle.h"
#include "platform/sql/Database.h"
#include "tests/platform/sql/postgres/ServerClone.h"

namespace mavu::test {
namespace {

using auth::TryThrottle;

TEST(ServerTriesTest, SixteenSessionsTryingOneKeyAtOnceGetTheFreeTriesAndNoMore) {
    if (!serverAvailable())
        GTEST_SKIP() << "MAVU_TEST_PG is not set: the PostgreSQL tests run under scripts/with-postgres (make test)";
    constexpr int kSessions = 16;
    const ServerClone clone;
    const QDateTime now(QDate(2026, 12, 24), QTime(9, 30));
    std::vector<std::unique_ptr<sql::Database>> sessions;
    for (int s = 0; s < kSessions; ++s) {
        sessions.push_back(std::make_unique<sql::Database>(clone.connection("host" + std::to_string(s))));
        sessions.back()->setClock([now] { return now; }); // every try at one instant: none has waited
    }
    // A key without a row yet, and one whose free tries are spent long ago.
    sessions[0]->execute("insert into thostloginfail (l_operator_no, l_fail_count, l_last_fail_time) "
                         "values (1002, 5, 0)");
    for (const int op : {1001, 1002}) {
        std::vector<int64_t> owed(kSessions, -1);
        const std::vector<std::string> failures = runAtOnce(kSessions, [&](int s) {
            TryThrottle tries(*sessions[s], "thostloginfail", {{"l_operator_no", sql::Value::integer(op)}});
            owed[s] = tries.reserve().count();
        });
        EXPECT_EQ(failures, std::vector<std::string>(kSessions)) << op;
        const int goAhead = static_cast<int>(std::count(owed.begin(), owed.end(), 0));
        const TryThrottle tries(*sessions[0], "thostloginfail", {{"l_operator_no", sql::Value::integer(op)}});
        const int recorded = op == 1001 ? TryThrottle::kFreeTries : 6;
        EXPECT_EQ(goAhead, op == 1001 ? TryThrottle::kFreeTries : 1) << op;
        EXPECT_EQ(tries.failures(), recorded) << op;
        // The others are told the whole wait after the last recorded try.
        EXPECT_EQ(std::count(owed.begin(), owed.end(), TryThrottle::delayAfter(recorded).count()), kSessions - goAhead)
            << op;
    }
}

} // namespace
} // namespace mavu::test
