#pragma once

#include <chrono>
#include <functional>

#include <QString>

namespace mavu::sql {
class Database;
}

namespace mavuhost {

/// Checks login tries against toperator: the password hash in vc_password and the status (only '1', normal, may
/// log in; '2' frozen and '3' cancelled are refused whatever password is typed). Refused tries are counted per
/// operator number in thostloginfail with the back-off of TryThrottle, for every host on the database; the right
/// password of a normal operator clears the count. Numbers without an operator, or operators without a password,
/// are counted and checked like any other: every try that is not refused by a wait runs one hash verification,
/// so neither the answer, its time nor the wait tells which operators exist. The password is never reported.
/// An operator whose c_force_chg_password is '1' logs in only with a new password that keeps his password rule
/// (l_password_minlength, c_password_type); it replaces the old one and clears the flag.
class LoginCheck {
public:
    using Sleeper = std::function<void(std::chrono::milliseconds)>;
    /// Whether `given` is the password of the stored hash.
    using Verifier = std::function<bool(const QString& stored, const QString& given)>;

    struct Result {
        bool accepted = false;
        QString message;      ///< why the try was refused
        QString operatorName; ///< when accepted
        /// The password was right, but the operator must give a new one (`message` says why it is needed, or
        /// why the new one given breaks the rule).
        bool newPasswordNeeded = false;
    };

    /// Times come from the database's clock.
    LoginCheck(mavu::sql::Database& db, Sleeper sleeper, Verifier verifier = defaultVerifier());

    /// Checks one try, after the wait it still owes; an accepted try sets the session's operator. A try that finds
    /// a wait due again (another host tried meanwhile) is refused with the wait's message and not verified.
    /// `newPassword` is the operator's new password when he must change it, and ignored otherwise.
    Result attempt(int operatorNo, const QString& password, const QString& newPassword = {});
    /// The refused tries in a row recorded for the number.
    int consecutiveFailures(int operatorNo) const;
    /// How long a try for the number must still wait; 0 when it may go ahead.
    std::chrono::milliseconds waitBefore(int operatorNo) const;

    static Verifier defaultVerifier();

private:
    /// Stores the new password of an operator who had to change it, when it keeps his rule; the refusal
    /// otherwise, empty when stored.
    QString changePassword(int operatorNo, const QString& newPassword, int minLength, int ruleType);

    mavu::sql::Database& m_db;
    Sleeper m_sleeper;
    Verifier m_verifier;
};

} // namespace mavuhost
