#pragma once

#include <QString>

/// Why a new password breaks the operator's rule, "" when it keeps it. A rule type n above 1 asks for n of the
/// classes lower-case letter, upper-case letter, digit and other byte, checked before the length. The password is
/// judged in GBK bytes: both bytes of a double-byte character count as other, whatever the second byte is.
QString PasswordRuleFailure(const QString& password, int minLength, int ruleType);
