/*
 * Takes over the interceptor of ServiceRegistry for the lifetime of one object, so that tests can
 * read what was sent to a service and choose what comes back. The lambda set by install() records
 * first, then looks for a test's answer, then for a forwarded name, so an answer wins when a
 * service has both. Keep one bus alive at a time, since the destructor clears the interceptor
 * whichever bus set it.
 */
#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/middleware/QmPackage.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/support/RefreshNotices.h"

/// A recording fake of the service bus: every call is recorded; a service with an answer of the test's gets it,
/// a forwarded one runs its registered handler, any other is answered with result 0 and an empty reply.
class TRecordingBus {
public:
    struct Call {
        QString service;
        QString request;
        QString field(const char* name) const {
            QString value;
            TqmPackage(request).GetItem(QString::fromLatin1(name), value);
            return value;
        }
    };
    using Answer = std::function<int(const Call& call, QString& reply)>;

    explicit TRecordingBus(QStringList forwarded = {}) : m_forwarded(std::move(forwarded)) { install(); }
    ~TRecordingBus() { ServiceRegistry::setInterceptor(nullptr); }
    // Copying is off because the installed lambda captures this.
    TRecordingBus(const TRecordingBus&) = delete;
    TRecordingBus& operator=(const TRecordingBus&) = delete;

    void answer(const QString& service, Answer answer) { m_answers[service] = std::move(answer); }
    const std::vector<Call>& calls() const { return m_calls; }
    // The pointer goes into m_calls and holds only until the next recorded call, which may
    // reallocate the vector. Null means that the service was not called.
    const Call* first(const QString& service) const {
        for (const Call& call : m_calls) {
            if (call.service == service) {
                return &call;
            }
        }
        return nullptr;
    }
    /// The table-refresh notices, "keys:type" each.
    QStringList notices() const { return testsupport::RefreshNotices(m_calls); }
    QStringList services() const {
        QStringList names;
        for (const Call& call : m_calls) {
            names.append(call.service);
        }
        return names;
    }

private:
    void install() {
        ServiceRegistry::setInterceptor(
            [this](const QString& server, const QString& service, const QString& request, QString& reply) {
                m_calls.push_back({service, request});
                if (const auto it = m_answers.find(service); it != m_answers.end()) {
                    return it->second(m_calls.back(), reply);
                }
                if (!m_forwarded.contains(service)) {
                    return 0;
                }
                // Lifted for the forwarded call, which would otherwise come back into this lambda.
                // Services that the handler itself calls meanwhile go unrecorded.
                ServiceRegistry::setInterceptor(nullptr);
                const int result = ServiceRegistry::instance().call(server, service, request, reply);
                install();
                return result;
            });
    }

    QStringList m_forwarded;
    std::map<QString, Answer> m_answers;
    std::vector<Call> m_calls;
};
