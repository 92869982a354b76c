/*
 * Checks that LiteralMask recognises texts that differ only in their literals, with scanLiterals
 * as the reference. For each pair of texts, the key that scanLiterals makes of the first is given
 * to a mask, which is then matched against the second. The answer must agree with comparing both
 * keys, and the literals reported must be the same tokens that a full scan finds.
 */
#include "platform/sql/lexer/Lexer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace mavu::sql;

struct MaskCase {
    const char* mask;      ///< the text whose mask is kept
    const char* candidate; ///< a text matched against it
    bool matches;          ///< as scanLiterals would tell: the candidate has that mask
};

// Candidates that differ from the kept text in their literals alone, and ones that only look alike: a
// literal of another marker, a run that differs, a digit that belongs to a word, an unterminated text.
const MaskCase kMaskCases[] = {
    {"select a from t where c = 'x' and n = 5", "select a from t where c = 'yy' and n = 123", true},
    {"select a from t where c = 'x' and n = 5", "select a from t where c = 'it''s' and n = 5.5e3", true},
    {"select a from t where c = 'x' and n = 5", "select a from t where c = '' and n = 5", false},
    {"select a from t where c = 'x' and n = 5", "select a from t where c = 'x' and n = 12345678901234567", false},
    {"select a from t where c = 'x' and n = 5", "select a from t where c = 'x' and n = 5 ", false},
    {"select a from t where c = 'x' and n = 5", "select a from t where c = 'x' and n = n", false},
    {"select a from t where c = 'x' and n = 5", "select a from t where c = 'x and n = 5", false},
    {"select a from t where c = 'x' and n = 5", "select b from t where c = 'x' and n = 5", false},
    {"select a from t where c = 'x' and n = 5", "select a from t where c = 'x' and n = 5.5.5", false},
    {"select col.5 from t", "select col.75 from t", true},
    {"select col.5 from t", "select col5 from t", false},
    {"update t set a = -1 where b = :x and c = 1e3", "update t set a = -22 where b = :x and c = .5", true},
    {"select 1, 'a' from dual", "select 123456789012345, 'bb' from dual", true},
    {"select 1, 'a' from dual", "select 1,'a' from dual", false},
    {"select\t1\nfrom dual", "select\t2\nfrom dual", true},
};

class LiteralMaskTest : public testing::TestWithParam<MaskCase> {};

// The expected answer is checked against scanLiterals first and the mask second, so a wrong table
// entry shows up separately from a wrong match.
TEST_P(LiteralMaskTest, MatchesTheTextsScanLiteralsGivesItsMask) {
    const MaskCase& c = GetParam();
    std::string key;
    std::vector<Token> keptLiterals;
    ASSERT_TRUE(scanLiterals(c.mask, key, keptLiterals));
    LiteralMask mask;
    // The mask is built from the key alone; it never sees the original text.
    mask.assign(key);
    EXPECT_EQ(mask.key(), key);

    std::string candidateKey;
    std::vector<Token> scanned;
    // The scan must succeed before the keys are compared, as it gives false for a text with an
    // unterminated literal.
    const bool sameMask = scanLiterals(c.candidate, candidateKey, scanned) && candidateKey == key;
    EXPECT_EQ(sameMask, c.matches);
    std::vector<Token> matched;
    ASSERT_EQ(mask.matches(c.candidate, matched), c.matches);
    // The tokens are compared only after a match.
    if (!c.matches)
        return;
    // This has to stop the test, because the loop below indexes both vectors by the size of one.
    ASSERT_EQ(matched.size(), scanned.size());
    for (size_t i = 0; i < matched.size(); ++i) {
        EXPECT_EQ(matched[i].kind, scanned[i].kind) << i;
        EXPECT_EQ(matched[i].offset, scanned[i].offset) << i;
        EXPECT_EQ(matched[i].length, scanned[i].length) << i;
    }
}

// Similar literals can still differ in their mask: '' does not match 'x', and a number of 17
// digits does not match 5, though one of 15 digits matches 1. The text after the last literal
// counts too, so a single trailing blank prevents a match.
INSTANTIATE_TEST_SUITE_P(Texts, LiteralMaskTest, testing::ValuesIn(kMaskCases));

// A mask that was never assigned must refuse even the empty text, although an empty key might seem
// equal to it.
TEST(LiteralMaskTest, AnEmptyMaskMatchesNothing) {
    std::vector<Token> literals;
    EXPECT_FALSE(LiteralMask().matches("select 1 from dual", literals));
    EXPECT_FALSE(LiteralMask().matches("", literals));
}

} // namespace
