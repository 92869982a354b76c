#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include <QString>

#include "platform/middleware/QmPackage.h"
#include "platform/middleware/ServiceRegistry.h"

/// A stand-in of one service on the bus: it records every request and answers through `answer` (its reply and
/// result). Registering replaces the service's handler; the fixture unregisters the name when it ends.
class RecordingService {
public:
    using Answer = std::function<int(const TqmPackage& request, TqmPackage& reply)>;

    RecordingService(QString name, Answer answer) : m_state(std::make_shared<State>()) {
        m_state->answer = std::move(answer);
        auto state = m_state;
        ServiceRegistry::instance().registerService(std::move(name), [state](ServiceContext& context) {
            state->requests.push_back(context.request);
            return state->answer(context.request, context.reply);
        });
    }

    const std::vector<TqmPackage>& requests() const { return m_state->requests; }
    /// The item of request `index`; "<missing>" when it has none.
    QString item(size_t index, const char* name) const {
        QString value = QStringLiteral("<missing>");
        m_state->requests.at(index).GetItem(QString::fromLatin1(name), value);
        return value;
    }

private:
    struct State {
        Answer answer;
        std::vector<TqmPackage> requests;
    };
    std::shared_ptr<State> m_state;
};

/// An answer that fails with the text (the bus rolls back and replies with it).
inline RecordingService::Answer failingAnswer(const QString& text) {
    return [text](const TqmPackage&, TqmPackage&) -> int { throw std::runtime_error(text.toStdString()); };
}

/// Failed expectations show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
