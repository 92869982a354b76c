// The display texts of the securities grids.
#include "basedata/securities/SecuritiesGridText.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

struct GridTextCase : testsupport::LabelledCase {
    // A factory rather than the formatter itself, so the formatter is built while its case runs
    // and not while the suite is being registered.
    std::function<TFieldText()> text;
    const char* value;
    const char* shown;
};

class SecuritiesGridTextTest : public testing::TestWithParam<GridTextCase> {};

// The formatter gets a default row field, so these cases cover formats that depend on the value
// alone.
TEST_P(SecuritiesGridTextTest, ValueIsShownInItsFormat) {
    const GridTextCase& c = GetParam();
    EXPECT_EQ(c.text()(QString::fromUtf8(c.value), TRowField()), QString::fromUtf8(c.shown));
}

// Worked values: 0.125 times the factor 100 with two decimals gives 12.50; 93005 is padded to
// 093005 before it is split into 09:30:05; a date of 0 counts as no date. A code missing from the
// list gives an empty text, not the code.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecuritiesGridTextTest,
    testing::Values(
        GridTextCase{{"source_named"}, [] { return securities::CodeNames("1|路透导入,2|彭博导入"); }, "2", "彭博导入"},
        GridTextCase{{"unknown_source_blank"}, [] { return securities::CodeNames("1|路透导入"); }, "9", ""},
        GridTextCase{{"price_two_decimals"}, [] { return securities::NumberFormat(2); }, "1234.5", "1,234.50"},
        GridTextCase{{"amount_grouped"}, [] { return securities::NumberFormat(0); }, "7430000000", "7,430,000,000"},
        GridTextCase{{"ratio_in_percent"}, [] { return securities::NumberFormat(2, 100); }, "0.125", "12.50"},
        GridTextCase{{"empty_number_blank"}, [] { return securities::NumberFormat(2); }, "", ""},
        GridTextCase{{"time_padded"}, [] { return securities::TimeFormat(); }, "93005", "09:30:05"},
        GridTextCase{{"no_date_empty"}, [] { return securities::DateFormat(); }, "0", ""},
        GridTextCase{{"date_cut"}, [] { return securities::DateFormat(); }, "20261223", "2026-12-23"}),
    testsupport::byLabel);
