#include "platform/base/PasswordHash.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

struct VerifyCase : testsupport::LabelledCase {
    const char* stored; ///< nullptr: the hash of "demo-口令"
    const char* given;
    bool accepted;
};

class PasswordHashTest : public testing::TestWithParam<VerifyCase> {};

TEST_P(PasswordHashTest, VerifiesOnlyTheHashedPassword) {
    const VerifyCase& c = GetParam();
    const QString stored = c.stored ? QString::fromUtf8(c.stored) : mavu::hashPassword(QStringLiteral("demo-口令"));
    EXPECT_EQ(mavu::verifyPassword(stored, QString::fromUtf8(c.given)), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordHashTest,
    testing::Values(VerifyCase{"right_password", nullptr, "demo-口令", true},
                    VerifyCase{"shorter_password", nullptr, "demo-口", false},
                    VerifyCase{"other_letter_case", nullptr, "Demo-口令", false},
                    VerifyCase{"empty_password", nullptr, "", false}, VerifyCase{"no_hash_stored", "", "", false},
                    VerifyCase{"plain_text_stored", "demo-口令", "demo-口令", false},
                    VerifyCase{"broken_hash", "$argon2id$v=19$m=65536,t=2,p=1$broken", "x", false}),
    testsupport::byLabel);

TEST(PasswordHash, IsSaltedAndHidesThePassword) {
    const QString first = mavu::hashPassword(QStringLiteral("demo"));
    const QString second = mavu::hashPassword(QStringLiteral("demo"));
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.startsWith(QLatin1String("$argon2id$")));
    EXPECT_FALSE(first.contains(QLatin1String("demo")));
    EXPECT_TRUE(mavu::verifyPassword(second, QStringLiteral("demo")));
}

} // namespace
