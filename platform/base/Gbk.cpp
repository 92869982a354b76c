#include "platform/base/Gbk.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

#include "platform/base/MavuError.h"

namespace {

size_t utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

/// One iconv direction per thread; opening a converter per call is costly.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw MavuError(QStringLiteral("iconv cannot convert from %1 to %2").arg(from, to));
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    /// Converts `in`; an input sequence that cannot be converted (one character of UTF-8 input,
    /// one byte of other input) is skipped and `replacement` written in its place.
    QByteArray convert(std::string_view in, std::string_view replacement, bool utf8Input) {
        QByteArray out;
        out.reserve(static_cast<qsizetype>(in.size() * 2));
        char buffer[1024];
        char* src = const_cast<char*>(in.data());
        size_t left = in.size();
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        while (left > 0) {
            char* dst = buffer;
            size_t room = sizeof buffer;
            const size_t rc = iconv(m_cd, &src, &left, &dst, &room);
            out.append(buffer, dst - buffer);
            if (rc != static_cast<size_t>(-1) || errno == E2BIG)
                continue;
            const size_t skip = utf8Input ? utf8SequenceLength(static_cast<unsigned char>(*src)) : 1;
            const size_t n = std::min(skip, left);
            src += n;
            left -= n;
            out.append(replacement.data(), static_cast<qsizetype>(replacement.size()));
        }
        return out;
    }

private:
    iconv_t m_cd;
};

QByteArray encode(std::string_view utf8) {
    thread_local Converter toGbkConverter("GBK", "UTF-8");
    return toGbkConverter.convert(utf8, "?", true);
}

} // namespace

QByteArray toGbk(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return encode(std::string_view(utf8.constData(), utf8.size()));
}

QString fromGbk(const QByteArray& gbk) {
    thread_local Converter fromGbkConverter("UTF-8", "GBK");
    return QString::fromUtf8(
        fromGbkConverter.convert(std::string_view(gbk.constData(), gbk.size()), "\xEF\xBF\xBD", false));
}

int gbkLength(std::string_view utf8) {
    bool ascii = true;
    for (const char c : utf8)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    return static_cast<int>(ascii ? utf8.size() : encode(utf8).size());
}

QString gbkLeft(const QString& text, int maxBytes) {
    int bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype width = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const QByteArray utf8 = text.mid(end, width).toUtf8();
        const int n = utf8.size() == 1 ? 1 : gbkLength(std::string_view(utf8.constData(), size_t(utf8.size())));
        if (bytes + n > maxBytes)
            break;
        bytes += n;
        end += width;
    }
    return text.left(end);
}
