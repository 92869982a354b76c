#pragma once

#include <QString>
#include <QStringList>

namespace mavu::office {

/// The lines of a text file, decoded from GBK (from UTF-8 after a UTF-8 byte-order mark); line ends are LF
/// or CR LF, and a last line end adds no empty line. Raises MavuError when the file cannot be read.
QStringList readTextLines(const QString& path);

} // namespace mavu::office
