/*
 * Exercises the SDK factory functions against the linked-in library and shows that a missing
 * library, or a single missing export, surfaces as a MavuError naming what was not found.
 * setLibrary changes state that outlives a test, which is why the fixture resets it.
 */
#include "common/r7/R7Sdk.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"

namespace {

/// Puts the linked-in library back after each case.
class R7SdkTest : public testing::Test {
protected:
    void TearDown() override { mavu::r7::setLibrary(mavu::r7::Library::Present); }
};

QString failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const MavuError& error) {
        return error.message();
    }
    // An empty result means the call raised nothing, so comparing it with an expected message also
    // fails when no error came.
    return QString();
}

TEST_F(R7SdkTest, TheFactoriesGiveTheSdkObjects) {
    EXPECT_NE(NewConfig(), nullptr);
    EXPECT_NE(NewESBMessage(1), nullptr);
    EXPECT_EQ(NewUnPacker("\x21\x00\x03", 3), nullptr); // a packet without datasets is no packet
}

TEST_F(R7SdkTest, AMissingLibraryOrExportIsNamed) {
    mavu::r7::setLibrary(mavu::r7::Library::Present, QStringLiteral("NewESBMessage"));
    EXPECT_EQ(failureOf([] { NewESBMessage(1); }), QStringLiteral("R7AZA.dll中找不到函数NewESBMessage"));
    EXPECT_NE(NewConfig(), nullptr);
    mavu::r7::setLibrary(mavu::r7::Library::Missing);
    EXPECT_EQ(failureOf([] { NewConfig(); }), QStringLiteral("R7AZA.dll找不到"));
    EXPECT_EQ(failureOf(LoadR7AZA), QStringLiteral("R7AZA.dll找不到"));
}

} // namespace
