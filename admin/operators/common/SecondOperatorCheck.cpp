/*
 * Decides whether a second operator may confirm an action, first by checks on the entered text and
 * then against the stored password hash. The order in the second stage matters: a try is reserved
 * before anything is looked up, one verification follows, and the count is cleared only when the
 * password, the operator's status and the reviewer list all agree.
 */
#include "admin/operators/common/SecondOperatorCheck.h"

#include <algorithm>
#include <chrono>

#include <QStringList>

#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "platform/auth/TryThrottle.h"
#include "platform/base/PasswordHash.h"
#include "platform/sql/Database.h"

namespace {

using mavu::auth::TryThrottle;

TSecondOperatorRefusal refuse(const QString& message, TSecondOperatorRefusal::TField field) {
    return {message, field};
}

TSecondOperatorRefusal refused() {
    return refuse(QString::fromUtf8(kReviewerRefused), TSecondOperatorRefusal::fCode);
}

/// The operator number the code gives, -1 when it is none.
qlonglong operatorNumber(const QString& code) {
    bool ok = false;
    const qlonglong number = code.toLongLong(&ok);
    // The limit is on the length of the text, not on the value: "00000012" gives 12, while a ninth
    // character gives -1.
    return ok && number > 0 && code.size() <= 8 ? number : -1;
}

/// Whether the number is an item of the ','-list, its items compared as numbers.
bool listed(const QString& reviewers, qlonglong number) {
    const QStringList items = reviewers.split(u',', Qt::SkipEmptyParts);
    // An item that is no operator number becomes -1 and matches nothing, as the caller has already
    // refused a negative number.
    return std::any_of(items.begin(), items.end(),
                       [number](const QString& item) { return operatorNumber(item.trimmed()) == number; });
}

} // namespace

TSecondOperatorRefusal CheckSecondOperator(const QString& code, const QString& password, const QString& reviewers) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return refuse(QStringLiteral("请输入复核操作员代码"), TSecondOperatorRefusal::fCode);
    if (password.isEmpty())
        return refuse(QStringLiteral("请输入复核操作员密码"), TSecondOperatorRefusal::fPassword);
    // Compared as numbers, so that "0012" is recognised as operator 12.
    if (!GetSysParameter(30301, false) && trimmed.toLongLong() == GetLoginOperNo().toLongLong())
        return refuse(QStringLiteral("复核操作员与当前操作员不能是同一个人"), TSecondOperatorRefusal::fCode);
    return CheckReviewerPassword(GetMainDatabase(), trimmed, password, reviewers);
}

TSecondOperatorRefusal CheckReviewerPassword(mavu::sql::Database& db, const QString& code, const QString& password,
                                             const QString& reviewers, const TPasswordVerifier& verify) {
    // The number enters the statements as a bound integer; anything else is no operator's and is not counted.
    const qlonglong number = operatorNumber(code.trimmed());
    if (number < 0)
        return refused();
    // Keyed by the parsed number, so "12" and "0012" share one count.
    TryThrottle tries(db, "thostloginfail", {{"l_operator_no", mavu::sql::Value::integer(number)}});
    if (const std::chrono::milliseconds owed = tries.reserve(); owed.count() > 0)
        return refuse(TryThrottle::waitMessage(owed), TSecondOperatorRefusal::fCode);
    mavu::sql::Binds binds;
    binds.set("operator_no", mavu::sql::Value::integer(number));
    const mavu::sql::ResultSet rows = db.query(
        "select vc_password from toperator where c_operator_status = '1' and l_operator_no = :operator_no", binds);
    // No row and several rows both leave this empty, which forces the refusal below even if the
    // verification succeeds.
    const QString stored = rows.rowCount() == 1 ? mavu::sql::cellString(rows, 0, 0) : QString();
    // One verification whatever the number, so that neither the answer nor its time tells the cases apart.
    const QString& against = stored.isEmpty() ? mavu::auth::unknownPasswordHash() : stored;
    const bool matches = verify ? verify(against, password) : mavu::verifyPassword(against, password);
    if (stored.isEmpty() || !matches || !listed(reviewers, number))
        return refused();
    // A right password from someone who is not on the list never gets here, so that try stays
    // counted.
    tries.clear();
    return {};
}
