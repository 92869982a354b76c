#pragma once

#include <vector>

#include <QString>
#include <QStringView>

namespace mavu::office {

/// The text of a text file, decoded from GBK (from UTF-8 after a UTF-8 byte-order mark), its CR LF line
/// ends made LF. Raises MavuError when the file cannot be read.
QString readText(const QString& path);

/// A line of a text: its first character and its length, without the line end.
struct TextLine {
    qsizetype start = 0;
    qsizetype length = 0;
};

/// The lines of a text with LF line ends; a last line end adds no empty line.
std::vector<TextLine> textLines(const QString& text);

} // namespace mavu::office
