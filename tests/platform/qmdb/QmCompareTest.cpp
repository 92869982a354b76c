#include "platform/qmdb/QmCompare.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

using mavu::qmdb::TQmCompare;
using testsupport::byLabel;
using testsupport::LabelledCase;

struct CompareCase : LabelledCase {
    const char* kind;
    const char* left;
    const char* right;
    int expected;
};

class Comparisons : public testing::TestWithParam<CompareCase> {};

TEST_P(Comparisons, OrderByKindAndNegateWhenDescending) {
    const CompareCase& c = GetParam();
    const QString left = QString::fromUtf8(c.left);
    const QString right = QString::fromUtf8(c.right);
    const auto run = [&](TQmCompare& compare) {
        const QString kind = QString::fromUtf8(c.kind);
        if (kind == u"int") {
            return compare.qmDbIntegerComp(left, right);
        }
        if (kind == u"float") {
            return compare.qmDbFloatComp(left, right);
        }
        if (kind == u"bool") {
            return compare.qmDbBooleanComp(left, right);
        }
        if (kind == u"nocase") {
            return compare.qmDbStrComp(left, right, true);
        }
        if (kind == u"partial") {
            return compare.qmDbStrComp(left, right, false, true);
        }
        return compare.qmDbStrComp(left, right);
    };
    TQmCompare ascending;
    EXPECT_EQ(run(ascending), c.expected);
    EXPECT_EQ(ascending.Result(), c.expected);
    TQmCompare descending;
    descending.SetAscending(false);
    EXPECT_EQ(run(descending), -c.expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Comparisons,
                         testing::Values(CompareCase{{"text_case_sensitive"}, "text", "abc", "ABC", 1},
                                         CompareCase{{"text_equal"}, "text", "abc", "abc", 0},
                                         CompareCase{{"text_ignoring_case"}, "nocase", "abc", "ABC", 0},
                                         CompareCase{{"integers_by_value"}, "int", "9", "10", -1},
                                         CompareCase{{"floats_by_value"}, "float", "10.5", "9.75", 1},
                                         CompareCase{{"booleans_false_first"}, "bool", "False", "True", -1},
                                         CompareCase{{"partial_prefix_matches"}, "partial", "abcdef", "ab*", 0},
                                         CompareCase{{"partial_prefix_differs"}, "partial", "acdef", "ab*", 1},
                                         CompareCase{{"star_without_partial_is_text"}, "text", "abcdef", "ab*", 1}),
                         byLabel);

struct MaskCase : LabelledCase {
    const char* text;
    const char* mask;
    bool caseInsensitive;
    bool matches;
};

class MaskMatch : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskMatch, MatchesWildcards) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(TQmCompare::qmDbMaskMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.mask), c.caseInsensitive),
              c.matches);
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskMatch,
                         testing::Values(MaskCase{{"percent_any_run"}, "600000", "60%", false, true},
                                         MaskCase{{"star_any_run"}, "600000", "*00", false, true},
                                         MaskCase{{"underscore_one_char"}, "abc", "a_c", false, true},
                                         MaskCase{{"too_short"}, "ab", "a_c", false, false},
                                         MaskCase{{"case_matters"}, "ABC", "abc", false, false},
                                         MaskCase{{"case_ignored"}, "ABC", "a%", true, true}),
                         byLabel);

} // namespace
