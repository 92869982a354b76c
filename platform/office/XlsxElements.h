// Reading the elements of an .xlsx part through XmlScanner, as the readers of its worksheets and strings do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "platform/office/XmlScanner.h"

namespace mavu::office::xlsx {

/// Reads the children of the element just started to its end: `element` is called at each child's start and
/// reads that child to its end (or skips it), `text` takes each text.
template <typename Element, typename Text> void eachChild(XmlScanner& xml, Element element, Text text) {
    for (XmlScanner::Token token; (token = xml.next()) != XmlScanner::Token::End;) {
        if (token == XmlScanner::Token::Start) {
            element(xml.name());
        } else if (token == XmlScanner::Token::Text) {
            text(xml.text());
        }
    }
}

template <typename Element> void eachChildElement(XmlScanner& xml, Element element) {
    eachChild(xml, element, [](std::string_view) {});
}

/// Reads the document's first root element of that name with `read`.
template <typename Read> void readRoot(XmlScanner& xml, std::string_view name, Read read) {
    bool found = false;
    for (XmlScanner::Token token; (token = xml.next()) != XmlScanner::Token::Done;) {
        if (token != XmlScanner::Token::Start) {
            continue;
        }
        if (!found && xml.name() == name) {
            found = true;
            read();
        } else {
            xml.skipElement();
        }
    }
}

/// The element's text: its first text among its children, as a tree's element text is.
std::string_view firstText(XmlScanner& xml);
/// The text of the element's first child of that name; none when it has no such child.
std::optional<std::string_view> childText(XmlScanner& xml, std::string_view child);
QString fromUtf8(std::string_view text);
/// The UTF-8 text of a string item: its <t>, or the <t> of each run joined in `runs` (phonetic guides are not
/// shown, not read).
std::string_view itemUtf8(XmlScanner& xml, std::string& runs);
QString itemText(XmlScanner& xml);
/// The 1-based column of a cell reference ("AB12" gives 28): one to three capital letters, then the row's
/// digits; 0 for any other text.
int columnOf(std::string_view reference);
/// True for a text of digits alone, blanks around them allowed, as a shared-string index is written.
bool isIndex(std::string_view text);
/// The number at the start of a value as strtol reads it, after blanks and a sign; 0 without digits, and
/// `limit` (or its negative) for one beyond it.
long long leadingInteger(std::string_view text, long long limit);

} // namespace mavu::office::xlsx
