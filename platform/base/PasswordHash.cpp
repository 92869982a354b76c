#include "platform/base/PasswordHash.h"

#include <QByteArray>

#include "platform/base/MavuError.h"
#include "platform/base/Sodium.h"

namespace mavu {

namespace {

void ensureSodium() {
    mavu::ensureSodium(QStringLiteral("密码库初始化失败"));
}

} // namespace

QString hashPassword(const QString& password) {
    ensureSodium();
    const SecretBytes secret(password.toUtf8());
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, secret.bytes().constData(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw MavuError(QStringLiteral("密码加密失败"));
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& stored, const QString& given) {
    ensureSodium();
    const QByteArray hash = stored.toLatin1();
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const SecretBytes secret(given.toUtf8());
    return crypto_pwhash_str_verify(hash.constData(), secret.bytes().constData(), secret.size()) == 0;
}

} // namespace mavu
