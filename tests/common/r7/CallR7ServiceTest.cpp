/*
 * Drives CallR7Service against a simulated workstation library and checks its result, error text,
 * number of sends and log lines. The fixture sets the host path and the library's presence before
 * LoadR7Client binds it, then packs a request. A test registers the replies with serve, runs call
 * and reads the outcome from m_answer, m_calls and the day's log.
 */
#include "common/r7/CallR7Service.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include "common/r7/BizPacket.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/host/HostLog.h"
#include "platform/tuxws/TuxWs.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

using mavu::tuxws::R7PackerPtr;
using mavu::tuxws::R7Reply;

constexpr int kFunction = 331100;

/// The workstation library present beside a host in a temporary folder, bound, and a login request packet.
class CallR7ServiceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The executable's name matters as well as its folder: a missing library is an error at
        // load time for one particular host name, and this is not that name.
        mavu::Settings::setHostExecutablePath(m_dir.filePath(QStringLiteral("mavuhost.exe")));
        mavu::tuxws::setLibrary(mavu::tuxws::Library::Present);
        // Presence is taken over here, so a later setLibrary has to be followed by another
        // LoadR7Client to count.
        LoadR7Client();
        TBiz2Packer packer;
        packer.AddStrField(QStringLiteral("fund_account"), 20);
        packer.AddStrField(QStringLiteral("password"), 20);
        packer.AddStrField(QStringLiteral("trade_pwd"), 20);
        packer.FieldByName(0)->SetValue(QStringLiteral("880001"));
        // The account number may appear in the log, while this value and the next must not. Their
        // texts are unusual enough to be searched for.
        packer.FieldByName(1)->SetValue(QStringLiteral("s3cret"));
        packer.FieldByName(2)->SetValue(QStringLiteral("other9"));
        packer.EndPack();
        ASSERT_TRUE(GetR7Packer(2, m_request));
        // The packet is copied, since the packer that holds it ends with SetUp.
        m_request->buffer = QByteArray(packer.GetPackBuf(), packer.GetPackLen());
    }
    void TearDown() override {
        FreeR7Packer(m_request);
        // The registered handler refers to this fixture, so it must be removed before the fixture
        // is destroyed.
        mavu::tuxws::registerR7Function(kFunction, nullptr);
        CallR7ServiceFinalize();
        mavu::tuxws::setLibrary(mavu::tuxws::Library::Missing);
        mavu::Settings::setHostExecutablePath(QString());
    }

    /// Serves the function with the replies in turn; counts the calls.
    void serve(std::vector<R7Reply> replies) {
        mavu::tuxws::registerR7Function(kFunction, [this, replies](const QString&, const QByteArray& request) {
            EXPECT_EQ(request, m_request->buffer); // sent unchanged
            // Each call takes the next reply and the last one repeats: with two replies, calls
            // one, two and three get replies 0, 1 and 1. The list must not be empty, or at()
            // throws.
            return replies.at(std::min(size_t(m_calls++), replies.size() - 1));
        });
    }
    bool call(QString& error) {
        return CallR7Service(kFunction, QStringLiteral("8888"), *m_request, m_answer, error, 1200000);
    }
    QString log() const {
        return QString::fromUtf8(testsupport::fileBytes(
            mavu::host::TqmWriteLogEx(QStringLiteral("CallR7Service"), 200).dayFile(QDate::currentDate())));
    }

    QTemporaryDir m_dir;
    R7PackerPtr m_request;
    R7PackerPtr m_answer;
    int m_calls = 0;
};

// Wraps bytes as a library answer. Replies that carry no answer pass a null pointer instead.
R7PackerPtr answerOf(const QByteArray& bytes) {
    auto answer = std::make_shared<mavu::tuxws::R7Packer>();
    answer->buffer = bytes;
    return answer;
}

TEST_F(CallR7ServiceTest, ASystemErrorIsSentOnceMoreAndItsTextKept) {
    serve({R7Reply{-1, mavu::tuxws::TPESYSTEM, QStringLiteral("网络中断"), nullptr},
           R7Reply{0, 0, QString(), answerOf(QByteArray("ok\0", 3))}});
    QString error;
    EXPECT_TRUE(call(error));
    EXPECT_EQ(m_calls, 2);
    // The call succeeded on the second send, but the text of the first failure stays in place. A
    // caller therefore has to judge by the result, not by an empty error.
    EXPECT_EQ(error, QStringLiteral("网络中断"));
    ASSERT_NE(m_answer, nullptr);
    const QString text = log();
    EXPECT_TRUE(text.contains(QStringLiteral("[CallR7Service]数据发送失败,失败原因：网络中断")));
    EXPECT_TRUE(text.contains(QStringLiteral("[CallR7Service]数据重新发送成功")));
    // The count of 3 includes the closing zero byte of "ok".
    EXPECT_TRUE(text.contains(QStringLiteral("[CallR7Service]调用功能号[331100]同步应答返回参数：[3 bytes]")));
    EXPECT_TRUE(text.contains(QStringLiteral("[CallR7Service]退出功能号[331100]调用")));
}

TEST_F(CallR7ServiceTest, SecretFieldsAreMaskedAndZeroBytesShownAs0x01InBothLines) {
    TBiz2Packer reply;
    reply.AddStrField(QStringLiteral("new_password"), 20);
    reply.FieldByName(0)->SetValue(QStringLiteral("n3wsecret"));
    reply.EndPack();
    // The answer carries a secret of its own, so both the request line and the answer line have to
    // mask.
    serve({R7Reply{0, 0, QString(), answerOf(QByteArray(reply.GetPackBuf(), reply.GetPackLen()))}});
    QString error;
    ASSERT_TRUE(call(error));
    const QString text = log();
    EXPECT_FALSE(text.contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(text.contains(QStringLiteral("other9")));
    EXPECT_FALSE(text.contains(QStringLiteral("n3wsecret")));
    // Each secret turns into three asterisks while the cell separators remain, so the row can
    // still be read. The next check shows that field names stay visible and only values are
    // hidden.
    EXPECT_TRUE(text.contains(QStringLiteral("880001\x01***\x01***\x01")));
    EXPECT_TRUE(text.contains(QStringLiteral("new_password\x01S")));
    EXPECT_FALSE(text.contains(QChar(0)));
}

// A first reply and the number of sends it must lead to.
struct FailureCase : testsupport::LabelledCase {
    R7Reply first;
    int calls;
};

class CallR7ServiceFailureTest : public CallR7ServiceTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(CallR7ServiceFailureTest, OnlySystemAndProtocolErrorsAreResent) {
    // The second reply fails with a different text, so the error shows which send it came from. If
    // only one send happens, that reply is never used.
    serve({GetParam().first, R7Reply{-1, 0, QStringLiteral("再次失败"), nullptr}});
    QString error;
    EXPECT_FALSE(call(error));
    EXPECT_EQ(m_calls, GetParam().calls);
    EXPECT_EQ(error, GetParam().calls == 2 ? QStringLiteral("再次失败") : GetParam().first.error);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CallR7ServiceFailureTest,
    testing::Values(FailureCase{{"System"}, R7Reply{-1, mavu::tuxws::TPESYSTEM, QStringLiteral("a"), nullptr}, 2},
                    FailureCase{{"Protocol"}, R7Reply{-3, mavu::tuxws::TPEPROTO, QStringLiteral("b"), nullptr}, 2},
                    FailureCase{{"Other"}, R7Reply{-1, mavu::tuxws::TPEINVAL, QStringLiteral("c"), nullptr}, 1},
                    FailureCase{{"Positive"}, R7Reply{1, mavu::tuxws::TPESYSTEM, QStringLiteral("d"), nullptr}, 1}),
    testsupport::byLabel);

TEST_F(CallR7ServiceTest, AnEmptyAnswerSucceedsWithItsOwnLine) {
    serve({R7Reply{0, 0, QString(), nullptr}});
    // The old text has to be cleared, since the reply brings none of its own.
    QString error = QStringLiteral("stale");
    EXPECT_TRUE(call(error));
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(log().contains(QStringLiteral("[CallR7Service]调用功能号[331100]同步应答返回空包。")));
}

// Nothing is registered, so the text comes from the library and is passed on.
TEST_F(CallR7ServiceTest, AnUnservedFunctionFailsWithTheLibrarysText) {
    QString error;
    EXPECT_FALSE(call(error));
    EXPECT_EQ(error, QStringLiteral("功能[331100]不存在"));
}

TEST_F(CallR7ServiceTest, WithoutTheLibraryTheCallFailsWithoutCallingIt) {
    // A reply that would succeed is registered, so that zero calls proves the library was never
    // reached.
    serve({R7Reply{0, 0, QString(), nullptr}});
    mavu::tuxws::setLibrary(mavu::tuxws::Library::Missing);
    LoadR7Client();
    QString error;
    EXPECT_FALSE(call(error));
    EXPECT_EQ(m_calls, 0);
    EXPECT_EQ(error, QStringLiteral("工作站客户端wtuxws32.dll不可用,无法调用功能[331100]"));
    R7PackerPtr packer;
    // Without the library no packet can be obtained either.
    EXPECT_FALSE(GetR7Packer(1, packer));
}

TEST_F(CallR7ServiceTest, AMissingLibraryStopsOnlyTheDealdeskHost) {
    mavu::tuxws::setLibrary(mavu::tuxws::Library::Missing);
    // Only the host name differs from the preceding test, where loading without the library went
    // through and the later call failed. For this host, loading itself must throw.
    mavu::Settings::setHostExecutablePath(m_dir.filePath(QStringLiteral("DealDesk.exe")));
    try {
        LoadR7Client();
        FAIL() << "loaded";
    } catch (const MavuError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("找不到文件wtuxws32.dll, 请确认是否已经安装wtuxws32.dll客户端!"));
    }
}

} // namespace
