// Text files of the imports, GBK at the boundary.
#include "platform/office/TextFile.h"

#include <algorithm>

#include <QFile>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"

namespace mavu::office {

QStringList readTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw MavuError(QStringLiteral("文件[") + path + QStringLiteral("]不存在或无法访问."));
    }
    const QByteArray bytes = file.readAll();
    static const QByteArray bom("\xEF\xBB\xBF");
    // GBK's single bytes are ASCII: a file of them alone needs no converter.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    QString text = bytes.startsWith(bom) ? QString::fromUtf8(bytes.mid(bom.size()))
                   : ascii               ? QString::fromLatin1(bytes)
                                         : fromGbk(bytes);
    // A search for one character is much quicker than one for a pair, which finds nothing in most files.
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

} // namespace mavu::office
