// Text files of the imports, GBK at the boundary.
#include "platform/office/TextFile.h"

#include <QFile>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"

namespace mavu::office {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw MavuError(QStringLiteral("文件[") + path + QStringLiteral("]不存在或无法访问."));
    }
    const QByteArray bytes = file.readAll();
    static const QByteArray bom("\xEF\xBB\xBF");
    // GBK's single bytes are ASCII: a file of them alone needs no converter.
    const bool ascii = isAscii(std::string_view(bytes.constData(), size_t(bytes.size())));
    QString text = bytes.startsWith(bom) ? QString::fromUtf8(bytes.mid(bom.size()))
                   : ascii               ? QString::fromLatin1(bytes)
                                         : fromGbk(bytes);
    // A search for one character is much quicker than one for a pair, which finds nothing in most files.
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    return text;
}

std::vector<TextLine> textLines(const QString& text) {
    std::vector<TextLine> lines;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        lines.push_back({start, end - start});
        start = end + 1;
    }
    return lines;
}

} // namespace mavu::office
