#pragma once

#include <chrono>
#include <functional>

#include <QString>

namespace mavu::sql {
class Database;
}

namespace mavuhost {

/// Checks login tries against toperator: the password hash in vc_password and the status (only '1', normal, may
/// log in; '2' frozen and '3' cancelled are refused). Refused tries are counted per operator number in
/// thostloginfail, for every host on the database: after five in a row a try first waits, twice as long each time
/// (2 s, 4 s, ... up to a minute, from the last refusal). A try is recorded as refused before its password is
/// verified, in one immediate transaction with the read of the count, so that tries of several hosts at once
/// get one verification per wait, the others being refused with the wait; the right password clears the count.
/// Numbers without an operator, or operators without a password, are counted and checked like any other: every
/// try that is not refused by a wait runs one hash verification, so neither the answer, its time nor the wait
/// tells which operators exist. The password is never reported.
class LoginCheck {
public:
    using Sleeper = std::function<void(std::chrono::milliseconds)>;
    /// Whether `given` is the password of the stored hash.
    using Verifier = std::function<bool(const QString& stored, const QString& given)>;

    struct Result {
        bool accepted = false;
        QString message;      ///< why the try was refused
        QString operatorName; ///< when accepted
    };

    static constexpr int kFreeTries = 5;

    /// Times come from the database's clock.
    LoginCheck(mavu::sql::Database& db, Sleeper sleeper, Verifier verifier = defaultVerifier());

    /// Checks one try, after the wait it still owes; an accepted try sets the session's operator. A try that finds
    /// a wait due again (another host tried meanwhile) is refused with waitMessage and not verified.
    Result attempt(int operatorNo, const QString& password);
    /// The refused tries in a row recorded for the number.
    int consecutiveFailures(int operatorNo) const;
    /// How long a try for the number must still wait; 0 when it may go ahead.
    std::chrono::milliseconds waitBefore(int operatorNo) const;

    /// The wait after that many refused tries in a row, counted from the last.
    static std::chrono::milliseconds delayAfter(int failures);
    /// The text that tells an operator to wait: "登录失败次数过多，请在N秒后重试" (whole seconds, rounded up).
    static QString waitMessage(std::chrono::milliseconds wait);
    static Verifier defaultVerifier();

private:
    struct Failures {
        int count = 0;
        qint64 lastTime = 0; ///< milliseconds since 1970
    };
    Failures failures(int operatorNo) const;
    std::chrono::milliseconds owedWait(const Failures& recorded) const;
    /// Records the try as refused unless a wait is due; the wait due, 0 when the try was recorded.
    std::chrono::milliseconds reserveTry(int operatorNo);
    void recordFailure(int operatorNo);
    void clearFailures(int operatorNo);

    mavu::sql::Database& m_db;
    Sleeper m_sleeper;
    Verifier m_verifier;
};

} // namespace mavuhost
