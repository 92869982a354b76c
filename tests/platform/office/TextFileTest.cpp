// Text files of the imports, decoded at the boundary.
#include "platform/office/TextFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

// Writes raw bytes to a file, reads them with readText and cuts the decoded text with textLines,
// comparing the lines and the undecodable flag. The cases cover UTF-8 with and without a byte
// order mark, GBK, bytes that fit neither, and the line ends.
struct TextCase : testsupport::LabelledCase {
    QByteArray bytes;
    QStringList lines;
    bool undecodable = false;
};

class TextFileTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextFileTest, ReadsTheLines) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(testsupport::writeFile(path, GetParam().bytes));
    const mavu::office::DecodedText decoded = mavu::office::readText(path);
    const QString& text = decoded.text;
    EXPECT_EQ(decoded.undecodable, GetParam().undecodable);
    QStringList lines;
    for (const mavu::office::TextLine& line : mavu::office::textLines(text)) {
        // A line is only a start and a length in the decoded text, so the text has to be kept
        // beside the lines. For "a\nb" they are 0 and 1, then 2 and 1.
        lines.append(text.mid(line.start, line.length));
    }
    EXPECT_EQ(lines, GetParam().lines);
}

// The byte 0x81 opens a two-byte GBK character that a line feed cannot complete, so it becomes
// U+FFFD and the line still ends there. In UTF-8 text one stray byte costs one U+FFFD and does not
// turn the rest into GBK.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFileTest,
    testing::Values(
        TextCase{{"Gbk"}, toGbk(QStringLiteral("证券\r\n代码\r\n")), {"证券", "代码"}},
        TextCase{{"Utf8AfterByteOrderMark"}, QByteArray("\xEF\xBB\xBF") + QStringLiteral("证券\n").toUtf8(), {"证券"}},
        TextCase{{"LastLineWithoutEnd"}, "a\nb", {"a", "b"}},
        TextCase{{"InnerEmptyLineKept"}, "a\n\nb\n", {"a", "", "b"}},
        TextCase{{"EmptyLastLineKeptBeforeItsEnd"}, "a\n\n", {"a", ""}},
        TextCase{{"LoneCarriageReturnKept"}, "a\rb\r\n", {"a\rb"}}, TextCase{{"Empty"}, "", {}},
        TextCase{{"Utf8WithoutByteOrderMark"}, QStringLiteral("证券\r\n代码").toUtf8(), {"证券", "代码"}},
        TextCase{{"GbkThatIsNoUtf8"}, toGbk(QStringLiteral("中文")), {"中文"}},
        TextCase{
            {"GbkWithALeadByteAlone"}, toGbk(QStringLiteral("证券")) + "\x81\n", {QStringLiteral("证券\uFFFD")}, true},
        TextCase{{"Utf8WithAStrayByteStaysUtf8"},
                 QStringLiteral("证券\n").toUtf8() + "a\xB0\n" + QStringLiteral("代码").toUtf8(),
                 {QStringLiteral("证券"), QStringLiteral("a\uFFFD"), QStringLiteral("代码")},
                 true},
        TextCase{{"Utf8AfterByteOrderMarkWithAByteOfNeither"},
                 QByteArray("\xEF\xBB\xBF") + "a\xFF",
                 {QStringLiteral("a\uFFFD")},
                 true}),
    testsupport::byLabel);

TEST(TextFileMissing, IsAnError) {
    EXPECT_THROW(mavu::office::readText(QStringLiteral("/nowhere/a.txt")), MavuError);
}

} // namespace
