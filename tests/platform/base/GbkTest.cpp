#include "platform/base/Gbk.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

struct LengthCase : testsupport::LabelledCase {
    const char* utf8;
    int gbkBytes;
};

class GbkLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(GbkLengthTest, countsBytesOfTheGbkEncoding) {
    const LengthCase& c = GetParam();
    EXPECT_EQ(gbkLength(c.utf8), c.gbkBytes);
    EXPECT_EQ(toGbk(QString::fromUtf8(c.utf8)).size(), c.gbkBytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, GbkLengthTest,
                         testing::Values(LengthCase{"empty", "", 0}, LengthCase{"ascii", "abc", 3},
                                         LengthCase{"chinese", "基金", 4}, LengthCase{"mixed", "a基b", 4},
                                         LengthCase{"full_width_brackets", "（全角）", 8},
                                         LengthCase{"not_in_gbk_is_one_question_mark", "a😀b", 3}),
                         testsupport::byLabel);

TEST(GbkTest, encodesKnownBytesAndRoundTrips) {
    const QString text = QStringLiteral("基金代码 Fund-01（测试）");
    const QByteArray gbk = toGbk(text);
    EXPECT_TRUE(gbk.startsWith("\xBB\xF9\xBD\xF0\xB4\xFA\xC2\xEB Fund-01"));
    EXPECT_EQ(fromGbk(gbk), text);
}

TEST(GbkTest, unencodableCharacterBecomesQuestionMark) {
    EXPECT_EQ(toGbk(QStringLiteral("a😀基")), QByteArray("a?\xBB\xF9"));
}

TEST(GbkTest, invalidBytesReadAsReplacementCharacter) {
    EXPECT_EQ(fromGbk(QByteArray("a\xFF"
                                 "b")),
              QStringLiteral("a\uFFFDb"));
}

TEST(GbkTest, leadBytes) {
    for (const int c : {0x00, 0x41, 0x7F, 0x80, 0xFF})
        EXPECT_FALSE(isGbkLeadByte(static_cast<unsigned char>(c))) << c;
    for (const int c : {0x81, 0xB0, 0xFE})
        EXPECT_TRUE(isGbkLeadByte(static_cast<unsigned char>(c))) << c;
    const QByteArray gbk = toGbk(QStringLiteral("a基"));
    EXPECT_FALSE(isGbkLeadByte(static_cast<unsigned char>(gbk[0])));
    EXPECT_TRUE(isGbkLeadByte(static_cast<unsigned char>(gbk[1])));
}

} // namespace

struct LeftCase : testsupport::LabelledCase {
    const char* text;
    int maxBytes;
    const char* expected;
};

class GbkLeftTest : public testing::TestWithParam<LeftCase> {};

TEST_P(GbkLeftTest, keepsWholeCharactersWithinTheBytes) {
    const LeftCase& c = GetParam();
    EXPECT_EQ(gbkLeft(QString::fromUtf8(c.text), c.maxBytes), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, GbkLeftTest,
                         testing::Values(LeftCase{"ascii", "abcdef", 4, "abcd"},
                                         LeftCase{"double_byte_fits", "a基金", 3, "a基"},
                                         LeftCase{"double_byte_not_cut", "a基金", 4, "a基"},
                                         LeftCase{"all_fits", "基金", 10, "基金"}, LeftCase{"nothing", "基金", 1, ""},
                                         LeftCase{"unencodable_counts_one", "a😀b", 2, "a😀"}),
                         testsupport::byLabel);
