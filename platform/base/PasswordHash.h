#pragma once

#include <QString>

namespace mavu {

/// A password hash in libsodium's self-describing string form (Argon2id, interactive limits),
/// salted afresh on every call. Raises MavuError when the hash cannot be computed.
QString hashPassword(const QString& password);

/// True when `given` is the password `stored` was made from. An empty or malformed stored
/// text never verifies, so an operator without a stored password cannot log in.
bool verifyPassword(const QString& stored, const QString& given);

} // namespace mavu
