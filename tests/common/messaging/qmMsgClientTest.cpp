// The module's side of the host message client.
#include "common/messaging/qmMsgClient.h"

#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QList>
#include <QWidget>

#include "common/comm/qmComm.h"
#include "platform/host/HostEvents.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/common/CommonFixture.h"

namespace {

// Holds the one message client a test runs with. The module's functions are never handed this
// client, yet they answer differently once it is unavailable or destroyed, so its lifetime is part
// of what the tests vary.
class qmMsgClientTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        m_client = std::make_unique<TMessageClient>(database());
    }
    void TearDown() override {
        // The client was built on database(), so it goes before the base fixture is torn down.
        // After a test that already reset it, this does nothing.
        m_client.reset();
        CommonFixture::TearDown();
    }
    /// Receiver and Receivers/Receivers2 of every stored message, in order.
    QStringList stored() {
        const mavu::sql::ResultSet rows =
            database().query("select l_receiver, vc_receivers, vc_receivers2 from tmavumessage order by l_msg_no");
        // A database null becomes an empty string, so null and empty text look the same in the
        // lines compared below.
        const auto text = [&rows](size_t row, size_t col) {
            return rows.isNull(row, col) ? QString() : QString::fromStdString(std::string(rows.text(row, col)));
        };
        QStringList lines;
        for (size_t r = 0; r < rows.rowCount(); ++r) {
            // The last two texts go in through one arg call, so a percent sign in the first cannot
            // be taken for a placeholder of the second. Receiver 1002 with both lists "1002" gives
            // "1002:1002:1002".
            lines.append(QStringLiteral("%1:%2:%3").arg(rows.integer(r, 0)).arg(text(r, 1), text(r, 2)));
        }
        return lines;
    }
    TqmMsg reviewNotice() {
        TqmMsg msg;
        msg.MsgType = QStringLiteral("600");
        msg.MsgSubType = QStringLiteral("1");
        msg.MsgTitle = QStringLiteral("币种设置有修改操作，需要复核！");
        msg.MsgCaption = QStringLiteral("系统数据更新待复核");
        msg.MsgFlag = QStringLiteral("1");
        return msg;
    }

    std::unique_ptr<TMessageClient> m_client;
};

TEST_F(qmMsgClientTest, ReviewNoticeGoesToEachReceiverAlone) {
    // The notice itself names no receiver; the comma-separated list does. Three numbers must give
    // three rows, each with a single number in both list columns, and not one row carrying the
    // whole list.
    EXPECT_TRUE(SendMsgToEach(reviewNotice(), QStringLiteral("1002,1003,1004")));
    EXPECT_EQ(stored(), QStringList({"1002:1002:1002", "1003:1003:1003", "1004:1004:1004"}));
}

TEST_F(qmMsgClientTest, WithoutTheClientNothingIsSentAndSendingSucceeds) {
    // Absence comes in two forms, a client that exists but is unavailable and, further down, no
    // client object at all. A handle of 0 means nothing was sent, while the functions returning
    // bool still report success.
    m_client->setAvailable(false);
    EXPECT_EQ(SendMsg(reviewNotice()), 0);
    EXPECT_TRUE(SendMsgToEach(reviewNotice(), QStringLiteral("1002,1003,1004")));
    m_client.reset();
    EXPECT_EQ(SendMsg(reviewNotice()), 0);
    EXPECT_EQ(SendSimpleMsg(QStringLiteral("rEsEt")), 0);
    EXPECT_EQ(MessageRight(QStringLiteral("1002")), nullptr);
    EXPECT_TRUE(
        SendBusinessMsg(QStringLiteral("202"), QStringLiteral("-1"), QStringLiteral("t"), QStringLiteral("x|")));
    // The table is read directly through the database, so this check works although the client is
    // gone.
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(qmMsgClientTest, BusinessNoticeReportsARaisedErrorAsFailure) {
    EXPECT_TRUE(SendBusinessMsg(QStringLiteral("434"), QStringLiteral("-1"),
                                QStringLiteral("基金 境外资金调整需要复核!"), QStringLiteral("101|123|7|15|1|")));
    // The error raised for this receiver must come back as false and not as an exception. It also
    // leaves no row: the single line expected below belongs to the first call, whose third part is
    // empty because Receivers2 holds no text.
    EXPECT_FALSE(SendBusinessMsg(QStringLiteral("433"), QStringLiteral("nobody"), QStringLiteral("t"), QString()));
    EXPECT_EQ(stored(), QStringList({"-1:-1:"}));
}

TEST_F(qmMsgClientTest, SentRecordComesBackWithTheSessionOperatorAsSender) {
    TqmMsg msg = reviewNotice();
    msg.Receivers = QStringLiteral("1001");
    // The sender filled in by the caller is overridden: 9999 goes in and the session's operator
    // 1001 comes back.
    msg.SendOperator = QStringLiteral("9999");
    const int handle = SendMsg(msg);
    TqmMsg received;
    ASSERT_EQ(GetMessage(received, handle), 1);
    EXPECT_EQ(received.SendOperator, QStringLiteral("1001"));
    EXPECT_EQ(received.MsgTitle, msg.MsgTitle);
}

TEST_F(qmMsgClientTest, TheRightsFormEditsWhatUpdateMsgRightSaves) {
    // The form has no parent widget that would delete it, so the caller owns it and the unique_ptr
    // releases it.
    const std::unique_ptr<QWidget> form(MessageRight(QStringLiteral("1002")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentWidget(), nullptr);
    auto* box = form->findChild<QCheckBox*>(QStringLiteral("chkMsg434"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    // The box starts checked, so one click clears it. UpdateMsgRight gets only the operator
    // number, not the form, and must still save the cleared state, as "0" in c_receive.
    box->click();
    EXPECT_EQ(UpdateMsgRight(QStringLiteral("1002")), 1);
    EXPECT_EQ(database()
                  .query("select c_receive from tmavumsgright where l_operator_no = 1002 and vc_msg_type = '434'")
                  .text(0, 0),
              "0");
}

/// Records the arrival messages posted to it.
class ArrivalWindow : public QWidget {
public:
    QList<qint64> handles;

protected:
    bool event(QEvent* e) override {
        if (e->type() == mavu::host::HostEvent::MessageArrived) {
            // The cast relies on the type check just before it. Returning true marks the event as
            // handled and keeps it from QWidget.
            handles << static_cast<mavu::host::HostMessageEvent*>(e)->value();
            return true;
        }
        return QWidget::event(e);
    }
};

TEST_F(qmMsgClientTest, ARegisteredWindowGetsTheHandleOfAnOpenedMessageItFetchesTheRecordWith) {
    ArrivalWindow window;
    ArrivalWindow other;
    // Each window registers for its own message type. The message sent below is a 434, so the
    // window registered for 432 shows that the type selects the receiver.
    ASSERT_TRUE(RegisterMsgWindow(&window, {QStringLiteral("434")}));
    ASSERT_TRUE(RegisterMsgWindow(&other, {QStringLiteral("432")}));
    QList<int> arrived;
    QObject::connect(m_client.get(), &TMessageClient::messageArrived, [&arrived](int handle) { arrived << handle; });
    ASSERT_TRUE(SendBusinessMsg(QStringLiteral("434"), QStringLiteral("1001"),
                                QStringLiteral("基金 境外资金调整需要复核!"), QStringLiteral("101|123|7|15|1|")));
    // Polling makes the client emit messageArrived. Posted events are then delivered by hand,
    // since no event loop runs here; without that, the check for an empty handle list would pass
    // even if an event were waiting.
    m_client->poll();
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(arrived.size(), 1);
    EXPECT_TRUE(window.handles.isEmpty()) << "an arrival alone is not announced to the window";
    // Opening the message is what posts its handle to the window, and the next delivery of posted
    // events brings it there.
    ASSERT_TRUE(m_client->OpenMessage(arrived[0]));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(other.handles.isEmpty());
    ASSERT_EQ(window.handles.size(), 1);
    TqmMsg received;
    ASSERT_EQ(GetMessage(received, static_cast<int>(window.handles[0])), 1);
    // Fields count from 0, so index 1 of "101|123|7|15|1|" is "123".
    EXPECT_EQ(SplitField(received.MsgText, 1, u'|'), QStringLiteral("123"));
}

TEST_F(qmMsgClientTest, WithoutTheClientNoWindowIsRegistered) {
    m_client.reset();
    QWidget window;
    EXPECT_FALSE(RegisterMsgWindow(&window, {QStringLiteral("434")}));
}

} // namespace
