#pragma once

#include <QString>

/// Ciphers for secrets that must be recovered: counter and certificate passwords, authentication
/// codes. An authenticated secret box (XSalsa20-Poly1305) with a fresh random nonce, keyed by
/// BLAKE2b of the kind, the mode and the caller's key text under the installation's secret
/// "cipher" (mavu::Settings::installationSecret); there is no built-in key. Callers use kind 3
/// with a key text (an operator number, the end of a certificate file name) and kind 4 with an
/// empty key text, mode 2; each kind, mode and key text deciphers only its own texts.
///
/// The enciphered text is URL-safe Base64 of nonce + box. The plain text is padded to a multiple
/// of 32 UTF-8 bytes, so every plain text of at most 31 bytes (any ASCII text of up to 16
/// characters) gives exactly 96 characters, and the length says nothing about the password.
QString qmEncryptEx(int kind, const QString& key, const QString& plain, int mode);

/// The plain text; `ok` is false (and the result empty) for a text that is tampered with, not
/// enciphered, or enciphered under another installation, kind, mode or key text.
QString qmDecryptEx(int kind, const QString& key, const QString& text, int mode, bool& ok);

/// The same, raising MavuError when the text cannot be deciphered.
QString qmDecryptEx(int kind, const QString& key, const QString& text, int mode);
