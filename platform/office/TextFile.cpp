// Text files of the imports, UTF-8 or GBK at the boundary.
#include "platform/office/TextFile.h"

#include <QFile>
#include <QStringDecoder>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"

namespace mavu::office {

namespace {

/// The bytes read as UTF-8; `valid` tells whether they all are.
QString utf8Text(QByteArrayView bytes, bool& valid) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    valid = !decoder.hasError();
    return text;
}

/// Whether a text read as UTF-8 with some undecodable bytes is still a UTF-8 file: its characters of three or
/// four UTF-8 bytes (Chinese among them) outnumber its undecodable sequences. GBK text read as UTF-8 gives
/// almost none of those: its pairs make undecodable bytes or at most two-byte characters.
bool mostlyUtf8(const QString& text) {
    qsizetype wide = 0;
    qsizetype undecodable = 0;
    for (const QChar c : text) {
        if (c == QChar::ReplacementCharacter) {
            ++undecodable;
        } else if (c.unicode() >= 0x800 && !c.isLowSurrogate()) {
            ++wide;
        }
    }
    return wide > undecodable;
}

} // namespace

DecodedText readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw MavuError(QStringLiteral("文件[") + path + QStringLiteral("]不存在或无法访问."));
    }
    const QByteArray bytes = file.readAll();
    static const QByteArray bom("\xEF\xBB\xBF");
    DecodedText decoded;
    bool utf8 = false;
    if (bytes.startsWith(bom)) {
        decoded.text = utf8Text(QByteArrayView(bytes).sliced(bom.size()), utf8);
        decoded.undecodable = !utf8;
    } else if (isAscii(std::string_view(bytes.constData(), size_t(bytes.size())))) {
        // GBK's single bytes are ASCII: a file of them alone needs no converter.
        decoded.text = QString::fromLatin1(bytes);
    } else if (decoded.text = utf8Text(bytes, utf8); !utf8 && !mostlyUtf8(decoded.text)) {
        decoded.text = fromGbk(bytes);
        decoded.undecodable = decoded.text.contains(QChar::ReplacementCharacter);
    } else {
        // A stray byte in a UTF-8 file marks its own row, not the whole file as GBK.
        decoded.undecodable = !utf8;
    }
    // A search for one character is much quicker than one for a pair, which finds nothing in most files.
    if (decoded.text.contains(u'\r')) {
        decoded.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    return decoded;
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
