#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "platform/base/Session.h"
#include "platform/msgclient/MessageClient.h"
#include "platform/sql/Database.h"
#include "tests/support/SchemaDatabase.h"

inline constexpr int kSender = 5;
inline constexpr int kAddressee = 7;
inline constexpr int kBystander = 6;

/// What one client announced.
struct Arrivals {
    std::vector<int> handles;
    QStringList texts;
};

/// A database made from the schema (a file, or a clone on the server: TestDatabase), a client on it and the sender
/// logged in.
class MessageClientFixture : public testing::Test {
protected:
    void SetUp() override {
        MAVU_SKIP_WITHOUT_SERVER();
        ASSERT_TRUE(m_dir.isValid());
        m_made.emplace(m_dir.filePath(QStringLiteral("mavu.db")), QStringList{});
        db = std::make_unique<mavu::sql::Database>(m_made->location());
        client = newClient(arrivals);
        login(kSender);
    }

    void TearDown() override { mavu::Session::clear(); }

    std::unique_ptr<TMessageClient> newClient(Arrivals& into) {
        auto c = std::make_unique<TMessageClient>(*db);
        QObject::connect(c.get(), &TMessageClient::messageArrived,
                         [&into](int handle) { into.handles.push_back(handle); });
        QObject::connect(c.get(), &TMessageClient::simpleMessageArrived,
                         [&into](const QString& text) { into.texts << text; });
        return c;
    }

    static void login(int operatorNo) { mavu::Session::setOperator(operatorNo, QStringLiteral("op")); }

    /// Logs `operatorNo` in, polls and returns the handles announced by that poll.
    std::vector<int> pollAs(int operatorNo) {
        login(operatorNo);
        arrivals.handles.clear();
        client->poll();
        return arrivals.handles;
    }
    /// Opens each message, as the operator does in the host's message list.
    void openAll(const std::vector<int>& handles) {
        for (const int handle : handles)
            client->OpenMessage(handle);
    }

    static TqmMsg notice(const QString& receivers, const QString& type = QStringLiteral("432")) {
        TqmMsg msg;
        msg.MsgType = type;
        msg.MsgSubType = QStringLiteral("1");
        msg.MsgText = QStringLiteral("101|123|7|15|1|");
        msg.MsgTitle = QStringLiteral("基金甲 证券调整需要复核!");
        msg.Receivers = receivers;
        return msg;
    }

    int64_t count(const char* sql) { return db->query(sql).integer(0, 0); }

    QTemporaryDir m_dir;
    std::optional<testsupport::TestDatabase> m_made;
    std::unique_ptr<mavu::sql::Database> db;
    Arrivals arrivals;
    std::unique_ptr<TMessageClient> client;
};
