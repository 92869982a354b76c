/*
 * Checks how ReportCodeToInterCode builds an internal code of eight characters, six for the
 * security and two for the market's suffix. Market, type and length decide whether the report code
 * is padded, converted or replaced by a number from a sequence. An empty result means that no code
 * could be built. For markets 5 and 6 the stock table matters as well, since a code already in use
 * there makes the function draw a new one.
 */
#include "common/reference/InterCode.h"

#include <gtest/gtest.h>

#include "tests/common/BaseDataFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

class InterCodeFixture : public BaseDataFixture {
protected:
    void SetUp() override {
        BaseDataFixture::SetUp();
        // Naming std::pair in the first entry fixes the type for the bare braces after it. Market
        // x has a suffix of one letter, with which no code of eight characters can be formed.
        for (const auto& [market, suffix] : {std::pair{"1", "SH"},
                                             {"2", "SZ"},
                                             {"3", "SQ"},
                                             {"4", "DL"},
                                             {"5", "YH"},
                                             {"6", "HK"},
                                             {"7", "ZJ"},
                                             {"9", "ZZ"},
                                             {"j", "GZ"},
                                             {"8", "QT"},
                                             {"x", "X"}}) {
            addMarket(QString::fromUtf8(market), QString::fromUtf8(suffix));
        }
    }
    QString interCodeOf(const QString& code, const QString& market, const QString& type) {
        // Starting from old text shows that the function sets its result even when it gives up,
        // where the cases expect an empty string.
        QString interCode = QStringLiteral("stale");
        ReportCodeToInterCode(code, market, type, interCode);
        return interCode;
    }
};

// Options of type ( or ) on markets 1 and 2 become Q and five digits in base 62: 61 is the single
// digit Z, giving Q0000Z, and 62 carries to Q00010. 916132832 is 62 to the fifth power and needs a
// sixth digit, so the result is cleared. A code that is no number, such as 10A123, is kept as it
// is.
struct InterCodeCase : testsupport::LabelledCase {
    const char* code;
    const char* market;
    const char* type;
    const char* expected;
};

// Six characters is the limit for the plain form. On market 1 a shorter code is padded with zeros
// and one of seven is cleared, while markets 3 and 7 replace a longer code with a sequence number:
// cu26011 becomes 001001.
class ReportCodeToInterCodeTest : public InterCodeFixture, public testing::WithParamInterface<InterCodeCase> {};

// The sequences start at 1 (SEQZJINTERCODE, SEQCOMOPINTERCODE, SEQATRAINTERCODE) and 1001 (SeqInterCode).
TEST_P(ReportCodeToInterCodeTest, BuildsEightCharacters) {
    const InterCodeCase& c = GetParam();
    EXPECT_EQ(interCodeOf(QString::fromUtf8(c.code), QString::fromUtf8(c.market), QString::fromUtf8(c.type)),
              QString::fromUtf8(c.expected));
}

// Every case that draws a number expects the first one of its sequence, so the sequences must
// start afresh for each test. Options on markets 3, 4 and 9 keep two characters, then C and three
// digits: m2601C2500 gives m2C001. IO on market 9 becomes 0I instead, and on market 7 IO is
// followed by four digits.
INSTANTIATE_TEST_SUITE_P(Cases, ReportCodeToInterCodeTest,
                         testing::Values(InterCodeCase{"OptionBase62Digit61", "61", "1", ")", "Q0000ZSH"},
                                         InterCodeCase{"OptionBase62Carry", "62", "2", "(", "Q00010SZ"},
                                         InterCodeCase{"OptionNeedsSixDigitsCleared", "916132832", "1", ")", ""},
                                         InterCodeCase{"OptionNotANumber", "10A123", "1", ")", "10A123SH"},
                                         InterCodeCase{"PlainPadded", "1", "1", "A", "000001SH"},
                                         InterCodeCase{"SevenCharsCleared", "1234567", "1", "A", ""},
                                         InterCodeCase{"Market7Option", "IO2612-C-3800", "7", ")", "IO0001ZJ"},
                                         InterCodeCase{"Market7LongCode", "IF2612X", "7", "A", "001001ZJ"},
                                         InterCodeCase{"Market7Short", "IF2612", "7", "A", "IF2612ZJ"},
                                         InterCodeCase{"MarketJ", "123", "j", "A", "000123GZ"},
                                         InterCodeCase{"Market4Option", "m2601C2500", "4", "(", "m2C001DL"},
                                         InterCodeCase{"Market9CallOrPut", "IO601C4000", "9", ")", "0IC001ZZ"},
                                         InterCodeCase{"Market9Other", "SR2601C5000", "9", "(", "SRC001ZZ"},
                                         InterCodeCase{"Market3Option", "cu2601C70000", "3", ")", "cuC001SQ"},
                                         InterCodeCase{"Market3LongFuture", "cu26011", "3", "A", "001001SQ"},
                                         InterCodeCase{"Market3Short", "cu2601", "3", "A", "cu2601SQ"},
                                         InterCodeCase{"Market6", "A123456", "6", "A", "0a3ID1HK"},
                                         InterCodeCase{"Market5LongNoNumber", "AB12345", "5", "1", "Z00001YH"},
                                         InterCodeCase{"Market5TenChars", "1234567890", "5", "1", "Z00001YH"},
                                         InterCodeCase{"Market5Plain", "600000", "5", "1", "600000YH"},
                                         InterCodeCase{"OtherMarketDrawsFromTheSequence", "ABC", "8", "A", "001001QT"},
                                         InterCodeCase{"SuffixNotTwoChars", "1", "x", "A", ""}),
                         [](const auto& info) { return info.param.label; });

TEST_F(InterCodeFixture, Market6ExistingCodeDrawsZCode) {
    // This is the code that the Market6 case derives from A123456, so here it is already taken.
    addStock(QStringLiteral("0a3ID1HK"), QStringLiteral("6"), QStringLiteral("A123456"));
    EXPECT_EQ(interCodeOf(QStringLiteral("A123456"), QStringLiteral("6"), QStringLiteral("A")),
              QStringLiteral("Z00001HK"));
    // The second call gets the next number although Z00001HK was never stored: each call uses one
    // up, even for the same report code.
    EXPECT_EQ(interCodeOf(QStringLiteral("A123456"), QStringLiteral("6"), QStringLiteral("A")),
              QStringLiteral("Z00002HK"));
}

TEST_F(InterCodeFixture, Market5ExistingCodeDrawsZCode) {
    // 600000 would normally be used unchanged on market 5. Once that code exists, the function
    // falls back to the Z form that it also uses for codes of more than six characters.
    addStock(QStringLiteral("600000YH"), QStringLiteral("5"), QStringLiteral("600000"));
    EXPECT_EQ(interCodeOf(QStringLiteral("600000"), QStringLiteral("5"), QStringLiteral("1")),
              QStringLiteral("Z00001YH"));
}

} // namespace
