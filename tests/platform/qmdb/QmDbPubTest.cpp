#include "platform/qmdb/QmDbPub.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

using namespace mavu::qmdb;
using testsupport::byLabel;
using testsupport::LabelledCase;

TEST(GetBookStr, KeepsRecordAndRowAtTheirOffsets) {
    const QByteArray book = GetBookStr(7, 123456);
    ASSERT_EQ(book.size(), 20);
    EXPECT_EQ(BookStrRecNo(book), 7);
    EXPECT_EQ(BookStrRowId(book), 123456);
    EXPECT_EQ(book[0], 7);
    EXPECT_EQ(book.mid(4, 6), QByteArray(6, '\0'));
    EXPECT_EQ(book.mid(14), QByteArray(6, '\0'));
    EXPECT_EQ(BookStrRowId(QByteArray()), 0);
}

struct BooleanCase : LabelledCase {
    const char* text;
    int value;
};

class BooleanText : public testing::TestWithParam<BooleanCase> {};

TEST_P(BooleanText, ReadsAsZeroOrOne) {
    EXPECT_EQ(TranBooleanToInt(QString::fromUtf8(GetParam().text)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, BooleanText,
                         testing::Values(BooleanCase{{"true_any_case"}, "TRUE", 1}, BooleanCase{{"false"}, "False", 0},
                                         BooleanCase{{"nonzero_number"}, "-1", 1}, BooleanCase{{"zero"}, "0", 0},
                                         BooleanCase{{"empty"}, "", 0}, BooleanCase{{"word"}, "yes", 0}),
                         byLabel);

TEST(ValueTexts, BooleansFloatsAndNumbersRoundTrip) {
    EXPECT_EQ(TranIntToBoolean(1), QStringLiteral("True"));
    EXPECT_EQ(TranIntToBoolean(0), QStringLiteral("False"));
    EXPECT_EQ(TranStrToFloat(QStringLiteral(" 2.5 ")), 2.5);
    EXPECT_EQ(TranStrToFloat(QStringLiteral("")), 0);
    EXPECT_EQ(TranStrToFloat(QStringLiteral("x")), 0);
    EXPECT_EQ(FloatText(30), QStringLiteral("30"));
    EXPECT_EQ(FloatText(15.5), QStringLiteral("15.5"));
    EXPECT_EQ(FloatText(0.1 + 0.2), QStringLiteral("0.3"));
}

} // namespace
