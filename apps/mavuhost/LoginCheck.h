#pragma once

#include <chrono>
#include <functional>

#include <QString>

namespace mavu::sql {
class Database;
}

namespace mavuhost {

/// Checks login tries against toperator: the password hash in vc_password and the status
/// (only '1', normal, may log in; '2' frozen and '3' cancelled are refused). After five failed
/// tries in a row every further try first waits, twice as long each time (2 s, 4 s, ... up to a minute).
/// Neither the password nor whether the operator exists is ever reported.
class LoginCheck {
public:
    using Sleeper = std::function<void(std::chrono::milliseconds)>;

    struct Result {
        bool accepted = false;
        QString message;      ///< why the try was refused
        QString operatorName; ///< when accepted
    };

    static constexpr int kFreeTries = 5;

    LoginCheck(mavu::sql::Database& db, Sleeper sleeper);

    /// Checks one try; an accepted try sets the session's operator.
    Result attempt(int operatorNo, const QString& password);
    int consecutiveFailures() const { return m_failures; }
    /// The wait before the next try after that many failures in a row.
    static std::chrono::milliseconds delayAfter(int failures);

private:
    mavu::sql::Database& m_db;
    Sleeper m_sleeper;
    int m_failures = 0;
};

} // namespace mavuhost
