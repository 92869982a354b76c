#include "common/valuation/SecondService.h"

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "tests/flows/FlowsFixture.h"

#include "platform/base/MavuError.h"

namespace {

using mavu::host::SecondChannel;

/// A channel that records its buffers and answers with a reply of a given length in a buffer of its own.
class RecordingChannel : public SecondChannel {
public:
    static inline int allocated = 0;
    static inline int freed = 0;
    static inline QByteArray reply;
    static inline bool withoutCall = false;

    void* entry(const QString& name) override {
        if (name == QStringLiteral("qmsndAllocMem"))
            return reinterpret_cast<void*>(&alloc);
        if (name == QStringLiteral("qmsndfreeMem"))
            return reinterpret_cast<void*>(&release);
        if (name == QStringLiteral("qmcallSecondSvrEx") && !withoutCall)
            return reinterpret_cast<void*>(&call);
        return nullptr;
    }

private:
    static char* alloc(int size) {
        ++allocated;
        return static_cast<char*>(std::calloc(std::size_t(size), 1));
    }
    static void release(char* buffer) {
        ++freed;
        std::free(buffer);
    }
    static int call(const char*, int, const char*, int, char** buffer, int* length) {
        release(*buffer);
        *buffer = alloc(int(reply.size()) + 1);
        std::memcpy(*buffer, reply.constData(), std::size_t(reply.size()));
        *length = int(reply.size());
        return -7;
    }
};

class SecondServiceTest : public FlowsFixture {
protected:
    void SetUp() override {
        FlowsFixture::SetUp();
        RecordingChannel::allocated = RecordingChannel::freed = 0;
        RecordingChannel::withoutCall = false;
        RecordingChannel::reply = QByteArray(500, 'r');
    }
    RecordingChannel m_channel;
};

TEST_F(SecondServiceTest, MissingChannelRaisesOnEveryCall) {
    SecondChannel::setMissing(true);
    QString reply;
    for (int i = 0; i < 2; ++i) {
        try {
            CallSecondService(QStringLiteral("svc_data_import"), QStringLiteral("<a>1</a>"), reply);
            FAIL() << "no exception";
        } catch (const MavuError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("当前目录下找不到zaderuvo.dll"));
        }
    }
}

TEST_F(SecondServiceTest, MissingExportIsNamed) {
    RecordingChannel::withoutCall = true;
    SecondChannel::setChannel(&m_channel);
    try {
        GetSndSvrProc(QStringLiteral("qmcallSecondSvrEx"));
        FAIL() << "no exception";
    } catch (const MavuError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("zaderuvo.dll中找不到函数qmcallSecondSvrEx"));
    }
}

TEST_F(SecondServiceTest, LongReplyInAReplacedBufferArrivesWholeAndTheBufferIsFreed) {
    SecondChannel::setChannel(&m_channel);
    QString reply;
    EXPECT_EQ(CallSecondService(QStringLiteral("svc_x"), QStringLiteral("req"), reply), -7);
    EXPECT_EQ(reply, QString(500, u'r'));
    EXPECT_EQ(RecordingChannel::allocated, 2);
    EXPECT_EQ(RecordingChannel::freed, 2);
}

TEST_F(SecondServiceTest, BusChannelReachesTheServiceAndReturnsItsLongErrorText) {
    const QString text(300, QChar(u'错'));
    FlowServiceJournal::scriptFailure(QStringLiteral("svc_data_import"), text);
    QString reply;
    EXPECT_EQ(
        CallSecondService(QStringLiteral("svc_data_import"), QStringLiteral("<i_type_index>3</i_type_index>"), reply),
        -1);
    EXPECT_EQ(reply, text);
}

} // namespace
