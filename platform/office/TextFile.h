#pragma once

#include <vector>

#include <QString>
#include <QStringView>

namespace mavu::office {

/// The text of a text file, and whether some of its bytes are neither UTF-8 nor GBK.
struct DecodedText {
    QString text;
    /// Each such byte sequence reads as U+FFFD, which no GBK character is: where the text holds that character,
    /// its bytes were undecodable.
    bool undecodable = false;
};

/// The text of a text file, its CR LF line ends made LF: from UTF-8 after a UTF-8 byte-order mark, and for a
/// file that is valid UTF-8 and holds multi-byte sequences, or whose characters of three or four UTF-8 bytes
/// outnumber its undecodable bytes (which read as U+FFFD); from GBK otherwise. Raises MavuError when the file
/// cannot be read.
DecodedText readText(const QString& path);

/// A line of a text: its first character and its length, without the line end.
struct TextLine {
    qsizetype start = 0;
    qsizetype length = 0;
};

/// The lines of a text with LF line ends; a last line end adds no empty line.
std::vector<TextLine> textLines(const QString& text);

} // namespace mavu::office
