#include "platform/base/PlainNumber.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// Plain texts are read whole; every other form is left to the caller's own reading.
TEST(PlainNumberTest, ReadsPlainTextsWholeAndLeavesTheRest) {
    EXPECT_EQ(PlainNumber<int>(u"-42"), -42);
    EXPECT_EQ(PlainNumber<qlonglong>(u"007"), 7);
    EXPECT_EQ(PlainNumber<qlonglong>(u"9223372036854775807"), Q_INT64_C(9223372036854775807));
    EXPECT_EQ(PlainNumber<double>(u"-10.25"), -10.25);
    for (const char* text : {"", "-", "--1", "1-2", "+5", " 17", "1.5", "1e3", "１２", "2147483648"})
        EXPECT_EQ(PlainNumber<int>(QString::fromUtf8(text)), std::nullopt) << text;
    for (const char* text : {"", "1e3", "1,5", ".", "1.2.3"})
        EXPECT_EQ(PlainNumber<double>(QString::fromUtf8(text)), std::nullopt) << text;
}

} // namespace
