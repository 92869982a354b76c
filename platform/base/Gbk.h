#pragma once

#include <string_view>

#include <QByteArray>
#include <QString>

/// GBK, the code page of the files and byte rules the module inherits. Characters GBK cannot
/// encode are written as '?'; bytes that are not GBK are read as U+FFFD.
QByteArray toGbk(const QString& text);
QString fromGbk(const QByteArray& gbk);
/// Byte length of the GBK encoding of a UTF-8 text.
int gbkLength(std::string_view utf8);
/// The longest start of the text whose GBK encoding takes at most maxBytes; a character is never cut.
QString gbkLeft(const QString& text, int maxBytes);
/// True when every byte is ASCII, so that GBK and UTF-8 both read the bytes as Latin-1 does. No early exit:
/// the loop runs many bytes at a time.
inline bool isAscii(std::string_view bytes) {
    unsigned char any = 0;
    for (const char c : bytes) {
        any |= static_cast<unsigned char>(c);
    }
    return any < 0x80;
}
/// True for the first byte of a two-byte GBK character.
inline bool isGbkLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}
