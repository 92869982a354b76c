#include "platform/dataset/Filter.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/LabelledCase.h"

namespace {

using mavu::dataset::FilterExpression;

constexpr size_t kRows = 12;

struct SliceCase : testsupport::LabelledCase {
    const char* filter;
    bool slices;
};

class FilterSliceTest : public testing::TestWithParam<SliceCase> {};

// Over twelve rows whose field l_id holds the row's number, a filter's slice admits the rows that testing each row
// admits.
TEST_P(FilterSliceTest, ASliceAdmitsWhatTestingEachRowAdmits) {
    const FilterExpression filter(QString::fromLatin1(GetParam().filter),
                                  [](const QString& name) { return name == u"l_id" ? 0 : -1; });
    std::vector<size_t> tested;
    for (size_t row = 0; row < kRows; ++row) {
        if (filter.matches(qlonglong(row + 1), [row](int) { return QVariant(qlonglong(row + 1)); })) {
            tested.push_back(row);
        }
    }
    const auto slice = filter.rownumSlice(kRows);
    ASSERT_EQ(slice.has_value(), GetParam().slices);
    if (slice) {
        std::vector<size_t> sliced;
        for (size_t row = slice->first; row < slice->second; ++row) {
            sliced.push_back(row);
        }
        EXPECT_EQ(sliced, tested);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Filters, FilterSliceTest,
    testing::Values(SliceCase{"page", " rownum >= 3 and rownum <= 5", true},
                    SliceCase{"page_past_the_rows", " rownum >= 11 and rownum <= 20", true},
                    SliceCase{"page_after_the_rows", " rownum >= 13 and rownum <= 20", true},
                    SliceCase{"strict_fractional_bounds", "rownum > 2.5 and rownum < 7.5", true},
                    SliceCase{"strict_whole_bounds", "rownum > 2 and rownum < 7", true},
                    SliceCase{"bound_on_the_left", "5 >= rownum and 2 < rownum", true},
                    SliceCase{"one_row", "rownum = 4", true}, SliceCase{"fractional_row", "rownum = 4.5", true},
                    SliceCase{"crossed_bounds", "rownum >= 6 and rownum <= 3", true},
                    SliceCase{"below_the_first_row", "rownum <= 0", true},
                    SliceCase{"negative_bound", "rownum > -3 and rownum < 2", true},
                    SliceCase{"huge_bound", "rownum <= 99999999999999999999", true},
                    SliceCase{"not_equal", "rownum <> 3", false}, SliceCase{"or", "rownum <= 2 or rownum = 5", false},
                    SliceCase{"text_bound", "rownum >= '3'", false},
                    SliceCase{"field", "rownum >= 2 and l_id < 6", false},
                    SliceCase{"rownum_with_itself", "rownum = rownum", false}, SliceCase{"constants", "1 = 1", false}),
    testsupport::byLabel);

} // namespace
