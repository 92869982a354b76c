/*
 * Runs a TMessageClient against the fixture's database and checks what it stores, announces, opens
 * and refuses. Most tests send as operator 5, then let pollAs switch the login and poll, and read
 * the announced handles from the fixture's arrivals. The login lives in Session, outside the
 * client, so a call acts for whoever logged in last, and the order of logins, sends and polls
 * decides the outcome. Windows are told later than that: OpenMessage posts an event, which a
 * recorder sees once sendPostedEvents runs.
 */
#include "platform/msgclient/MessageClient.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/base/MavuError.h"
#include "platform/base/Session.h"
#include "platform/host/HostEvents.h"
#include "platform/sql/Database.h"
#include "tests/platform/msgclient/MessageClientFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using MessageClientTest = MessageClientFixture;

TEST_F(MessageClientTest, DeliversToTheAddresseeOnly) {
    const int handle = client->SendMsg(notice(QString::number(kAddressee)));
    EXPECT_GT(handle, 0);
    // The addressee polls last, so the final check also shows that the empty polls of 5 and 6 did
    // not use the message up.
    EXPECT_TRUE(pollAs(kSender).empty());
    EXPECT_TRUE(pollAs(kBystander).empty());
    EXPECT_EQ(pollAs(kAddressee), std::vector<int>{handle});
}

TEST_F(MessageClientTest, GetMessageReturnsTheRecordAsSent) {
    TqmMsg sent = notice(QString::number(kAddressee), QStringLiteral("600"));
    sent.MsgDate = QStringLiteral("20240105");
    sent.MsgTime = QStringLiteral("093005");
    sent.MsgCaption = QStringLiteral("系统数据更新待复核");
    sent.MsgFlag = QStringLiteral("1");
    sent.Receivers2 = sent.Receivers;
    sent.MsgExtra = QStringLiteral("x");
    sent.Reserved1 = 1;
    sent.Reserved6 = 6;
    const int handle = client->SendMsg(sent);

    login(kAddressee);
    TqmMsg got;
    ASSERT_EQ(client->GetMessage(got, handle), 1);
    EXPECT_EQ(got.MsgNo, handle);
    EXPECT_EQ(got.MsgType, sent.MsgType);
    EXPECT_EQ(got.MsgSubType, sent.MsgSubType);
    EXPECT_EQ(got.MsgText, sent.MsgText);
    EXPECT_EQ(got.MsgTitle, sent.MsgTitle);
    EXPECT_EQ(got.MsgDate, sent.MsgDate);
    EXPECT_EQ(got.MsgTime, sent.MsgTime);
    EXPECT_EQ(got.MsgCaption, sent.MsgCaption);
    EXPECT_EQ(got.MsgFlag, sent.MsgFlag);
    EXPECT_EQ(got.Receivers, sent.Receivers);
    EXPECT_EQ(got.Receivers2, sent.Receivers2);
    EXPECT_EQ(got.MsgExtra, sent.MsgExtra);
    EXPECT_EQ(got.Reserved1, 1);
    EXPECT_EQ(got.Reserved6, 6);
}

TEST_F(MessageClientTest, GetMessageRefusesAMessageForAnotherOperator) {
    const int handle = client->SendMsg(notice(QString::number(kAddressee)));
    login(kBystander);
    TqmMsg got;
    // A marker in the caller's record shows that a refused GetMessage returns 0 without writing to
    // it.
    got.MsgTitle = QStringLiteral("untouched");
    EXPECT_EQ(client->GetMessage(got, handle), 0);
    EXPECT_EQ(got.MsgTitle, QStringLiteral("untouched"));
    EXPECT_EQ(client->GetMessage(got, handle + 1), 0);
}

TEST_F(MessageClientTest, TheSenderIsTheLoggedInOperatorWhateverTheRecordSays) {
    TqmMsg forged = notice(QString::number(kAddressee));
    forged.SendOperator = QStringLiteral("999");
    forged.SendOperator2 = QStringLiteral("998");
    const int handle = client->SendMsg(forged);
    EXPECT_EQ(count("select l_send_operator from tmavumessage"), kSender);

    login(kAddressee);
    TqmMsg got;
    ASSERT_EQ(client->GetMessage(got, handle), 1);
    EXPECT_EQ(got.SendOperator, QString::number(kSender));
    EXPECT_EQ(got.SendOperator2, QString::number(kSender));
}

// The parameter is the operator who polls, the sender included. Each value runs on a fresh fixture
// with its own broadcast, so one operator's read mark cannot influence the next case.
class BroadcastTest : public MessageClientTest, public testing::WithParamInterface<int> {};

TEST_P(BroadcastTest, MinusOneReachesEveryOperator) {
    const int handle = client->SendMsg(notice(QStringLiteral("-1")));
    EXPECT_EQ(pollAs(GetParam()), std::vector<int>{handle});
}

INSTANTIATE_TEST_SUITE_P(Operators, BroadcastTest, testing::Values(kSender, kBystander, kAddressee),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Operator" + std::to_string(info.param);
                         });

TEST_F(MessageClientTest, ReadMarksPreventRedelivery) {
    const int handle = client->SendMsg(notice(QStringLiteral("-1")));
    EXPECT_EQ(pollAs(kAddressee), std::vector<int>{handle});
    EXPECT_TRUE(pollAs(kAddressee).empty());

    // A second host of the same operator does not announce it again; another operator still gets it.
    Arrivals other;
    // The last pollAs left operator 7 logged in, so this client polls for the same operator
    // without another login.
    auto secondHost = newClient(other);
    secondHost->poll();
    EXPECT_TRUE(other.handles.empty());
    EXPECT_EQ(pollAs(kBystander), std::vector<int>{handle});
    // One broadcast gives one mark per operator who took it, here 7 and 6; the repeated polls for
    // 7 add none.
    EXPECT_EQ(count("select count(*) from tmavumessageread"), 2);
}

TEST_F(MessageClientTest, BroadcastsOlderThanTheClientAreNotDelivered) {
    client->SendMsg(notice(QStringLiteral("-1")));
    const int personal = client->SendMsg(notice(QString::number(kAddressee)));
    Arrivals later;
    // This client must be made after both sends. It skips the earlier broadcast but still
    // announces the earlier message addressed to 7, so age matters for the one and not for the
    // other.
    auto laterHost = newClient(later);
    login(kAddressee);
    laterHost->poll();
    EXPECT_EQ(later.handles, std::vector<int>{personal});
}

TEST_F(MessageClientTest, ResetAfterARightsChangeIsAnnouncedOnce) {
    int resets = 0;
    QObject::connect(client.get(), &TMessageClient::rightsReset, [&resets] { ++resets; });
    // Both texts wait for the same poll and differ only in case; together they raise rightsReset
    // once, and the next poll does not raise it again.
    client->SendSimpleMsg(QStringLiteral("reset"));
    client->SendSimpleMsg(QStringLiteral("rEsEt"));
    pollAs(kAddressee);
    EXPECT_EQ(resets, 1);
    pollAs(kAddressee);
    EXPECT_EQ(resets, 1);
}

TEST_F(MessageClientTest, SimpleMessagesArriveAsText) {
    EXPECT_GT(client->SendSimpleMsg(QStringLiteral("rEsEt")), 0);
    EXPECT_TRUE(pollAs(kAddressee).empty());
    EXPECT_EQ(arrivals.texts, QStringList{QStringLiteral("rEsEt")});
    // pollAs clears the handles but not the texts, so they are emptied here to see what the second
    // poll adds.
    arrivals.texts.clear();
    pollAs(kAddressee);
    EXPECT_TRUE(arrivals.texts.isEmpty());
}

TEST_F(MessageClientTest, MessageRightsFilterBroadcastsByCode) {
    EXPECT_TRUE(client->LoadMsgRight(QString::number(kAddressee)));
    EXPECT_TRUE(client->editedRights().isEmpty());
    // This changes the set held by the client; UpdateMsgRight then stores that set for the
    // operator named in the call, who need not be the one logged in.
    client->setEditedRights({{QStringLiteral("432"), false}, {QStringLiteral("434"), true}});
    EXPECT_EQ(client->UpdateMsgRight(QString::number(kAddressee)), 1);

    // Loading operator 0, who has no rows, empties the edited set. The next load can then only get
    // its values from the database.
    client->LoadMsgRight(QStringLiteral("0"));
    EXPECT_TRUE(client->editedRights().isEmpty());
    client->LoadMsgRight(QString::number(kAddressee));
    const QMap<QString, bool> expected{{QStringLiteral("432"), false}, {QStringLiteral("434"), true}};
    EXPECT_EQ(client->editedRights(), expected);

    // Operator 7 refuses 432 and accepts 434: of the three messages the first broadcast is
    // dropped, the second arrives, and the personal one arrives in spite of its code 432.
    client->SendMsg(notice(QStringLiteral("-1"), QStringLiteral("432")));
    const int received = client->SendMsg(notice(QStringLiteral("-1"), QStringLiteral("434")));
    const int personal = client->SendMsg(notice(QString::number(kAddressee), QStringLiteral("432")));
    EXPECT_EQ(pollAs(kAddressee), (std::vector<int>{received, personal}));
    // Without rows of his own, operator 6 gets both broadcasts, 432 included; the personal message
    // to 7 is not among them.
    EXPECT_EQ(pollAs(kBystander).size(), 2u);
}

TEST_F(MessageClientTest, UpdateMsgRightReplacesTheOperatorsRights) {
    client->setEditedRights({{QStringLiteral("432"), false}});
    client->UpdateMsgRight(QString::number(kAddressee));
    client->setEditedRights({{QStringLiteral("434"), false}});
    client->UpdateMsgRight(QString::number(kAddressee));
    client->LoadMsgRight(QString::number(kAddressee));
    const QMap<QString, bool> expected{{QStringLiteral("434"), false}};
    EXPECT_EQ(client->editedRights(), expected);
}

/// Records the window messages of opened messages posted to it.
class ArrivalRecorder : public QObject {
public:
    std::vector<qint64> handles;

protected:
    // Events of the MessageArrived type are recorded and reported as handled; the rest go to
    // QObject. The type check is what permits the static_cast, so it has to come first.
    bool event(QEvent* e) override {
        if (e->type() != mavu::host::HostEvent::MessageArrived)
            return QObject::event(e);
        handles.push_back(static_cast<mavu::host::HostMessageEvent*>(e)->value());
        return true;
    }
};

TEST_F(MessageClientTest, RegisteredWindowsAreToldOfTheOpenedMessagesOfTheirCodes) {
    ArrivalRecorder cash;
    ArrivalRecorder holdings;
    ArrivalRecorder unregistered;
    client->RegisterMsgWindow(&cash, {QStringLiteral("434"), QStringLiteral("435")});
    client->RegisterMsgWindow(&holdings, {QStringLiteral("432")});
    const int cashNotice = client->SendMsg(notice(QString::number(kAddressee), QStringLiteral("434")));
    const int holdingNotice = client->SendMsg(notice(QStringLiteral("-1"), QStringLiteral("432")));
    // No window is registered for 301, yet OpenMessage in the loop below must still return true
    // for it.
    client->SendMsg(notice(QString::number(kAddressee), QStringLiteral("301")));
    // cash is registered for 435, so it is the receiver, not the code, that keeps this message
    // from the window.
    const int elsewhere = client->SendMsg(notice(QString::number(kBystander), QStringLiteral("435")));
    const std::vector<int> arrived = pollAs(kAddressee);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(cash.handles.empty()) << "an arrival alone tells no window";
    for (const int handle : arrived)
        EXPECT_TRUE(client->OpenMessage(handle));
    EXPECT_FALSE(client->OpenMessage(elsewhere)) << "another operator's message is not opened";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(cash.handles, std::vector<qint64>{cashNotice});
    EXPECT_EQ(holdings.handles, std::vector<qint64>{holdingNotice});
    EXPECT_TRUE(unregistered.handles.empty());
}

TEST_F(MessageClientTest, RegisteringAgainReplacesTheCodesAndUnregisteringEndsThem) {
    ArrivalRecorder window;
    client->RegisterMsgWindow(&window, {QStringLiteral("434")});
    // The second registration replaces the first, so opening the 434 message posts nothing and
    // only the 432 handle is recorded.
    client->RegisterMsgWindow(&window, {QStringLiteral("432")});
    client->SendMsg(notice(QString::number(kAddressee), QStringLiteral("434")));
    const int handle = client->SendMsg(notice(QString::number(kAddressee), QStringLiteral("432")));
    openAll(pollAs(kAddressee));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window.handles, std::vector<qint64>{handle});

    client->UnregisterMsgWindow(&window);
    client->SendMsg(notice(QString::number(kAddressee), QStringLiteral("432")));
    openAll(pollAs(kAddressee));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window.handles.size(), 1u);
}

TEST_F(MessageClientTest, ADestroyedWindowIsPassedOver) {
    auto gone = std::make_unique<ArrivalRecorder>();
    ArrivalRecorder kept;
    client->RegisterMsgWindow(gone.get(), {QStringLiteral("432")});
    client->RegisterMsgWindow(&kept, {QStringLiteral("432")});
    // The window goes without being unregistered, and before the message exists. OpenMessage has
    // to pass over its entry and still reach kept, which is registered for the same code.
    gone.reset();
    const int handle = client->SendMsg(notice(QString::number(kAddressee)));
    EXPECT_EQ(pollAs(kAddressee), std::vector<int>{handle});
    EXPECT_TRUE(client->OpenMessage(handle));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(kept.handles, std::vector<qint64>{handle});
}

TEST_F(MessageClientTest, TheInstallationsMessageCodesHaveNames) {
    const QList<QPair<QString, QString>> types = client->MsgTypes();
    QStringList codes;
    for (const auto& [code, name] : types) {
        codes << code;
        EXPECT_FALSE(name.isEmpty()) << code.toStdString();
    }
    EXPECT_EQ(codes, QStringList({"202", "203", "301", "302", "432", "433", "434", "435", "600"}));
}

class InvalidReceiversTest : public MessageClientTest, public testing::WithParamInterface<testsupport::LabelledText> {};

TEST_P(InvalidReceiversTest, AreRefusedWithAnError) {
    EXPECT_THROW(client->SendMsg(notice(QString::fromUtf8(GetParam().text))), MavuError);
    EXPECT_EQ(count("select count(*) from tmavumessage"), 0);
}

// The cases border on what other tests send: -1 is a broadcast but -2 is refused, and 5 alone
// would name one operator where 5,6 is refused as a list.
INSTANTIATE_TEST_SUITE_P(Texts, InvalidReceiversTest,
                         testing::Values(testsupport::LabelledText{"Empty", ""},
                                         testsupport::LabelledText{"NotANumber", "abc"},
                                         testsupport::LabelledText{"Zero", "0"},
                                         testsupport::LabelledText{"NegativeOtherThanMinusOne", "-2"},
                                         testsupport::LabelledText{"SeveralOperators", "5,6"}),
                         testsupport::byLabel);

TEST_F(MessageClientTest, NothingIsSentWithoutALoggedInOperator) {
    // The fixture has logged operator 5 in, so the login must be cleared first; then even a
    // broadcast, which names no particular receiver, is refused.
    mavu::Session::clear();
    EXPECT_THROW(client->SendMsg(notice(QStringLiteral("-1"))), MavuError);
    EXPECT_THROW(client->SendSimpleMsg(QStringLiteral("rEsEt")), MavuError);
    EXPECT_EQ(count("select count(*) from tmavumessage"), 0);
}

TEST_F(MessageClientTest, AMissingExportIsNamedInTheError) {
    EXPECT_TRUE(client->GetQuillnetProc(QStringLiteral("SendMsg")));
    try {
        client->GetQuillnetProc(QStringLiteral("SendMsgEx"));
        FAIL() << "no error raised";
    } catch (const MavuError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Quillnet.dll中找不到函数SendMsgEx"));
    }
}

struct AbsentCase : testsupport::LabelledCase {
    // Makes one call and returns true when it gave its no-library answer, 0 or false depending on
    // the method.
    std::function<bool(TMessageClient&)> answersAsAbsent;
};

class AbsentLibraryTest : public MessageClientTest, public testing::WithParamInterface<AbsentCase> {};

TEST_P(AbsentLibraryTest, AnswersWithoutDoingAnything) {
    // Has to come before the call: GetQuillnetProc with an unknown name, for example, raises an
    // error when the library is present but answers false here.
    client->setAvailable(false);
    EXPECT_TRUE(GetParam().answersAsAbsent(*client));
    EXPECT_EQ(count("select count(*) from tmavumessage"), 0);
    EXPECT_EQ(count("select count(*) from tmavumsgright"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, AbsentLibraryTest,
    testing::Values(
        AbsentCase{{"SendMsg"}, [](TMessageClient& c) { return c.SendMsg(TqmMsg{}) == 0; }},
        AbsentCase{{"GetMessage"},
                   [](TMessageClient& c) {
                       TqmMsg m;
                       return c.GetMessage(m, 1) == 0;
                   }},
        AbsentCase{{"MessageRight"}, [](TMessageClient& c) { return !c.LoadMsgRight(QStringLiteral("x")); }},
        AbsentCase{{"UpdateMsgRight"},
                   [](TMessageClient& c) {
                       // An edited right is waiting to be stored, so the zero rows counted in
                       // tmavumsgright afterwards show that the update wrote nothing.
                       c.setEditedRights({{QStringLiteral("432"), false}});
                       return c.UpdateMsgRight(QStringLiteral("7")) == 0;
                   }},
        AbsentCase{{"SendSimpleMsg"}, [](TMessageClient& c) { return c.SendSimpleMsg(QStringLiteral("rEsEt")) == 0; }},
        AbsentCase{{"GetQuillnetProc"}, [](TMessageClient& c) { return !c.GetQuillnetProc(QStringLiteral("Nope")); }}),
    testsupport::byLabel);

TEST_F(MessageClientTest, AnAbsentLibraryAnnouncesNothing) {
    // The broadcast is sent while the library is still available, so there is something to
    // announce; the poll afterwards neither announces it nor marks it read.
    client->SendMsg(notice(QStringLiteral("-1")));
    client->setAvailable(false);
    EXPECT_TRUE(pollAs(kAddressee).empty());
    EXPECT_EQ(count("select count(*) from tmavumessageread"), 0);
}

TEST_F(MessageClientTest, InstanceIsTheLiveClient) {
    EXPECT_EQ(TMessageClient::instance(), client.get());
    // Destroying the client also clears the instance. The member is then null, which TearDown
    // allows because it touches only the session.
    client.reset();
    EXPECT_EQ(TMessageClient::instance(), nullptr);
}

} // namespace
