// The XML scanner reading a buffer as a feed fills it, and reading plain contents at once: the same tokens as
// next() over the whole buffer.
#include "platform/office/XmlScanner.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "tests/support/LabelledCase.h"
#include "tests/support/Mutation.h"

namespace {

using mavu::office::XmlFeed;
using mavu::office::XmlScanner;
using mavu::office::XmlSyntaxError;

/// Has `step` more bytes there at each wait.
class StepFeed : public XmlFeed {
public:
    StepFeed(std::size_t size, std::size_t step) : m_size(size), m_step(step) {}
    std::size_t wait(std::size_t had) override { return std::min(m_size, had + m_step); }

private:
    std::size_t m_size;
    std::size_t m_step;
};

/// The tokens of `text` one a line, with the attributes a and b of each start, ending "done" or "malformed".
/// With `plain`, a first child <v> holding a text alone and the content of each element that holds a text alone
/// are read at the element's start in one step each.
std::string tokens(std::string text, std::size_t step, bool plain = false) {
    StepFeed feed(text.size(), step);
    XmlScanner xml(text.data(), text.size(), step ? &feed : nullptr);
    std::string read;
    try {
        for (XmlScanner::Token token; (token = xml.next()) != XmlScanner::Token::Done;) {
            if (token == XmlScanner::Token::Start) {
                read += "<" + std::string(xml.name());
                for (const char* name : {"a", "b"}) {
                    if (const auto value = xml.attribute(name)) {
                        read += " " + std::string(name) + "=" + std::string(*value);
                    }
                }
                read += ">\n";
                if (std::string_view child; plain && xml.plainChild("v", child)) {
                    read += "<v>\n" + (child.empty() ? "" : "text " + std::string(child) + "\n") + "</v>\n";
                }
                if (std::string_view content; plain && xml.plainContent(content)) {
                    read += content.empty() ? "" : "text " + std::string(content) + "\n";
                    read += "</" + std::string(xml.name()) + ">\n";
                }
            } else if (token == XmlScanner::Token::End) {
                read += "</" + std::string(xml.name()) + ">\n";
            } else {
                read += "text " + std::string(xml.text()) + "\n";
            }
        }
        return read + "done";
    } catch (const XmlSyntaxError&) {
        return read + "malformed";
    }
}

/// Every step from one byte at a time to more than the whole reads as the whole buffer reads.
void expectSameInSteps(const std::string& text) {
    const std::string whole = tokens(text, 0);
    for (const std::size_t step : {1, 2, 3, 5, 8, 64}) {
        EXPECT_EQ(tokens(text, step), whole) << text << " in steps of " << step;
        EXPECT_EQ(tokens(text, step, true), whole) << text << " in steps of " << step << ", plain contents at once";
    }
    EXPECT_EQ(tokens(text, 0, true), whole) << text << ", plain contents at once";
}

class XmlScannerFeedTest : public testing::TestWithParam<testsupport::LabelledText> {};

TEST_P(XmlScannerFeedTest, ReadsAsTheWholeBuffer) {
    expectSameInSteps(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, XmlScannerFeedTest,
    testing::Values(
        testsupport::LabelledText{{"Elements"}, R"(<r><c a="1" b='2'><v>x</v></c><e/><e a="3" /></r>)"},
        testsupport::LabelledText{
            {"PlainContents"},
            "<r><v> </v><v>a&amp;b&#x4e2d;</v><v>a<x/>b</v><v><![CDATA[c]]></v><v>\r\n</v><v>z</v ></r>"},
        testsupport::LabelledText{{"PlainContentClosedByAnotherName"}, R"(<r><v>x</w></r>)"},
        testsupport::LabelledText{
            {"PlainChildren"},
            R"(<r><c><v>1</v><v>&lt;</v></c><c><v a="1">2</v></c><c><v >3</v></c><c><v>4<x/></v></c><c/>)"
            R"(<c><vx>5</vx></c><c> <v>6</v></c></r>)"},
        testsupport::LabelledText{{"PlainChildClosedByAnotherName"}, R"(<r><c><v>1</w></c></r>)"},
        testsupport::LabelledText{{"ByteOrderMarkAndDeclaration"}, "\xEF\xBB\xBF<?xml version=\"1.0\"?><r>t</r>"},
        testsupport::LabelledText{{"References"},
                                  R"(<r a="&lt;&#x42;&amp;lt;" b="x&amp;amp;y">&amp;&#65;&#x4e2d;&bad;</r>)"},
        testsupport::LabelledText{{"LessThanInsideMarkup"},
                                  R"(<r a="&amp;lt;" b="1<2"><!-- a < b --><?p < ?><![CDATA[ <x> &amp; ]]></r>)"},
        testsupport::LabelledText{{"DocumentType"}, R"(<!DOCTYPE r [<!ENTITY e "<>">]><r>t</r>)"},
        testsupport::LabelledText{{"LineEndsAndBlanks"}, "<r>\r\n  <c a=\"x\r\ny\">a\rb</c>  </r>"},
        testsupport::LabelledText{{"CutInAnAttribute"}, R"(<r><c a="1" b="&amp;)"},
        testsupport::LabelledText{{"CutInAText"}, R"(<r><c>te)"},
        testsupport::LabelledText{{"ClosedByAnotherName"}, R"(<r><c></d></r>)"},
        testsupport::LabelledText{{"SecondLessThan"}, R"(<r><c <d/></r>)"}, testsupport::LabelledText{{"Empty"}, ""}),
    testsupport::byLabel);

TEST(XmlScannerFeedMutationTest, MutatedDocumentsReadAsTheWholeBuffer) {
    QRandomGenerator random(20261228);
    const std::string_view marks("<>/&;#x\"'=![]\r-?", 16);
    const std::string seed = R"(<?xml version="1.0"?><r><c a="1&amp;" b='<'><v>a&#x4e2d;</v></c><!-- < -->)"
                             R"(<c><![CDATA[<x>]]></c><e a="x"/></r>)";
    for (int round = 0; round < 300; ++round) {
        expectSameInSteps(testsupport::mutatedText(seed, round, 5, marks, random));
    }
}

} // namespace
