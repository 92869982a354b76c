/*
 * Pulls texts out of XML elements and parses the small values found in them. The element helpers
 * share the caller's scanner and move it forward, each child being either read or skipped.
 * itemText goes through itemUtf8, which takes the text of a run by childText and so by firstText.
 * The parsers at the end work on views alone and answer malformed input with 0 or false.
 */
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
            // An empty child gives an engaged, empty result, so nullopt means the child is absent.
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

// Without a plain text the result points into `runs`, which must then outlive it unchanged.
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

// "AB12" gives 1 * 26 + 2 = 28. Lower case, a fourth letter, missing digits or a trailing
// character give 0.
int columnOf(std::string_view reference) {
    int column = 0;
    size_t i = 0;
    for (; i < reference.size() && i < 3 && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
        column = column * 26 + (reference[i] - 'A' + 1);
    }
    const size_t digits = i;
    while (i < reference.size() && reference[i] >= '0' && reference[i] <= '9') {
        ++i;
    }
    return digits > 0 && i > digits && i == reference.size() ? column : 0;
}

// Blanks around the digits are allowed, and the size of the number is not checked.
bool isIndex(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return false;
    }
    for (size_t i = first; i <= last; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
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
        // Capping at each digit stops long input overflowing: with limit 100, "1234" goes 1, 12,
        // 100, 100.
        value = std::min(value * 10 + (text[i] - '0'), limit);
    }
    return negative ? -value : value;
}

} // namespace mavu::office::xlsx
