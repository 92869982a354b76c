/*
 * Checks mavu::hashPassword and mavu::verifyPassword as a pair, with the result of the one fed to
 * the other, and with stored texts that are no usable hash.
 */
#include "platform/base/PasswordHash.h"

#include <gtest/gtest.h>

namespace {

struct VerifyCase {
    const char* stored; ///< nullptr: the hash of "demo-口令"
    const char* given;
    bool accepted;
};

class PasswordHashTest : public testing::TestWithParam<VerifyCase> {};

TEST_P(PasswordHashTest, VerifiesOnlyTheHashedPassword) {
    const VerifyCase& c = GetParam();
    // Hashed anew for each case, as the salt rules out a fixed expected text.
    const QString stored = c.stored ? QString::fromUtf8(c.stored) : mavu::hashPassword(QStringLiteral("demo-口令"));
    EXPECT_EQ(mavu::verifyPassword(stored, QString::fromUtf8(c.given)), c.accepted);
}

// A stored text equal to the given password is refused, so there is no fallback to comparing plain
// text. An empty stored text does not match an empty password, and a cut-off hash gives false.
INSTANTIATE_TEST_SUITE_P(Cases, PasswordHashTest,
                         testing::Values(VerifyCase{nullptr, "demo-口令", true}, VerifyCase{nullptr, "demo-口", false},
                                         VerifyCase{nullptr, "Demo-口令", false}, VerifyCase{nullptr, "", false},
                                         VerifyCase{"", "", false}, VerifyCase{"demo-口令", "demo-口令", false},
                                         VerifyCase{"$argon2id$v=19$m=65536,t=2,p=1$broken", "x", false}));

TEST(PasswordHash, IsSaltedAndHidesThePassword) {
    const QString first = mavu::hashPassword(QStringLiteral("demo"));
    const QString second = mavu::hashPassword(QStringLiteral("demo"));
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.startsWith(QLatin1String("$argon2id$")));
    EXPECT_FALSE(first.contains(QLatin1String("demo")));
    // The second hash verifies although it differs from the first.
    EXPECT_TRUE(mavu::verifyPassword(second, QStringLiteral("demo")));
}

} // namespace
