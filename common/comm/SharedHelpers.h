// Helpers shared by several units of the common services.
#pragma once

#include <QString>

#include "common/comm/qmComm.h"

namespace mavu::common {

/// The login operator's number.
inline int loginOperator() {
    return GetLoginOperNo().toInt();
}

/// Characters of `code` from position `from` (counted from 1), `count` of them.
inline QString chars(const QString& code, int from, int count) {
    return code.mid(from - 1, count);
}

/// `value` in base 62 (0-9, a-z, A-Z), left-padded with '0' to at least `minLength` digits.
QString toBase62(qulonglong value, int minLength);

} // namespace mavu::common
