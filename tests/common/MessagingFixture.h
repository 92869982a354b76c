#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QString>

#include "platform/middleware/QmPackage.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/common/CommonFixture.h"
#include "tests/support/RefreshNotices.h"

/// One call that reached the service bus.
struct RecordedCall {
    QString server; ///< empty for the default connection
    QString service;
    QString request;

    QString field(const char* name) const {
        QString value;
        TqmPackage(request).GetItem(QString::fromLatin1(name), value);
        return value;
    }
};

/// The common fixture with the service bus replaced by a recorder: every call is recorded and answered
/// by `answer` (result 0 and an empty reply unless a test sets it).
class MessagingFixture : public CommonFixture {
protected:
    using Answer = std::function<int(const RecordedCall& call, QString& reply)>;

    void SetUp() override {
        CommonFixture::SetUp();
        ServiceRegistry::setInterceptor(
            [this](const QString& server, const QString& service, const QString& request, QString& reply) {
                m_calls.push_back({server, service, request});
                if (m_onCall) {
                    m_onCall(m_calls.back());
                }
                return m_answer ? m_answer(m_calls.back(), reply) : 0;
            });
    }
    void TearDown() override {
        ServiceRegistry::setInterceptor(nullptr);
        CommonFixture::TearDown();
    }

    /// The names of the services called, in order.
    QStringList services() const {
        QStringList names;
        for (const RecordedCall& call : m_calls) {
            names.append(call.service);
        }
        return names;
    }
    const RecordedCall* firstCall(const QString& service) const {
        for (const RecordedCall& call : m_calls) {
            if (call.service == service) {
                return &call;
            }
        }
        return nullptr;
    }

    /// The table-refresh notices sent, as the servers' memory refresh got them: table, '|' and the keys (none
    /// for a whole table), ':' and the refresh type.
    QStringList notices() const { return testsupport::RefreshNotices(m_calls); }

    std::vector<RecordedCall> m_calls;
    Answer m_answer;
    std::function<void(const RecordedCall&)> m_onCall;
};
