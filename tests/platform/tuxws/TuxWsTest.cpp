/*
 * Runs the tuxws functions against a library that setLibrary declares missing, present or lacking
 * one entry. That state outlives a test, so the fixture sets it back to missing after each one,
 * which AbsentByDefault relies on.
 */
#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "platform/tuxws/TuxWs.h"

using namespace mavu::tuxws;

namespace {

class TuxWsTest : public testing::Test {
protected:
    void TearDown() override { setLibrary(Library::Missing); }
};

TEST_F(TuxWsTest, AbsentByDefault) {
    EXPECT_FALSE(libraryFileExists());
    EXPECT_FALSE(loadLibrary());
    EXPECT_FALSE(hasExport(QStringLiteral("tpgetrealip")));
}

TEST_F(TuxWsTest, PresentLibraryGivesTheAddress) {
    setLibrary(Library::Present, QStringLiteral("198.51.100.4"));
    ASSERT_TRUE(loadLibrary());
    EXPECT_TRUE(hasExport(QStringLiteral("tpgetrealip")));
    QString ip;
    tpgetrealip(ip);
    EXPECT_EQ(ip, QStringLiteral("198.51.100.4"));
}

TEST_F(TuxWsTest, LibraryWithoutTheEntryKeepsTheBufferFunctions) {
    setLibrary(Library::EntryMissing);
    EXPECT_TRUE(loadLibrary());
    EXPECT_FALSE(hasExport(QStringLiteral("tpgetrealip")));
    EXPECT_TRUE(hasExport(QStringLiteral("tpalloc")));
}

TEST_F(TuxWsTest, FailingCallRaisesItsText) {
    // The third argument makes the call fail: tpgetrealip then throws a MavuError with exactly
    // this text.
    setLibrary(Library::Present, QString(), QStringLiteral("no route"));
    QString ip;
    try {
        tpgetrealip(ip);
        FAIL() << "no error";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("no route"));
    }
}

TEST_F(TuxWsTest, StringBufferIsZeroFilledAndOtherTypesFail) {
    char* buffer = tpalloc("STRING", nullptr, 1024);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1023], '\0');
    tpfree(buffer);

    // A failing tpalloc returns null and leaves the reason in gettperrno, which is read before the
    // next call replaces it: TPENOENT for an unknown type, TPEINVAL for size 0.
    EXPECT_EQ(tpalloc("FML32", nullptr, 1024), nullptr);
    EXPECT_EQ(gettperrno(), TPENOENT);
    EXPECT_FALSE(tpstrerror(gettperrno()).isEmpty());
    EXPECT_EQ(tpalloc("STRING", nullptr, 0), nullptr);
    EXPECT_EQ(gettperrno(), TPEINVAL);
}

} // namespace
