/*
 * Enciphers a text into a printable authenticated box and opens it again. Both directions derive
 * the same key through boxKey, so kind, mode and key text must match exactly. Enciphering pads,
 * seals and encodes; deciphering undoes these steps in reverse and stops at the first that fails.
 */
#include "platform/middleware/Cipher.h"

#include <algorithm>

#include <QByteArray>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/base/Sodium.h"

namespace {

using mavu::SecretBytes;

constexpr size_t kPadBlock = 32;
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

void initSodium() {
    mavu::ensureSodium(QStringLiteral("libsodium could not be initialised"));
}

// The hashed text for kind 3, mode 2 and key "17" is "3:2:17". The key text comes last, so colons
// inside it cannot make two different inputs look alike.
SecretBytes boxKey(int kind, const QString& key, int mode) {
    SecretBytes secret(mavu::Settings::installationSecret(QStringLiteral("cipher")));
    const QByteArray context = QByteArray::number(kind) + ':' + QByteArray::number(mode) + ':' + key.toUtf8();
    SecretBytes out(QByteArray(crypto_secretbox_KEYBYTES, '\0'));
    crypto_generichash(out.data(), crypto_secretbox_KEYBYTES, reinterpret_cast<const unsigned char*>(context.data()),
                       size_t(context.size()), secret.data(), secret.size());
    return out;
}

} // namespace

QString qmEncryptEx(int kind, const QString& key, const QString& plain, int mode) {
    initSodium();
    SecretBytes boxedKey = boxKey(kind, key, mode);
    SecretBytes utf8(plain.toUtf8());
    const size_t plainSize = utf8.size();
    // Padding adds at least one byte, so a full block needs another one: 31 bytes fit in 32, but
    // 32 bytes take 64.
    SecretBytes message(QByteArray(qsizetype((plainSize / kPadBlock + 1) * kPadBlock), '\0'));
    std::copy_n(utf8.data(), plainSize, message.data());
    size_t paddedSize = 0;
    if (sodium_pad(&paddedSize, message.data(), plainSize, kPadBlock, message.size()) != 0)
        throw MavuError(QStringLiteral("the text could not be padded for enciphering"));

    // Nonce, authentication tag and box lie in one buffer: 24 + 16 + 32 bytes make 72, which
    // encode to 96 characters.
    QByteArray out(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + paddedSize), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    // Drawn anew for each call, because a nonce must not repeat under one key; equal texts
    // therefore encipher differently.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, message.data(), paddedSize, nonce, boxedKey.data());
    return QString::fromLatin1(out.toBase64(kBase64));
}

QString qmDecryptEx(int kind, const QString& key, const QString& text, int mode, bool& ok) {
    ok = false;
    // Only the exact encoding this side writes is accepted, so one box has one text.
    const QByteArray encoded = text.toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(encoded, kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype overhead = qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    // Encoding the bytes again catches spellings that decode to the same box, such as changed
    // unused bits in the last character.
    if (!decoded || decoded.decoded.size() < overhead + qsizetype(kPadBlock) ||
        encoded != decoded.decoded.toBase64(kBase64))
        return QString();
    initSodium();
    SecretBytes boxedKey = boxKey(kind, key, mode);
    const auto* nonce = reinterpret_cast<const unsigned char*>(decoded.decoded.constData());
    const size_t boxSize = size_t(decoded.decoded.size() - qsizetype(crypto_secretbox_NONCEBYTES));
    SecretBytes message(QByteArray(qsizetype(boxSize - crypto_secretbox_MACBYTES), '\0'));
    if (crypto_secretbox_open_easy(message.data(), nonce + crypto_secretbox_NONCEBYTES, boxSize, nonce,
                                   boxedKey.data()) != 0)
        return QString();
    size_t plainSize = 0;
    if (sodium_unpad(&plainSize, message.data(), message.size(), kPadBlock) != 0)
        return QString();
    // Set only after the tag and the padding have been verified. An empty plain text also
    // succeeds, so callers must test ok and not the result.
    ok = true;
    return QString::fromUtf8(message.bytes().constData(), qsizetype(plainSize));
}

QString qmDecryptEx(int kind, const QString& key, const QString& text, int mode) {
    bool ok = false;
    QString plain = qmDecryptEx(kind, key, text, mode, ok);
    if (!ok)
        throw MavuError(QStringLiteral("解密失败:密文无效或已被篡改"));
    return plain;
}
