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
/// True for the first byte of a two-byte GBK character.
inline bool isGbkLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}
