// Text files of the imports, GBK at the boundary.
#include "platform/office/TextFile.h"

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
    QString text = bytes.startsWith(bom) ? QString::fromUtf8(bytes.mid(bom.size())) : fromGbk(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

} // namespace mavu::office
