#include "platform/office/XlsxElements.h"

#include <algorithm>

namespace mavu::office::xlsx {

std::string_view firstText(XmlScanner& xml) {
    if (std::string_view plain; xml.plainContent(plain)) {
        return plain;
    }
    std::optional<std::string_view> first;
    eachChild(
        xml, [&xml](std::string_view) { xml.skipElement(); },
        [&first](std::string_view text) { first = first.value_or(text); });
    return first.value_or(std::string_view());
}

std::optional<std::string_view> childText(XmlScanner& xml, std::string_view child) {
    std::optional<std::string_view> text;
    eachChildElement(xml, [&](std::string_view name) {
        if (name == child && !text) {
            text = firstText(xml);
        } else {
            xml.skipElement();
        }
    });
    return text;
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string_view itemUtf8(XmlScanner& xml, std::string& runs) {
    std::optional<std::string_view> plain;
    runs.clear();
    // Most items hold their text alone in a <t>: it is read at once, any other child as it comes.
    if (std::string_view text; xml.plainChild("t", text)) {
        plain = text;
    }
    eachChildElement(xml, [&](std::string_view name) {
        if (name == "t" && !plain) {
            plain = firstText(xml);
        } else if (name == "r") {
            runs += childText(xml, "t").value_or(std::string_view());
        } else {
            xml.skipElement();
        }
    });
    return plain ? *plain : std::string_view(runs);
}

QString itemText(XmlScanner& xml) {
    std::string runs;
    return fromUtf8(itemUtf8(xml, runs));
}

int columnOf(std::string_view reference) {
    int column = 0;
    for (size_t i = 0; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && column < 1 << 20; ++i) {
        column = column * 26 + (reference[i] - 'A' + 1);
    }
    return column;
}

long long leadingInteger(std::string_view text, long long limit) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    const bool negative = i < text.size() && text[i] == '-';
    i += i < text.size() && (text[i] == '-' || text[i] == '+') ? 1 : 0;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min(value * 10 + (text[i] - '0'), limit);
    }
    return negative ? -value : value;
}

} // namespace mavu::office::xlsx
