/*
 * Decides whether a second operator may confirm an action, stopping at the first failed test and
 * answering with a message and the edit to correct. The typed text is tested before the query on
 * toperator, and the password is verified last, so a wrong password is reported only for an active
 * operator who is on the reviewer list. A default-constructed answer means acceptance.
 */
#include "admin/operators/SecondOperatorCheck.h"

#include <memory>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/PasswordHash.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

TSecondOperatorRefusal refuse(const char* message, TSecondOperatorRefusal::TField field) {
    return {QString::fromUtf8(message), field};
}

bool isOperatorNumber(const QString& code) {
    bool ok = false;
    // toLongLong sets ok before the && reads it; "-5", "12a" and the nine characters of
    // "123456789" all fail.
    return code.toLongLong(&ok) >= 0 && ok && code.size() <= 8;
}

} // namespace

TSecondOperatorRefusal CheckSecondOperator(const QString& code, const QString& password, const QString& reviewers) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return refuse("请输入复核操作员代码", TSecondOperatorRefusal::fCode);
    if (password.isEmpty())
        return refuse("请输入复核操作员密码", TSecondOperatorRefusal::fPassword);
    if (!GetSysParameter(30301, false) && trimmed.toLongLong() == GetLoginOperNo().toLongLong())
        return refuse("复核操作员与当前操作员不能是同一个人", TSecondOperatorRefusal::fCode);
    // The number enters the statement as a checked integer; anything else is no operator's.
    if (!isOperatorNumber(trimmed))
        return refuse("操作员代码无效,请重新录入", TSecondOperatorRefusal::fCode);
    const QString number = QString::number(trimmed.toLongLong());
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(
        QStringLiteral("select l_operator_no,vc_password from toperator where c_operator_status = '1' and "
                       "l_operator_no = ") +
        number);
    if (query->IsEmpty())
        return refuse("操作员代码无效,请重新录入", TSecondOperatorRefusal::fCode);
    const QString stored = query->FieldByName(QStringLiteral("vc_password"))->AsString();
    // The commas around both sides make the match whole: with reviewers "112,30", code "12" is not
    // found and code "30" is.
    if (!(u',' + reviewers + u',').contains(u',' + trimmed + u','))
        return refuse("该操作员无复核权限，请重新录入", TSecondOperatorRefusal::fCode);
    if (!mavu::verifyPassword(stored, password))
        return refuse("密码无效,请重新录入", TSecondOperatorRefusal::fPassword);
    return {};
}
