// The subscription client's receiving side: connection events, answers and subscribed messages.
#include "common/r7/Subscribe.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/middleware/PackEx.h"
#include "platform/r7/J4Packet.h"
#include "tests/support/LabelledCase.h"

namespace {

/// The bytes of a one-dataset packet of text fields with the rows of values (an empty list: no rows).
QByteArray textPacket(const QStringList& names, const QList<QStringList>& rows) {
    // Each row needs at least as many values as there are names, because value i of a row goes
    // into field i.
    TBiz2Packer packer;
    packer.BeginPack();
    for (const QString& name : names) {
        packer.AddStrField(name, 32);
    }
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // The first row is filled without AddRow; only later rows ask for one. Two rows therefore
        // make one AddRow call, and an empty list makes none and sets no value.
        if (r > 0) {
            packer.AddRow();
        }
        for (qsizetype i = 0; i < names.size(); ++i) {
            packer.FieldByName(int(i))->SetValue(rows.at(r).at(i));
        }
    }
    packer.EndPack();
    // The bytes are copied out because the packer that owns the buffer ends with this function.
    return QByteArray(packer.GetPackBuf(), packer.GetPackLen());
}

/// A bus message of (tag, bytes) items.
QByteArray busMessage(const QList<std::pair<int, QByteArray>>& items) {
    // An item is its tag, its length in bytes and then the bytes themselves, with no item count in
    // front. The item {5, "1"} becomes tag 5, length 1 and one byte.
    QByteArray bytes;
    for (const auto& [tag, value] : items) {
        mavu::r7::appendJ4Int(bytes, tag);
        mavu::r7::appendJ4Int(bytes, qint32(value.size()));
        bytes += value;
    }
    return bytes;
}

/// One received event of any kind, as the test records it.
struct Event {
    // Names the handler that fired: "error", "data" or "rc".
    QString kind;
    QString text;
    QString msgType;
    QStringList keyWords;
    // Only error events set this; for the other kinds it stays 0.
    int code = 0;
};

// Holds one client per test and the list its handlers write to. Handlers are not installed by
// default, because having no error handler changes what the client does.
class SubscribeReceiveTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The path has to be set before the client is built, since the client takes its ini
        // location from it. The fresh folder holds no ini, so the client starts from its defaults.
        mavu::Settings::setHostExecutablePath(m_dir.filePath(QStringLiteral("mavuhost.exe")));
        m_subscribe = std::make_unique<TSubscribe>();
    }
    void TearDown() override {
        // The client is destroyed while the host path it was built under is still set.
        m_subscribe.reset();
        mavu::Settings::setHostExecutablePath(QString());
    }

    // The handlers capture the fixture and append in the order they fire, so the tests can check
    // the sequence of events as well as their content.
    void recordAll() {
        m_subscribe->OnError = [this](int code, const QString& text) {
            m_events.append({"error", text, {}, {}, code});
        };
        m_subscribe->OnDataAvalible = [this](const QString& data, const QString& msgType, const QStringList& keys) {
            m_events.append({"data", data, msgType, keys});
        };
        m_subscribe->OnDataAvalibleRc = [this](TBizUnpacker& data, const QString& msgType, const QStringList& keys) {
            // All rows go into one flat list without a row boundary: two rows of two fields give
            // four "name=value" cells joined by semicolons.
            QStringList cells;
            for (data.First(); !data.Eof(); data.Next()) {
                for (int i = 0; i < data.GetFieldCount(); ++i) {
                    cells.append(data.FieldByName(i)->GetName() + u'=' + data.FieldByName(i)->GetValue().toString());
                }
            }
            m_events.append({"rc", cells.join(u';'), msgType, keys});
        };
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TSubscribe> m_subscribe;
    QList<Event> m_events;
};

TEST_F(SubscribeReceiveTest, ConnectingAnnouncesTheSubscriptionAndClosingAsksForAReconnect) {
    QStringList subscribed;
    m_subscribe->OnSubscribed = [&subscribed](const QString& type) { subscribed.append(type); };
    int disconnects = 0;
    m_subscribe->OnDisconnect = [&disconnects] { ++disconnects; };
    recordAll();

    m_subscribe->OnConnected();
    EXPECT_TRUE(m_subscribe->Connected());
    EXPECT_EQ(subscribed, QStringList{QStringLiteral("MC")});

    m_subscribe->OnClosed();
    EXPECT_FALSE(m_subscribe->Connected());
    EXPECT_TRUE(m_subscribe->ReconnectNeeded());
    // Asserted rather than expected, because the next lines index the first event.
    ASSERT_EQ(m_events.size(), 1);
    EXPECT_EQ(m_events[0].code, -100);
    EXPECT_EQ(m_events[0].text, QStringLiteral("连接异常断开"));
    // The error handler has taken the connection down: no disconnect event follows.
    EXPECT_EQ(disconnects, 0);
    // The client already counts as closed, so a second close reports nothing and the single event
    // remains.
    m_subscribe->OnClosed();
    EXPECT_EQ(m_events.size(), 1);
}

// The counterpart of the case above: with nobody to take the error, the close arrives as one
// disconnect event and no reconnect is requested.
TEST_F(SubscribeReceiveTest, WithoutAnErrorHandlerAClosedConnectionIsADisconnect) {
    int disconnects = 0;
    m_subscribe->OnDisconnect = [&disconnects] { ++disconnects; };
    m_subscribe->OnConnected();
    m_subscribe->OnClosed();
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(m_subscribe->ReconnectNeeded());
}

// One answer as bus items, and the events it must cause in order. An empty expected list means the
// answer is swallowed silently.
struct AnswerCase : testsupport::LabelledCase {
    QList<std::pair<int, QByteArray>> items;
    QList<Event> expected;
};

class SubscribeAnswerTest : public SubscribeReceiveTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(SubscribeAnswerTest, AnAnswerBecomesItsEvents) {
    recordAll();
    // Answers are handled in this mode only; the default mode drops them, as
    // TheSubscriptionModeIgnoresAnswers shows.
    m_subscribe->Mode = 1;
    const QByteArray message = busMessage(GetParam().items);
    m_subscribe->OnReceivedBiz(message.constData(), int(message.size()));
    const QList<Event>& expected = GetParam().expected;
    // A differing count ends the test here, so the loop cannot index past the recorded events.
    ASSERT_EQ(m_events.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m_events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(m_events[i].text, expected[i].text) << i;
        EXPECT_EQ(m_events[i].msgType, expected[i].msgType) << i;
        EXPECT_EQ(m_events[i].code, expected[i].code) << i;
        // Key words are compared only where a case names them, and then only the first, since the
        // client may deliver a longer list than the case spells out.
        if (!expected[i].keyWords.isEmpty()) {
            EXPECT_EQ(m_events[i].keyWords.first(), expected[i].keyWords.first()) << i;
        }
    }
}

// The order matches the row values in the cases below: in {"abc", "2", "k1"}, "abc" is the data,
// "2" the message type and "k1" the first key word.
const QStringList kAnswerFields{"data", "msgtype", "keyword1"};

// Tag 5 holding "9997" marks a server error, with the function in tag 7, the code in tag 19 and
// GBK text in tag 20; function "0" keeps it silent. Otherwise the packet in tag 8 decides: a
// non-zero error_no such as 7 becomes the error code, while data fires "rc" first and "data"
// second. For message type 1000 the "rc" event gets a filter packet naming tfundinfo, but the
// "data" event keeps the text "301#tfundinfo". No body at all gives -200.
INSTANTIATE_TEST_SUITE_P(
    Answers, SubscribeAnswerTest,
    testing::Values(
        AnswerCase{
            {"ServerErrorOfAMissingService"},
            {{5, "9997"}, {7, "10301"}, {19, "12"}, {20, toGbk(QStringLiteral("无此功能"))}},
            {{"error", "[10301]服务端错误码(12)错误信息(无此功能)\r\n请检查服务端是否正确配置了此服务！", {}, {}, 12}}},
        AnswerCase{{"ServerErrorWithoutAFunctionIsSilent"}, {{5, "9997"}, {7, "0"}, {19, "12"}}, {}},
        AnswerCase{{"BodyErrorNumber"},
                   {{5, "1"}, {8, textPacket({"error_no", "error_info"}, {{"7", "余额不足"}})}},
                   {{"error", "余额不足", {}, {}, 7}}},
        AnswerCase{{"DataGoesToBothEvents"},
                   {{5, "1"}, {8, textPacket(kAnswerFields, {{"abc", "2", "k1"}})}},
                   {{"rc", "data=abc;msgtype=2;keyword1=k1", "2", {"k1"}}, {"data", "abc", "2", {"k1"}}}},
        AnswerCase{
            {"FilterMessageTypeGivesTheFilterPacket"},
            {{5, "1"}, {8, textPacket(kAnswerFields, {{"301#tfundinfo", "1000", ""}})}},
            {{"rc", "vc_table_name=tfundinfo;vc_key_word=1", "1000", {}}, {"data", "301#tfundinfo", "1000", {}}}},
        AnswerCase{{"EmptyBody"}, {{5, "1"}}, {{"error", "接收数据失败，可能是服务端异常", {}, {}, -200}}}),
    testsupport::byLabel);

// Without a handler to receive it, the error of the EmptyBody case is raised as a MavuError with
// the same text.
TEST_F(SubscribeReceiveTest, AnEmptyAnswerWithoutAnErrorHandlerRaises) {
    m_subscribe->Mode = 1;
    const QByteArray message = busMessage({{5, "1"}});
    try {
        m_subscribe->OnReceivedBiz(message.constData(), int(message.size()));
        FAIL() << "accepted";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("接收数据失败，可能是服务端异常"));
    }
}

// Mode is left at its default here. The same message would give error -200 in mode 1.
TEST_F(SubscribeReceiveTest, TheSubscriptionModeIgnoresAnswers) {
    recordAll();
    const QByteArray message = busMessage({{5, "1"}});
    m_subscribe->OnReceivedBiz(message.constData(), int(message.size()));
    EXPECT_TRUE(m_events.isEmpty());
}

/// A subscribed message: its filter packet (key words 1 and 2, the second the empty mark) and its topic.
class SubscribedMessageTest : public SubscribeReceiveTest {
protected:
    void SetUp() override {
        SubscribeReceiveTest::SetUp();
        m_filter = textPacket({"keyword1", "keyword2"}, {{"k1", "\x01"}});
        // The message only points into m_filter, so those bytes must stay alive and unchanged
        // until receive has returned. That is why the packet is a member and not a local.
        m_recv.filterData = m_filter.constData();
        m_recv.filterDataLength = int(m_filter.size());
        m_recv.topicName = "topic.fund";
        recordAll();
    }
    // The index 3 is arbitrary but fixed, so that the raw handler test can recognise it.
    void receive(const QByteArray& body) { m_subscribe->OnReceived(3, body.constData(), int(body.size()), m_recv); }

    QByteArray m_filter;
    mavu::r7::RecvData m_recv;
};

TEST_F(SubscribedMessageTest, RawDataIsItsOwnPacket) {
    // A complete packet is nested as the raw value of the outer field "data", and the client has
    // to unpack the inner one for the "rc" event.
    const QByteArray inner = textPacket({"l_fund_id"}, {{"9"}});
    TBiz2Packer body;
    body.BeginPack();
    body.AddRawField(QStringLiteral("data"), 1024);
    body.FieldByName(0)->SetValue(inner);
    body.EndPack();
    receive(QByteArray(body.GetPackBuf(), body.GetPackLen()));

    ASSERT_EQ(m_events.size(), 2);
    EXPECT_EQ(m_events[0].kind, QStringLiteral("rc"));
    EXPECT_EQ(m_events[0].text, QStringLiteral("l_fund_id=9"));
    EXPECT_EQ(m_events[0].msgType, QStringLiteral("topic.fund"));
    // The second key word was sent as the empty mark and the third was not sent; both arrive as
    // empty strings.
    EXPECT_EQ(m_events[0].keyWords.mid(0, 3), (QStringList{"k1", "", ""}));
    EXPECT_EQ(m_events[1].kind, QStringLiteral("data"));
    // The text carries one Latin-1 character per packet byte, so toLatin1 restores the inner
    // packet exactly.
    EXPECT_EQ(m_events[1].text.toLatin1(), inner);
}

TEST_F(SubscribedMessageTest, ABodyWithoutDataIsCopiedAndRenderedWhole) {
    receive(textPacket({"l_fund_id", "vc_name"}, {{"1", "甲"}, {"2", "乙"}}));

    ASSERT_EQ(m_events.size(), 2);
    EXPECT_EQ(m_events[0].text, QStringLiteral("l_fund_id=1;vc_name=甲;l_fund_id=2;vc_name=乙"));
    // With no "data" field to hand over, the text event carries the whole body in a form TUnPackEx
    // can parse. Indexes count from zero, so Value(1, 1) is vc_name of the second row.
    const TUnPackEx rendered(m_events[1].text);
    ASSERT_EQ(rendered.FieldCount(), 2);
    ASSERT_EQ(rendered.RowCount(), 2);
    EXPECT_EQ(rendered.FieldName(1), QStringLiteral("vc_name"));
    EXPECT_EQ(rendered.Value(1, 1), QStringLiteral("乙"));
}

TEST_F(SubscribedMessageTest, TheRawHandlerTakesEverything) {
    int index = 0;
    int length = 0;
    // Once this handler is set it gets the body unparsed, so even 12 bytes that form no packet
    // arrive, and the recorded handlers stay silent.
    m_subscribe->OnDataAvalibleMc = [&](int subscribeIndex, const char*, int size, const mavu::r7::RecvData&) {
        index = subscribeIndex;
        length = size;
    };
    receive("not a packet");
    EXPECT_EQ(index, 3);
    EXPECT_EQ(length, 12);
    EXPECT_TRUE(m_events.isEmpty());
}

TEST_F(SubscribedMessageTest, BytesThatHoldNoPacketAreDropped) {
    receive("not a packet");
    // The first message had a good filter and a bad body; this one has a good body and no filter.
    // Either defect drops the message without an event or an error.
    m_recv.filterDataLength = 0;
    receive(textPacket({"data"}, {{"x"}}));
    EXPECT_TRUE(m_events.isEmpty());
}

} // namespace
