#pragma once

#include <functional>

#include <QString>

namespace mavu::sql {
class Database;
}

/// The answer of the second-operator check: the refusal text and the edit to correct, nothing when accepted.
struct TSecondOperatorRefusal {
    enum TField { fNone, fCode, fPassword };
    QString Message;
    TField Field = fNone;

    bool accepted() const { return Field == fNone; }
};

/// Whether `given` is the password of the stored hash.
using TPasswordVerifier = std::function<bool(const QString& stored, const QString& given)>;

/// The one answer to an unknown number, an operator who is not active or not a reviewer, and a wrong password.
inline constexpr const char* kReviewerRefused = "操作员代码或密码无效,请重新录入";

/// Checks a reviewer's operator number and password: both given; not the logged-in operator unless 30301 allows
/// it; then CheckReviewerPassword on the module's database. Raises on a database failure.
TSecondOperatorRefusal CheckSecondOperator(const QString& code, const QString& password, const QString& reviewers);

/// Checks the password of reviewer `code` on `db`: the try is counted with the login's back-off of that
/// operator number (while a wait is due it is refused with the wait's text and no password is verified), then
/// verified once, whether or not the number is an active operator on the ','-list `reviewers`; any of these
/// refusals answers kReviewerRefused. An accepted try clears the count.
TSecondOperatorRefusal CheckReviewerPassword(mavu::sql::Database& db, const QString& code, const QString& password,
                                             const QString& reviewers,
                                             const TPasswordVerifier& verify = TPasswordVerifier());
