// Chains of one level's operators of any length give their value; a chain that cannot be grouped
// for SQLite fails with an error, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "platform/sql/Database.h"
#include "tests/platform/sql/engine/EngineTestSupport.h"
#include "tests/support/LabelledCase.h"

using namespace mavu::sql;
using mavu::sql::test::rowsOf;

namespace {

constexpr int kTerms = 100'000;

/// `term(k)` for k = 0 .. n-1, joined by `op(k)` before each term after the first.
template <typename Term, typename Op> std::string chainOf(int n, Term term, Op op) {
    std::string out;
    for (int k = 0; k < n; ++k) {
        if (k)
            out += op(k);
        out += term(k);
    }
    return out;
}

std::string same(int n, const std::string& term, const std::string& op) {
    return chainOf(
        n, [&](int) { return term; }, [&](int) { return op; });
}

/// The sum 1 + 2 - 3 + 4 + 5 - 6 …: every third term subtracted, so that groups beginning with a
/// subtraction must carry its sign into them.
bool subtractedTerm(int k) {
    return k % 3 == 2;
}

std::string signedSum() {
    const auto term = [](int k) { return std::to_string(k + 1); };
    return "select " + chainOf(kTerms, term, [](int k) { return subtractedTerm(k) ? " - " : " + "; }) + " from dual";
}

std::string signedSumValue() {
    int64_t sum = 0;
    for (int k = 0; k < kTerms; ++k)
        sum += subtractedTerm(k) ? -(k + 1) : k + 1;
    return std::to_string(sum);
}

struct ChainCase : testsupport::LabelledCase {
    std::string (*text)();
    std::string (*expected)();
};

const ChainCase kChainCases[] = {
    {{"or"},
     [] { return "select count(*) from dual where " + same(kTerms - 1, "1 = 0", " or ") + " or 1 = 1"; },
     [] { return std::string("1"); }},
    {{"and"},
     [] { return "select count(*) from dual where " + same(kTerms, "1 = 1", " and "); },
     [] { return std::string("1"); }},
    {{"and_false_at_the_end"},
     [] { return "select count(*) from dual where " + same(kTerms - 1, "1 = 1", " and ") + " and 1 = 0"; },
     [] { return std::string("0"); }},
    // The digits k mod 10 in order: a group boundary in the middle keeps the order.
    {{"concatenation"},
     [] {
         const auto digit = [](int k) { return "'" + std::to_string(k % 10) + "'"; };
         return "select substr(" + chainOf(kTerms, digit, [](int) { return " || "; }) + ", 98, 6) from dual";
     },
     [] { return std::string("789012"); }},
    {{"concatenation_length"},
     [] { return "select length(" + same(kTerms, "'ab'", " || ") + ") from dual"; },
     [] { return std::to_string(2 * kTerms); }},
    {{"sum"},
     [] { return "select " + same(kTerms, "1", " + ") + " from dual"; },
     [] { return std::to_string(kTerms); }},
    {{"signed_sum"}, signedSum, signedSumValue},
    {{"product"},
     [] { return "select " + same(kTerms, "1", " * ") + " * 3 from dual"; },
     [] { return std::string("3"); }},
};

class ChainsTest : public ::testing::TestWithParam<ChainCase> {
protected:
    Database db{QStringLiteral(":memory:")};
};

TEST_P(ChainsTest, GivesTheValue) {
    EXPECT_EQ(rowsOf(db, GetParam().text()), std::vector<std::string>{GetParam().expected()});
}

INSTANTIATE_TEST_SUITE_P(Chains, ChainsTest, ::testing::ValuesIn(kChainCases), testsupport::byLabel);

struct UngroupedCase : testsupport::LabelledCase {
    std::string (*text)();
};

// Division does not associate, nor do || and + with each other: such a chain is printed as written,
// and SQLite refuses one this long.
const UngroupedCase kUngroupedCases[] = {
    {{"division"}, [] { return "select " + same(kTerms, "1", " / ") + " from dual"; }},
    {{"concatenation_and_sum"}, [] { return "select " + same(kTerms, "1", " || 1 + ") + " from dual"; }},
};

class UngroupedChainTest : public ::testing::TestWithParam<UngroupedCase> {
protected:
    Database db{QStringLiteral(":memory:")};
};

TEST_P(UngroupedChainTest, FailsWithAnError) {
    EXPECT_THROW(db.query(GetParam().text()), SqlError);
}

INSTANTIATE_TEST_SUITE_P(Chains, UngroupedChainTest, ::testing::ValuesIn(kUngroupedCases), testsupport::byLabel);

} // namespace
