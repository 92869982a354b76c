/*
 * Checks the conversion between colours and their texts, and the TColorBox that chooses a colour
 * by either. Known colours have a name; others are written as $ and eight hex digits. The box is
 * set through setValueAsString or SetSelected and read back through Selected and valueAsString, so
 * both directions are covered.
 */
#include "platform/controls/ColorBox.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

struct ColorCase : testsupport::LabelledCase {
    QColor color;
    // The hex form holds blue, green and red from left to right: QColor(0x40, 0x80, 0xFF) gives
    // $00FF8040, and a red of 0x12 alone gives $00000012.
    const char* name;
};

class ColorNameTest : public testing::TestWithParam<ColorCase> {};

TEST_P(ColorNameTest, NamesTheColourAndReadsTheNameBack) {
    const ColorCase& c = GetParam();
    EXPECT_EQ(ColorToString(c.color), QString::fromLatin1(c.name));
    EXPECT_EQ(StringToColor(QString::fromLatin1(c.name)), c.color);
    TColorBox box;
    box.setValueAsString(QString::fromLatin1(c.name));
    EXPECT_EQ(box.Selected(), c.color);
    EXPECT_EQ(box.valueAsString(), QString::fromLatin1(c.name));
}

INSTANTIATE_TEST_SUITE_P(Colours, ColorNameTest,
                         testing::Values(ColorCase{"black", QColor(0, 0, 0), "clBlack"},
                                         ColorCase{"red", QColor(255, 0, 0), "clRed"},
                                         ColorCase{"navy", QColor(0, 0, 128), "clNavy"},
                                         ColorCase{"silver", QColor(192, 192, 192), "clSilver"},
                                         ColorCase{"other_blue_green_red", QColor(0x40, 0x80, 0xFF), "$00FF8040"},
                                         ColorCase{"other_red_only", QColor(0x12, 0, 0), "$00000012"}),
                         testsupport::byLabel);

TEST(ColorBoxTest, NamesAreReadInAnyLetterCase) {
    EXPECT_EQ(StringToColor(QStringLiteral("CLRED")), QColor(255, 0, 0));
}

TEST(ColorBoxTest, TextOfNoColourChoosesNothing) {
    TColorBox box;
    // Chooses a colour first, so that the empty text has a choice to clear.
    box.setValueAsString(QStringLiteral("clRed"));
    // Rejected in turn: no text, a name without its prefix, no digits, a digit that is not hex,
    // and nine digits instead of eight.
    for (const char* text : {"", "red", "$", "$0G000000", "$000000000"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(StringToColor(QString::fromLatin1(text)).isValid());
        box.setValueAsString(QString::fromLatin1(text));
        EXPECT_EQ(box.valueAsString(), QString());
    }
}

TEST(ColorBoxTest, AColourOutsideTheListIsAddedOnce) {
    TColorBox box;
    // Counted before the first choice, so the test holds whatever the length of the standard list.
    // The second SetSelected must find the entry that the first one added.
    const int standard = box.count();
    box.SetSelected(QColor(1, 2, 3));
    box.SetSelected(QColor(1, 2, 3));
    EXPECT_EQ(box.count(), standard + 1);
    EXPECT_EQ(box.Selected(), QColor(1, 2, 3));
}

} // namespace
